/*
 * Shows what one challenge slot asks for, as icons with a sentence below them. Both Init overloads
 * reduce their slot to the same four values, a kind, a rating, a tag id and a tool type, and hand
 * them to Draw. Draw wipes the panel, looks up the tag and tool, and lets the shared requirement
 * code fill it again. Build must have run first, since Draw writes straight into the widgets made
 * there.
 */
#include "events/ChefChallengeRecipeDetailPanelView.h"

#include "core/dialogs/PopupLayout.h"
#include "core/views/ScreenBuilder.h"
#include "data/business/ChefChallengeRecipe.h"
#include "data/business/EventChallengeRecipe.h"
#include "data/business/Tag.h"
#include "data/business/Tool.h"
#include "data/business/UserChefChallengeRecipe.h"
#include "data/business/UserEventChallengeRecipe.h"
#include "platform/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "rules/UserService.h"

namespace ZUV::Views {

void ChefChallengeRecipeDetailPanelView::Init(const Business::UserChefChallengeRecipe& userChefChallengeRecipe) {
    ClearDisposables();
    const auto& requirement = userChefChallengeRecipe.ChefChallengeRecipe();
    // A slot without a requirement still goes through Draw: the empty kind matches no case, so
    // whatever the panel showed before is wiped.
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
    // This list is narrower than what ShowRequirement accepts: a plain "Dish" or "NewDish" on an
    // event slot becomes the empty kind and draws nothing.
    const bool shown = dish || kind == "ShinyDish" || kind == "MagicPowderDish";
    // The tag comes from the user's slot, while rating and tool come from the requirement.
    Draw(shown ? kind : std::string(), requirement ? requirement->Rating() : 0, userEventChallengeRecipe.TagId(),
         requirement ? requirement->ToolType() : std::string());
    RefreshLanguage();
}

void ChefChallengeRecipeDetailPanelView::Draw(const std::string& kind, int rating, int tagId,
                                              const std::string& toolType) {
    // ShowRequirement only switches widgets on, so without this reset the icons of an earlier slot
    // would stay visible beside the new ones.
    ClearRequirement();
    DescriptionText->SetText("");
    const auto& service = UserService();
    const auto tag = service->GetTag(tagId);
    const auto tool = service->GetTool(toolType, 1);
    // The sentence is written only for a kind that was drawn, so icons and text appear or stay
    // empty together.
    if (ShowRequirement(ViewManager(), *service, kind, rating, tag.get(), tool.get()))
        DescriptionText->SetText(ChefChallengeDescription(*service, kind, rating, tag.get(), tool.get()));
}

Engine::GameObject* ChefChallengeRecipeDetailPanelView::Build(Engine::GameObject* parent) {
    ScreenBuilder screen("ChefChallengeRecipeDetailPanelView", parent);
    auto* view = screen.root()->AddComponent<ChefChallengeRecipeDetailPanelView>();
    screen.DrawAt(kSortingOrder);
    Engine::GameObject* content = BuildPopup(screen, view);
    screen.Picture("Cell", content, "challenge_cell_open", {0, 90});
    view->BuildRequirement(screen, content, {0, 200}, {0, 80});
    view->DescriptionText = screen.SizedLabel("DescriptionText", content, {0, -170}, 40, 760);
    return screen.root();
}

}  // namespace ZUV::Views
