#pragma once
#include <filesystem>
#include <string>

namespace Engine {

// Holds the data folder for one running game: a second instance on the same folder would play
// on and lose its play at its first commit. The lock ends with the object (or the process).
class DataFolderLock {
public:
    enum class Outcome { Held, InUse, NotWritable, NotAFile };

    explicit DataFolderLock(const std::filesystem::path& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    bool Held() const { return outcome_ == Outcome::Held; }
    // Why the folder is not held: another instance holds it, the folder cannot be written, or
    // the lock file's place is taken by something that is not a file.
    Outcome Result() const { return outcome_; }
    // The system's reason for NotWritable.
    const std::string& Reason() const { return reason_; }

    static constexpr const char* kFileName = "zuv.lock";

private:
    void Fail(Outcome outcome, int error);

    int fd_ = -1;
    Outcome outcome_ = Outcome::Held;
    std::string reason_;
};

}  // namespace Engine
