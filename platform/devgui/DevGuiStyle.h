#pragma once
#include <algorithm>
#include <memory>
#include <string>

#include "platform/Math.h"
#include "platform/devgui/Texture2D.h"
#include "platform/ui/TextAnchor.h"

namespace Engine {

// Space around content, in GUI units.
struct DevGuiOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
};

// One state of a styled control: its text colour and its background (none: nothing drawn).
struct DevGuiStyleState {
    Color textColor{1, 1, 1, 1};
    std::shared_ptr<Texture2D> background;
};

// How a control looks and sizes itself. A font size of 0 takes the GUI's own; a fixed size of
// 0 leaves that side to the layout.
struct DevGuiStyle {
    DevGuiStyleState normal, hover, active, focused;
    int fontSize = 0;
    float border = 0;
    DevGuiOffset padding, margin;
    UI::TextAnchor alignment = UI::TextAnchor::UpperLeft;
    float fixedWidth = 0, fixedHeight = 0;
    bool stretchWidth = false, stretchHeight = false;
};

// The height a style gives `text`: one line per line feed at its font size, padding included.
inline float DevGuiTextHeight(const DevGuiStyle& style, const std::string& text, int defaultFontSize) {
    const float lineHeight = static_cast<float>(style.fontSize > 0 ? style.fontSize : defaultFontSize) + 4;
    const auto lines = static_cast<float>(std::count(text.begin(), text.end(), '\n') + 1);
    return lines * lineHeight + style.padding.top + style.padding.bottom;
}

}  // namespace Engine
