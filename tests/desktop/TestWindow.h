#pragma once
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include <cstdlib>
#include <string>

#include "platform/backends/desktop/DesktopBackend.h"

namespace ZuvTest {

// A window of the desktop backend (540×960 unless told) under a real X server (Xvfb in CI), made the
// engine's backend.
class TestWindow {
public:
    static bool HasDisplay() { return std::getenv("DISPLAY") != nullptr; }

    TestWindow() = default;
    TestWindow(const TestWindow&) = delete;
    TestWindow& operator=(const TestWindow&) = delete;
    ~TestWindow() {
#if defined(__SANITIZE_ADDRESS__)
        if (lsanDisabled_) __lsan_enable();
#endif
    }

    bool Open(std::string& error, int width = 540, int height = 960) {
#if defined(__SANITIZE_ADDRESS__)
        // The X and GL libraries keep allocations to the end of the process.
        __lsan_disable();
        lsanDisabled_ = true;
#endif
        // A silent device stands in for speakers, so the game's sound runs as it would for a player.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        if (!backend.Open(error, width, height)) return false;
        backend.Attach();
        return true;
    }

    Engine::Desktop::DesktopBackend backend;

private:
    bool lsanDisabled_ = false;
};

}  // namespace ZuvTest
