#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

namespace Tavlek::Data {

// Puts a whole save's user database in place of the one on the device, safely: the bytes go to a
// temporary file beside it, are checked, synced and renamed over it. The database must be closed.
class UserDatabaseRestore {
public:
    // False, with one warning line, when the bytes are refused or cannot be written; the file
    // on the device is untouched then.
    static bool Restore(const std::filesystem::path& userFile, std::span<const std::uint8_t> bytes);

    // Why the file is no user database of this game (it does not open, fails the integrity
    // check, or lacks a user table); nothing when it is one.
    static std::optional<std::string> Problem(const std::filesystem::path& file);
};

}  // namespace Tavlek::Data
