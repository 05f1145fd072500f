#pragma once

namespace Engine {
class GameObject;
namespace UI {
class ScrollRect;
}
}  // namespace Engine

class ScreenBuilder;

// A column of rows that scrolls vertically inside a masked view.
struct ScrollList {
    Engine::UI::ScrollRect* scrollView;
    // The scrolled content, "ElementGrid": the rows' parent.
    Engine::GameObject* list;

    // Makes `scroll`, placed and sized by the caller, the view of a column `width` wide and `height` high at its
    // top, with its rows `spacing` apart.
    static ScrollList Make(const ScreenBuilder& screen, Engine::GameObject* scroll, float width, float height,
                           float spacing);
};
