#pragma once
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

namespace ZUV::Managers {
class ViewManager;
}

namespace ZUV::Views {

class BasePanelView;

// Pieces shared by the kitchen's panels and cells.
namespace GachaRecipeLayout {

// A label that wraps inside `width` instead of the builder's wide default.
Engine::UI::Text* SizedLabel(const ScreenBuilder& screen, const std::string& name, Engine::GameObject* parent,
                             Engine::Vector2 position, int fontSize, float width);
// A plain coloured rectangle; `blocksTaps` makes it stop the taps meant for what lies beneath.
Engine::GameObject* Cover(const ScreenBuilder& screen, const std::string& name, Engine::GameObject* parent,
                          Engine::Vector2 position, Engine::Vector2 size, Engine::Color color, bool blocksTaps);
// Turns a builder's full-screen root into a cell of a fixed size, for a layout group to place.
void MakeCell(Engine::GameObject* root, Engine::Vector2 size);
// The full-screen content of a panel drawn above the backdrop, faded in when it is shown; `blocksTaps` keeps the
// taps meant for the kitchen beneath from reaching it.
Engine::GameObject* PanelContent(const ScreenBuilder& screen, BasePanelView* panel, int sortingOrder, bool blocksTaps);
// The UI atlas's sprite; a missing one leaves the image as it was.
void SetUISprite(Managers::ViewManager* viewManager, Engine::UI::Image* image, const std::string& spriteName);

}  // namespace GachaRecipeLayout

}  // namespace ZUV::Views
