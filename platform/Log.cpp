/*
 * Sends a message to stderr, the log file and the MessageReceived handlers, in that order, with
 * the level-named methods all going through Write. One shared LogState holds the stream and its
 * byte count, so the size is not asked of the disk for each line. A line that would cross the
 * limit makes WriteToFile close the file and go through OpenFile, which moves the full one away.
 */
#include "platform/Log.h"

#include <fstream>
#include <iostream>
#include <system_error>

namespace Engine {

Event<const std::string&, const std::string&, LogType> Log::MessageReceived;

namespace {

struct LogState {
    std::filesystem::path path;
    std::ofstream file;
    // Read from disk when the file is opened, then raised with each line written.
    std::uintmax_t fileBytes = 0;
    bool echo = true;
    bool dispatching = false;
};

LogState& State() {
    static LogState state;
    return state;
}

// Appends to the file at `state.path`; one that would outgrow the limit is first moved to
// "<file>.1", replacing the older one, so the two together stay bounded.
void OpenFile(LogState& state, std::size_t nextLine) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(state.path, error);
    // A size that cannot be read, as for a file that does not exist yet, counts as 0.
    state.fileBytes = error ? 0 : size;
    if (state.fileBytes + nextLine > Log::kMaxFileBytes) {
        std::filesystem::path older = state.path;
        older += ".1";
        std::filesystem::rename(state.path, older, error);
        state.fileBytes = 0;
    }
    state.file.open(state.path, std::ios::app);
}

void WriteToFile(LogState& state, const std::string& line) {
    if (!state.file.is_open()) return;
    // The extra byte is the newline. With 1048570 bytes in the file, a line of 5 characters just
    // fits and one of 6 starts a new file.
    const std::size_t bytes = line.size() + 1;
    if (state.fileBytes + bytes > Log::kMaxFileBytes) {
        state.file.close();
        OpenFile(state, bytes);
        // A failed reopening leaves the stream closed, so later lines skip the file until SetFile
        // opens one again.
        if (!state.file) return;
    }
    state.file << line << '\n' << std::flush;
    state.fileBytes += bytes;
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
    // Info lines would drown a terminal; they stay in the file.
    if (state.echo && type != LogType::Log) std::cerr << line << '\n';
    WriteToFile(state, line);
    if (state.dispatching) return;
    state.dispatching = true;
    try {
        // Handlers get the bare text and the type, without the level prefix that the written line
        // carries.
        MessageReceived.Invoke(std::string(text), std::string(stackTrace), type);
    } catch (...) {
        // Without this reset, one throwing handler would stop all later dispatches.
        state.dispatching = false;
        throw;
    }
    state.dispatching = false;
}

void Log::SetFile(const std::filesystem::path& path) {
    LogState& state = State();
    if (state.file.is_open()) state.file.close();
    state.path = path;
    if (path.empty()) return;
    OpenFile(state, 0);
    // The stream is closed here, so WriteToFile drops this warning and it can reach only stderr
    // and the handlers.
    if (!state.file) Write(LogType::Warning, "log file cannot be opened: " + path.string());
}

void Log::SetEchoToStderr(bool echo) { State().echo = echo; }

}  // namespace Engine
