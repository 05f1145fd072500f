#pragma once
#include <functional>
#include <string>

#include "platform/Math.h"

class ScreenBuilder;

namespace Engine {
class GameObject;
namespace UI {
class Button;
class ScrollRect;
class Text;
}  // namespace UI
}  // namespace Engine

namespace ZUV::Views {

class BaseUIView;
class BasePanelView;

// The full-screen menus of the options hub: a title bar with a close button across the top and,
// below it, a clipped list that takes the height the screen leaves.
namespace MenuPanelLayout {

constexpr float kTopBarHeight = 220;
constexpr float kListWidth = 1000;
// Dims the screen beneath and lets the animated backdrop show through.
constexpr Engine::Color kOverBackdrop{0.05f, 0.12f, 0.3f, 0.55f};
// Hides what lies beneath, for a panel that opens over another.
constexpr Engine::Color kOpaque{0.1f, 0.2f, 0.4f, 1};

struct Frame {
    Engine::GameObject* content;
    // Stacks its children from the top; its height follows them (FitList).
    Engine::GameObject* list;
    Engine::UI::ScrollRect* scroll;
};

// The panel's ground is `shade`; the close button calls `onClose`.
Frame BuildFrame(const ScreenBuilder& screen, BasePanelView* panel, int sortingOrder, Engine::Color shade,
                 const std::string& titleKey, std::function<void()> onClose);
// The list as tall as its shown children and their spacing.
void FitList(Engine::GameObject* list);
// Back at the top: the list keeps its x and gets y = 0.
void ScrollToTop(Engine::GameObject* list);
// A button of the sprite with a label of the screen texts over it, bound to `onClick`.
Engine::UI::Button* LabelledButton(const ScreenBuilder& screen, BaseUIView* view, const std::string& name,
                                   Engine::GameObject* parent, const std::string& sprite, const std::string& labelKey,
                                   std::function<void()> onClick, int fontSize = 44);
// A row of `height` across the list, for a layout group to stack.
Engine::GameObject* Row(const ScreenBuilder& screen, const std::string& name, Engine::GameObject* list, float height);

}  // namespace MenuPanelLayout

}  // namespace ZUV::Views
