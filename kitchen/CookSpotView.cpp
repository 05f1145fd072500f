/*
 * Shows one cook spot's state as animations of its tool and turns taps into actions. Init binds
 * the view to a UserCookSpot, picks the opening animation and subscribes to Tool and RemainTime;
 * from then on changes of those two properties move the tool through start, cook and finish. Rush
 * and collect run the other way round: the animation plays first, and the change to the spot is
 * made from its callback through UserService. Init has to come before the methods that read
 * UserCookSpot.
 */
#include "kitchen/CookSpotView.h"

#include "core/SoundManager.h"
#include "core/animation/Animators.h"
#include "core/subscriptions/PropertyWeakSubscription.h"
#include "core/views/Converters.h"
#include "core/views/GameOverlayView.h"
#include "core/views/ViewManager.h"
#include "data/business/CookSpot.h"
#include "data/business/Tool.h"
#include "data/business/UserCookSpot.h"
#include "data/business/UserData.h"
#include "kitchen/GachaRecipeResultPanelView.h"
#include "kitchen/HUDView.h"
#include "kitchen/WorldBuilder.h"
#include "platform/Log.h"
#include "platform/world/SpriteRenderer.h"
#include "rules/UserService.h"

namespace ZUV::Views {

namespace {

constexpr const char* kFreeRushTutorial = "BubbleCollectArrow";

// Each of these has a callback waiting at its end that leads on to the rush or the collection, so
// OnCookSpotClicked drops taps while one is current.
bool IsBusy(const std::string& animation) {
    return animation == "Rush" || animation == "RushBuff" || animation == "GachaCollect";
}

}  // namespace

void CookSpotView::Init(const std::shared_ptr<Business::UserCookSpot>& userCookSpot) {
    // Drops the subscriptions to the previous spot, so a second Init does not leave the view
    // reacting to two spots.
    ClearDisposables();
    UserCookSpot = userCookSpot;
    // Rebuilds the look from the data alone. A spot bound with 30 still remaining goes straight to
    // its cook animation, without the "Start" animation and sound that OnToolChanged plays.
    if (!UserCookSpot->Tool()) InitToolAnimator("None");
    else if (UserCookSpot->RemainTime() <= 0) InitToolAnimator("Finish");
    else InitToolAnimator(CookAnimation());
    AddDisposable(Tavlek::PropertyWeakSubscription::Subscribe(UserCookSpot, "Tool", [this] { OnToolChanged(); }));
    AddDisposable(
        Tavlek::PropertyWeakSubscription::Subscribe(UserCookSpot, "RemainTime", [this] { OnRemainTimeChanged(); }));
}

void CookSpotView::InitToolAnimator(const std::string& animation) {
    const auto& spotTool = UserCookSpot->Tool();
    // An empty spot still needs a tool to play "None" on, so it borrows the placeholder. If that
    // lookup fails too, the animator is left untouched.
    const auto tool = spotTool ? spotTool : UserService()->GetTool(kEmptySpotToolId);
    if (!tool) {
        Engine::Log::Warning("cook spot " + std::to_string(UserCookSpot->Spot()) + " has no tool to show");
        return;
    }
    ToolAnimator->Init(*tool, animation, true);
}

std::string CookSpotView::CookAnimation() const { return UserCookSpot->WithMagicPowder() ? "CookBuff" : "Cook"; }

bool CookSpotView::IsLocked() {
    const auto& cookSpot = UserCookSpot->CookSpot();
    // A spot without CookSpot data counts as open. With an unlock level of 5, diner level 4 is
    // locked and level 5 is not.
    return cookSpot && UserService()->UserData()->DinerLevel() < cookSpot->UnlockDinerLevel();
}

void CookSpotView::OnDinerLevelChanged() {
    const bool locked = IsLocked();
    LockedSprite->gameObject()->SetActive(locked);
    ToolAnimator->gameObject()->SetActive(!locked);
}

void CookSpotView::OnToolChanged() {
    const auto& tool = UserCookSpot->Tool();
    if (!tool) {
        ToolAnimator->PlayAnimation("None", false);
        return;
    }
    // The new tool must be in the animator before "Start" is played, and the cook animation is
    // appended last so that it follows "Start".
    ToolAnimator->Init(*tool, "None", true);
    ToolAnimator->StopAnimation();
    ToolAnimator->PlayAnimation("Start", false);
    PlayToolSound(tool->SFXCook());
    ToolAnimator->AppendAnimation(CookAnimation(), true);
}

void CookSpotView::OnRemainTimeChanged() {
    // Ticks above 0 change nothing here, and a spot without a tool is left to OnToolChanged.
    if (!UserCookSpot->Tool() || UserCookSpot->RemainTime() != 0) return;
    ToolAnimator->StopAnimation();
    ToolAnimator->PlayAnimation("Finish", true);
}

void CookSpotView::OnCookSpotClicked() {
    if (IsBusy(ToolAnimator->CurrentAnimation)) return;
    // The tap reaction belongs to a cooking spot, but the HUD popover below opens whatever the
    // action type is.
    if (UserCookSpot->ActionType() == "Cook") {
        ToolAnimator->PlayAnimation("Tap", false);
        ToolAnimator->AppendAnimation(CookAnimation(), true);
    }
    if (auto* views = ViewManager(); views && views->HUDView) views->HUDView->OnCookSpotPopoverClick(*UserCookSpot);
}

void CookSpotView::PlayRushAnimation() {
    const auto& service = UserService();
    const std::int32_t price = UserCookSpot->RushGem();
    if (!service->CanSpendCurrency("Gem", price)) return;
    // The tutorial's first rush is on the house.
    if (service->IsTutorialFinished(kFreeRushTutorial)) service->SpendCurrency("Gem", price);
    const auto& tool = UserCookSpot->Tool();
    if (tool) PlayToolSound(tool->SFXRush());
    // The stat carries the price even when the tutorial rush cost nothing.
    service->TrackStats("cook_rush_{0}", std::to_string(price), tool ? Converters::LowerText(tool->ToolType()) : "",
                        "");
    // The rush is applied in the callback, so the spot's data stays as it is until the animation
    // has ended.
    ToolAnimator->PlayAnimation(UserCookSpot->WithMagicPowder() ? "RushBuff" : "Rush", false, [this] {
        UserService()->RushUserCookSpot(*UserCookSpot);
        ToolAnimator->AppendAnimation("Finish", true);
    });
}

void CookSpotView::PlayCollectAnimation() {
    GameOverlayView* overlay = ViewManager()->GameOverlayView.Get();
    // Blocks input for the length of the animation; the callback lifts the block before the
    // overlay opens. The spot is collected in the innermost callback, and the result goes straight
    // to the panel.
    overlay->ShowUIBlocker();
    ToolAnimator->PlayAnimation("GachaCollect", false, [this, overlay] {
        overlay->HideUIBlocker();
        overlay->ShowCollectRecipeOverlay([this] {
            auto* panel = ViewManager()->GachaRecipeResultPanelView.Get();
            panel->Show(true);
            panel->Init(UserService()->CollectUserCookSpot(*UserCookSpot));
        });
    });
}

void CookSpotView::PlayToolSound(const std::string& sound) {
    if (auto* sounds = SoundManager(); sounds && !sound.empty()) sounds->Play(sound);
}

Engine::GameObject* CookSpotView::Build(Engine::GameObject* parent) {
    Engine::GameObject* root = WorldBuilder::Placed(kObjectName, parent, {0, 0});
    WorldBuilder::TappableSkeleton(root);
    auto* view = root->AddComponent<CookSpotView>();
    view->LockedSprite = WorldBuilder::Sprite("LockedSprite", root, "cook_spot_locked", {0, 1.2f},
                                              WorldBuilder::kNoticeOrder);
    view->ToolAnimator = WorldBuilder::Skeleton<::ToolAnimator>("ToolAnimator", root, {0, 0});
    return root;
}

}  // namespace ZUV::Views
