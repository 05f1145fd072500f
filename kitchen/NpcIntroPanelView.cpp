/*
 * Plays the scene in which a new guest walks in, stops, and speaks a typed line before a confirm
 * button appears. Init makes the guest current, then starts a routine that paces the whole scene
 * with real-time waits. The confirm button's active state also decides what the back button does:
 * confirm once it is showing, otherwise offer to quit. Confirming hands over to a scene-switch
 * overlay, whose callback closes the panel.
 */
#include "kitchen/NpcIntroPanelView.h"

#include <string>

#include "core/SoundManager.h"
#include "core/animation/NpcAnimator.h"
#include "core/dialogs/QuitGamePanelView.h"
#include "core/views/GameOverlayView.h"
#include "core/views/ScreenBuilder.h"
#include "core/views/ViewManager.h"
#include "kitchen/IntroBubble.h"
#include "kitchen/PlayerSpot.h"
#include "platform/GameObject.h"
#include "platform/anim/SkeletonGraphic.h"
#include "platform/anim/WidgetTweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "rules/UserService.h"

namespace ZUV::Views {

namespace {

// The walk starts at x 0 + 450 = 450 and ends at x 0, with y held at -200.
constexpr Engine::Vector2 kNpcPlace{0, -200};
constexpr float kWalkIn = 450;
// From the bubble down to the confirm button.
constexpr float kContentHeight = 1600;

}  // namespace

// Sound may be absent, but the user service and view manager are used unchecked and must exist.
// The id is stored before the routine starts, because the routine builds its text keys from it.
void NpcIntroPanelView::Init(int npcId) {
    if (auto* sound = SoundManager()) sound->PlayMusic("BG_kitchen");
    _npcId = npcId;
    UserService()->ForceUpdateCurrentNpc(npcId);
    NpcAnimator->Init(npcId, "Walk", true, false);
    ViewManager()->ShowAnimatedBackground("Yellow", 6);
    RefreshLanguage();
    StartRoutine(IntroAnimation());
}

Engine::Routine NpcIntroPanelView::IntroAnimation() {
    IntroBubble::Hide(TopBubble.Get(), TopBubbleText.Get());
    NpcRect->SetActive(false);
    ConfirmButton->SetActive(false);
    co_await Engine::RealSeconds(0.1);
    NpcRect->SetActive(true);
    auto* rect = Engine::UI::RectTransform::Of(NpcRect.Get());
    rect->SetAnchoredPosition({kNpcPlace.x + kWalkIn, kNpcPlace.y});
    // Linear easing keeps the pace even, 450 units in 3 seconds or 150 a second. The wait below
    // has the same 3 seconds, so change both together or the guest stops walking before or after
    // it arrives.
    Engine::TweenAnchorPosX(rect, kNpcPlace.x, 3).SetEase(Engine::Ease::Linear).SetUnscaled();
    NpcAnimator->PlayAnimation("Walk", true);
    co_await Engine::RealSeconds(3);
    NpcAnimator->PlayAnimation("Idle", true);
    co_await Engine::RealSeconds(1);
    IntroBubble::Pop(TopBubble.Get(), SoundManager());
    co_await Engine::RealSeconds(0.3);
    const auto& service = UserService();
    // For guest 3 the keys become "Npc3IntroBubbleText" and "Npc3ConfirmButtonText".
    const std::string key = "Npc" + std::to_string(_npcId);
    const float typing = IntroBubble::Type(*ViewManager(), TopBubbleText.Get(), service->GetUIText(key + "IntroBubbleText"));
    // Type gives the typing time in seconds, so a line that takes 1.5 seconds leaves 3.5 before
    // the button appears.
    co_await Engine::RealSeconds(typing + 2);
    ConfirmButtonText->SetText(service->GetUIText(key + "ConfirmButtonText"));
    ConfirmButton->SetActive(true);
}

void NpcIntroPanelView::OnConfirmButtonClick() {
    if (auto* sound = SoundManager()) sound->PlayButtonGeneral();
    // Hidden before the overlay starts, so a second tap cannot begin another switch.
    ConfirmButton->SetActive(false);
    ViewManager()->GameOverlayView->ShowSwitchSceneOverlay(
        [this] {
            ViewManager()->HideAnimatedBackground();
            Close();
        },
        MapType::Kitchen, false);
}

void NpcIntroPanelView::OnBackButtonClick() {
    if (ConfirmButton->activeSelf()) return OnConfirmButtonClick();
    if (auto* manager = ViewManager(); manager && manager->QuitGamePanelView) {
        manager->QuitGamePanelView->Init();
        manager->QuitGamePanelView->Show(true);
    }
}

Engine::GameObject* NpcIntroPanelView::Build(Engine::GameObject* parent) {
    ScreenBuilder screen("NpcIntroPanelView", parent);
    auto* view = screen.root()->AddComponent<NpcIntroPanelView>();
    Engine::GameObject* content = screen.PanelContent(view, kSortingOrder, true);
    screen.FitHeight(content, kContentHeight);
    Engine::GameObject* npc = screen.Placed("NpcRect", content, kNpcPlace);
    Engine::UI::RectTransform::Of(npc)->SetSizeDelta({420, 640});
    npc->AddComponent<Engine::SkeletonGraphic>();
    view->NpcAnimator = npc->AddComponent<::NpcAnimator>();
    view->NpcRect = npc;
    IntroBubble::Build(screen, content, view->TopBubble, view->TopBubbleText);
    Engine::UI::Button* confirm = screen.Button("ConfirmButton", content, "button_confirm", {0, -720});
    confirm->onClick.Subscribe([view] { view->OnConfirmButtonClick(); });
    view->ConfirmButton = confirm->gameObject();
    view->ConfirmButtonText = screen.SizedLabel("ConfirmButtonText", confirm->gameObject(), {0, 0}, 40, 280);
    return screen.root();
}

}  // namespace ZUV::Views
