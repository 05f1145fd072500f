/*
 * Draws a board cell that has two faces: the requirement of an open slot, or the dish that filled
 * it. Init binds a slot and Resubscribe listens to its Completed flag, so both a new binding and a
 * change of the flag end in UpdateLayout, which picks DrawCompleted or DrawOpen. The two drawers
 * share the same widgets, so each has to undo what the other left behind. The animations replay
 * the change from open to filled on top of this, and Build creates the widget tree that the rest
 * relies on.
 */
#include "events/EventChallengeElementView.h"

#include "core/SoundManager.h"
#include "core/animation/Animators.h"
#include "core/subscriptions/PropertyWeakSubscription.h"
#include "core/views/ScreenBuilder.h"
#include "core/views/TextColor.h"
#include "core/views/ViewManager.h"
#include "data/business/Recipe.h"
#include "data/business/Tag.h"
#include "data/business/Tool.h"
#include "data/business/UserEventChallengeRecipe.h"
#include "data/business/UserRecipe.h"
#include "data/business/Vocabularies.h"
#include "events/ChefChallengeRecipeDetailPanelView.h"
#include "events/EventLayout.h"
#include "menus/RecipeDetailPanelView.h"
#include "core/views/UISprite.h"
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

using Business::ChallengeType;

// DrawOpen puts both top texts back to this colour on each full draw, because an event dish
// recolours them and the cell can be bound to another slot later.
constexpr Engine::Color kRequirementColor = ColorFromBytes(255, 196, 77);
constexpr Engine::Color kEventDishColor = ColorFromBytes(86, 222, 244);

}  // namespace

// May be called again to bind the cell to another slot. The effects need their skeleton from Init
// before they can play, so they are set up first, before any drawing.
void EventChallengeElementView::Init(std::shared_ptr<Business::UserEventChallengeRecipe> userEventChallengeRecipe) {
    // Done once per cell, so a new binding does not load the skeletons again or restart the shiny
    // loop.
    if (!_inited) {
        CompleteEffect->Init(kCompleteEffectPath);
        CompleteEffect->PlayAnimation("None", false);
        ShinyEffect->Init(kCompleteEffectPath);
        ShinyEffect->PlayAnimation("ShinyLoop", true);
        _inited = true;
    }
    _userEventChallengeRecipe = std::move(userEventChallengeRecipe);
    Resubscribe();
    BaseElementView::RefreshLanguage();
}

// The former subscription is dropped before the new one is made; otherwise a cell bound to a new
// slot would still be redrawn by the old one.
void EventChallengeElementView::Resubscribe() {
    ClearDisposables();
    const auto& slot = _userEventChallengeRecipe;
    // A slot that has no challenge hides the cell too, just like a null slot, but it is still
    // subscribed to and drawn below.
    gameObject()->SetActive(slot && slot->EventChallengeRecipe());
    if (!slot) return;
    AddDisposable(Tavlek::PropertyWeakSubscription::Subscribe(slot, "Completed", [this] { OnCompletedChanged(); }));
    UpdateLayout(false);
}

void EventChallengeElementView::OnCompletedChanged() { UpdateLayout(false); }

// The face follows from two flags. Completed with false gives the dish, completed with true gives
// the requirement again, and a slot that is not completed gives the requirement either way.
void EventChallengeElementView::UpdateLayout(bool forceInitState) {
    if (!_userEventChallengeRecipe) return;
    if (_userEventChallengeRecipe->Completed() && !forceInitState) DrawCompleted();
    else DrawOpen();
}

// Expects a slot to be set, which UpdateLayout has checked. The user's recipe is looked up early
// because both the icon and the stars read it.
void EventChallengeElementView::DrawCompleted() {
    const auto& slot = *_userEventChallengeRecipe;
    CompleteBackground->SetActive(true);
    NotCompleteBackground->SetActive(false);
    _userRecipe = UserService()->GetUserRecipe(slot.RecipeId());
    ClearRequirement();
    // An open event dish uses the dish_event plate, so the plain plate has to be set again here.
    SetUISprite(ViewManager(), RecipeDish.Get(), "dish_1");
    ShowRecipeIcon();
    ShinyFrame->SetActive(slot.Shiny());
    ShinyEffect->gameObject()->SetActive(slot.Shiny());
    std::vector<Engine::UI::Image*> stars;
    for (const auto& star : RatingStarList) stars.push_back(star.Get());
    // Without a user recipe there is no rating to show, and the stars are left as they were.
    if (auto* manager = ViewManager(); manager && _userRecipe) manager->UpdateStarList(_userRecipe->Rating(), stars, false);
}

// Reads _userRecipe, so callers assign it first. With no recipe it passes null on and still turns
// the icon object on.
void EventChallengeElementView::ShowRecipeIcon() {
    SetRecipeIcon(ViewManager(), RecipeIcon.Get(), _userRecipe ? _userRecipe->Recipe().get() : nullptr);
    RecipeIcon->gameObject()->SetActive(true);
}

void EventChallengeElementView::ShowOneIcon(const std::string& sprite) {
    OneTagContainer->SetActive(true);
    SetUISprite(ViewManager(), OneTagIcon.Get(), sprite);
}

void EventChallengeElementView::DrawOpen() {
    const auto& slot = *_userEventChallengeRecipe;
    CompleteBackground->SetActive(false);
    NotCompleteBackground->SetActive(true);
    // Without a challenge only the backgrounds have been switched; Resubscribe keeps such a cell
    // hidden.
    const auto& challenge = slot.EventChallengeRecipe();
    if (!challenge) return;
    auto* manager = ViewManager();
    // The branches below only turn containers on and never turn off those of another challenge
    // type, so the drawing depends on this reset coming before them.
    ClearRequirement();
    TopRatingText->SetColor(kRequirementColor);
    TopDishText->SetColor(kRequirementColor);
    // Only the event dish branch turns the icon on again; the other types name no particular dish.
    RecipeIcon->gameObject()->SetActive(false);
    SetUISprite(manager, RecipeDish.Get(), "dish_1");
    ShinyFrame->SetActive(false);
    ShinyEffect->gameObject()->SetActive(false);

    const std::string& type = challenge->ChefChallengeType();
    const auto& service = UserService();
    // The icons depend on which lookups succeed: tag and tool give the pair, just one of them
    // gives the single container with that icon, and neither gives the single container with no
    // new sprite set.
    if (type == ChallengeType::EventRegionDish || type == ChallengeType::EventIngredientDish) {
        ShowRating(challenge->Rating());
        const auto tag = service->GetTag(slot.TagId());
        const auto tool = service->GetTool(slot.ToolType(), 1);
        if (tag && tool) {
            TwoTagContainer->SetActive(true);
            SetUISprite(manager, TwoTagIcon1.Get(), tag->Icon());
            SetUISprite(manager, TwoTagIcon2.Get(), tool->Icon());
        } else if (tag || tool) {
            ShowOneIcon(tag ? tag->Icon() : tool->Icon());
        } else {
            OneTagContainer->SetActive(true);
        }
    } else if (type == ChallengeType::ShinyDish) {
        TopText->SetText(service->GetUIText("ShinyDishText"));
        SetNativeSprite(manager, AnyIcon.Get(), "challenge_icon_shiny");
        AnyIcon->gameObject()->SetActive(true);
    } else if (type == ChallengeType::MagicPowderDish) {
        ShowRating(challenge->Rating());
        ShowOneIcon("icon_magicpowder");
    } else if (type == ChallengeType::EventDish || type == ChallengeType::EventPoolDish) {
        _userRecipe = service->GetUserRecipe(slot.RecipeId());
        ShowRating(challenge->Rating());
        if (type == ChallengeType::EventDish) {
            SetUISprite(manager, RecipeDish.Get(), "dish_event");
            TopRatingText->SetColor(kEventDishColor);
            TopDishText->SetColor(kEventDishColor);
        }
        ShowRecipeIcon();
    }
}

// Meant for a slot that is already completed: the callback first forces the requirement back, then
// draws the dish once the cell has shrunk.
void EventChallengeElementView::PlayUpdateAnimation() {
    StartRoutine(EventLayout::SlotFillAnimation(this, [this](bool forceInitState) { UpdateLayout(forceInitState); }));
}

void EventChallengeElementView::PlayCompleteAnimation() {
    // On a cell hidden by itself or by a parent the call does nothing.
    if (gameObject()->activeInHierarchy()) StartRoutine(CompleteAnimation());
}

// The half second equals the first wait of SlotFillAnimation, so when both start together the
// burst begins as the cell starts to shrink. The graphic has alpha 0 at rest; it is made opaque
// for the burst and the end callback hides it again.
Engine::Routine EventChallengeElementView::CompleteAnimation() {
    co_await Engine::RealSeconds(0.5);
    auto* skeleton = CompleteEffect->gameObject()->GetComponent<Engine::SkeletonGraphic>();
    skeleton->SetColor({1, 1, 1, 1});
    CompleteEffect->PlayAnimation("TransitionIn", false, [skeleton] { skeleton->SetColor({1, 1, 1, 0}); });
}

// The click sounds even when nothing can open. A slot with a recipe id above 0 opens the details
// of that recipe, while an id of 0 opens the panel about the requirement. Either panel is shown
// before its Init.
void EventChallengeElementView::OnRecipeButtonClick() {
    if (auto* sound = SoundManager()) sound->PlayButtonGeneral();
    if (!_userEventChallengeRecipe) return;
    auto* manager = ViewManager();
    if (!manager) return;
    if (_userEventChallengeRecipe->RecipeId() > 0) {
        if (!manager->RecipeDetailPanelView) return;
        manager->RecipeDetailPanelView->Show(true);
        manager->RecipeDetailPanelView->Init(UserService()->GetUserRecipe(_userEventChallengeRecipe->RecipeId()), false,
                                             nullptr, _userEventChallengeRecipe);
        return;
    }
    if (!manager->ChefChallengeRecipeDetailPanelView) return;
    manager->ChefChallengeRecipeDetailPanelView->Show(true);
    manager->ChefChallengeRecipeDetailPanelView->Init(*_userEventChallengeRecipe);
}

Engine::GameObject* EventChallengeElementView::Build(Engine::GameObject* parent) {
    ScreenBuilder screen("EventChallengeElementView", parent);
    auto* view = screen.root()->AddComponent<EventChallengeElementView>();
    screen.MakeCell({300, 400});
    Engine::GameObject* content = screen.Stretched("Content", screen.root());
    Engine::UI::Button* button = screen.Button("RecipeButton", content, "event_challenge_bg", {0, 0});
    // The raw pointer is enough here: the view sits on the root object above this button.
    button->onClick.Subscribe([view] { view->OnRecipeButtonClick(); });
    view->NotCompleteBackground = button->gameObject();
    view->CompleteBackground = EventLayout::Decor(screen, "CompleteBackground", content, "event_challenge_bg_complete", {0, 0})->gameObject();
    view->ShinyFrame = EventLayout::Decor(screen, "ShinyFrame", content, "event_challenge_shiny_frame", {0, 0})->gameObject();
    view->TopText = screen.SizedLabel("TopText", content, {0, 150}, 30, 270);
    view->TopRatingText = screen.SizedLabel("TopRatingText", content, {-70, 150}, 36, 60);
    // The caption goes with the rating it explains.
    view->TopDishText = screen.SizedLabel("EventChallengeStarText", view->TopRatingText->gameObject(), {110, 0}, 28, 170);
    // TopText is not put in this list, since DrawOpen fetches its text itself.
    view->UITextList.emplace_back(view->TopDishText);
    view->RecipeDish = EventLayout::Decor(screen, "RecipeDish", content, "dish_1", {0, -40});
    EventLayout::Resize(view->RecipeDish.Get(), {260, 100});
    // The icon stands on the plate's line inside its area.
    Engine::GameObject* iconArea = screen.Placed("RecipeIconArea", content, {0, -40});
    view->RecipeIcon = EventLayout::Decor(screen, "RecipeIcon", iconArea, "recipe_dummy", {0, 0});
    view->AnyIcon = EventLayout::Decor(screen, "AnyIcon", content, "challenge_icon_shiny", {0, 20});
    // The two containers and AnyIcon share one position because a draw turns on at most one of
    // them.
    Engine::GameObject* one = screen.Placed("OneTagContainer", content, {0, 20});
    view->OneTagContainer = one;
    view->OneTagIcon = EventLayout::Decor(screen, "OneTagIcon", one, "tag_global", {0, 0});
    Engine::GameObject* two = screen.Placed("TwoTagContainer", content, {0, 20});
    view->TwoTagContainer = two;
    view->TwoTagIcon1 = EventLayout::Decor(screen, "TwoTagIcon1", two, "tag_global", {-50, 0});
    view->TwoTagIcon2 = EventLayout::Decor(screen, "TwoTagIcon2", two, "tool_pan_1", {50, 0});
    // The stars are centred in a row 50 apart: i = 0 gives x = -100, i = 2 gives 0 and i = 4 gives
    // 100.
    for (int i = 0; i < 5; ++i)
        view->RatingStarList.emplace_back(EventLayout::Decor(screen, "RatingStar" + std::to_string(i + 1), content,
                                                             "icon_star_empty", {-100.0f + 50.0f * i, -150}));
    for (const auto& star : view->RatingStarList) EventLayout::Resize(star.Get(), {44, 44});
    Engine::GameObject* shiny = screen.Placed("ShinyEffect", content, {70, 150});
    Engine::UI::RectTransform::Of(shiny)->SetSizeDelta({130, 50});
    // CompleteAnimation fetches the graphic from the animator's own object, so for CompleteEffect
    // below both components must stay on one object.
    shiny->AddComponent<Engine::SkeletonGraphic>();
    view->ShinyEffect = shiny->AddComponent<::UIAnimator>();
    Engine::GameObject* effect = screen.Placed("CompleteEffect", content, {0, 0});
    Engine::UI::RectTransform::Of(effect)->SetSizeDelta({290, 390});
    // Seen only while its burst plays.
    effect->AddComponent<Engine::SkeletonGraphic>()->SetColor({1, 1, 1, 0});
    view->CompleteEffect = effect->AddComponent<::UIAnimator>();
    return screen.root();
}

}  // namespace ZUV::Views
