#pragma once
#include <memory>
#include <string>

#include "platform/Math.h"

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

// The corner and the icons that tell what a challenge slot asks for, shared by the board's
// cells and the requirement panel.
struct ChefChallengeRequirement {
    Engine::UI::Text* TopText = nullptr;
    Engine::UI::Text* TopRatingText = nullptr;
    Engine::UI::Image* AnyIcon = nullptr;
    Engine::GameObject* OneTagContainer = nullptr;
    Engine::UI::Image* OneTagIcon = nullptr;
    Engine::GameObject* TwoTagContainer = nullptr;
    Engine::UI::Image* TwoTagIcon1 = nullptr;
    Engine::UI::Image* TwoTagIcon2 = nullptr;

    // The widgets under `parent`, the corner at `corner` and the icons at `icons`.
    static ChefChallengeRequirement Build(const ScreenBuilder& screen, Engine::GameObject* parent,
                                          Engine::Vector2 corner, Engine::Vector2 icons);

    // Empties the top text and hides the rest.
    void Clear() const;
    // A rating of 0 reads as 1 here.
    void ShowRating(int rating) const;
    void ShowTopText(const std::string& text) const;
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
