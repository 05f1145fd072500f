#pragma once

namespace Kit {

// Places the developer GUI in the scene being built: the host with its button, the log viewer,
// the console, the component loader (which offers the debug camera), the leak watcher and the
// frame-rate overlay.
void BuildDevKit();

}  // namespace Kit
