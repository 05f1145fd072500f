#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Tavlek::Data {

namespace Sqlite {
class Statement;
}
class IDataAccessObject;

enum class SqlType { Integer, BigInt, Float, Varchar, DateTime };

enum class ColumnKey { NoKey, PrimaryKey, AutoIncrementKey, Indexed };

struct ColumnInfo {
    std::string name;
    SqlType type;
    ColumnKey key;
};

// What the database needs to know of a table: its name, its columns and their keys, and the
// statements made from them. The typed part (reading and writing a record's members) is
// supplied by Table<Record>.
// How a stored value was read into its member: as it is, not at all (the member then holds its
// zero value), or brought into the member's range (a whole number beyond 32 bits).
enum class ReadOutcome { Read, Unreadable, Clamped };

class TableSchema {
public:
    TableSchema(std::string name, std::string className, std::vector<ColumnInfo> columns);
    virtual ~TableSchema() = default;
    TableSchema(const TableSchema&) = delete;
    TableSchema& operator=(const TableSchema&) = delete;

    const std::string& Name() const { return name_; }
    // The record's text form in messages: its class name with namespace.
    const std::string& ClassName() const { return className_; }
    const std::vector<ColumnInfo>& Columns() const { return columns_; }
    std::optional<std::size_t> PrimaryKey() const { return primaryKey_; }
    std::optional<std::size_t> FindColumn(const std::string& name) const;

    std::string CreateTableSql() const;
    std::string AddColumnSql(std::size_t column) const;
    std::string CreateIndexSql(std::size_t column) const;
    std::string IndexName(std::size_t column) const;
    // Every row in row order; the first result column is the row id.
    const std::string& SelectSql() const { return selectSql_; }
    const std::string& InsertSql() const { return insertSql_; }
    const std::string& UpdateSql() const;
    const std::string& DeleteSql() const;

    // Bind the record's values in the order of the statements above.
    void BindInsert(Sqlite::Statement& statement, const IDataAccessObject& record) const;
    void BindUpdate(Sqlite::Statement& statement, const IDataAccessObject& record) const;
    void BindKey(Sqlite::Statement& statement, const IDataAccessObject& record) const;
    bool HasAutoIncrementKey() const;
    bool HasValueColumns() const { return !valueColumns_.empty(); }

    virtual void BindColumn(Sqlite::Statement& statement, int parameter, const IDataAccessObject& record,
                            std::size_t column) const = 0;
    virtual ReadOutcome ReadColumn(const Sqlite::Statement& statement, int resultColumn, IDataAccessObject& record,
                            std::size_t column) const = 0;
    virtual void SetRowId(IDataAccessObject& record, std::int64_t rowId) const = 0;

private:
    std::size_t KeyColumn() const;

    std::string name_;
    std::string className_;
    std::vector<ColumnInfo> columns_;
    std::optional<std::size_t> primaryKey_;
    std::vector<std::size_t> insertColumns_;
    std::vector<std::size_t> valueColumns_;
    std::string selectSql_;
    std::string insertSql_;
    std::string updateSql_;
    std::string deleteSql_;
};

const char* SqlTypeName(SqlType type);
std::string QuoteIdentifier(const std::string& name);

}  // namespace Tavlek::Data
