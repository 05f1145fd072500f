#pragma once
#include <string>

#include "platform/Math.h"
#include "platform/Object.h"

namespace Engine {
class GameObject;
namespace UI {
class Button;
class Image;
class Text;
}  // namespace UI
}  // namespace Engine

namespace ZUV::Views {
class BasePanelView;
}

// The edge of the screen that a bar or a button belongs to.
enum class ScreenEdge { Top, Bottom };

// Builds a screen's object tree in code: a full-screen root and the widgets under it. A label
// is named by its key in the screen texts.
class ScreenBuilder {
public:
    // Design positions are measured from the centre of a 1080 x 1920 screen; the canvas always matches the width,
    // so only the height changes with the screen's shape.
    static constexpr float kReferenceHeight = 1920;

    ScreenBuilder(const std::string& name, Engine::GameObject* parent);

    Engine::GameObject* root() const { return root_; }
    // Draws the screen on a canvas of its own, above every screen of a lower `sortingOrder`.
    void DrawAt(int sortingOrder) const;

    // An object covering its parent.
    Engine::GameObject* Stretched(const std::string& name, Engine::GameObject* parent) const;
    // An empty object centred at `position`.
    Engine::GameObject* Placed(const std::string& name, Engine::GameObject* parent, Engine::Vector2 position) const;
    // An image of the sprite at its own size, centred at `position`; a missing sprite leaves it plain.
    Engine::UI::Image* Picture(const std::string& name, Engine::GameObject* parent, const std::string& sprite,
                               Engine::Vector2 position) const;
    // A centred single-line label that lets taps through.
    Engine::UI::Text* Label(const std::string& name, Engine::GameObject* parent, Engine::Vector2 position,
                            int fontSize) const;

    // `label` in white, for a label on a dark bar, board or button.
    static Engine::UI::Text* OnDark(Engine::UI::Text* label);

    // `label` tall enough for `lines` wrapped lines.
    static Engine::UI::Text* Lines(Engine::UI::Text* label, int lines);

    // A label that wraps inside `width` instead of the wide default.
    Engine::UI::Text* SizedLabel(const std::string& name, Engine::GameObject* parent, Engine::Vector2 position,
                                 int fontSize, float width) const;

    // A bar whose `fill` sprite shows a share from the left, over its frame, with its count written on it.
    Engine::GameObject* ProgressBar(const std::string& name, Engine::GameObject* parent, Engine::Vector2 position,
                                    const std::string& fill, Engine::Ref<Engine::UI::Image>& bar,
                                    Engine::Ref<Engine::UI::Text>& text) const;

    // A button drawn as the sprite; its handler is bound with `onClick.Subscribe`.
    Engine::UI::Button* Button(const std::string& name, Engine::GameObject* parent, const std::string& sprite,
                               Engine::Vector2 position) const;

    // A plain coloured rectangle; `blocksTaps` makes it stop the taps meant for what lies beneath.
    Engine::GameObject* Cover(const std::string& name, Engine::GameObject* parent, Engine::Vector2 position,
                              Engine::Vector2 size, Engine::Color color, bool blocksTaps) const;
    // Turns the full-screen root into a cell of a fixed size, for a layout group to place.
    void MakeCell(Engine::Vector2 size) const;
    // The full-screen content of a panel drawn above the backdrop, faded in when it is shown; `blocksTaps` keeps
    // the taps meant for the screens beneath from reaching them.
    Engine::GameObject* PanelContent(ZUV::Views::BasePanelView* panel, int sortingOrder, bool blocksTaps) const;

    // Keeps `part` as far from `edge` as its design position puts it at the reference, so it moves with that edge on
    // a shorter or taller screen. Its parent must cover the screen.
    Engine::GameObject* Pin(Engine::GameObject* part, ScreenEdge edge) const;
    template <typename Widget>
    Widget* Pin(Widget* part, ScreenEdge edge) const {
        Pin(part->gameObject(), edge);
        return part;
    }
    // A plain bar of `height` across the top of `parent` (an object covering the screen), under a screen's title.
    Engine::GameObject* TopBar(const std::string& name, Engine::GameObject* parent, float height,
                               Engine::Color color) const;
    // Pins every child of `group`, an object covering the screen.
    void PinChildren(Engine::GameObject* group, ScreenEdge edge) const;
    // Lets `object` (a list, a scroll view) take the height that is left: its top and bottom keep their design
    // distances from the top and the bottom of the screen. Its parent must cover the screen.
    void SpanHeight(Engine::GameObject* object) const;
    // Shrinks `body` evenly while its parent is shorter than `designHeight` (around the centre); a body covering
    // its parent keeps covering it. A panel laid out for that height keeps its board and buttons on the screen.
    void FitHeight(Engine::GameObject* body, float designHeight) const;

private:
    Engine::GameObject* root_;
};
