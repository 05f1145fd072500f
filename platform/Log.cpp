#include "platform/Log.h"

#include <fstream>
#include <iostream>

namespace Engine {

Event<const std::string&, const std::string&, LogType> Log::MessageReceived;

namespace {

struct LogState {
    std::ofstream file;
    bool echo = true;
    bool dispatching = false;
};

LogState& State() {
    static LogState state;
    return state;
}

}  // namespace

const char* LogTypeName(LogType type) {
    switch (type) {
        case LogType::Log: return "Log";
        case LogType::Warning: return "Warning";
        case LogType::Error: return "Error";
        case LogType::Assert: return "Assert";
        case LogType::Exception: return "Exception";
    }
    return "Log";
}

void Log::Info(std::string_view text) { Write(LogType::Log, text); }
void Log::Warning(std::string_view text) { Write(LogType::Warning, text); }
void Log::Error(std::string_view text) { Write(LogType::Error, text); }
void Log::Assert(std::string_view text) { Write(LogType::Assert, text); }
void Log::Exception(const std::exception& error) { Write(LogType::Exception, error.what()); }

void Log::Write(LogType type, std::string_view text, std::string_view stackTrace) {
    LogState& state = State();
    const std::string line = type == LogType::Log
                                 ? std::string(text)
                                 : std::string(LogTypeName(type)) + ": " + std::string(text);
    if (state.echo) std::cerr << line << '\n';
    if (state.file.is_open()) state.file << line << '\n' << std::flush;
    if (state.dispatching) return;
    state.dispatching = true;
    try {
        MessageReceived.Invoke(std::string(text), std::string(stackTrace), type);
    } catch (...) {
        state.dispatching = false;
        throw;
    }
    state.dispatching = false;
}

void Log::SetFile(const std::filesystem::path& path) {
    LogState& state = State();
    if (state.file.is_open()) state.file.close();
    if (path.empty()) return;
    state.file.open(path, std::ios::app);
    if (!state.file) Write(LogType::Warning, "log file cannot be opened: " + path.string());
}

void Log::SetEchoToStderr(bool echo) { State().echo = echo; }

}  // namespace Engine
