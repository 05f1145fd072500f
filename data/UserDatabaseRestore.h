#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Tavlek::Data {

// Puts a whole save's user database in place of the one on the device, safely: the bytes go to a
// temporary file beside it, are checked, synced and renamed over it. The database must be closed.
class UserDatabaseRestore {
public:
    using Bytes = std::vector<std::uint8_t>;

    // The player's figures a save holds.
    struct Figures {
        std::int32_t coin = 0;
        std::int32_t gem = 0;
        std::int32_t dinerLevel = 0;
    };
    // What a save's bytes hold: the reason they are no user database of this game, or its figures.
    struct Inspection {
        std::optional<std::string> problem;
        Figures figures;
    };

    // False, with one warning line, when the bytes are refused or cannot be written; the file
    // on the device is untouched then.
    static bool Restore(const std::filesystem::path& userFile, std::span<const std::uint8_t> bytes);

    // Checks the bytes in a temporary file beside `userFile`, which stays untouched.
    static Inspection Inspect(const std::filesystem::path& userFile, std::span<const std::uint8_t> bytes);

    // Why the file is no user database of this game (it does not open, fails the integrity
    // check, lacks a user table or one of its columns, or holds other than one player row);
    // nothing when it is one.
    static std::optional<std::string> Problem(const std::filesystem::path& file);

    // The committed state of `userFile`, copied through SQLite: a journal that a killed commit
    // left is rolled back first. None, with one warning line, when it cannot be copied.
    static std::optional<Bytes> ConsistentCopy(const std::filesystem::path& userFile);

    // Whether the file holds a player who was given a name; false when it cannot be read.
    static bool HoldsCreatedPlayer(const std::filesystem::path& userFile);
};

}  // namespace Tavlek::Data
