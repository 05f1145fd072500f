/*
 * Turns queued input events into state that can be read all through a frame. ProcessQueue clears
 * the one-frame flags, then applies the waiting events in order and announces each one; the
 * getters only read the result. Held flags last from batch to batch, while down, up and typed text
 * cover the latest batch alone.
 */
#include "platform/input/Input.h"

#include <array>
#include <exception>

#include "platform/Log.h"
#include "platform/input/InputQueue.h"

namespace Engine {

namespace {

constexpr std::size_t kKeys = static_cast<std::size_t>(KeyCode::Count);

struct State {
    Vector2 pointer{};
    // Where the pointer stood before the latest batch; mouseDelta measures from here.
    Vector2 frameStart{};
    bool held = false, downThisFrame = false, upThisFrame = false;
    std::array<bool, kKeys> keyHeld{}, keyDown{}, keyUp{};
    std::string typed;
};

State& S() {
    static State state;
    return state;
}

// Keys out of range share slot 0, so they never index past the arrays.
std::size_t Index(KeyCode key) { return static_cast<std::size_t>(key) < kKeys ? static_cast<std::size_t>(key) : 0; }

void Apply(State& s, const InputEvent& event) {
    switch (event.kind) {
        case InputEvent::Kind::PointerDown:
            s.pointer = event.position;
            s.held = s.downThisFrame = true;
            break;
        case InputEvent::Kind::PointerMove:
            s.pointer = event.position;
            break;
        case InputEvent::Kind::PointerUp:
            s.pointer = event.position;
            // A release without a press moves the pointer but does not count as an up.
            if (s.held) s.upThisFrame = true;
            s.held = false;
            break;
        case InputEvent::Kind::KeyDown:
            // Repeated downs of a held key count once: down, down, up in one batch sets keyDown
            // and keyUp and leaves keyHeld false.
            if (!s.keyHeld[Index(event.key)]) s.keyDown[Index(event.key)] = true;
            s.keyHeld[Index(event.key)] = true;
            break;
        case InputEvent::Kind::KeyUp:
            if (s.keyHeld[Index(event.key)]) s.keyUp[Index(event.key)] = true;
            s.keyHeld[Index(event.key)] = false;
            break;
        case InputEvent::Kind::Text:
            s.typed += event.text;
            break;
    }
}

}  // namespace

void Input::Reset() {
    S() = State{};
    InputQueue::Pending().clear();
    InputQueue::Applied.Clear();
}

void Input::ProcessQueue() {
    State& s = S();
    s.frameStart = s.pointer;
    s.downThisFrame = s.upThisFrame = false;
    s.keyDown.fill(false);
    s.keyUp.fill(false);
    s.typed.clear();
    // The batch is taken out of the queue before any handler runs. Events that a handler queues
    // wait for the next call, and the loop's own list stays unchanged.
    std::vector<InputEvent> events = std::move(InputQueue::Pending());
    InputQueue::Pending().clear();
    for (const InputEvent& event : events) {
        // Applied before it is announced, so a handler that asks Input sees the state including
        // this event.
        Apply(s, event);
        // A failing handler costs its own event only.
        try {
            InputQueue::Applied.Invoke(event);
        } catch (const std::exception& error) {
            Log::Exception(error);
        }
    }
}

bool Input::GetMouseButtonDown(int button) { return button == 0 && S().downThisFrame; }
bool Input::GetMouseButtonUp(int button) { return button == 0 && S().upThisFrame; }
bool Input::GetMouseButton(int button) { return button == 0 && S().held; }
Vector3 Input::mousePosition() { return S().pointer; }
Vector2 Input::mouseDelta() { return S().pointer - S().frameStart; }

float Input::GetAxis(std::string_view name) {
    // A tenth of the pointer's travel in this batch: 20 units to the right give 2.
    if (name == "Mouse X") return mouseDelta().x * 0.1f;
    if (name == "Mouse Y") return mouseDelta().y * 0.1f;
    return 0;
}

bool Input::GetKeyDown(KeyCode key) { return S().keyDown[Index(key)]; }
bool Input::GetKeyUp(KeyCode key) { return S().keyUp[Index(key)]; }
bool Input::GetKey(KeyCode key) { return S().keyHeld[Index(key)]; }
const std::string& Input::inputString() { return S().typed; }

// The batch with the release still counts as one touch; otherwise Ended could not be read.
int Input::touchCount() { return S().held || S().upThisFrame ? 1 : 0; }

Touch Input::GetTouch(int index) {
    const State& s = S();
    Touch touch;
    if (index != 0 || touchCount() == 0) return touch;
    touch.position = s.pointer;
    touch.deltaPosition = mouseDelta();
    // Began comes before Ended: a press and release within one batch read as Began. Movement
    // matters only when neither happened.
    touch.phase = s.downThisFrame ? Touch::Phase::Began
                  : s.upThisFrame ? Touch::Phase::Ended
                  : touch.deltaPosition == Vector2{} ? Touch::Phase::Stationary
                                                     : Touch::Phase::Moved;
    return touch;
}

}  // namespace Engine
