/*
 * Draws one cell of the board and keeps it in step with its slot. The owner sets
 * UserChefChallengeRecipe and calls Resubscribe, which listens to the slot's `Completed` property
 * and draws; a change then goes through UpdateLayout, which picks DrawFilled or DrawOpen. The two
 * looks share widgets, so each clears or hides what the other may have left. A tap opens a detail
 * panel for the slot.
 */
#include "events/ChefChallengeElementView.h"

#include "core/SoundManager.h"
#include "core/subscriptions/PropertyWeakSubscription.h"
#include "core/views/ScreenBuilder.h"
#include "core/views/ViewManager.h"
#include "data/business/ChefChallengeRecipe.h"
#include "data/business/Recipe.h"
#include "data/business/UserChefChallengeRecipe.h"
#include "data/business/UserRecipe.h"
#include "events/ChefChallengeRecipeDetailPanelView.h"
#include "events/EventLayout.h"
#include "menus/RecipeDetailPanelView.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "rules/UserService.h"

namespace ZUV::Views {

namespace {

// Build centres the row with a fixed offset of 2, the middle index of five; another count needs
// another offset.
constexpr int kStarCount = 5;

}  // namespace

// May be called repeatedly: old subscriptions go first, so a cell refreshed at each opening of the
// board does not react twice. The redraw at the end picks up changes made while it was not
// subscribed.
void ChefChallengeElementView::Resubscribe() {
    ClearDisposables();
    gameObject()->SetActive(UserChefChallengeRecipe && UserChefChallengeRecipe->ChefChallengeRecipe());
    transform()->SetLocalScale({1, 1, 1});
    if (!UserChefChallengeRecipe) return;
    AddDisposable(Tavlek::PropertyWeakSubscription::Subscribe(UserChefChallengeRecipe, "Completed",
                                                              [this] { OnCompletedChanged(); }));
    UpdateLayout(false);
}

void ChefChallengeElementView::OnCompletedChanged() { UpdateLayout(false); }

void ChefChallengeElementView::UpdateLayout(bool forceInitState) {
    if (!UserChefChallengeRecipe) return;
    // A slot already completed in the data can still be drawn open, which gives the filling
    // animation both looks to work with.
    const bool filled = !forceInitState && UserChefChallengeRecipe->Completed();
    CompleteBackground->SetActive(filled);
    NotCompleteBackground->SetActive(!filled);
    if (filled) DrawFilled();
    else DrawOpen();
}

void ChefChallengeElementView::ShowRecipeIcon() {
    // The callers look up UserRecipe first; if that found none, the slot's own recipe supplies the
    // icon.
    const auto& recipe = UserRecipe ? UserRecipe->Recipe() : UserChefChallengeRecipe->Recipe();
    SetRecipeIcon(ViewManager(), RecipeIcon.Get(), recipe.get());
    RecipeIcon->gameObject()->SetActive(true);
}

void ChefChallengeElementView::DrawFilled() {
    UserRecipe = UserService()->GetUserRecipe(UserChefChallengeRecipe->RecipeId());
    ClearRequirement();
    ShowRecipeIcon();
    ShinyFrame->SetActive(UserChefChallengeRecipe->Shiny());
    ShinyEffect->SetActive(UserChefChallengeRecipe->Shiny());
    std::vector<Engine::UI::Image*> stars;
    for (const auto& star : RatingStarList) stars.push_back(star.Get());
    // Without a user recipe the stars show a rating of 0. They sit under CompleteBackground, so
    // the open look hides them with it.
    ViewManager()->UpdateStarList(UserRecipe ? UserRecipe->Rating() : 0, stars, false);
}

void ChefChallengeElementView::DrawOpen() {
    const auto& chefChallengeRecipe = UserChefChallengeRecipe->ChefChallengeRecipe();
    // Resubscribe also gets here for a slot without a requirement, whose cell it has just hidden.
    if (!chefChallengeRecipe) return;
    ClearRequirement();
    for (Engine::GameObject* hidden : {RecipeIcon->gameObject(), ShinyFrame.Get(), ShinyEffect.Get()})
        hidden->SetActive(false);
    const auto& service = UserService();
    const std::string& kind = chefChallengeRecipe->ChefChallengeType();
    // These two kinds point to a dish, so the cell shows its icon and the asked rating; the other
    // kinds are described by rating, tag and tool through ShowRequirement.
    if (kind == "SpecificDish" || kind == "RandomOwnedDish") {
        UserRecipe = service->GetUserRecipe(UserChefChallengeRecipe->RecipeId());
        ShowRating(chefChallengeRecipe->Rating());
        ShowRecipeIcon();
        return;
    }
    const auto tag = service->GetTag(chefChallengeRecipe->ReferenceId());
    const auto tool = service->GetTool(chefChallengeRecipe->ToolType(), 1);
    ShowRequirement(ViewManager(), *service, kind, chefChallengeRecipe->Rating(), tag.get(), tool.get());
}

void ChefChallengeElementView::PlayCompleteAnimation() {
    // UpdateLayout is handed over as a callback, so the shared animation can ask for either look
    // when it needs it.
    StartRoutine(EventLayout::SlotFillAnimation(this, [this](bool forceInitState) { UpdateLayout(forceInitState); }));
}

void ChefChallengeElementView::OnRecipeButtonClick() {
    const auto& service = UserService();
    // Once the whole challenge can be completed, the cells stop responding and the board's
    // completion takes over.
    if (service->CanCompleteChefChallenge()) return;
    if (auto* sound = SoundManager()) sound->PlayButtonGeneral();
    auto* manager = ViewManager();
    // A positive id means the slot has a dish to show; otherwise the panel for the bare
    // requirement opens.
    if (UserChefChallengeRecipe->RecipeId() > 0) {
        if (!manager->RecipeDetailPanelView) return;
        manager->RecipeDetailPanelView->Show(true);
        manager->RecipeDetailPanelView->Init(service->GetUserRecipe(UserChefChallengeRecipe->RecipeId()), false,
                                             UserChefChallengeRecipe, nullptr);
        return;
    }
    if (!manager->ChefChallengeRecipeDetailPanelView) return;
    manager->ChefChallengeRecipeDetailPanelView->Show(true);
    manager->ChefChallengeRecipeDetailPanelView->Init(*UserChefChallengeRecipe);
}

Engine::GameObject* ChefChallengeElementView::Build(Engine::GameObject* parent) {
    ScreenBuilder screen("ChefChallengeElementView", parent);
    auto* view = screen.root()->AddComponent<ChefChallengeElementView>();
    // Matches the cell size that ChefChallengePanelView gives its grid.
    screen.MakeCell({280, 300});
    Engine::GameObject* content = screen.Stretched("Content", screen.root());
    // The shine frames the cell from behind.
    view->ShinyFrame = screen.Picture("ShinyFrame", content, "challenge_cell_shiny_frame", {0, 0})->gameObject();
    Engine::UI::RectTransform::Of(view->ShinyFrame.Get())->SetSizeDelta({296, 316});
    Engine::UI::Button* button = screen.Button("RecipeButton", content, "challenge_cell_open", {0, 0});
    button->onClick.Subscribe([view] { view->OnRecipeButtonClick(); });
    view->NotCompleteBackground = screen.Picture("NotCompleteBackground", content, "challenge_cell_open", {0, 0})->gameObject();
    view->CompleteBackground = screen.Picture("CompleteBackground", content, "challenge_cell_complete", {0, 0})->gameObject();
    // These pictures lie over RecipeButton and must let taps through to it.
    for (auto* image : {view->NotCompleteBackground.Get(), view->CompleteBackground.Get()})
        image->GetComponent<Engine::UI::Image>()->SetRaycastTarget(false);
    view->ShinyEffect = screen.Picture("ShinyEffect", content, "challenge_shiny_effect", {0, 20})->gameObject();
    view->RecipeIcon = screen.Picture("RecipeIcon", content, "recipe_dummy", {0, 20});
    view->BuildRequirement(screen, content, {0, 110}, {0, 10});
    // The stars belong to the filled look.
    Engine::GameObject* stars = screen.Placed("RatingStarList", view->CompleteBackground.Get(), {0, -110});
    for (int i = 0; i < kStarCount; ++i) {
        // Centres run from -96 to 96 in steps of 48, which leaves 4 between stars 44 wide.
        Engine::UI::Image* star = screen.Picture("Star" + std::to_string(i + 1), stars, "icon_star_empty",
                                                 {static_cast<float>(i - 2) * 48, 0});
        Engine::UI::RectTransform::Of(star->gameObject())->SetSizeDelta({44, 44});
        view->RatingStarList.emplace_back(star);
    }
    for (auto* image : {view->ShinyFrame->GetComponent<Engine::UI::Image>(), view->ShinyEffect->GetComponent<Engine::UI::Image>(),
                        view->RecipeIcon.Get(), view->AnyIcon.Get(), view->OneTagIcon.Get(), view->TwoTagIcon1.Get(),
                        view->TwoTagIcon2.Get()})
        image->SetRaycastTarget(false);
    return screen.root();
}

}  // namespace ZUV::Views
