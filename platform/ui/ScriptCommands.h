#pragma once

namespace Engine::UI {

// Adds the pointer, key and text commands (tap, tapat, press, drag, release, type, back) and the
// conditions `focused` and `text "..."` to the script driver. A tap or press aims at the centre
// of the object's rect on screen (of its collider or position through the main camera for a
// world object) and fails, as a finger would, when the object is missing, inactive, off screen
// or covered: what the pointer hits there must be the object or one of its children. Each
// pointer or key step takes one frame of 1/50 s. Script coordinates are screen pixels from the
// lower left corner.
void RegisterScriptCommands();

}  // namespace Engine::UI
