#include "events/ChefChallengeRecipeDetailPanelView.h"

#include "core/dialogs/PopupLayout.h"
#include "core/views/ScreenBuilder.h"
#include "data/business/ChefChallengeRecipe.h"
#include "data/business/EventChallengeRecipe.h"
#include "data/business/Tag.h"
#include "data/business/Tool.h"
#include "data/business/UserChefChallengeRecipe.h"
#include "data/business/UserEventChallengeRecipe.h"
#include "kitchen/GachaRecipeLayout.h"
#include "platform/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "rules/UserService.h"

namespace ZUV::Views {

ChefChallengeRequirement ChefChallengeRecipeDetailPanelView::Requirement() const {
    return {TopText.Get(),         TopRatingText.Get(),   AnyIcon.Get(),     OneTagContainer.Get(),
            OneTagIcon.Get(),      TwoTagContainer.Get(), TwoTagIcon1.Get(), TwoTagIcon2.Get()};
}

void ChefChallengeRecipeDetailPanelView::Init(const Business::UserChefChallengeRecipe& userChefChallengeRecipe) {
    ClearDisposables();
    const auto& requirement = userChefChallengeRecipe.ChefChallengeRecipe();
    if (requirement)
        Draw(requirement->ChefChallengeType(), requirement->Rating(), requirement->ReferenceId(),
             requirement->ToolType());
    else
        Draw("", 0, 0, "");
    RefreshLanguage();
}

void ChefChallengeRecipeDetailPanelView::Init(const Business::UserEventChallengeRecipe& userEventChallengeRecipe) {
    ClearDisposables();
    const auto& requirement = userEventChallengeRecipe.EventChallengeRecipe();
    const std::string kind = requirement ? requirement->ChefChallengeType() : std::string();
    // The event's region and ingredient dishes read as a chef challenge's dish of their slot's tag.
    const bool dish = kind == "EventRegionDish" || kind == "EventIngredientDish";
    const bool shown = dish || kind == "ShinyDish" || kind == "MagicPowderDish";
    Draw(shown ? kind : std::string(), requirement ? requirement->Rating() : 0, userEventChallengeRecipe.TagId(),
         requirement ? requirement->ToolType() : std::string());
    RefreshLanguage();
}

void ChefChallengeRecipeDetailPanelView::Draw(const std::string& kind, int rating, int tagId,
                                              const std::string& toolType) {
    const ChefChallengeRequirement requirement = Requirement();
    requirement.Clear();
    DescriptionText->SetText("");
    const auto& service = UserService();
    auto* manager = ViewManager();
    const auto tag = service->GetTag(tagId);
    const auto tool = service->GetTool(toolType, 1);
    if (kind == "NewDish") {
        requirement.ShowTopText(service->GetUIText("NewDishText"));
        requirement.ShowTagAndTool(manager, tag.get(), tool.get());
    } else if (kind == "Dish" || kind == "EventRegionDish" || kind == "EventIngredientDish") {
        requirement.ShowRating(rating);
        requirement.ShowTagAndTool(manager, tag.get(), tool.get());
    } else if (kind == "ShinyDish") {
        requirement.ShowTopText(service->GetUIText("ShinyDishText"));
        requirement.ShowShiny(manager);
    } else if (kind == "MagicPowderDish") {
        requirement.ShowRating(rating);
        requirement.ShowMagicPowder(manager);
    } else {
        return;
    }
    DescriptionText->SetText(ChefChallengeDescription(*service, kind, rating, tag.get(), tool.get()));
}

Engine::GameObject* ChefChallengeRecipeDetailPanelView::Build(Engine::GameObject* parent) {
    ScreenBuilder screen("ChefChallengeRecipeDetailPanelView", parent);
    auto* view = screen.root()->AddComponent<ChefChallengeRecipeDetailPanelView>();
    GachaRecipeLayout::DrawAbove(screen.root(), kSortingOrder);
    Engine::GameObject* content = BuildPopup(screen, view);
    screen.Picture("Cell", content, "challenge_cell_open", {0, 90});
    const auto requirement = ChefChallengeRequirement::Build(screen, content, {0, 200}, {0, 80});
    view->TopText = requirement.TopText;
    view->TopRatingText = requirement.TopRatingText;
    view->AnyIcon = requirement.AnyIcon;
    view->OneTagContainer = requirement.OneTagContainer;
    view->OneTagIcon = requirement.OneTagIcon;
    view->TwoTagContainer = requirement.TwoTagContainer;
    view->TwoTagIcon1 = requirement.TwoTagIcon1;
    view->TwoTagIcon2 = requirement.TwoTagIcon2;
    view->DescriptionText = GachaRecipeLayout::SizedLabel(screen, "DescriptionText", content, {0, -170}, 40, 760);
    return screen.root();
}

}  // namespace ZUV::Views
