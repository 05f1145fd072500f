/*
 * Turns a requirement, given as kind, rating, tag and tool, into icons and into a sentence.
 * BuildRequirement creates the widgets once; after that each drawing is a ClearRequirement
 * followed by a ShowRequirement, which picks the widgets by kind. ChefChallengeDescription stands
 * apart from the widgets and chooses a text by the same kinds, so a new kind has to be added in
 * both places.
 */
#include "events/ChefChallengeRequirement.h"

#include "core/views/ScreenBuilder.h"
#include "core/views/ViewManager.h"
#include "data/business/Tag.h"
#include "data/business/Tool.h"
#include "core/views/UISprite.h"
#include "platform/Format.h"
#include "platform/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "rules/UserService.h"

namespace ZUV::Views {

namespace {

// The native size is taken after the sprite is set; in the other order the image would keep the
// size of the picture it showed before.
void SetIcon(Managers::ViewManager* viewManager, Engine::UI::Image* image, const std::string& sprite) {
    SetUISprite(viewManager, image, sprite);
    image->SetNativeSize();
}

// A missing tag gives an empty name, so callers need no null check of their own.
std::string TagName(Services::UserService& service, const Business::Tag* tag) {
    return tag ? service.GetOtherText("TagName", tag->TagId()) : std::string();
}

// The text key is the tool type with "Text" added: a type "Pan" would look up "PanText".
std::string ToolName(Services::UserService& service, const Business::Tool* tool) {
    return tool ? service.GetUIText(tool->ToolType() + "Text") : std::string();
}

int ShownRating(int rating) { return rating == 0 ? 1 : rating; }

}  // namespace

void ChefChallengeRequirement::BuildRequirement(const ScreenBuilder& screen, Engine::GameObject* parent,
                                                Engine::Vector2 corner, Engine::Vector2 icons) {
    // Both labels sit on the same corner and a kind uses one of them: words for "NewDish" and
    // "ShinyDish", a number for the dish kinds and "MagicPowderDish".
    TopText = screen.SizedLabel("TopText", parent, corner, 30, 260);
    TopRatingText = screen.SizedLabel("TopRatingText", parent, corner, 36, 120);
    // The corner's number counts stars.
    Engine::UI::Image* star = screen.Picture("RatingStar", TopRatingText->gameObject(), "icon_star", {-44, 0});
    // The star is decoration on the number, so it must not catch taps meant for what lies below
    // it. As a child of the number it is also hidden and shown with it.
    star->SetRaycastTarget(false);
    Engine::UI::RectTransform::Of(star->gameObject())->SetSizeDelta({40, 40});
    AnyIcon = screen.Picture("AnyIcon", parent, "challenge_icon_shiny", icons);
    // The sprites named here are placeholders: each container stays hidden after a clear until its
    // icons have been set.
    OneTagContainer = screen.Placed("OneTagContainer", parent, icons);
    OneTagIcon = screen.Picture("OneTagIcon", OneTagContainer.Get(), "tag_global", {0, 0});
    TwoTagContainer = screen.Placed("TwoTagContainer", parent, icons);
    TwoTagIcon1 = screen.Picture("TwoTagIcon1", TwoTagContainer.Get(), "tag_global", {-50, 0});
    TwoTagIcon2 = screen.Picture("TwoTagIcon2", TwoTagContainer.Get(), "tool_pan_1", {50, 0});
}

// The top text is emptied but stays active, so showing words later takes just a SetText. The other
// widgets are deactivated and need SetActive(true) again.
void ChefChallengeRequirement::ClearRequirement() const {
    TopText->SetText("");
    for (Engine::GameObject* hidden : {TopRatingText->gameObject(), AnyIcon->gameObject(), OneTagContainer.Get(),
                                       TwoTagContainer.Get()})
        hidden->SetActive(false);
}

// Nothing is hidden here, so a reused set of widgets must be cleared first. The rating is ignored
// for "NewDish" and "ShinyDish", the tag and tool for "ShinyDish" and "MagicPowderDish".
bool ChefChallengeRequirement::ShowRequirement(Managers::ViewManager* viewManager, Services::UserService& service,
                                               const std::string& kind, int rating, const Business::Tag* tag,
                                               const Business::Tool* tool) const {
    if (kind == "NewDish") {
        TopText->SetText(service.GetUIText("NewDishText"));
        ShowTagAndTool(viewManager, tag, tool);
    } else if (kind == "Dish" || kind == "EventRegionDish" || kind == "EventIngredientDish") {
        ShowRating(rating);
        ShowTagAndTool(viewManager, tag, tool);
    } else if (kind == "ShinyDish") {
        TopText->SetText(service.GetUIText("ShinyDishText"));
        ShowShiny(viewManager);
    } else if (kind == "MagicPowderDish") {
        ShowRating(rating);
        ShowMagicPowder(viewManager);
    } else {
        // No widget has been touched at this point, so the cleared state remains.
        return false;
    }
    return true;
}

void ChefChallengeRequirement::ShowRating(int rating) const {
    // A stored rating of 0 shows as "1", while 3 shows as "3".
    TopRatingText->SetText(std::to_string(ShownRating(rating)));
    TopRatingText->gameObject()->SetActive(true);
}

void ChefChallengeRequirement::ShowShiny(Managers::ViewManager* viewManager) const {
    SetIcon(viewManager, AnyIcon.Get(), "challenge_icon_shiny");
    AnyIcon->gameObject()->SetActive(true);
}

void ChefChallengeRequirement::ShowMagicPowder(Managers::ViewManager* viewManager) const {
    // The powder borrows the single-tag icon, which is free because this kind shows no tag or
    // tool.
    SetIcon(viewManager, OneTagIcon.Get(), "icon_magicpowder");
    OneTagContainer->SetActive(true);
}

void ChefChallengeRequirement::ShowTagAndTool(Managers::ViewManager* viewManager, const Business::Tag* tag,
                                              const Business::Tool* tool) const {
    // With a tag and a tool the pair container is used and the single one stays hidden; the return
    // keeps the code below from showing both.
    if (tag && tool) {
        SetIcon(viewManager, TwoTagIcon1.Get(), tag->Icon());
        SetIcon(viewManager, TwoTagIcon2.Get(), tool->Icon());
        TwoTagContainer->SetActive(true);
        return;
    }
    // A requirement for any dish has nothing to picture.
    if (!tag && !tool) return;
    SetIcon(viewManager, OneTagIcon.Get(), tag ? tag->Icon() : tool->Icon());
    OneTagContainer->SetActive(true);
}

std::string ChefChallengeDescription(Services::UserService& service, const std::string& kind, int rating,
                                     const Business::Tag* tag, const Business::Tool* tool) {
    // This name is used just where exactly one of the two exists: the cases below deal with both
    // and with neither before they reach it.
    const std::string oneName = tag ? TagName(service, tag) : ToolName(service, tool);
    if (kind == "NewDish") {
        if (tag && tool)
            return Engine::Format(service.GetUIText("ChallengeNewDishTwoTagText"), TagName(service, tag),
                                  ToolName(service, tool));
        if (!tag && !tool) return service.GetUIText("ChallengeNewDishAnyText");
        return Engine::Format(service.GetUIText("ChallengeNewDishOneTagText"), oneName);
    }
    if (kind == "Dish" || kind == "EventRegionDish" || kind == "EventIngredientDish") {
        // The rating is the first argument in all three dish sentences, followed by the names, tag
        // before tool.
        if (tag && tool)
            return Engine::Format(service.GetUIText("ChallengeDishTwoTagText"), rating, TagName(service, tag),
                                  ToolName(service, tool));
        if (!tag && !tool) return Engine::Format(service.GetUIText("ChallengeDishAnyText"), rating);
        return Engine::Format(service.GetUIText("ChallengeDishOneTagText"), rating, oneName);
    }
    if (kind == "ShinyDish") return service.GetUIText("ChallengeShinyDishText");
    // The same mapping as in the corner, so a rating of 0 reads as 1 in the number and in the
    // sentence.
    if (kind == "MagicPowderDish")
        return Engine::Format(service.GetUIText("ChallengeMagicPowderDishText"), ShownRating(rating));
    return {};
}

}  // namespace ZUV::Views
