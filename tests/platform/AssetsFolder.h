#pragma once
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/Log.h"
#include "platform/resources/Resources.h"

namespace ZuvTest {

// A temporary assets folder installed as the engine's for the lifetime of the object.
class AssetsFolder {
public:
    AssetsFolder() {
        static std::atomic<int> counter = 0;
        path_ = std::filesystem::temp_directory_path() /
                ("zuv-assets-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        std::filesystem::create_directories(path_ / "skeletons");
        Engine::Resources::SetAssetsDirectory(path_);
    }
    ~AssetsFolder() {
        Engine::Resources::SetAssetsDirectory({});
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    AssetsFolder(const AssetsFolder&) = delete;
    AssetsFolder& operator=(const AssetsFolder&) = delete;

    void Write(const std::string& relative, const std::string& text) const {
        std::ofstream(path_ / relative, std::ios::binary) << text;
    }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// Collects the error lines logged while it lives.
class ErrorLog {
public:
    ErrorLog()
        : id_(Engine::Log::MessageReceived.Subscribe(
              [this](const std::string& text, const std::string&, Engine::LogType type) {
                  if (type == Engine::LogType::Error) lines.push_back(text);
              })) {}
    ~ErrorLog() { Engine::Log::MessageReceived.Unsubscribe(id_); }
    ErrorLog(const ErrorLog&) = delete;
    ErrorLog& operator=(const ErrorLog&) = delete;

    std::vector<std::string> lines;

private:
    std::uint64_t id_;
};

}  // namespace ZuvTest
