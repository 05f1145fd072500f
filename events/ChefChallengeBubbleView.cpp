/*
 * Lets an NPC speak a line of dialogue and then leads the player on to the board. Init resets the
 * view and starts TextAnimation, which pops the bubble in and types the text. `_enableContinue` is
 * the gate between that routine and the tap handler: it opens half a second after the text is
 * complete, and until then a tap only finishes the text. The routine's waits use real time, so a
 * stopped game clock does not hold them.
 */
#include "events/ChefChallengeBubbleView.h"

#include "core/SoundManager.h"
#include "core/animation/NpcAnimator.h"
#include "core/views/GameOverlayView.h"
#include "core/views/ScreenBuilder.h"
#include "core/views/ViewManager.h"
#include "events/ChefChallengePanelView.h"
#include "events/TypedText.h"
#include "platform/GameObject.h"
#include "platform/Scheduler.h"
#include "platform/Transform.h"
#include "platform/anim/SkeletonGraphic.h"
#include "platform/anim/TargetTweens.h"
#include "platform/anim/WidgetTweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "rules/UserService.h"

namespace ZUV::Views {

namespace {

constexpr const char* kEnableContinue = "EnableContinue";
constexpr double kContinueDelay = 0.5;

}  // namespace

void ChefChallengeBubbleView::Init(const std::string& dialogText, int npcId) {
    UserService()->UpdateChefChallengeBubbleShown();
    PreStartBlocker->SetActive(true);
    _npcId = npcId;
    _dialogText = dialogText;
    // The plain text stands in until the typing version exists, so an early tap still writes the
    // whole line.
    _tweenerText = dialogText;
    _enableContinue = false;
    // A call still pending from the last showing would otherwise open the gate during this one.
    CancelInvoke(kEnableContinue);
    NpcAnimator->gameObject()->SetActive(false);
    NpcAnimator->Init(npcId, "Idle", true, true);
    NpcBubble->SetAlpha(0);
    NpcBubbleText->SetText("");
    NextSprite->SetActive(false);
    StartRoutine(TextAnimation());
}

void ChefChallengeBubbleView::EnableContinueSoon() {
    Invoke(kEnableContinue, kContinueDelay, [this] { _enableContinue = true; }, Engine::TimeKind::Unscaled);
}

Engine::Routine ChefChallengeBubbleView::TextAnimation() {
    // PreStartBlocker swallows taps during this wait, while the bubble is still invisible.
    co_await Engine::RealSeconds(StartDelay);
    PreStartBlocker->SetActive(false);
    NpcAnimator->gameObject()->SetActive(true);
    if (auto* sound = SoundManager()) sound->Play("SFX_speech_bubble");
    NpcBubble->transform()->SetLocalScale({0.8f, 0.8f, 0.8f});
    Engine::TweenScale(NpcBubble->transform(), 1, 0.4f).SetEase(Engine::Ease::OutBack).SetUnscaled();
    Engine::TweenFade(NpcBubble.Get(), 1, 0.4f).SetUnscaled();
    NpcNameText->SetText(UserService()->GetOtherText("NpcName", _npcId));
    co_await Engine::RealSeconds(0.4);
    NpcAnimator->PlayAnimation("Talk", true);
    if (AnimateBubbleText) {
        _tweenerText = ViewManager()->GetTweenerText(NpcBubbleText.Get(), _dialogText);
        _enableContinue = false;
        NpcBubbleText->SetText("");
        // The duration counts the characters of the plain dialogue, not of the tween version: 80
        // characters at 40 a second take 2 s, and continue opens at 2.5 s.
        _textTweener = TypeText(NpcBubbleText.Get(), _tweenerText, CharacterCount(_dialogText) / kCharactersPerSecond);
        _textTweener.OnComplete([this] { EnableContinueSoon(); });
    } else {
        NpcBubbleText->SetText(_dialogText);
        EnableContinueSoon();
    }
    // Counted from the start of typing, so with a longer text the marker appears before continue
    // is enabled.
    co_await Engine::RealSeconds(0.5);
    NextSprite->SetActive(true);
}

void ChefChallengeBubbleView::OnContinueButtonClick() {
    if (!_enableContinue) {
        // The tween's completion enables continue a moment later.
        if (_textTweener.IsActive()) _textTweener.Complete();
        // Also covers a tap when no tween is running; further taps in the half-second wait just
        // write the same text again.
        NpcBubbleText->SetText(_tweenerText);
        return;
    }
    if (auto* sound = SoundManager()) sound->PlayButtonGeneral();
    Close();
    auto* manager = ViewManager();
    const auto& board = manager->ChefChallengePanelView;
    if (!board || board->IsShowing()) return;
    // The callback keeps its own copy of the reference, because it may run after this method has
    // returned, and tests it again in case the board is gone by then. The empty list means there
    // is no newly filled slot to animate.
    manager->GameOverlayView->ShowFastBlackOutOverlay([board] {
        if (!board) return;
        board->Show(true);
        board->Init({});
    });
}

Engine::GameObject* ChefChallengeBubbleView::Build(Engine::GameObject* parent) {
    ScreenBuilder screen("ChefChallengeBubbleView", parent);
    auto* view = screen.root()->AddComponent<ChefChallengeBubbleView>();
    screen.DrawAt(kSortingOrder);
    screen.Stretched("Backdrop", screen.root())->AddComponent<Engine::UI::Image>()->SetColor({0, 0, 0, 0.5f});
    Engine::GameObject* npc = screen.Placed("NpcAnimator", screen.root(), {0, -420});
    Engine::UI::RectTransform::Of(npc)->SetSizeDelta({600, 800});
    npc->AddComponent<Engine::SkeletonGraphic>();
    view->NpcAnimator = npc->AddComponent<::NpcAnimator>();

    Engine::GameObject* bubble = screen.Placed("NpcBubble", screen.root(), {0, 300});
    view->NpcBubble = bubble->AddComponent<Engine::UI::CanvasGroup>();
    Engine::UI::Image* board = screen.Picture("Board", bubble, "chef_challenge_bubble", {0, 0});
    board->SetRaycastTarget(false);
    view->NpcNameText = screen.SizedLabel("NpcNameText", bubble, {-260, 150}, 44, 360);
    view->NpcBubbleText = screen.SizedLabel("NpcBubbleText", bubble, {0, -10}, 40, 800);
    auto* textRect = Engine::UI::RectTransform::Of(view->NpcBubbleText->gameObject());
    textRect->SetSizeDelta({800, 220});
    view->NpcBubbleText->SetAlignment(Engine::UI::TextAnchor::UpperLeft);
    view->NextSprite = screen.Picture("NextSprite", bubble, "challenge_next_marker", {400, -130})->gameObject();

    // The whole screen continues.
    Engine::GameObject* button = screen.Stretched("ContinueButton", screen.root());
    // A fully transparent image still gives the button an area to receive taps.
    button->AddComponent<Engine::UI::Image>()->SetColor({0, 0, 0, 0});
    button->AddComponent<Engine::UI::Button>()->onClick.Subscribe([view] { view->OnContinueButtonClick(); });
    // Created last so that it lies over the continue button.
    view->PreStartBlocker = screen.Stretched("PreStartBlocker", screen.root());
    view->PreStartBlocker->AddComponent<Engine::UI::Image>()->SetColor({0, 0, 0, 0});
    return screen.root();
}

}  // namespace ZUV::Views
