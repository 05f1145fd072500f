/*
 * Wraps one SQLite connection: the constructor opens it, Execute runs SQL text directly, and
 * Prepare hands out a Statement for bound parameters and result rows. Failures surface as
 * SQLiteException carrying SQLite's result code and message. Calls on the connection go through
 * Handle, which throws once the connection is closed, so a null pointer never reaches SQLite
 * there.
 */
#include "data/sqlite/Database.h"

#include <algorithm>

#include <sqlite3.h>

#include "data/sqlite/SQLiteException.h"
#include "data/sqlite/Statement.h"

namespace Tavlek::Data::Sqlite {

Database::Database(const std::filesystem::path& path, int openFlags) {
    const int result = sqlite3_open_v2(path.c_str(), &handle_, openFlags, nullptr);
    if (result != SQLITE_OK) {
        // A failed open usually still yields a handle that holds the message and must be closed.
        // The text is copied first because it belongs to that handle.
        const std::string message = handle_ ? sqlite3_errmsg(handle_) : sqlite3_errstr(result);
        sqlite3_close_v2(handle_);
        handle_ = nullptr;
        throw SQLiteException(result, message);
    }
    sqlite3_extended_result_codes(handle_, 1);
    // SQLite keeps the address of rollbacks_, so the object must stay where it is; the deleted
    // copy operations ensure that.
    sqlite3_rollback_hook(handle_, [](void* rollbacks) { ++*static_cast<std::uint64_t*>(rollbacks); }, &rollbacks_);
}

Database::~Database() {
    if (handle_) sqlite3_close_v2(handle_);
}

void Database::Execute(std::string_view sql) {
    char* error = nullptr;
    const std::string text(sql);
    const int result = sqlite3_exec(Handle(), text.c_str(), nullptr, nullptr, &error);
    if (result != SQLITE_OK) {
        const std::string message = error ? error : sqlite3_errstr(result);
        sqlite3_free(error);
        throw SQLiteException(result, message);
    }
}

std::string Database::QuickCheck() {
    Statement statement = Prepare("PRAGMA main.quick_check(1)");
    std::string answer = statement.Step() ? statement.Text(0) : std::string("no answer");
    std::ranges::replace(answer, '\n', ' ');
    return answer;
}

Statement Database::Prepare(std::string_view sql) {
    sqlite3_stmt* handle = nullptr;
    const char* tail = nullptr;
    Check(sqlite3_prepare_v2(Handle(), sql.data(), static_cast<int>(sql.size()), &handle, &tail));
    // Ownership is taken before the tail check, so the throw below still finalizes the statement.
    Statement statement(*this, handle);
    // A second statement would be silently ignored.
    const std::string_view rest = sql.substr(static_cast<std::size_t>(tail - sql.data()));
    if (rest.find_first_not_of(" \t\r\n;") != std::string_view::npos) {
        throw SQLiteException(SQLITE_MISUSE, "more than one statement: " + std::string(sql));
    }
    return statement;
}

int Database::Changes() const { return sqlite3_changes(Handle()); }

std::int64_t Database::LastInsertRowId() const { return sqlite3_last_insert_rowid(Handle()); }

bool Database::InTransaction() const { return sqlite3_get_autocommit(Handle()) == 0; }

bool Database::IsReadOnly(const char* schema) const { return sqlite3_db_readonly(Handle(), schema) == 1; }

void Database::Close() {
    sqlite3* handle = Handle();
    // Cleared before closing, so IsOpen is false even when this throws. sqlite3_close refuses
    // while statements are unfinalized; sqlite3_close_v2 then defers the close until they are
    // finalized.
    handle_ = nullptr;
    const int result = sqlite3_close(handle);
    if (result != SQLITE_OK) {
        const std::string message = sqlite3_errmsg(handle);
        sqlite3_close_v2(handle);
        throw SQLiteException(result, message);
    }
}

sqlite3* Database::Handle() const {
    if (!handle_) throw SQLiteException(SQLITE_MISUSE, "the connection is closed");
    return handle_;
}

void Database::Check(int resultCode) const {
    if (resultCode == SQLITE_OK || resultCode == SQLITE_ROW || resultCode == SQLITE_DONE) return;
    throw SQLiteException(resultCode, sqlite3_errmsg(Handle()));
}

}  // namespace Tavlek::Data::Sqlite
