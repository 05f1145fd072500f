#include "platform/input/InputQueue.h"

#include "platform/Application.h"
#include "platform/input/Input.h"

namespace Engine {

// The queue is what every source of input links, so it installs the input phase.
const bool InputQueue::registered_ = (Application::RegisterModule([] {
                                          Input::Reset();
                                          Application::AddPhaseHook(Phase::Input, [] { Input::ProcessQueue(); });
                                      }),
                                      true);

Event<const InputEvent&> InputQueue::Applied;

std::vector<InputEvent>& InputQueue::Pending() {
    static std::vector<InputEvent> pending;
    return pending;
}

void InputQueue::PointerDown(float x, float y) { Pending().push_back({InputEvent::Kind::PointerDown, {x, y}, KeyCode::None, {}}); }
void InputQueue::PointerMove(float x, float y) { Pending().push_back({InputEvent::Kind::PointerMove, {x, y}, KeyCode::None, {}}); }
void InputQueue::PointerUp(float x, float y) { Pending().push_back({InputEvent::Kind::PointerUp, {x, y}, KeyCode::None, {}}); }
void InputQueue::KeyDown(KeyCode key) { Pending().push_back({InputEvent::Kind::KeyDown, {}, key, {}}); }
void InputQueue::KeyUp(KeyCode key) { Pending().push_back({InputEvent::Kind::KeyUp, {}, key, {}}); }
void InputQueue::Text(std::string utf8) { Pending().push_back({InputEvent::Kind::Text, {}, KeyCode::None, std::move(utf8)}); }
bool InputQueue::Empty() { return Pending().empty(); }

}  // namespace Engine
