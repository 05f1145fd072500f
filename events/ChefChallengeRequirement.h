#pragma once
#include <string>

#include "platform/Math.h"
#include "platform/Object.h"

class ScreenBuilder;

namespace Engine {
class GameObject;
namespace UI {
class Image;
class Text;
}  // namespace UI
}  // namespace Engine

namespace ZUV::Business {
class Tag;
class Tool;
}  // namespace ZUV::Business

namespace ZUV::Managers {
class ViewManager;
}

namespace ZUV::Services {
class UserService;
}

namespace ZUV::Views {

// The corner and the icons that tell what a challenge slot asks for, kept as part of themselves by the
// chef and event challenge cells and by the requirement panel.
struct ChefChallengeRequirement {
    Engine::Ref<Engine::UI::Text> TopText;
    Engine::Ref<Engine::UI::Text> TopRatingText;
    Engine::Ref<Engine::UI::Image> AnyIcon;
    Engine::Ref<Engine::GameObject> OneTagContainer;
    Engine::Ref<Engine::UI::Image> OneTagIcon;
    Engine::Ref<Engine::GameObject> TwoTagContainer;
    Engine::Ref<Engine::UI::Image> TwoTagIcon1;
    Engine::Ref<Engine::UI::Image> TwoTagIcon2;

    // The widgets under `parent`, the corner at `corner` and the icons at `icons`.
    void BuildRequirement(const ScreenBuilder& screen, Engine::GameObject* parent, Engine::Vector2 corner,
                          Engine::Vector2 icons);

    // Empties the top text and hides the rest.
    void ClearRequirement() const;
    // Draws "NewDish", "Dish" and its event kinds, "ShinyDish" and "MagicPowderDish"; false for another kind,
    // which draws nothing.
    bool ShowRequirement(Managers::ViewManager* viewManager, Services::UserService& service, const std::string& kind,
                         int rating, const Business::Tag* tag, const Business::Tool* tool) const;
    // A rating of 0 reads as 1 here.
    void ShowRating(int rating) const;

private:
    void ShowShiny(Managers::ViewManager* viewManager) const;
    void ShowMagicPowder(Managers::ViewManager* viewManager) const;
    // Both icons when both exist, else the tag's, else the tool's.
    void ShowTagAndTool(Managers::ViewManager* viewManager, const Business::Tag* tag,
                        const Business::Tool* tool) const;
};

// The sentence of a requirement panel: "NewDish", "Dish" and its event kinds, "ShinyDish",
// "MagicPowderDish"; empty for another kind.
std::string ChefChallengeDescription(Services::UserService& service, const std::string& kind, int rating,
                                     const Business::Tag* tag, const Business::Tool* tool);

}  // namespace ZUV::Views
