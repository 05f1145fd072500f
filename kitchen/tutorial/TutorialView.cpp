/*
 * Plays one tutorial step: after a delay it fades in the hands, pops up the NPC's bubble, types
 * the text and lets a tap end the step. Init resets the screen and starts the StartTutorial
 * routine, which calls ShowText once the bubble is up. The end of the typing schedules
 * EnableContinue, and _enableContinue decides whether OnContinueButtonClick completes the text or
 * moves on to Continue. Waits and tweens use real time, so a changed time scale does not affect
 * them.
 */
#include "kitchen/tutorial/TutorialView.h"

#include "core/SoundManager.h"
#include "core/animation/NpcAnimator.h"
#include "core/views/GameOverlayView.h"
#include "core/views/ViewManager.h"
#include "data/business/Vocabularies.h"
#include "events/ChefChallengePanelView.h"
#include "kitchen/GachaRecipePanelView.h"
#include "kitchen/HUDView.h"
#include "kitchen/MapView.h"
#include "kitchen/PlayerSpot.h"
#include "shop/ShopGachaPanelView.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/Utf8.h"
#include "platform/anim/SkeletonGraphic.h"
#include "platform/anim/TargetTweens.h"
#include "platform/anim/Tweens.h"
#include "platform/anim/WidgetTweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/world/Camera.h"
#include "platform/world/SpriteRenderer.h"
#include "rules/UserService.h"

namespace ZUV::Views {

namespace {

using Step = Business::Tutorial;

// White as well, so that the fade to kWhite changes only the alpha.
constexpr Engine::Color kInvisibleWhite{1, 1, 1, 0};
constexpr Engine::Color kWhite{1, 1, 1, 1};
constexpr float kHandFade = 0.2f;
constexpr float kBubblePop = 0.4f;

bool PointsAtPopover(const std::string& step) {
    return step == Step::BubbleCookArrow || step == Step::BubbleRushArrow || step == Step::BubbleCollectArrow;
}

}  // namespace

// Also runs again on a live screen, when IntroDialog turns into IntroDialog2. That is why the old
// routine, the pending EnableContinue and the typing are stopped first: left running, they would
// act on the new step.
void TutorialView::Init(const std::string& tutorialName, bool hideNpc) {
    StopAllRoutines();
    CancelInvoke("EnableContinue");
    _textTweener.Kill();
    _tutorialName = tutorialName;
    if (PreStartBlocker) PreStartBlocker->SetActive(true);
    _tutorialText.clear();
    _tweenerText.clear();
    _enableContinue = false;
    for (const auto& hand : TutorialHandList)
        if (hand) hand->SetColor(kInvisibleWhite);
    if (NpcBubble) {
        _npcId = UserService()->GetTutorialNpc(tutorialName);
        if (NpcAnimator) {
            // Hidden only on a fresh screen; between the two intro steps the NPC stays in view.
            if (hideNpc) NpcAnimator->gameObject()->SetActive(false);
            NpcAnimator->Init(_npcId, "Idle", true, true);
        }
        NpcBubble->SetAlpha(0);
        if (NpcBubbleText) NpcBubbleText->SetText("");
        if (NextSprite) NextSprite->SetActive(false);
    }
    if (PanelRect && PointsAtPopover(tutorialName)) PlacePanelRect();
    StartRoutine(StartTutorial());
}

// The table is in the world and the row on the canvas, so the table's position goes to screen
// pixels and then, through the inverse of the parent's matrix, into the parent's space. Only the y
// is taken over. Without a camera, map or table the row stays where it was.
void TutorialView::PlacePanelRect() {
    const Engine::Camera* camera = Engine::Camera::Main();
    const auto* manager = ViewManager();
    const MapView* map = manager ? manager->MapView.Get() : nullptr;
    if (!camera || !map || !map->KitchenTable) return;
    const Engine::Vector2 screen = camera->WorldToScreenPoint(map->KitchenTable->transform()->position()).XY();
    const auto* parent = Engine::UI::RectTransform::Of(PanelRect->gameObject()->parent());
    const Engine::Vector2 local = parent->ScreenMatrix().Inverse().Apply(screen);
    PanelRect->SetAnchoredPosition({PanelRect->anchoredPosition().x, local.y + HUDView::kPopoverRaise});
}

Engine::Routine TutorialView::StartTutorial() {
    co_await Engine::RealSeconds(TutorialStartDelay);
    if (PreStartBlocker) PreStartBlocker->SetActive(false);
    for (const auto& hand : TutorialHandList) {
        if (!hand) continue;
        Engine::TweenColor(hand.Get(), kWhite, kHandFade).SetUnscaled();
        hand->animationState().SetAnimation("Click", true);
    }
    // Steps with only a hand are done here: they have no text and no continue.
    if (!NpcBubble || !NpcAnimator) co_return;

    NpcAnimator->gameObject()->SetActive(true);
    if (auto* sound = SoundManager()) sound->Play("SFX_speech_bubble");
    Engine::Transform* bubble = NpcBubble->transform();
    bubble->SetLocalScale({0.8f, 0.8f, 0.8f});
    Engine::TweenScale(bubble, 1, kBubblePop).SetEase(Engine::Ease::OutBack).SetUnscaled();
    Engine::TweenFade(NpcBubble.Get(), 1, kBubblePop).SetEase(Engine::Ease::OutBack).SetUnscaled();
    if (NpcNameText) NpcNameText->SetText(UserService()->GetOtherText("NpcName", _npcId));
    // The text waits until the bubble has finished popping up.
    co_await Engine::RealSeconds(kBubblePop);

    ShowText();
    co_await Engine::RealSeconds(kContinueDelay);
    // The delay counts from the start of the typing, not from its end.
    if (NextSprite) NextSprite->SetActive(true);
}

// Needs an NpcAnimator, which StartTutorial has checked before calling.
void TutorialView::ShowText() {
    _tutorialText = UserService()->GetTutorialText(_tutorialName);
    NpcAnimator->PlayAnimation("Talk", true);
    if (!NpcBubbleText) return;
    if (!AnimateBubbleText) {
        NpcBubbleText->SetText(_tutorialText);
        EnableContinue();
        return;
    }
    auto* manager = ViewManager();
    _tweenerText = manager ? manager->GetTweenerText(NpcBubbleText.Get(), _tutorialText) : _tutorialText;
    _enableContinue = false;
    NpcBubbleText->SetText("");
    // Counts decoded characters rather than bytes, so a letter of two bytes in UTF-8 takes no
    // longer to type than one of a single byte.
    const float seconds = static_cast<float>(Engine::DecodeUtf8(_tweenerText).size()) / kTypingRate;
    Engine::UI::Text* text = NpcBubbleText.Get();
    _textTweener = Engine::Tweens::Typewriter(text, _tweenerText, seconds, [text](const std::string& shown) {
                       text->SetText(shown);
                   })
                       .SetEase(Engine::Ease::Linear)
                       .SetUnscaled()
                       .OnComplete([this] {
                           // Scheduled under the name that Init cancels, so the two must stay the
                           // same.
                           Invoke("EnableContinue", kContinueDelay, [this] { EnableContinue(); },
                                  Engine::TimeKind::Unscaled);
                       });
}

// The first tap during the typing shows the whole text, and a tap after the following delay
// continues. Before the typing starts _tweenerText is empty, so a tap changes nothing.
void TutorialView::OnContinueButtonClick() {
    if (!_enableContinue) {
        // Completing the typing schedules the continue as its own end would.
        if (_textTweener.IsActive()) _textTweener.Complete();
        if (NpcBubbleText && !_tweenerText.empty()) NpcBubbleText->SetText(_tweenerText);
        return;
    }
    if (auto* sound = SoundManager()) sound->PlayButtonGeneral();
    Continue();
}

void TutorialView::Continue() {
    // Finishing a step destroys this screen at the end of the frame, so the handler runs to its end.
    const auto service = UserService();
    auto* manager = ViewManager();
    // IntroDialog is not finished yet, because that would remove the screen its second part
    // reuses; both are finished together after IntroDialog2. The return matters: Init has just
    // changed _tutorialName, so the next test would match at once.
    if (_tutorialName == Step::IntroDialog) {
        Init(Step::IntroDialog2, false);
        return;
    }
    if (_tutorialName == Step::IntroDialog2) {
        service->CheckFinishTutorial(Step::IntroDialog);
        service->CheckFinishTutorial(Step::IntroDialog2);
        return;
    }
    // Comes before the manager check, so the step is finished even when there is no manager to
    // adjust the panels.
    service->CheckFinishTutorial(_tutorialName);
    if (!manager) return;
    if (_tutorialName == Step::PreShopDialog && manager->ChefChallengePanelView &&
        manager->ChefChallengePanelView->IsShowing()) {
        // The shop button's arrow comes next: the board of the first dish must not cover its button.
        manager->ChefChallengePanelView->Close();
    } else if (_tutorialName == Step::PatternHintDialog && manager->ShopGachaPanelView) {
        manager->ShopGachaPanelView->OnShowGachaGuideButtonClick();
    } else if (_tutorialName == Step::FinishShopDialog && manager->GameOverlayView) {
        // The callback gets its own reference and tests it, since the panel may be gone by the
        // time the overlay calls it.
        Engine::Ref<ShopGachaPanelView> gacha = manager->ShopGachaPanelView;
        manager->GameOverlayView->ShowSwitchSceneOverlay(
            [gacha] {
                if (gacha) gacha->Close();
            },
            MapType::Kitchen, false);
    } else if (_tutorialName == Step::MagicPowderDialog && manager->GachaRecipePanelView) {
        manager->GachaRecipePanelView->ShowMagicPowderContainer();
    }
}

}  // namespace ZUV::Views
