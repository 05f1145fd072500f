#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

struct sqlite3;

namespace Tavlek::Data::Sqlite {

class Statement;

// Owns one sqlite3 handle; closing twice or using a closed handle fails loudly.
class Database {
public:
    Database(const std::filesystem::path& path, int openFlags);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    void Execute(std::string_view sql);
    Statement Prepare(std::string_view sql);

    // "ok", or the first damage `PRAGMA quick_check` finds in the main file, on one line (SQLite
    // writes it on two).
    std::string QuickCheck();

    int Changes() const;
    std::int64_t LastInsertRowId() const;
    bool InTransaction() const;
    // How many transactions have been rolled back, by a ROLLBACK or by SQLite itself after an
    // error (a full disk); a closed handle's final rollback is not counted.
    std::uint64_t Rollbacks() const { return rollbacks_; }
    bool IsReadOnly(const char* schema) const;
    bool IsOpen() const { return handle_ != nullptr; }

    // Throws when SQLite refuses to close (unfinalized statements); the handle is gone either way.
    void Close();

    sqlite3* Handle() const;
    // Throws SQLiteException with the connection's message when resultCode is an error.
    void Check(int resultCode) const;

private:
    sqlite3* handle_ = nullptr;
    std::uint64_t rollbacks_ = 0;
};

}  // namespace Tavlek::Data::Sqlite
