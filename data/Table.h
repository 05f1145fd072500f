/*
 * Links a table's SQL side to a plain record struct. The constructor splits its column list:
 * names, SQL types and keys go to the TableSchema base, which builds the statements, while the
 * member pointers stay in members_. The base calls back with a column index, and std::visit
 * applies the member pointer found there. Both lists keep the same order, so one index serves
 * both.
 */
#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "data/ColumnValue.h"
#include "data/DateTime.h"
#include "data/IDataAccessObject.h"
#include "data/TableSchema.h"

namespace Tavlek::Data {

// The descriptor of one table: each column names the record member it is stored from.
template <class Record>
class Table final : public TableSchema {
public:
    using Member = std::variant<std::int32_t Record::*, std::int64_t Record::*, bool Record::*, float Record::*,
                                std::string Record::*, DateTime Record::*>;

    struct Column {
        const char* name;
        Member member;
        ColumnKey key;
    };

    // Infos is static because it runs while the base is being built, before members_ exists.
    Table(std::string name, std::string className, std::initializer_list<Column> columns)
        : TableSchema(std::move(name), std::move(className), Infos(columns)), members_(Members(columns)) {}

    void BindColumn(Sqlite::Statement& statement, int parameter, const IDataAccessObject& record,
                    std::size_t column) const override {
        // The cast is unchecked: the caller must pass a Record, not another kind of
        // IDataAccessObject.
        const auto& typed = static_cast<const Record&>(record);
        std::visit([&](auto member) { BindValue(statement, parameter, typed.*member); }, members_[column]);
    }

    // The two indexes can differ, since SelectSql puts the row id at result column 0, ahead of the
    // table's own columns.
    ReadOutcome ReadColumn(const Sqlite::Statement& statement, int resultColumn, IDataAccessObject& record,
                           std::size_t column) const override {
        auto& typed = static_cast<Record&>(record);
        return std::visit([&](auto member) { return ReadValue(statement, resultColumn, typed.*member); },
                          members_[column]);
    }

    // Needs a table with a primary key, whose index is read here without a check.
    void SetRowId(IDataAccessObject& record, std::int64_t rowId) const override {
        auto& typed = static_cast<Record&>(record);
        std::visit(
            [&](auto member) {
                using Value = std::remove_reference_t<decltype(typed.*member)>;
                // Only a 32 or 64 bit integer key takes the row id; a key of another type, such as
                // a string, keeps its value.
                if constexpr (std::is_same_v<Value, std::int32_t> || std::is_same_v<Value, std::int64_t>) {
                    typed.*member = static_cast<Value>(rowId);
                }
            },
            members_[*PrimaryKey()]);
    }

private:
    static std::vector<ColumnInfo> Infos(std::initializer_list<Column> columns) {
        std::vector<ColumnInfo> infos;
        for (const Column& column : columns) {
            // The SQL type follows the member's C++ type, so retyping a member can also change the
            // column type in CreateTableSql and AddColumnSql.
            const SqlType type = std::visit(
                [](auto member) { return SqlTypeOf<std::remove_cvref_t<decltype(std::declval<Record&>().*member)>>(); },
                column.member);
            infos.push_back({column.name, type, column.key});
        }
        return infos;
    }

    static std::vector<Member> Members(std::initializer_list<Column> columns) {
        std::vector<Member> members;
        for (const Column& column : columns) members.push_back(column.member);
        return members;
    }

    std::vector<Member> members_;
};

}  // namespace Tavlek::Data
