/*
 * Lets a script play the user: commands check their arguments, queue pointer, key or text input,
 * then step the application so that the input is processed before the command returns. An empty
 * Outcome means success, and a string is the reason for failure. Object-based pointer commands go
 * through Aim first, which turns a path into a screen point. Press, drag and release share no
 * state here; they meet through the pointer position that Input reports. The conditions only read
 * the object they are given and step no frames.
 */
#include "platform/ui/ScriptCommands.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "platform/Application.h"
#include "platform/GameObject.h"
#include "platform/Screen.h"
#include "platform/ScriptDriver.h"
#include "platform/input/Input.h"
#include "platform/input/InputQueue.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/world/BoxCollider2D.h"
#include "platform/world/Camera.h"

namespace Engine::UI {

namespace {

using Args = std::vector<std::string>;
using Outcome = std::optional<std::string>;

// Frame steps by this and Drag divides by it, so a drag's length in seconds matches the time
// stepped.
constexpr double kFrame = 0.02;

std::optional<float> Number(const std::string& text) {
    float value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // The whole argument must be a finite number: "12px" stops before the end and is refused, as
    // are "inf" and "nan", which from_chars itself accepts.
    if (ec != std::errc() || ptr != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

Outcome Arity(const Args& args, std::size_t count) {
    if (args.size() != count) return std::string("wrong number of arguments");
    return std::nullopt;
}

Outcome Found(GameObject* object, const std::string& path) {
    if (!object) return "no object at " + path;
    if (!object->activeInHierarchy()) return path + " is inactive";
    return std::nullopt;
}

// An object counts as within itself, so a direct hit passes as well as a hit on a descendant.
bool IsWithin(const GameObject* object, const GameObject* ancestor) {
    for (const GameObject* o = object; o; o = o->parent())
        if (o == ancestor) return true;
    return false;
}

// Where a finger would touch the object, checked as a finger would find it.
Outcome Aim(const std::string& path, Vector2& point) {
    GameObject* object = ScriptDriver::Resolve(path);
    if (auto bad = Found(object, path)) return bad;
    if (const RectTransform* rect = RectTransform::Of(object)) {
        point = rect->ScreenRect().Center();
    } else {
        const Camera* camera = Camera::Main();
        if (!camera) return "no main camera to see " + path;
        const BoxCollider2D* collider = object->GetComponent<BoxCollider2D>();
        // A world object has no screen rect, so one world point is projected: the collider's
        // centre if there is one, otherwise the object's own position.
        point = camera->WorldToScreenPoint(collider ? collider->worldCenter() : object->transform()->position()).XY();
    }
    if (!Rect{0, 0, static_cast<float>(Screen::width), static_cast<float>(Screen::height)}.Contains(point))
        return path + " is off screen";
    if (!EventSystem::current()) return std::string("no event system");
    // The hit test runs last, on a point already known to be on screen. A hit on a child, such as
    // a button's label, is accepted by IsWithin; a hit on a parent or a sibling is reported as
    // covering the object.
    const GameObject* hit = EventSystem::Pick(point);
    if (!hit) return path + " does not take the pointer";
    if (!IsWithin(hit, object)) return path + " is covered by " + hit->Path();
    return std::nullopt;
}

void Frame() { Application::Step(kFrame); }

Outcome Tap(const Args& args) {
    if (auto bad = Arity(args, 1)) return bad;
    Vector2 point;
    if (auto bad = Aim(args[0], point)) return bad;
    InputQueue::PointerDown(point.x, point.y);
    Frame();
    // The release is queued only after a frame has run with the pointer down, so press and release
    // fall into separate steps.
    InputQueue::PointerUp(point.x, point.y);
    Frame();
    return std::nullopt;
}

// Takes raw screen coordinates and skips Aim, so it succeeds whatever lies under the point, even
// nothing.
Outcome TapAt(const Args& args) {
    if (auto bad = Arity(args, 2)) return bad;
    const auto x = Number(args[0]), y = Number(args[1]);
    if (!x || !y) return "not a screen point: " + args[0] + " " + args[1];
    InputQueue::PointerDown(*x, *y);
    Frame();
    InputQueue::PointerUp(*x, *y);
    Frame();
    return std::nullopt;
}

// Leaves the pointer down on return, so that drag commands can follow until a release.
Outcome Press(const Args& args) {
    if (auto bad = Arity(args, 1)) return bad;
    Vector2 point;
    if (auto bad = Aim(args[0], point)) return bad;
    InputQueue::PointerDown(point.x, point.y);
    Frame();
    return std::nullopt;
}

Outcome Drag(const Args& args) {
    if (auto bad = Arity(args, 3)) return bad;
    const auto dx = Number(args[0]), dy = Number(args[1]), seconds = Number(args[2]);
    if (!dx || !dy || !seconds || *seconds < 0 || *seconds > ScriptDriver::kMaxWaitSeconds)
        return "not a drag: " + args[0] + " " + args[1] + " " + args[2] + " (0 to " +
               std::to_string(ScriptDriver::kMaxWaitSeconds) + " seconds)";
    // The drag is relative to where the pointer is now, normally where a press or an earlier drag
    // left it.
    const Vector2 start = Input::mousePosition().XY();
    // At least one move is sent, so a drag of 0 seconds jumps to the end in a single frame. A drag
    // of 0.5 seconds takes 25 frames.
    const long frames = std::max(1L, std::lround(*seconds / kFrame));
    for (long i = 1; i <= frames; ++i) {
        // Positions are worked out from the start rather than added up, so rounding does not build
        // up and the last move has t = 1. With dx = 100 over 25 frames, the fifth move is at
        // start.x + 20.
        const float t = static_cast<float>(i) / static_cast<float>(frames);
        InputQueue::PointerMove(start.x + *dx * t, start.y + *dy * t);
        Frame();
    }
    return std::nullopt;
}

Outcome Release(const Args& args) {
    if (auto bad = Arity(args, 0)) return bad;
    const Vector3 at = Input::mousePosition();
    InputQueue::PointerUp(at.x, at.y);
    Frame();
    return std::nullopt;
}

Outcome Back(const Args& args) {
    if (auto bad = Arity(args, 0)) return bad;
    InputQueue::KeyDown(KeyCode::Escape);
    Frame();
    InputQueue::KeyUp(KeyCode::Escape);
    Frame();
    return std::nullopt;
}

Outcome Type(const Args& args) {
    if (auto bad = Arity(args, 2)) return bad;
    GameObject* object = ScriptDriver::Resolve(args[0]);
    if (auto bad = Found(object, args[0])) return bad;
    InputField* field = object->GetComponent<InputField>();
    if (!field) return args[0] + " is no input field";
    field->ActivateInputField();
    // Focus is checked before any text is queued, so a field that refused activation fails here
    // instead of letting the text go elsewhere.
    if (!field->isFocused()) return args[0] + " does not take the focus";
    InputQueue::Text(args[1]);
    Frame();
    return std::nullopt;
}

// The text an object shows: its input field's, its label's, else its first label below.
std::optional<std::string> TextOf(const GameObject* object) {
    // An input field answers with its own text even when that is empty; labels are tried only when
    // there is no field.
    if (const auto* field = object->GetComponent<InputField>()) return field->text();
    if (const auto* text = object->GetComponent<Text>()) return text->text();
    if (const auto* text = object->GetComponentInChildren<Text>(true)) return text->text();
    return std::nullopt;
}

Outcome Focused(GameObject* object, const std::string& path, const Args& args) {
    if (auto bad = Arity(args, 0)) return bad;
    // Unlike the commands, the conditions do not go through Found, so an inactive object is not
    // refused for being inactive.
    if (!object) return "no object at " + path;
    const auto* field = object->GetComponent<InputField>();
    if (!field) return path + " is no input field";
    if (!field->isFocused()) return path + " is not focused";
    return std::nullopt;
}

Outcome HasText(GameObject* object, const std::string& path, const Args& args) {
    if (auto bad = Arity(args, 1)) return bad;
    if (!object) return "no object at " + path;
    const auto text = TextOf(object);
    if (!text) return path + " has no text";
    // The comparison is exact, including case and spaces, and the message carries the actual text
    // to show the difference.
    if (*text != args[0]) return path + " has text \"" + *text + "\"";
    return std::nullopt;
}

}  // namespace

void RegisterScriptCommands() {
    ScriptDriver::AddCommand("tap", Tap);
    ScriptDriver::AddCommand("tapat", TapAt);
    ScriptDriver::AddCommand("press", Press);
    ScriptDriver::AddCommand("drag", Drag);
    ScriptDriver::AddCommand("release", Release);
    ScriptDriver::AddCommand("back", Back);
    ScriptDriver::AddCommand("type", Type);
    ScriptDriver::AddCondition("focused", Focused);
    ScriptDriver::AddCondition("text", HasText);
}

}  // namespace Engine::UI
