/*
 * Builds, fills and drives the popup of a single recipe. Build creates the objects and wires the
 * taps; Init then stores a recipe with an optional challenge slot and redraws the panel, and
 * property subscriptions keep the hint and its countdown current from there on. The arrows call
 * Init again with the neighbouring recipe, so stepping takes the same path as opening.
 * UpdateProgress and the ingredient and tool taps read the stored recipe directly, so they need an
 * Init with a non-null recipe first.
 */
#include "menus/RecipeDetailPanelView.h"

#include <algorithm>

#include "core/SoundManager.h"
#include "core/dialogs/PopupLayout.h"
#include "core/subscriptions/PropertyWeakSubscription.h"
#include "core/views/Converters.h"
#include "core/views/GameOverlayView.h"
#include "core/views/ScreenBuilder.h"
#include "core/views/UISprite.h"
#include "core/views/ViewManager.h"
#include "data/business/Ingredient.h"
#include "data/business/Recipe.h"
#include "data/business/RecipeRating.h"
#include "data/business/Tag.h"
#include "data/business/Tool.h"
#include "data/business/UserChefChallengeRecipe.h"
#include "data/business/UserEventChallengeRecipe.h"
#include "data/business/UserRecipe.h"
#include "data/business/Vocabularies.h"
#include "events/EventRecipePanelView.h"
#include "menus/RecipeBookLayout.h"
#include "menus/RecipePanelView.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "rules/UserService.h"

namespace ZUV::Views {

namespace {

constexpr Engine::Vector2 kBoardSize{960, 1300};

// Unwraps the references into the plain pointers that UpdateStarList is given. The order is kept,
// so the first entry stays the first star.
std::vector<Engine::UI::Image*> Images(const std::vector<Engine::Ref<Engine::UI::Image>>& list) {
    std::vector<Engine::UI::Image*> images;
    for (const auto& image : list) images.push_back(image.Get());
    return images;
}

}  // namespace

float RecipeDetailPanelView::FillAmount(int value, int required) {
    // Tested before the division, which a requirement of 0 would break. 30 of 120 gives 0.25, 150
    // of 120 is cut to 1, and a negative value is raised to 0.
    if (required <= 0) return 1;
    return std::clamp(static_cast<float>(value) / static_cast<float>(required), 0.0f, 1.0f);
}

void RecipeDetailPanelView::Init(std::shared_ptr<Business::UserRecipe> userRecipe, bool showPrevNext,
                                 std::shared_ptr<Business::UserChefChallengeRecipe> userChefChallengeRecipe,
                                 std::shared_ptr<Business::UserEventChallengeRecipe> userEventChallengeRecipe) {
    // Drops the subscriptions made for the recipe shown before. Without this, each step with the
    // arrows would add callbacks while the old recipe still called into the panel.
    ClearDisposables();
    const auto& service = UserService();
    if (!_inited) {
        // The hint's price is read from the config on the first Init only. The same stored number
        // is shown on the button and later charged in ShowHint.
        _inited = true;
        _showHintGem = static_cast<int>(service->GetGeneralConfig("ShowHintGem"));
        ShowHintGemAmountText->SetText(std::to_string(_showHintGem));
    }
    _userRecipe = std::move(userRecipe);
    _userChefChallengeRecipe = std::move(userChefChallengeRecipe);
    _userEventChallengeRecipe = std::move(userEventChallengeRecipe);
    // A null recipe ends here: the panel keeps its earlier pictures and texts, but the old
    // subscriptions are gone and the stored slots are already replaced.
    if (!_userRecipe) return;
    ShowRegion();
    RecipeNameText->SetText(service->GetRecipeText("Name", _userRecipe->RecipeId()));
    SetRecipeIcon(ViewManager(), RecipeIcon.Get(), _userRecipe->Recipe().get());
    UnlockedContainer->SetActive(_userRecipe->IsUnlocked());
    ShowIngredientsAndTool();
    AddDisposable(Tavlek::PropertyWeakSubscription::Subscribe(_userRecipe, "ShowHint", [this] { OnShowHintChanged(); }));
    // Draws the state as it is now; the subscription above covers later changes.
    OnShowHintChanged();
    // One countdown at most is followed. If both slots were passed, the chef challenge would win,
    // in the same order as in OnShowHintRemainTimeChanged.
    if (_userChefChallengeRecipe)
        AddDisposable(Tavlek::PropertyWeakSubscription::Subscribe(_userChefChallengeRecipe, "ShowHintRemainTime",
                                                                  [this] { OnShowHintRemainTimeChanged(); }));
    else if (_userEventChallengeRecipe)
        AddDisposable(Tavlek::PropertyWeakSubscription::Subscribe(_userEventChallengeRecipe, "ShowHintRemainTime",
                                                                  [this] { OnShowHintRemainTimeChanged(); }));
    OnShowHintRemainTimeChanged();
    UpdateProgress();
    // The neighbours are looked up from the stored recipe, so this has to run after _userRecipe is
    // set.
    RefreshPrevNextButton(showPrevNext);
    RefreshLanguage();
}

void RecipeDetailPanelView::ShowRegion() {
    const auto& tags = _userRecipe->TagList();
    // The first tag of the region type wins, and null entries in the list are passed over.
    const auto region = std::ranges::find_if(tags, [](const auto& tag) { return tag && tag->TagType() == Business::TagType::Region; });
    // A recipe without a region shows neither flag nor name.
    const bool hasRegion = region != tags.end();
    RecipeFlag->gameObject()->SetActive(hasRegion);
    RegionText->gameObject()->SetActive(hasRegion);
    if (!hasRegion) return;
    RegionText->SetText(UserService()->GetOtherText("TagName", (*region)->TagId()));
    SetUISprite(ViewManager(), RecipeFlag.Get(), (*region)->Icon());
}

void RecipeDetailPanelView::ShowIngredientsAndTool() {
    const auto& service = UserService();
    auto* manager = ViewManager();
    const std::pair<const std::shared_ptr<Business::Ingredient>&, Engine::UI::Image*> ingredients[] = {
        {_userRecipe->Ingredient1(), IngredientIcon1.Get()}, {_userRecipe->Ingredient2(), IngredientIcon2.Get()}};
    for (const auto& [ingredient, icon] : ingredients) {
        // If the recipe has no such ingredient, or the service finds none for its type, the icon's
        // sprite is left unchanged. The tool below is treated the same way.
        const auto common = ingredient ? service->GetIngredient(ingredient->IngredientType(), 1) : nullptr;
        if (common) SetUISprite(manager, icon, common->Icon());
    }
    const auto& recipe = _userRecipe->Recipe();
    if (const auto tool = recipe ? service->GetTool(recipe->ToolType(), 1) : nullptr)
        SetUISprite(manager, ToolIcon.Get(), tool->Icon());
}

// Exactly one of the three blocks is active after this. An unlocked or hinted recipe shows its
// ingredients; a hidden one shows the lock when it comes from a book, and the countdown with the
// hint button when it comes from a challenge slot.
void RecipeDetailPanelView::OnShowHintChanged() {
    if (!_userRecipe) return;
    const bool unlocked = _userRecipe->IsUnlocked();
    const bool hinted = _userRecipe->ShowHint();
    const bool fromSlot = _userChefChallengeRecipe || _userEventChallengeRecipe;
    IngredientContainer->SetActive(unlocked || hinted);
    LockedContainer->SetActive(!unlocked && !hinted && !fromSlot);
    RushShowHintContainer->SetActive(!unlocked && !hinted && fromSlot);
}

// Without a challenge slot there is no countdown, and the text is left alone: its container is
// hidden in that case by OnShowHintChanged.
void RecipeDetailPanelView::OnShowHintRemainTimeChanged() {
    int seconds = 0;
    if (_userChefChallengeRecipe) seconds = _userChefChallengeRecipe->ShowHintRemainTime();
    else if (_userEventChallengeRecipe) seconds = _userEventChallengeRecipe->ShowHintRemainTime();
    else return;
    ShowHintRemainTimeText->SetText(Converters::UnitTimerText(seconds, true, 2));
}

void RecipeDetailPanelView::UpdateProgress() {
    const bool unlocked = _userRecipe->IsUnlocked();
    RecipePriceText->gameObject()->SetActive(unlocked);
    if (unlocked)
        RecipePriceText->SetText(
            Converters::ShortenNumberText(UserService()->GetRecipeServeCoin(_userRecipe->RecipeId(), false)));
    // The stars are set for a locked recipe too, before the early return below; Init hides their
    // container in that case.
    if (auto* manager = ViewManager()) manager->UpdateStarList(_userRecipe->Rating(), Images(RatingStarList), false);
    const auto& next = _userRecipe->NextRecipeRating();
    // An unlocked recipe shows the FV bar while there is a next rating to reach and the gem bar
    // once there is none. A locked one shows neither.
    FVProgressContainer->SetActive(unlocked && next);
    GemProgressContainer->SetActive(unlocked && !next);
    if (!unlocked) return;
    if (next) {
        const auto& current = _userRecipe->CurrentRecipeRating();
        // Both numbers count from the rating already reached, so the bar starts empty after each
        // new star. If the current rating requires 100, the next 250 and the recipe has 160, the
        // text is "60/150" and the bar is filled to 0.4. Without a current rating the count starts
        // at 0.
        const int from = current ? current->RequireFV() : 0;
        const int gained = _userRecipe->FV() - from;
        const int step = next->RequireFV() - from;
        FVProgressText->SetText(std::to_string(gained) + "/" + std::to_string(step));
        FVProgress->SetFillAmount(FillAmount(gained, step));
    } else {
        // Without recipe data the requirement is 0, which FillAmount turns into a full bar.
        const int required = _userRecipe->Recipe() ? _userRecipe->Recipe()->RequireGemStep() : 0;
        GemProgressText->SetText(std::to_string(_userRecipe->GemStep()) + "/" + std::to_string(required));
        GemProgress->SetFillAmount(FillAmount(_userRecipe->GemStep(), required));
    }
}

bool RecipeDetailPanelView::IsEventRecipeListActive() {
    auto* manager = ViewManager();
    // Tests the whole parent chain, so a list that is active itself but lies under a hidden parent
    // does not count as open.
    return manager && manager->EventRecipePanelView && manager->EventRecipePanelView->gameObject()->activeInHierarchy();
}

void RecipeDetailPanelView::RefreshPrevNextButton(bool showPrevNext) {
    // Both arrows stay hidden when the caller asks for none, when neither list is available, or
    // when the list in use reports no neighbour on that side.
    bool prev = false;
    bool next = false;
    auto* manager = ViewManager();
    if (showPrevNext && manager) {
        if (IsEventRecipeListActive()) {
            prev = manager->EventRecipePanelView->HasPrevRecipe(_userRecipe);
            next = manager->EventRecipePanelView->HasNextRecipe(_userRecipe);
        } else if (manager->RecipePanelView) {
            prev = manager->RecipePanelView->HasPrevRecipe(_userRecipe);
            next = manager->RecipePanelView->HasNextRecipe(_userRecipe);
        }
    }
    PrevButton->SetActive(prev);
    NextButton->SetActive(next);
}

// Shared by the ingredient and tool taps. The click sound plays even if the overlay is absent;
// otherwise the overlay opens at the tapped icon with two texts looked up by key, one for the
// thing's name and one for its kind.
void RecipeDetailPanelView::ShowTagInfo(const Engine::UI::Image* icon, const std::string& nameKey,
                                        const std::string& kindKey) {
    if (auto* sound = SoundManager()) sound->PlayButtonGeneral();
    auto* manager = ViewManager();
    if (!manager || !manager->GameOverlayView) return;
    const auto& service = UserService();
    manager->GameOverlayView->ShowTagInfoOverlay(icon->transform()->position(), service->GetUIText(nameKey),
                                                 service->GetUIText(kindKey));
}

void RecipeDetailPanelView::OnIngredient1ButtonClick() {
    const auto& ingredient = _userRecipe->Ingredient1();
    // The key is the ingredient type with "Text" appended, so a type "Beef" would ask for
    // "BeefText". Without an ingredient the key is just "Text". The tool's key is formed the same
    // way.
    ShowTagInfo(IngredientIcon1.Get(), (ingredient ? ingredient->IngredientType() : "") + "Text", "IngredientText");
}

void RecipeDetailPanelView::OnIngredient2ButtonClick() {
    const auto& ingredient = _userRecipe->Ingredient2();
    ShowTagInfo(IngredientIcon2.Get(), (ingredient ? ingredient->IngredientType() : "") + "Text", "IngredientText");
}

void RecipeDetailPanelView::OnToolButtonClick() {
    const auto& recipe = _userRecipe->Recipe();
    ShowTagInfo(ToolIcon.Get(), (recipe ? recipe->ToolType() : "") + "Text", "ToolText");
}

void RecipeDetailPanelView::OnShowHintButtonClick() {
    if (auto* sound = SoundManager()) sound->PlayButtonGeneral();
    auto* manager = ViewManager();
    if (!manager || !_userRecipe) return;
    // No gems are taken here. ShowHint is handed over as a callback and does the spending, so it
    // tests the recipe's state again when it runs.
    manager->CheckCanSpendCurrency(Business::CurrencyType::Gem, _showHintGem, [this] { ShowHint(); });
}

void RecipeDetailPanelView::ShowHint() {
    // A tap that arrives after the hint was bought, or after the countdown revealed it, pays nothing.
    if (!_userRecipe || _userRecipe->ShowHint()) return;
    const auto& service = UserService();
    // The amount charged is the one read in Init and shown on the button. No redraw is called
    // here, because the panel follows the recipe's ShowHint property through its subscription.
    service->SpendGem(_showHintGem);
    service->ShowHintUserRecipe(*_userRecipe);
}

void RecipeDetailPanelView::OnPrevButtonClick() {
    if (auto* sound = SoundManager()) sound->PlayButtonGeneral();
    auto* manager = ViewManager();
    if (!manager) return;
    // The list is chosen by the same test as in RefreshPrevNextButton, which must stay in step
    // with this one: otherwise an arrow could be shown for one list and step through the other.
    if (IsEventRecipeListActive()) StepTo(manager->EventRecipePanelView->GetPrevRecipe(_userRecipe));
    else if (manager->RecipePanelView) StepTo(manager->RecipePanelView->GetPrevRecipe(_userRecipe));
}

void RecipeDetailPanelView::OnNextButtonClick() {
    if (auto* sound = SoundManager()) sound->PlayButtonGeneral();
    auto* manager = ViewManager();
    if (!manager) return;
    // The same choice of list as for the previous recipe, in the other direction.
    if (IsEventRecipeListActive()) StepTo(manager->EventRecipePanelView->GetNextRecipe(_userRecipe));
    else if (manager->RecipePanelView) StepTo(manager->RecipePanelView->GetNextRecipe(_userRecipe));
}

void RecipeDetailPanelView::StepTo(const std::shared_ptr<Business::UserRecipe>& userRecipe) {
    // A null neighbour leaves the current recipe in place. The slots are passed as null, so a
    // recipe reached with the arrows never offers the hint for gems; while still hidden, it shows
    // the lock.
    if (userRecipe) Init(userRecipe, true, nullptr, nullptr);
}

Engine::GameObject* RecipeDetailPanelView::Build(Engine::GameObject* parent) {
    using RecipeBookLayout::BoundButton;
    ScreenBuilder screen("RecipeDetailPanelView", parent);
    auto* view = screen.root()->AddComponent<RecipeDetailPanelView>();
    screen.DrawAt(kSortingOrder);
    Engine::GameObject* content = BuildPopup(screen, view);
    // The popup frame comes from BuildPopup, and its parts are found by name. "Board" and
    // "CloseButton" must exist under these names, since the results are used at once.
    Engine::GameObject* board = content->transform()->Find("Board")->gameObject();
    Engine::UI::RectTransform::Of(board)->SetSizeDelta(kBoardSize);
    Engine::UI::RectTransform::Of(content->transform()->Find("CloseButton")->gameObject())->SetAnchoredPosition({420, 590});

    view->RecipeNameText = screen.SizedLabel("RecipeNameText", content, {0, 560}, 50, 700);
    view->RecipeFlag = screen.Picture("RecipeFlag", content, "tag_global", {-250, 470});
    view->RegionText = screen.SizedLabel("RegionText", content, {40, 470}, 38, 460);
    view->RecipeDish = screen.Picture("RecipeDish", content, "dish_1", {0, 260});
    view->RecipeIcon = screen.Picture("RecipeIcon", screen.Placed("RecipeIconArea", content, {0, 260}), "recipe_dummy", {0, 0});
    // The tap callbacks hold the view as a plain pointer, so the view must outlive its buttons.
    view->PrevButton = BoundButton(screen, "PrevButton", content, "button_arrow_prev", {-390, 290},
                                   [view] { view->OnPrevButtonClick(); })->gameObject();
    view->NextButton = BoundButton(screen, "NextButton", content, "button_arrow_next", {390, 290},
                                   [view] { view->OnNextButtonClick(); })->gameObject();

    Engine::GameObject* unlocked = screen.Placed("UnlockedContainer", content, {0, 120});
    view->UnlockedContainer = unlocked;
    // Five stars, 80 apart and centred: x runs from -160 through 0 to 160. The order in the list
    // is the order from left to right.
    for (int i = 0; i < 5; ++i)
        view->RatingStarList.emplace_back(
            screen.Picture("RatingStar" + std::to_string(i + 1), unlocked, "icon_star_empty", {-160.0f + 80.0f * i, 0}));
    view->RecipePriceText = screen.SizedLabel("RecipePriceText", content, {30, 30}, 40, 260);
    screen.Picture("PriceCoinIcon", view->RecipePriceText->gameObject(), "icon_coin", {-120, 0});

    // Placed at the same spot as LockedContainer and RushShowHintContainer below. They would
    // overlap if OnShowHintChanged did not keep just one of them active.
    Engine::GameObject* ingredients = screen.Placed("IngredientContainer", content, {0, -160});
    view->IngredientContainer = ingredients;
    // The captions gathered in UITextList get no text from the methods here. Labels that depend on
    // the recipe are kept out of it and filled on the way through Init.
    view->UITextList.emplace_back(screen.SizedLabel("RecipeDetailIngredientText", ingredients, {0, 120}, 36, 760));
    // Makes an icon that can be tapped. The handler is a member function pointer called on the
    // view, and the button's own Image is returned, so that the sprite can be changed for each
    // recipe.
    const auto iconButton = [&screen, view](const std::string& name, Engine::GameObject* parent, const std::string& sprite,
                                            float x, void (RecipeDetailPanelView::*handler)()) {
        Engine::UI::Button* button = BoundButton(screen, name, parent, sprite, {x, 0}, [view, handler] { (view->*handler)(); });
        return button->gameObject()->GetComponent<Engine::UI::Image>();
    };
    view->IngredientIcon1 = iconButton("IngredientIcon1", ingredients, "ingredient_beef", -260, &RecipeDetailPanelView::OnIngredient1ButtonClick);
    // Halfway between the two ingredient icons at -260 and 0.
    screen.Label("PlusSign", ingredients, {-130, 0}, 60)->SetText("+");
    view->IngredientIcon2 = iconButton("IngredientIcon2", ingredients, "ingredient_tomato", 0, &RecipeDetailPanelView::OnIngredient2ButtonClick);
    view->ToolIcon = iconButton("ToolIcon", ingredients, "tool_pan_1", 260, &RecipeDetailPanelView::OnToolButtonClick);

    Engine::GameObject* locked = screen.Placed("LockedContainer", content, {0, -160});
    view->LockedContainer = locked;
    screen.Picture("LockIcon", locked, "icon_lock", {0, 50});
    view->UITextList.emplace_back(screen.SizedLabel("RecipeDetailLockedText", locked, {0, -50}, 36, 760));

    Engine::GameObject* hint = screen.Placed("RushShowHintContainer", content, {0, -160});
    view->RushShowHintContainer = hint;
    view->UITextList.emplace_back(screen.SizedLabel("RecipeDetailHintText", hint, {0, 130}, 36, 760));
    view->ShowHintRemainTimeText = screen.SizedLabel("ShowHintRemainTimeText", hint, {0, 60}, 44, 400);
    Engine::GameObject* hintButton =
        BoundButton(screen, "ShowHintButton", hint, "button_purple_2", {0, -50}, [view] { view->OnShowHintButtonClick(); })
            ->gameObject();
    screen.Picture("ShowHintGemIcon", hintButton, "icon_gem", {-60, 0});
    // Stays without an amount until the first Init writes the price from the config.
    view->ShowHintGemAmountText = screen.SizedLabel("ShowHintGemAmountText", hintButton, {30, 0}, 44, 160);

    // ProgressBar sets the view's bar image and text through its last two arguments and returns
    // the container. Both bars take the same place, which works because UpdateProgress shows one
    // of them at most.
    view->FVProgressContainer =
        screen.ProgressBar("FVProgress", content, {0, -460}, "result_progress_fv", view->FVProgress, view->FVProgressText);
    // The caption is a child of the bar's container, so it is hidden together with the bar.
    view->UITextList.emplace_back(screen.SizedLabel("RecipeDetailFVText", view->FVProgressContainer.Get(), {0, 70}, 34, 620));
    view->GemProgressContainer = screen.ProgressBar("GemProgress", content, {0, -460}, "result_progress_gem",
                                                    view->GemProgress, view->GemProgressText);
    view->UITextList.emplace_back(screen.SizedLabel("RecipeDetailGemStepText", view->GemProgressContainer.Get(), {0, 70}, 34, 620));
    return screen.root();
}

}  // namespace ZUV::Views
