#pragma once
#include <cstdint>
#include <exception>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/Event.h"

namespace Engine {

enum class LogType { Log, Warning, Error, Assert, Exception };

const char* LogTypeName(LogType type);

// The engine log: the log file in the data folder, warnings and errors also on stderr, and
// MessageReceived.
class Log {
public:
    // A file that would grow beyond this is moved to "<file>.1" and started again.
    static constexpr std::uintmax_t kMaxFileBytes = 1024 * 1024;

    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    static void Assert(std::string_view text);
    static void Exception(const std::exception& error);
    static void Write(LogType type, std::string_view text, std::string_view stackTrace = {});

    // Opens (appending) the log file; an empty path closes it.
    static void SetFile(const std::filesystem::path& path);
    static void SetEchoToStderr(bool echo);

    // (text, stackTrace, type). Synchronous; a message logged from inside a handler
    // still reaches stderr and the file but is not dispatched again.
    static Event<const std::string&, const std::string&, LogType> MessageReceived;
};

}  // namespace Engine
