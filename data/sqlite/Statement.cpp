/*
 * Binds parameters, steps through rows and reads columns of one prepared SQLite statement, which
 * it finalizes on destruction. The usual path is Bind, then Step until it returns false, with the
 * column getters used between steps, then Reset before the next round. Errors from binding and
 * stepping are thrown with the message of the Database, which must therefore outlive the
 * statement's use.
 */
#include "data/sqlite/Statement.h"

#include <sqlite3.h>

#include <utility>

#include "data/sqlite/Database.h"
#include "data/sqlite/SQLiteException.h"

namespace Tavlek::Data::Sqlite {

Statement::Statement(Database& database, sqlite3_stmt* statement)
    : database_(&database), statement_(statement) {}

Statement::~Statement() { sqlite3_finalize(statement_); }

// The source is left with a null statement, which sqlite3_finalize accepts as a no-op, so only one
// object finalizes it.
Statement::Statement(Statement&& other) noexcept
    : database_(other.database_), statement_(std::exchange(other.statement_, nullptr)) {}

Statement& Statement::operator=(Statement&& other) noexcept {
    if (this != &other) {
        sqlite3_finalize(statement_);
        database_ = other.database_;
        statement_ = std::exchange(other.statement_, nullptr);
    }
    return *this;
}

void Statement::BindNull(int parameter) { database_->Check(sqlite3_bind_null(statement_, parameter)); }

void Statement::Bind(int parameter, std::int64_t value) {
    database_->Check(sqlite3_bind_int64(statement_, parameter, value));
}

void Statement::Bind(int parameter, double value) {
    database_->Check(sqlite3_bind_double(statement_, parameter, value));
}

void Statement::Bind(int parameter, std::string_view value) {
    // SQLITE_TRANSIENT makes SQLite copy the text, so the caller's view may end right after the
    // call.
    database_->Check(sqlite3_bind_text64(statement_, parameter, value.data(), value.size(), SQLITE_TRANSIENT,
                                         SQLITE_UTF8));
}

bool Statement::Step() {
    const int result = sqlite3_step(statement_);
    if (result == SQLITE_ROW) return true;
    if (result == SQLITE_DONE) return false;
    // Reset at once so a failed statement holds no lock and can run again.
    SQLiteException error(result, sqlite3_errmsg(database_->Handle()));
    // The exception is built before this reset, while the connection still holds the message of
    // the failed step.
    sqlite3_reset(statement_);
    throw error;
}

void Statement::Run() {
    while (Step()) {
    }
}

void Statement::Reset() {
    // The result is ignored because sqlite3_reset repeats the error of the last step, which Step
    // has already thrown.
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
}

int Statement::ColumnCount() const { return sqlite3_column_count(statement_); }

std::string Statement::ColumnName(int column) const { return sqlite3_column_name(statement_, column); }

bool Statement::IsNull(int column) const { return sqlite3_column_type(statement_, column) == SQLITE_NULL; }

StorageClass Statement::Type(int column) const {
    switch (sqlite3_column_type(statement_, column)) {
        case SQLITE_INTEGER: return StorageClass::Integer;
        case SQLITE_FLOAT: return StorageClass::Real;
        case SQLITE_TEXT: return StorageClass::Text;
        case SQLITE_BLOB: return StorageClass::Blob;
        default: return StorageClass::Null;
    }
}

std::int64_t Statement::Int64(int column) const { return sqlite3_column_int64(statement_, column); }

double Statement::Double(int column) const { return sqlite3_column_double(statement_, column); }

std::string Statement::Text(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
    if (!text) return {};
    // The byte count is asked after the conversion to text, as SQLite requires, and keeps text
    // with embedded zero bytes whole.
    return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement_, column)));
}

}  // namespace Tavlek::Data::Sqlite
