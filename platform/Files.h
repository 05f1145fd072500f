#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// Whole-file access. A relative path lies in the data folder. Writes go to a temporary file in
// the target's folder, synced, then renamed over the target, so a crash leaves the old file or the
// new one, never a mix. Failures are logged and reported as nullopt or false.
class Files {
public:
    static std::filesystem::path Resolve(const std::filesystem::path& path);
    static bool Exists(const std::filesystem::path& path);

    // A missing file gives nullopt without a log line; other read failures are logged. Only a
    // regular file is read: a folder, a pipe or a device is a failure.
    static std::optional<std::string> ReadAllText(const std::filesystem::path& path);
    // A regular file of at most `maxBytes`, without a log line. Else nullopt, and `why` tells the
    // reason (a folder, a pipe or device, too large, an error), or stays empty when there is no
    // file. Never waits for a pipe's writer and never reads a device without end.
    static std::optional<std::string> ReadRegularFile(const std::filesystem::path& path, std::uintmax_t maxBytes,
                                                      std::string& why);
    static std::optional<std::vector<std::uint8_t>> ReadAllBytes(const std::filesystem::path& path);

    static bool WriteAllText(const std::filesystem::path& path, std::string_view text);
    static bool WriteAllBytes(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);
    // The same, but the written and synced temporary file replaces `path` only when `accept` holds
    // for it; otherwise it is removed and `path` stays untouched.
    static bool WriteAllBytesChecked(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                                     const std::function<bool(const std::filesystem::path& temporary)>& accept);

    // Removes the temporary files of writes to `path` that a killed process left behind.
    static void RemoveLeftovers(const std::filesystem::path& path);

    // Replaces `to` with the bytes of `from` the same way a write does.
    static bool Copy(const std::filesystem::path& from, const std::filesystem::path& to);
};

}  // namespace Engine
