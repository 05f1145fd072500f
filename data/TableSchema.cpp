/*
 * Turns a column list into the SQL of one table and binds records to it. The constructor builds
 * the select, insert, update and delete texts once, along with the index lists insertColumns_ and
 * valueColumns_. BindInsert and BindUpdate walk those same lists, so each value meets the
 * placeholder made for its column. Nothing changes after construction.
 */
#include "data/TableSchema.h"

#include <stdexcept>
#include <strings.h>

namespace Tavlek::Data {

namespace {

std::string Join(const std::vector<std::string>& parts, const char* separator) {
    std::string text;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) text += separator;
        text += parts[i];
    }
    return text;
}

}  // namespace

const char* SqlTypeName(SqlType type) {
    switch (type) {
        case SqlType::Integer: return "integer";
        case SqlType::BigInt: return "bigint";
        case SqlType::Float: return "float";
        case SqlType::Varchar: return "varchar";
        case SqlType::DateTime: return "datetime";
    }
    return "integer";
}

std::string QuoteIdentifier(const std::string& name) {
    std::string quoted = "\"";
    for (const char c : name) {
        // A quote inside the name is doubled, which is how SQL escapes it: a"b becomes "a""b".
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

// With columns id (PrimaryKey) and level (NoKey), the insert ends in ("id", "level") VALUES (?, ?)
// and the update in SET "level" = ? WHERE "id" = ?. Were id an AutoIncrementKey, the insert would
// name only level.
TableSchema::TableSchema(std::string name, std::string className, std::vector<ColumnInfo> columns)
    : name_(std::move(name)), className_(std::move(className)), columns_(std::move(columns)) {
    std::vector<std::string> insertNames, placeholders, assignments;
    for (std::size_t i = 0; i < columns_.size(); ++i) {
        const ColumnInfo& column = columns_[i];
        const bool key = column.key == ColumnKey::PrimaryKey || column.key == ColumnKey::AutoIncrementKey;
        if (key) primaryKey_ = i;
        // SQLite numbers an autoincrement key itself when the insert leaves it out.
        if (column.key != ColumnKey::AutoIncrementKey) {
            insertColumns_.push_back(i);
            insertNames.push_back(QuoteIdentifier(column.name));
            placeholders.push_back("?");
        }
        if (!key) {
            valueColumns_.push_back(i);
            assignments.push_back(QuoteIdentifier(column.name) + " = ?");
        }
    }
    const std::string table = QuoteIdentifier(name_);
    // The alias keeps the result name rowid; for an integer primary key SQLite could otherwise
    // report the key column's name.
    selectSql_ = "SELECT rowid AS \"rowid\", * FROM " + table + " ORDER BY rowid";
    insertSql_ = "INSERT INTO " + table + " (" + Join(insertNames, ", ") + ") VALUES (" + Join(placeholders, ", ") + ")";
    if (primaryKey_) {
        const std::string where = " WHERE " + QuoteIdentifier(columns_[*primaryKey_].name) + " = ?";
        updateSql_ = "UPDATE " + table + " SET " + Join(assignments, ", ") + where;
        deleteSql_ = "DELETE FROM " + table + where;
    }
}

std::optional<std::size_t> TableSchema::FindColumn(const std::string& name) const {
    for (std::size_t i = 0; i < columns_.size(); ++i) {
        // SQLite ignores ASCII case in column names, so Level has to find level.
        if (strcasecmp(columns_[i].name.c_str(), name.c_str()) == 0) return i;
    }
    return std::nullopt;
}

std::string TableSchema::CreateTableSql() const {
    std::vector<std::string> definitions;
    for (std::size_t i = 0; i < columns_.size(); ++i) {
        std::string definition = QuoteIdentifier(columns_[i].name) + " " + SqlTypeName(columns_[i].type);
        if (columns_[i].key == ColumnKey::PrimaryKey) definition += " primary key not null";
        // SQLite takes autoincrement only on a column typed exactly integer, so a BigInt key
        // cannot use it.
        if (columns_[i].key == ColumnKey::AutoIncrementKey) definition += " primary key autoincrement not null";
        definitions.push_back(definition);
    }
    return "CREATE TABLE " + QuoteIdentifier(name_) + " (" + Join(definitions, ", ") + ")";
}

// Writes no key clause, because SQLite cannot add a primary key column to an existing table. Rows
// already there read NULL in the new column.
std::string TableSchema::AddColumnSql(std::size_t column) const {
    return "ALTER TABLE " + QuoteIdentifier(name_) + " ADD COLUMN " + QuoteIdentifier(columns_[column].name) + " " +
           SqlTypeName(columns_[column].type);
}

std::string TableSchema::IndexName(std::size_t column) const { return name_ + "_" + columns_[column].name; }

std::string TableSchema::CreateIndexSql(std::size_t column) const {
    return "CREATE INDEX IF NOT EXISTS " + QuoteIdentifier(IndexName(column)) + " ON " + QuoteIdentifier(name_) +
           " (" + QuoteIdentifier(columns_[column].name) + ")";
}

const std::string& TableSchema::UpdateSql() const {
    // Called for its throw: without a key updateSql_ is empty, and that text must not pass for a
    // statement.
    KeyColumn();
    return updateSql_;
}

const std::string& TableSchema::DeleteSql() const {
    KeyColumn();
    return deleteSql_;
}

std::size_t TableSchema::KeyColumn() const {
    if (!primaryKey_) throw std::logic_error("table " + name_ + " has no primary key");
    return *primaryKey_;
}

bool TableSchema::HasAutoIncrementKey() const {
    return primaryKey_ && columns_[*primaryKey_].key == ColumnKey::AutoIncrementKey;
}

void TableSchema::BindInsert(Sqlite::Statement& statement, const IDataAccessObject& record) const {
    // SQLite counts parameters from 1, and they follow the insert list, not the column index: with
    // an autoincrement key at column 0, column 1 goes to parameter 1.
    int parameter = 1;
    for (const std::size_t column : insertColumns_) BindColumn(statement, parameter++, record, column);
}

void TableSchema::BindUpdate(Sqlite::Statement& statement, const IDataAccessObject& record) const {
    int parameter = 1;
    for (const std::size_t column : valueColumns_) BindColumn(statement, parameter++, record, column);
    // The key comes last because WHERE follows SET: after two value columns it is parameter 3.
    BindColumn(statement, parameter, record, KeyColumn());
}

void TableSchema::BindKey(Sqlite::Statement& statement, const IDataAccessObject& record) const {
    BindColumn(statement, 1, record, KeyColumn());
}

}  // namespace Tavlek::Data
