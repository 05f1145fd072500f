/*
 * Gives a test its own assets directory, which the constructor creates and installs and the
 * destructor uninstalls and deletes.
 */
#pragma once
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/resources/Resources.h"

namespace ZuvTest {

// A temporary assets folder installed as the engine's for the lifetime of the object.
class AssetsFolder {
public:
    AssetsFolder() {
        // The process id separates parallel test processes, the counter separates objects within
        // one.
        static std::atomic<int> counter = 0;
        path_ = std::filesystem::temp_directory_path() /
                ("zuv-assets-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        std::filesystem::create_directories(path_ / "skeletons");
        Engine::Resources::SetAssetsDirectory(path_);
    }
    ~AssetsFolder() {
        Engine::Resources::SetAssetsDirectory({});
        // With an error code remove_all reports failure instead of throwing out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    AssetsFolder(const AssetsFolder&) = delete;
    AssetsFolder& operator=(const AssetsFolder&) = delete;

    // Creates no folders: `relative` must lie in the root or in skeletons.
    void Write(const std::string& relative, const std::string& text) const {
        std::ofstream(path_ / relative, std::ios::binary) << text;
    }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace ZuvTest
