/*
 * Draws one recipe's cell and opens the detail panel when it is tapped. Build creates the
 * collected, locked and event faces once; Init then picks the face for the recipe it is given and
 * fills it, so the same cell can be given another recipe later. The stored recipe is what a tap
 * hands on to the detail panel that the view manager holds.
 */
#include "menus/RecipeElementView.h"

#include "core/SoundManager.h"
#include "core/animation/Animators.h"
#include "core/views/ScreenBuilder.h"
#include "core/views/UISprite.h"
#include "core/views/ViewManager.h"
#include "data/business/Recipe.h"
#include "data/business/UserData.h"
#include "data/business/UserRecipe.h"
#include "menus/RecipeDetailPanelView.h"
#include "platform/Format.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/anim/SkeletonGraphic.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "rules/UserService.h"

namespace ZUV::Views {

namespace {

constexpr Engine::Vector2 kCellSize{300, 270};
// Both covers have an alpha of 120/255, about 0.47, so the recipe's picture shows through them.
constexpr Engine::Color kCoverBelowLevel{180 / 255.0f, 180 / 255.0f, 180 / 255.0f, 120 / 255.0f};
constexpr Engine::Color kCoverReached{1, 1, 1, 120 / 255.0f};

}  // namespace

void RecipeElementView::Init(std::shared_ptr<Business::UserRecipe> userRecipe) {
    _userRecipe = std::move(userRecipe);
    // A null recipe hides the whole cell, and the return below keeps the rest from reading it.
    gameObject()->SetActive(_userRecipe != nullptr);
    if (!_userRecipe) return;
    const bool collected = _userRecipe->IsUnlocked();
    // Exactly one face is active: the button for a collected recipe, otherwise the event block for
    // a non-zero event id, otherwise the locked block. An uncollected entry without recipe data
    // counts as ordinary and gets the locked block.
    RecipeButton->gameObject()->SetActive(collected);
    const bool isEvent = _userRecipe->Recipe() && _userRecipe->Recipe()->EventId() != 0;
    LockedBlock->SetActive(!collected && !isEvent);
    EventBlock->SetActive(!collected && isEvent);
    const bool shiny = collected && _userRecipe->ShinyDiscovered();
    ShinyFrame->SetActive(shiny);
    ShinyEffect->gameObject()->SetActive(shiny);
    if (collected) ShowCollected(*_userRecipe);
    else if (isEvent) ShowEventCover(*_userRecipe);
    else SetRecipeIcon(ViewManager(), LockedRecipeIcon.Get(), _userRecipe->Recipe().get());
}

void RecipeElementView::ShowCollected(const Business::UserRecipe& userRecipe) {
    auto* manager = ViewManager();
    const bool isEvent = userRecipe.Recipe() && userRecipe.Recipe()->EventId() != 0;
    SetUISprite(manager, RecipeDish.Get(), isEvent ? "dish_event" : "dish_1");
    // The effect is set up once per cell, when it first shows a shiny recipe. After that, Init
    // just switches it on or off.
    if (userRecipe.ShinyDiscovered() && !_effectInited) {
        _effectInited = true;
        ShinyEffect->Init(kShinyEffectPath);
        ShinyEffect->PlayAnimation("ShinyLoop", true);
    }
    SetRecipeIcon(manager, RecipeIcon.Get(), userRecipe.Recipe().get());
    std::vector<Engine::UI::Image*> stars;
    for (const auto& star : RatingStarList) stars.push_back(star.Get());
    if (manager) manager->UpdateStarList(userRecipe.Rating(), stars, false);
}

void RecipeElementView::ShowEventCover(const Business::UserRecipe& userRecipe) {
    SetRecipeIcon(ViewManager(), EventRecipeIcon.Get(), userRecipe.Recipe().get());
    // Recipe data is certain to exist here, since Init takes this path only after finding an event
    // id in it.
    const int unlockLevel = userRecipe.Recipe()->UnlockDinerLevel();
    // With unlock level 5, a player at diner level 4 sees the level text under a grey cover; from
    // level 5 on the text is hidden and the cover turns white.
    const bool belowLevel = UserService()->UserData()->DinerLevel() < unlockLevel;
    EventDinerLevelText->SetText(Engine::Format(UserService()->GetUIText("LevelText2"), unlockLevel));
    EventDinerLevelText->gameObject()->SetActive(belowLevel);
    EventBlockCover->SetColor(belowLevel ? kCoverBelowLevel : kCoverReached);
}

void RecipeElementView::OnRecipeButtonClick() {
    if (auto* sound = SoundManager()) sound->PlayButtonGeneral();
    if (!_userRecipe) return;
    // Done before the panel is looked up, so a new collected recipe is marked as read even if the
    // panel is absent.
    if (_userRecipe->IsUnlocked() && _userRecipe->IsNew()) UserService()->ReadUserRecipe(*_userRecipe);
    auto* manager = ViewManager();
    if (!manager || !manager->RecipeDetailPanelView) return;
    manager->RecipeDetailPanelView->Show(true);
    // The panel is shown first and filled second. Arrows are requested and no challenge slot is
    // passed, so an uncollected recipe without a hint shows the lock there.
    manager->RecipeDetailPanelView->Init(_userRecipe, true, nullptr, nullptr);
}

Engine::GameObject* RecipeElementView::Build(Engine::GameObject* parent) {
    ScreenBuilder screen("RecipeElementView", parent);
    auto* view = screen.root()->AddComponent<RecipeElementView>();
    screen.MakeCell(kCellSize);
    Engine::GameObject* content = screen.Stretched("Content", screen.root());
    screen.Picture("Board", content, "cookbook_recipe_cell", {0, 0})->SetRaycastTarget(false);
    view->ShinyFrame = screen.Picture("ShinyFrame", content, "cookbook_shiny_frame", {0, 0})->gameObject();
    Engine::UI::Button* button = screen.Button("RecipeButton", content, "cookbook_recipe_cell", {0, 0});
    button->onClick.Subscribe([view] { view->OnRecipeButtonClick(); });
    view->RecipeButton = button;
    Engine::GameObject* face = button->gameObject();
    Engine::GameObject* shiny = screen.Placed("ShinyEffect", face, {0, 20});
    shiny->AddComponent<Engine::SkeletonGraphic>();
    // Added after the SkeletonGraphic, so the graphic is already on the object when the animator
    // arrives.
    view->ShinyEffect = shiny->AddComponent<::UIAnimator>();
    view->RecipeDish = screen.Picture("RecipeDish", face, "dish_1", {0, -30});
    view->RecipeDish->transform()->SetLocalScale({0.6f, 0.6f, 1});
    // The pictures on the button are no tap targets themselves, which leaves RecipeButton to take
    // the tap.
    view->RecipeDish->SetRaycastTarget(false);
    view->RecipeIcon = screen.Picture("RecipeIcon", screen.Placed("RecipeIconArea", face, {0, -30}), "recipe_dummy", {0, 0});
    view->RecipeIcon->SetRaycastTarget(false);
    // Five stars, 50 apart and centred: x runs from -100 to 100.
    for (int i = 0; i < 5; ++i) {
        Engine::UI::Image* star = screen.Picture("RatingStar" + std::to_string(i + 1), face, "icon_star_empty",
                                                 {-100.0f + 50.0f * static_cast<float>(i), -100});
        star->transform()->SetLocalScale({0.7f, 0.7f, 1});
        star->SetRaycastTarget(false);
        view->RatingStarList.emplace_back(star);
    }

    Engine::GameObject* locked = screen.Stretched("LockedBlock", content);
    view->LockedBlock = locked;
    view->LockedRecipeIcon = screen.Picture("LockedRecipeIcon", screen.Placed("LockedRecipeIconArea", locked, {0, -10}),
                                            "recipe_dummy", {0, 0});
    // A dark, nearly opaque tint reduces the picture to a silhouette, so the recipe is hinted at
    // but not shown.
    view->LockedRecipeIcon->SetColor({0.15f, 0.15f, 0.15f, 0.85f});
    screen.Picture("LockIcon", locked, "icon_lock", {90, 80});

    Engine::GameObject* event = screen.Stretched("EventBlock", content);
    view->EventBlock = event;
    view->EventRecipeIcon = screen.Picture("EventRecipeIcon", screen.Placed("EventRecipeIconArea", event, {0, -10}),
                                           "recipe_dummy", {0, 0});
    // Created after the icon and before the level text: later siblings are drawn on top, so the
    // cover veils the icon and leaves the text clear. Its colour here is a start value that
    // ShowEventCover replaces.
    view->EventBlockCover = screen.Cover("EventBlockCover", event, {0, 0}, {280, 250}, kCoverReached, false)
                                ->GetComponent<Engine::UI::Image>();
    view->EventDinerLevelText = screen.SizedLabel("EventDinerLevelText", event, {0, -95}, 34, 260);
    return screen.root();
}

}  // namespace ZUV::Views
