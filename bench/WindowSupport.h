#pragma once
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "platform/Application.h"
#include "platform/Screen.h"
#include "platform/backends/desktop/DesktopBackend.h"

namespace ZuvBench {

// Opens the window at that size on the virtual clock; false, with the benchmark skipped, when no
// display is there or the window cannot open.
inline bool OpenWindow(benchmark::State& state, Engine::Desktop::DesktopBackend& backend, int width, int height) {
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("no display");
        return false;
    }
    Engine::Screen::SetSize(width, height);
    std::string error;
    if (!backend.Open(error)) {
        state.SkipWithError(error.c_str());
        return false;
    }
    Engine::Application::InitVirtual();
    backend.Attach();
    return true;
}

}  // namespace ZuvBench
