#pragma once
#include <functional>
#include <string>

#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/Routine.h"

class ScreenBuilder;

namespace Engine {
class GameObject;
namespace UI {
class Image;
}
}  // namespace Engine

namespace ZUV::Views {

// A box of the gacha screens (guide, retry, result): a dimming blocker over the board and the
// box's content, which opens with a small bounce.
struct GachaBox {
    Engine::Ref<Engine::GameObject> Container;
    Engine::Ref<Engine::UI::Image> Blocker;
    Engine::Ref<Engine::GameObject> Content;

    static GachaBox Build(const ScreenBuilder& screen, const std::string& name, Engine::GameObject* parent, Engine::Vector2 size);

    bool IsOpen() const;
    void Hide() const;
    // Fills the box, dims the board, waits `wait` s, then opens the content and runs `step`.
    Engine::Routine Open(double wait, std::function<void()> fill, std::function<void()> step) const;
};

}  // namespace ZUV::Views
