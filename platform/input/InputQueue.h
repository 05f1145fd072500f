#pragma once
#include <string>
#include <vector>

#include "platform/Event.h"
#include "platform/Math.h"
#include "platform/input/KeyCode.h"

namespace Engine {

struct InputEvent {
    enum class Kind { PointerDown, PointerMove, PointerUp, KeyDown, KeyUp, Text };
    Kind kind;
    Vector2 position{};  // pointer events
    KeyCode key = KeyCode::None;
    std::string text;    // typed text, UTF-8
};

// Input as the backends deliver it: queued at any time, taken in the input phase of the next
// frame, in order. Pointer positions are screen pixels from the lower left corner (x right,
// y up); a backend whose y runs down converts with y = Screen::height - y. The one pointer is
// the mouse or the first finger.
class InputQueue {
public:
    static void PointerDown(float x, float y);
    static void PointerMove(float x, float y);
    static void PointerUp(float x, float y);
    static void KeyDown(KeyCode key);
    static void KeyUp(KeyCode key);
    static void Text(std::string utf8);

    static bool Empty();
    // Each event as the input phase applies it, after the polled state has taken it in.
    static Event<const InputEvent&> Applied;

private:
    friend class Input;
    static std::vector<InputEvent>& Pending();
    static const bool registered_;
};

}  // namespace Engine
