#pragma once
#include <string>
#include <string_view>

namespace Engine {

// The calls that led here, one frame a line ending in a line feed, outermost first, so the last
// line is the frame that called: the game's own frames only, each as its innermost named scope
// and operation ("UserService::StartCook(int)"; the namespaces around the scope are left out). The
// engine's frames (the platform, the standard library, the system) are left out, as are frames
// without a name; taken inside a listener of the log, the trace ends at the frame that wrote the
// line.
std::string CurrentStackTrace();

// One frame of a trace from a demangled name: "ZUV::Services::UserService::StartCook(int)" gives
// "UserService::StartCook(int)".
std::string FrameText(std::string_view demangled);

}  // namespace Engine
