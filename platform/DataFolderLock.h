#pragma once
#include <filesystem>

namespace Engine {

// Holds the data folder for one running game: a second instance on the same folder would play
// on and lose its play at its first commit. The lock ends with the object (or the process).
class DataFolderLock {
public:
    explicit DataFolderLock(const std::filesystem::path& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    // False when another instance holds the folder (or its lock file cannot be made).
    bool Held() const { return fd_ >= 0; }

    static constexpr const char* kFileName = "zuv.lock";

private:
    int fd_ = -1;
};

}  // namespace Engine
