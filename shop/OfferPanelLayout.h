#pragma once
#include <string>

#include "platform/Math.h"

class ScreenBuilder;

namespace Engine {
class GameObject;
}

namespace ZUV::Views {

class BasePanelView;

// The frame the store and the offer panels share.
namespace OfferPanelLayout {

// Above the animated backdrop of the store.
constexpr int kSortingOrder = 10;

// A dimmed backdrop that takes the taps, a board of `boardSize` that fades in and a close button
// at its upper right corner, shrunk on a screen too short for them. Returns the board's content.
Engine::GameObject* BuildFrame(const ScreenBuilder& screen, BasePanelView* panel, Engine::Vector2 boardSize);
// A clipped view at `position` that scrolls vertically; returns its list, a vertical layout
// group anchored at the view's top.
Engine::GameObject* BuildScrollList(const ScreenBuilder& screen, Engine::GameObject* parent, Engine::Vector2 position,
                                    Engine::Vector2 size, float listHeight);

}  // namespace OfferPanelLayout

}  // namespace ZUV::Views
