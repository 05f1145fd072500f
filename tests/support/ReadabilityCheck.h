#pragma once
#include <string>
#include <vector>

#include "platform/Math.h"
#include "platform/ui/DrawList.h"

namespace Engine {
class GameObject;
}

namespace ZuvTest {

// What a player could not read or reach in one frame's draw list: labels that do not fit their box, labels,
// buttons and images off the screen, labels too faint against what is drawn beneath them, buttons on top of each
// other, and texts whose placeholders nothing filled. Only what lies under `root` is judged; everything drawn
// counts as background.
class ReadabilityCheck {
public:
    // The window's clear colour, beneath everything.
    static constexpr Engine::Color kClearColor{24 / 255.0f, 24 / 255.0f, 28 / 255.0f, 1};

    // One line per finding: the object's path, what is wrong and its figure.
    static std::vector<std::string> Findings(const std::vector<Engine::DrawItem>& items, const Engine::GameObject* root);

    // WCAG 2: (lighter + 0.05) / (darker + 0.05) of the relative luminances, for opaque colours.
    static float ContrastRatio(Engine::Color a, Engine::Color b);
    // At least 18 pt, or 14 pt bold, as a phone shows the 1080-unit-wide design.
    static bool IsLargeText(int fontSize, bool bold);
    // "[CAPITALS]" or "{digit}" left in a text.
    static bool HasUnfilledPlaceholder(const std::string& text);
};

}  // namespace ZuvTest
