#pragma once
#include <string>

namespace Engine {

// The calls that led here, one frame a line ending in a line feed, innermost first: the game's
// own frames only, as "Namespace::Class::Operation(arguments)". The engine's frames (the
// platform, the standard library, the system) are left out, as are frames without a name; taken
// inside a listener of the log, the trace starts at the frame that wrote the line.
std::string CurrentStackTrace();

}  // namespace Engine
