/*
 * Plays the cutscene in which a seated guest eats the dishes of a chef challenge one after
 * another, laid over the map's restaurant. Init lines the overlay up with the map's table and
 * chair and starts a routine that runs title, dishes and closing title on real-time waits. The
 * routine's end and the skip button both go through StartClosingFade, where the _closing flag lets
 * just one of them through. Close then restores the kitchen and HUD and completes the challenge,
 * so skipping completes it just as watching does.
 */
#include "kitchen/OldServeTransitionOverlayView.h"

#include <string>
#include <vector>

#include "core/views/Atlas.h"
#include "core/views/GameOverlayView.h"
#include "core/animation/NpcAnimator.h"
#include "core/views/ScreenBuilder.h"
#include "core/SoundManager.h"
#include "core/views/ViewManager.h"
#include "core/views/WorldPlacement.h"
#include "data/business/Recipe.h"
#include "data/business/UserChefChallengeRecipe.h"
#include "kitchen/HUDView.h"
#include "kitchen/MapView.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/anim/SkeletonGraphic.h"
#include "platform/anim/TargetTweens.h"
#include "platform/anim/WidgetTweens.h"
#include "platform/world/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "rules/UserService.h"

namespace ZUV::Views {

namespace {

// The seated guest is fixed and does not depend on who is currently visiting.
constexpr int kServingNpc = 1;
constexpr Engine::Vector2 kDishPlace{0, 40};
// A dish starts at y 40 + 15 = 55 and settles down to y 40.
constexpr Engine::Vector2 kDishSlideOffset{0, 15};
// The sitting NPC's feet stand this far below the chair's centre.
constexpr float kNpcBelowChair = 70;

void Play(ZUV::Managers::SoundManager* sound, const std::string& id) {
    if (sound) sound->Play(id);
}

}  // namespace

// Clearing _closing lets the same view play again after an earlier run has closed.
void OldServeTransitionOverlayView::Init() {
    _closing = false;
    PlaceOverMap();
    if (RecipeBubble) RecipeBubble->SetAlpha(0);
    RefreshLanguage();
    PlayServeAnimation();
}

// Without a map, table and guest stay where they already are.
void OldServeTransitionOverlayView::PlaceOverMap() {
    const Managers::ViewManager* manager = ViewManager();
    const MapView* map = manager ? manager->MapView.Get() : nullptr;
    if (!map) return;
    if (RestaurantTable && map->RestaurantTable) {
        PlaceOverWorld(Engine::UI::RectTransform::Of(RestaurantTable->gameObject()),
                       map->RestaurantTable->transform()->position());
        // The table takes over the map's current sprite, and its size has to follow because that
        // sprite may have other dimensions.
        RestaurantTable->SetSprite(map->RestaurantTable->sprite());
        RestaurantTable->SetNativeSize();
    }
    if (NpcAnimator && map->NpcChair) {
        auto* npc = Engine::UI::RectTransform::Of(NpcAnimator->gameObject());
        PlaceOverWorld(npc, map->NpcChair->transform()->position());
        // Must come after PlaceOverWorld, since it shifts the position just set there: a chair
        // centre at y 200 puts the guest at y 130.
        npc->SetAnchoredPosition({npc->anchoredPosition().x, npc->anchoredPosition().y - kNpcBelowChair});
    }
}

void OldServeTransitionOverlayView::PlayServeAnimation() {
    if (NpcAnimator) NpcAnimator->Init(kServingNpc, "Sit", true, false);
    // The handle is kept so that a skip can stop the routine partway.
    _serveRoutine = StartRoutine(ServeAnimation());
}

void OldServeTransitionOverlayView::OnSkipButtonClick() {
    if (auto* sound = SoundManager()) sound->PlayButtonGeneral();
    // ServeAnimation sets this alpha to 0 at the start and straight to 1 after the opening title,
    // so the exact comparison holds. Until then a tap makes its sound and does nothing else.
    // Fading the bar in with a tween would keep skipping blocked until the tween reached exactly
    // 1.
    if (!BottomContainer || BottomContainer->alpha() != 1) return;
    // Stopped first, or the remaining dishes and sounds would go on playing during the fade.
    StopRoutine(_serveRoutine);
    StartClosingFade();
}

void OldServeTransitionOverlayView::StartClosingFade() {
    // The fade's callback completes the challenge: a skip during this fade must not start a second.
    if (_closing) return;
    _closing = true;
    Managers::ViewManager* manager = ViewManager();
    // With an overlay, Close waits for its callback; without one it runs at once, so the challenge
    // is still completed.
    if (manager && manager->GameOverlayView) manager->GameOverlayView->ShowWhiteOutOverlay([this] { Close(); });
    else Close();
}

void OldServeTransitionOverlayView::ShowTitle(Engine::UI::Text* title, float duration, float overshoot) {
    if (!title) return;
    title->gameObject()->SetActive(true);
    title->transform()->SetLocalScale({0.8f, 0.8f, 0.8f});
    // OutBack carries the scale past 1 before it settles there, and a larger overshoot gives a
    // stronger bounce. Starting from 0.8 each time makes the pop repeatable.
    Engine::TweenScale(title->transform(), 1, duration).SetEase(Engine::Ease::OutBack, overshoot).SetUnscaled();
}

// Shows one stage of the eaten dish by swapping the mask and its matching outline. A missing atlas
// or sprite name yields an empty sprite rather than an error. The outline is activated here
// because PresentDish hides it for each new dish.
void OldServeTransitionOverlayView::SetBite(const char* mask, const char* outline) {
    const Atlas* atlas = ViewManager() ? ViewManager()->UIAtlas.Get() : nullptr;
    const auto sprite = [atlas](const char* name) {
        return atlas ? atlas->GetSprite(name).value_or(Engine::SpriteRef{}) : Engine::SpriteRef{};
    };
    if (RecipeMask) RecipeMask->SetSprite(sprite(mask));
    if (RecipeMaskOutline) {
        RecipeMaskOutline->gameObject()->SetActive(true);
        RecipeMaskOutline->SetSprite(sprite(outline));
    }
}

// Close undoes these steps, so anything added here needs its counterpart there.
void OldServeTransitionOverlayView::EnterCutscene() {
    Managers::ViewManager* manager = ViewManager();
    if (!manager) return;
    if (manager->HUDView) manager->HUDView->gameObject()->SetActive(false);
    if (manager->MapView) {
        manager->MapView->UpdateMap("Restaurant");
        manager->MapView->EnterCutsceneAnimation("ChefChallenge");
    }
}

void OldServeTransitionOverlayView::Close() {
    Managers::ViewManager* manager = ViewManager();
    if (manager && manager->HUDView) manager->HUDView->gameObject()->SetActive(true);
    if (manager && manager->MapView) {
        manager->MapView->LeaveCutsceneAnimation();
        manager->MapView->UpdateMap("Kitchen");
    }
    // The base call has to be qualified, as a plain Close() would call this method again.
    // Completing the challenge depends only on the user service, so it happens even without a view
    // manager.
    BasePanelView::Close();
    if (const auto& service = UserService()) service->CompleteChefChallenge();
    if (manager) manager->ShowDinerLevelUpPanel();
}

// The opening takes 5.1 seconds, each dish 9 and the ending 3.7, so three dishes run for 5.1 + 27
// + 3.7 = 35.8 seconds. Skipping becomes possible 4.1 seconds in, when the bottom bar appears.
Engine::Routine OldServeTransitionOverlayView::ServeAnimation() {
    EnterCutscene();
    Managers::SoundManager* sound = SoundManager();
    if (sound) sound->PlayMusic("BG_serving");
    if (BottomContainer) BottomContainer->SetAlpha(0);
    if (RecipeContainer) RecipeContainer->SetAlpha(0);
    for (Engine::UI::Text* title : {StartText.Get(), CompleteText.Get()})
        if (title) title->gameObject()->SetActive(false);
    Managers::ViewManager* manager = ViewManager();
    if (manager && manager->GameOverlayView) manager->GameOverlayView->ShowFastWhiteOutOverlay(nullptr);
    co_await Engine::RealSeconds(2.1);

    Play(sound, "SFX_serve_start");
    ShowTitle(StartText.Get(), 0.3f, 5);
    co_await Engine::RealSeconds(1.5);
    if (StartText) StartText->gameObject()->SetActive(false);
    co_await Engine::RealSeconds(0.5);
    if (BottomContainer) BottomContainer->SetAlpha(1);
    co_await Engine::RealSeconds(1);

    // The ids are copied before the long waits, so later changes to the challenge list cannot
    // disturb the loop. Slots with id 0 are left out and order is kept: 12, 0, 7 gives 12, 7. With
    // no dishes the scene goes straight on to its ending.
    std::vector<int> dishes;
    if (const auto& service = UserService())
        for (const auto& slot : service->UserChefChallengeRecipeList())
            if (slot->RecipeId() != 0 && dishes.size() < kMaxDishes) dishes.push_back(slot->RecipeId());
    for (const int recipeId : dishes) {
        PresentDish(recipeId);
        co_await Engine::RealSeconds(0.5);
        if (NpcAnimator) NpcAnimator->PlayAnimation("Eat", true);
        co_await Engine::RealSeconds(1.5);
        Play(sound, "SFX_speech_bubble");
        if (RecipeBubble) Engine::TweenFade(RecipeBubble.Get(), 1, 0.3f).SetUnscaled();
        SetBite("mask1", "mask1_outline");
        co_await Engine::RealSeconds(2);
        SetBite("mask2", "mask2_outline");
        co_await Engine::RealSeconds(2);
        // The icon is a child of the mask, so this removes the food while the plate, a sibling of
        // the mask, stays visible.
        if (RecipeMask) RecipeMask->gameObject()->SetActive(false);
        co_await Engine::RealSeconds(2);
        ClearDish();
        // Leaves room for ClearDish's 0.3 second fades to finish before PresentDish sets the
        // alphas again for the next dish.
        co_await Engine::RealSeconds(1);
    }
    co_await Engine::RealSeconds(0.2);

    if (NpcAnimator) NpcAnimator->PlayAnimation("FinishGreat", true);
    Play(sound, "SFX_serve_complete");
    ShowTitle(CompleteText.Get(), 0.2f, 10);
    co_await Engine::RealSeconds(2.5);
    if (CompleteText) CompleteText->gameObject()->SetActive(false);
    co_await Engine::RealSeconds(1);
    StartClosingFade();
}

// Resets what the previous dish left behind, namely the bubble, mask and outline, before sliding
// and fading in the new one. An unknown recipe or missing picture still runs through the full
// timing.
void OldServeTransitionOverlayView::PresentDish(int recipeId) {
    const auto& service = UserService();
    if (RecipeBubble) RecipeBubble->SetAlpha(0);
    // The line has no recipe-name slot, so it needs no recipe text.
    if (RecipeBubbleText) RecipeBubbleText->SetText("Stunning dish!");
    // The whole picture shows until the first bite puts a mask on it.
    if (RecipeMask) {
        RecipeMask->gameObject()->SetActive(true);
        RecipeMask->SetSprite({});
    }
    if (RecipeIcon && ViewManager()) {
        const auto recipe = service ? service->GetRecipe(recipeId) : nullptr;
        const auto sprite = ViewManager()->GetRecipeSprite(recipe ? recipe->Icon() : std::string());
        RecipeIcon->SetSprite(sprite.value_or(Engine::SpriteRef{}));
        RecipeIcon->SetNativeSize();
    }
    if (RecipeMaskOutline) RecipeMaskOutline->gameObject()->SetActive(false);
    if (RecipeContainer) {
        RecipeContainer->SetAlpha(0);
        auto* rect = Engine::UI::RectTransform::Of(RecipeContainer->gameObject());
        rect->SetAnchoredPosition({kDishPlace.x + kDishSlideOffset.x, kDishPlace.y + kDishSlideOffset.y});
        // The slide ends at 0.2 seconds and the fade at 0.25, both within the half second the
        // routine waits before the guest starts eating.
        Engine::TweenAnchorPos(rect, kDishPlace, 0.2f).SetEase(Engine::Ease::Linear).SetUnscaled();
        Engine::TweenFade(RecipeContainer.Get(), 1, 0.25f).SetEase(Engine::Ease::OutQuad).SetUnscaled();
    }
}

// Only starts the fades and returns at once; the caller does the waiting.
void OldServeTransitionOverlayView::ClearDish() {
    if (RecipeBubble) Engine::TweenFade(RecipeBubble.Get(), 0, 0.3f).SetUnscaled();
    if (RecipeContainer) Engine::TweenFade(RecipeContainer.Get(), 0, 0.3f).SetUnscaled();
    if (NpcAnimator) NpcAnimator->PlayAnimation("Idle", true);
}

Engine::GameObject* OldServeTransitionOverlayView::Build(Engine::GameObject* parent) {
    ScreenBuilder screen("OldServeTransitionOverlayView", parent);
    auto* view = screen.root()->AddComponent<OldServeTransitionOverlayView>();
    Engine::GameObject* root = screen.root();

    view->RestaurantTable = screen.Picture("RestaurantTable", root, "restaurant_table", {0, -120});
    Engine::GameObject* npc = screen.Placed("NpcAnimator", root, {0, 60});
    npc->AddComponent<Engine::SkeletonGraphic>();
    view->NpcAnimator = npc->AddComponent<::NpcAnimator>();

    Engine::GameObject* dish = screen.Placed("RecipeContainer", root, kDishPlace);
    view->RecipeContainer = dish->AddComponent<Engine::UI::CanvasGroup>();
    view->RecipeDish = screen.Picture("RecipeDish", dish, "serve_plate", {0, 0});
    view->RecipeMask = screen.Picture("RecipeMask", dish, "", {0, 0});
    // Parented to the mask so that SetBite's mask sprites cut into the picture; the outline below
    // sits beside the mask instead.
    view->RecipeIcon = screen.Picture("RecipeIcon", view->RecipeMask->gameObject(), "recipe_dummy", {0, 0});
    view->RecipeMaskOutline = screen.Picture("RecipeMaskOutline", dish, "mask1_outline", {0, 0});

    Engine::GameObject* bubble = screen.Placed("RecipeBubble", root, {220, 420});
    view->RecipeBubble = bubble->AddComponent<Engine::UI::CanvasGroup>();
    screen.Picture("Board", bubble, "speech_bubble", {0, 0});
    view->RecipeBubbleText = screen.Label("RecipeBubbleText", bubble, {0, 0}, 40);

    view->StartText = screen.Label("ServeStartText", root, {0, 600}, 72);
    view->CompleteText = screen.Label("ServeCompleteText", root, {0, 600}, 72);
    view->UITextList.emplace_back(view->StartText.Get());
    view->UITextList.emplace_back(view->CompleteText.Get());

    Engine::GameObject* bottom = screen.Placed("BottomContainer", root, {0, -870});
    // This group's alpha controls both whether the bar is seen and whether OnSkipButtonClick
    // accepts a tap.
    view->BottomContainer = bottom->AddComponent<Engine::UI::CanvasGroup>();
    screen.Picture("Bar", bottom, "serve_bottom_bar", {0, 0});
    Engine::UI::Button* skip = screen.Button("SkipButton", bottom, "button_skip", {380, 0});
    view->UITextList.emplace_back(screen.Label("SkipText", skip->gameObject(), {0, 0}, 40));
    skip->onClick.Subscribe([view] { view->OnSkipButtonClick(); });
    return root;
}

}  // namespace ZUV::Views
