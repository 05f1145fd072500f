#pragma once
#include <cstdint>
#include <string>
#include <string_view>

struct sqlite3_stmt;

namespace Tavlek::Data::Sqlite {

class Database;

// The storage class of a result value, before any conversion.
enum class StorageClass { Integer, Real, Text, Blob, Null };

// Owns one prepared statement. Parameters and result columns count from 1 and 0, as in SQLite.
class Statement {
public:
    Statement(Database& database, sqlite3_stmt* statement);
    ~Statement();
    Statement(Statement&& other) noexcept;
    Statement& operator=(Statement&& other) noexcept;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    void BindNull(int parameter);
    void Bind(int parameter, std::int64_t value);
    void Bind(int parameter, double value);
    void Bind(int parameter, std::string_view value);

    // True while a row is available; false once the statement is done.
    bool Step();
    // Runs to completion, for statements without result rows.
    void Run();
    // Clears the bindings and makes the statement ready to run again.
    void Reset();

    int ColumnCount() const;
    std::string ColumnName(int column) const;
    bool IsNull(int column) const;
    // Ask before reading the value: reading may convert it.
    StorageClass Type(int column) const;
    std::int64_t Int64(int column) const;
    double Double(int column) const;
    std::string Text(int column) const;

private:
    Database* database_;
    sqlite3_stmt* statement_;
};

}  // namespace Tavlek::Data::Sqlite
