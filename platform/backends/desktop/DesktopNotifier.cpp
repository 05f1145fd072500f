#include "platform/backends/desktop/DesktopNotifier.h"

#include "platform/Log.h"

#include <libnotify/notify.h>

namespace Engine::Desktop {

namespace {

constexpr const char* kApplicationName = "Little Diner";

}  // namespace

DesktopNotifier::~DesktopNotifier() {
    if (started_) notify_uninit();
}

bool DesktopNotifier::Show(const std::string& text) {
    if (!started_) started_ = notify_init(kApplicationName);
    if (!started_) return false;
    // A notification has no title of its own: the header names the game, as a phone's does.
    NotifyNotification* notification = notify_notification_new(kApplicationName, text.c_str(), nullptr);
    GError* error = nullptr;
    const bool shown = notify_notification_show(notification, &error);
    g_object_unref(notification);
    if (!shown && !missingLogged_) {
        Log::Info(std::string("no desktop notification service: ") + (error ? error->message : "not shown"));
        missingLogged_ = true;
    }
    if (error) g_error_free(error);
    return shown;
}

}  // namespace Engine::Desktop
