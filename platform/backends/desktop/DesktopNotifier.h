#pragma once
#include <string>

namespace Engine::Desktop {

// The desktop's notification service (libnotify over D-Bus). Where none runs, nothing is shown
// and the game goes on; the log says so once.
class DesktopNotifier {
public:
    DesktopNotifier() = default;
    ~DesktopNotifier();
    DesktopNotifier(const DesktopNotifier&) = delete;
    DesktopNotifier& operator=(const DesktopNotifier&) = delete;

    // False when no notification service took it.
    bool Show(const std::string& text);

private:
    bool started_ = false;
    bool missingLogged_ = false;
};

}  // namespace Engine::Desktop
