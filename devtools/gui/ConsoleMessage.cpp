#include "devtools/gui/ConsoleMessage.h"

#include "devtools/gui/DevLogViewer.h"
#include "platform/Preferences.h"
#include "platform/devgui/StackTrace.h"

namespace Kit {

ConsoleMessage::ConsoleMessage(std::string message_, std::string stackTrace_, Engine::LogType type_)
    : message(std::move(message_)),
      stackTrace(stackTrace_.empty() ? Engine::CurrentStackTrace() : std::move(stackTrace_)),
      tag(DevLogViewer::FindTag(stackTrace)),
      type(type_),
      recTime(std::chrono::system_clock::now()) {}

FilterFunc::FilterFunc(std::string tag_) : tag(std::move(tag_)) {
    const Engine::Preferences& prefs = Engine::Preferences::Shared();
    // A value that is not a number reads as the default: shown.
    visible = !prefs.HasKey(tag) || prefs.GetInt(tag, 1) == 1;
}

}  // namespace Kit
