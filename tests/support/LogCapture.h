/*
 * Subscribes to the engine's log event on construction and appends each message with its type to
 * one list, which the queries read, until destruction unsubscribes.
 */
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "platform/Log.h"

namespace ZuvTest {

// Records the log lines written while it lives.
class LogCapture {
public:
    LogCapture() {
        id_ = Engine::Log::MessageReceived.Subscribe([this](const std::string& text, const std::string&,
                                                            Engine::LogType type) { lines_.emplace_back(type, text); });
    }
    // The handler captures this object's address, and a copy would share its id and unsubscribe it
    // a second time.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    ~LogCapture() { Engine::Log::MessageReceived.Unsubscribe(id_); }

    std::size_t Count(Engine::LogType type) const {
        std::size_t count = 0;
        for (const auto& line : lines_) count += line.first == type ? 1 : 0;
        return count;
    }
    // Lines of that type holding `part`.
    std::size_t Count(Engine::LogType type, const std::string& part) const {
        std::size_t count = 0;
        // A line counts once however often it holds `part`; an empty `part` matches every line of
        // the type.
        for (const auto& line : lines_) count += line.first == type && line.second.find(part) != std::string::npos;
        return count;
    }
    bool Has(Engine::LogType type, const std::string& part) const { return Count(type, part) > 0; }
    // This is the live list, so logging while looping over it can reallocate it and invalidate the
    // iterators.
    const std::vector<std::pair<Engine::LogType, std::string>>& Lines() const { return lines_; }
    void Clear() { lines_.clear(); }

private:
    Engine::Event<const std::string&, const std::string&, Engine::LogType>::Id id_ = 0;
    std::vector<std::pair<Engine::LogType, std::string>> lines_;
};

}  // namespace ZuvTest
