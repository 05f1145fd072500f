#include "events/ChefChallengeRequirement.h"

#include "core/views/ScreenBuilder.h"
#include "core/views/ViewManager.h"
#include "data/business/Tag.h"
#include "data/business/Tool.h"
#include "kitchen/GachaRecipeLayout.h"
#include "platform/Format.h"
#include "platform/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "rules/UserService.h"

namespace ZUV::Views {

namespace {

void SetIcon(Managers::ViewManager* viewManager, Engine::UI::Image* image, const std::string& sprite) {
    GachaRecipeLayout::SetUISprite(viewManager, image, sprite);
    image->SetNativeSize();
}

std::string TagName(Services::UserService& service, const Business::Tag* tag) {
    return tag ? service.GetOtherText("TagName", tag->TagId()) : std::string();
}

std::string ToolName(Services::UserService& service, const Business::Tool* tool) {
    return tool ? service.GetUIText(tool->ToolType() + "Text") : std::string();
}

int ShownRating(int rating) { return rating == 0 ? 1 : rating; }

}  // namespace

ChefChallengeRequirement ChefChallengeRequirement::Build(const ScreenBuilder& screen, Engine::GameObject* parent,
                                                         Engine::Vector2 corner, Engine::Vector2 icons) {
    ChefChallengeRequirement widgets;
    widgets.TopText = GachaRecipeLayout::SizedLabel(screen, "TopText", parent, corner, 30, 260);
    widgets.TopRatingText = GachaRecipeLayout::SizedLabel(screen, "TopRatingText", parent, corner, 36, 120);
    // The corner's number counts stars.
    Engine::UI::Image* star = screen.Picture("RatingStar", widgets.TopRatingText->gameObject(), "icon_star", {-44, 0});
    star->SetRaycastTarget(false);
    Engine::UI::RectTransform::Of(star->gameObject())->SetSizeDelta({40, 40});
    widgets.AnyIcon = screen.Picture("AnyIcon", parent, "challenge_icon_shiny", icons);
    widgets.OneTagContainer = screen.Placed("OneTagContainer", parent, icons);
    widgets.OneTagIcon = screen.Picture("OneTagIcon", widgets.OneTagContainer, "tag_global", {0, 0});
    widgets.TwoTagContainer = screen.Placed("TwoTagContainer", parent, icons);
    widgets.TwoTagIcon1 = screen.Picture("TwoTagIcon1", widgets.TwoTagContainer, "tag_global", {-50, 0});
    widgets.TwoTagIcon2 = screen.Picture("TwoTagIcon2", widgets.TwoTagContainer, "tool_pan_1", {50, 0});
    return widgets;
}

void ChefChallengeRequirement::Clear() const {
    TopText->SetText("");
    for (Engine::GameObject* hidden : {TopRatingText->gameObject(), AnyIcon->gameObject(), OneTagContainer,
                                       TwoTagContainer})
        hidden->SetActive(false);
}

void ChefChallengeRequirement::ShowRating(int rating) const {
    TopRatingText->SetText(std::to_string(ShownRating(rating)));
    TopRatingText->gameObject()->SetActive(true);
}

void ChefChallengeRequirement::ShowTopText(const std::string& text) const { TopText->SetText(text); }

void ChefChallengeRequirement::ShowShiny(Managers::ViewManager* viewManager) const {
    SetIcon(viewManager, AnyIcon, "challenge_icon_shiny");
    AnyIcon->gameObject()->SetActive(true);
}

void ChefChallengeRequirement::ShowMagicPowder(Managers::ViewManager* viewManager) const {
    SetIcon(viewManager, OneTagIcon, "icon_magicpowder");
    OneTagContainer->SetActive(true);
}

void ChefChallengeRequirement::ShowTagAndTool(Managers::ViewManager* viewManager, const Business::Tag* tag,
                                              const Business::Tool* tool) const {
    if (tag && tool) {
        SetIcon(viewManager, TwoTagIcon1, tag->Icon());
        SetIcon(viewManager, TwoTagIcon2, tool->Icon());
        TwoTagContainer->SetActive(true);
        return;
    }
    // A requirement for any dish has nothing to picture.
    if (!tag && !tool) return;
    SetIcon(viewManager, OneTagIcon, tag ? tag->Icon() : tool->Icon());
    OneTagContainer->SetActive(true);
}

std::string ChefChallengeDescription(Services::UserService& service, const std::string& kind, int rating,
                                     const Business::Tag* tag, const Business::Tool* tool) {
    const std::string oneName = tag ? TagName(service, tag) : ToolName(service, tool);
    if (kind == "NewDish") {
        if (tag && tool)
            return Engine::Format(service.GetUIText("ChallengeNewDishTwoTagText"), TagName(service, tag),
                                  ToolName(service, tool));
        if (!tag && !tool) return service.GetUIText("ChallengeNewDishAnyText");
        return Engine::Format(service.GetUIText("ChallengeNewDishOneTagText"), oneName);
    }
    if (kind == "Dish" || kind == "EventRegionDish" || kind == "EventIngredientDish") {
        if (tag && tool)
            return Engine::Format(service.GetUIText("ChallengeDishTwoTagText"), rating, TagName(service, tag),
                                  ToolName(service, tool));
        if (!tag && !tool) return Engine::Format(service.GetUIText("ChallengeDishAnyText"), rating);
        return Engine::Format(service.GetUIText("ChallengeDishOneTagText"), rating, oneName);
    }
    if (kind == "ShinyDish") return service.GetUIText("ChallengeShinyDishText");
    if (kind == "MagicPowderDish")
        return Engine::Format(service.GetUIText("ChallengeMagicPowderDishText"), ShownRating(rating));
    return {};
}

}  // namespace ZUV::Views
