#pragma once
#include <chrono>
#include <string>

#include "platform/Log.h"

namespace Kit {

// One line of the engine's log, as the log viewer captured it.
struct ConsoleMessage {
    ConsoleMessage(std::string message, std::string stackTrace, Engine::LogType type);

    std::string message;
    std::string stackTrace;
    std::string tag;
    Engine::LogType type;
    bool displayDetail = false;
    std::chrono::system_clock::time_point recTime;
};

// Whether the lines of one tag are shown; the choice is kept in the preference store.
struct FilterFunc {
    explicit FilterFunc(std::string tag);

    std::string tag;
    bool visible = true;
};

}  // namespace Kit
