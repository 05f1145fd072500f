/*
 * Reads whole files and replaces them atomically, with relative paths taken from the data folder.
 * Reads go through ReadInto, which refuses anything but a regular file within a size limit and
 * gives the reason as text. Writes go through WriteAtomically, which fills a temporary file beside
 * the target and renames it over, so a reader finds either the old content or the new.
 * RemoveLeftovers clears the temporary files that interrupted writes left.
 */
#include "platform/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "platform/DataPaths.h"
#include "platform/Log.h"

namespace Engine {

namespace fs = std::filesystem;

namespace {

// Owns one descriptor and closes it once: Close sets fd_ to -1, so the destructor does nothing
// after an explicit Close. A negative value stands for a failed open.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() { Close(); }

    int Get() const { return fd_; }
    bool Valid() const { return fd_ >= 0; }
    // Close reports errors that a delayed write may only show here.
    bool Close() {
        if (fd_ < 0) return true;
        // Not repeated on failure: Linux releases the descriptor even then, and its number may
        // already belong to another file.
        const int result = ::close(fd_);
        fd_ = -1;
        return result == 0;
    }

private:
    int fd_;
};

// Whole multiples of 1 MiB are shown as such: 2097152 gives "2 MiB", 2097153 gives "2097153
// bytes".
std::string SizeText(std::uintmax_t bytes) {
    constexpr std::uintmax_t kMiB = 1024 * 1024;
    return bytes % kMiB == 0 ? std::to_string(bytes / kMiB) + " MiB" : std::to_string(bytes) + " bytes";
}

// Why the file cannot be read whole into `out`; empty when it was, or when there is none (then
// `missing` is set).
std::string ReadInto(const fs::path& path, std::uintmax_t maxBytes, std::string& out, bool& missing) {
    // Non-blocking, so opening a pipe does not wait for a writer.
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!file.Valid()) {
        const int error = errno;
        missing = error == ENOENT;
        return missing ? std::string() : std::strerror(error);
    }
    struct stat info {};
    // Asks about the open descriptor, not the path, so the file checked is the one read even if
    // the path changes meanwhile.
    if (::fstat(file.Get(), &info) != 0) return std::strerror(errno);
    if (S_ISDIR(info.st_mode)) return "it is a folder";
    if (!S_ISREG(info.st_mode)) return "it is not a regular file";
    const auto tooLarge = [maxBytes] { return "it is larger than " + SizeText(maxBytes); };
    if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) return tooLarge();
    char buffer[65536];
    for (;;) {
        const ssize_t count = ::read(file.Get(), buffer, sizeof buffer);
        if (count == 0) return {};
        if (count < 0) {
            if (errno == EINTR) continue;
            return std::strerror(errno);
        }
        // Grows `out` piece by piece, so after a failure it may hold a part of the file;
        // ReadRegularFile discards that.
        out.append(buffer, static_cast<std::size_t>(count));
        // A file that grows while it is read.
        if (out.size() > maxBytes) return tooLarge();
    }
}

bool WriteFully(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t count = ::write(fd, data, size);
        if (count < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += count;
        size -= static_cast<std::size_t>(count);
    }
    return true;
}

// A write's temporary file is this prefix and six characters of mkostemp.
constexpr std::size_t kTemporarySuffix = 6;

// For "save.dat" this is ".save.dat.", and a temporary file is named like ".save.dat.a1B2c3".
// RemoveLeftovers relies on the same pattern.
std::string TemporaryPrefix(const fs::path& target) { return "." + target.filename().string() + "."; }

using Acceptance = std::function<bool(const fs::path&)>;

bool WriteAtomically(const fs::path& target, const char* data, std::size_t size, const Acceptance& accept = {}) {
    // Placed in the target's own folder, because rename cannot move a file to another file system.
    std::string temporary =
        (target.parent_path() / (TemporaryPrefix(target) + std::string(kTemporarySuffix, 'X'))).string();
    // mkostemp replaces the six X in place, so `temporary` holds the real name from here on.
    FileDescriptor file(::mkostemp(temporary.data(), O_CLOEXEC));
    if (!file.Valid()) {
        const int error = errno;
        Log::Error("cannot create a temporary file for " + target.string() + ": " + std::strerror(error));
        return false;
    }
    int error = 0;
    // The data must reach the disk before the rename; otherwise a crash could leave the target's
    // name on an empty or partial file.
    if (!WriteFully(file.Get(), data, size) || ::fsync(file.Get()) != 0) error = errno;
    if (!file.Close() && error == 0) error = errno;
    // `accept` sees the finished, closed file under its temporary name. A refusal removes it and
    // leaves the target as it was, and nothing is logged here.
    if (error == 0 && accept && !accept(temporary)) {
        ::unlink(temporary.c_str());
        return false;
    }
    if (error == 0 && ::rename(temporary.c_str(), target.c_str()) != 0) error = errno;
    if (error == 0) return true;
    ::unlink(temporary.c_str());
    Log::Error("cannot write " + target.string() + ": " + std::strerror(error));
    return false;
}

}  // namespace

fs::path Files::Resolve(const fs::path& path) {
    return path.is_absolute() ? path : DataPaths::DataFolder() / path;
}

bool Files::Exists(const fs::path& path) {
    std::error_code error;
    return fs::exists(Resolve(path), error);
}

std::optional<std::string> Files::ReadAllText(const fs::path& path) {
    std::string why;
    std::optional<std::string> text = ReadRegularFile(path, std::numeric_limits<std::uintmax_t>::max(), why);
    // A missing file gives nullopt with `why` empty, so it passes without a warning.
    if (!why.empty()) Log::Warning("cannot read " + Resolve(path).string() + ": " + why);
    return text;
}

std::optional<std::string> Files::ReadRegularFile(const fs::path& path, std::uintmax_t maxBytes, std::string& why) {
    std::string text;
    bool missing = false;
    why = ReadInto(Resolve(path), maxBytes, text, missing);
    if (missing || !why.empty()) return std::nullopt;
    return text;
}

std::optional<std::vector<std::uint8_t>> Files::ReadAllBytes(const fs::path& path) {
    std::optional<std::string> text = ReadAllText(path);
    if (!text) return std::nullopt;
    return std::vector<std::uint8_t>(text->begin(), text->end());
}

bool Files::WriteAllText(const fs::path& path, std::string_view text) {
    return WriteAtomically(Resolve(path), text.data(), text.size());
}

bool Files::WriteAllBytes(const fs::path& path, std::span<const std::uint8_t> bytes) {
    return WriteAtomically(Resolve(path), reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

bool Files::WriteAllBytesChecked(const fs::path& path, std::span<const std::uint8_t> bytes,
                                 const Acceptance& accept) {
    return WriteAtomically(Resolve(path), reinterpret_cast<const char*>(bytes.data()), bytes.size(), accept);
}

void Files::RemoveLeftovers(const fs::path& path) {
    const fs::path target = Resolve(path);
    const std::string prefix = TemporaryPrefix(target);
    std::error_code error;
    // With the error_code a missing folder gives an empty range instead of an exception, and the
    // loop does nothing.
    for (const fs::directory_entry& entry : fs::directory_iterator(target.parent_path(), error)) {
        const std::string name = entry.path().filename().string();
        // Length and prefix must both match: for "save.dat" a leftover has 10 + 6 = 16 characters,
        // so ".save.dat.bak" with 13 stays.
        if (name.size() != prefix.size() + kTemporarySuffix || name.rfind(prefix, 0) != 0) continue;
        if (fs::remove(entry.path(), error)) Log::Info("removed the leftover of an interrupted write: " + name);
    }
}

bool Files::Copy(const fs::path& from, const fs::path& to) {
    const std::optional<std::string> bytes = ReadAllText(from);
    if (!bytes) {
        Log::Error("cannot copy " + Resolve(from).string() + " to " + Resolve(to).string());
        return false;
    }
    // Goes through the atomic write, so a failed copy leaves an existing `to` unchanged. Only the
    // contents are carried over, not the permissions.
    return WriteAllText(to, *bytes);
}

}  // namespace Engine
