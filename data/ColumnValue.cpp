/*
 * Converts between record members and SQLite columns, with the overload picked by the member's
 * type. Integers and booleans travel as 64-bit integers, floats as doubles, strings and date-times
 * as text. Binding and reading mirror each other, so a changed form on one side needs the same
 * change on the other. Reading sets the member whatever the outcome, and the returned ReadOutcome
 * tells whether the stored value came through intact.
 */
#include "data/ColumnValue.h"

#include <algorithm>
#include <limits>

#include "data/sqlite/Statement.h"

namespace Tavlek::Data {

void BindValue(Sqlite::Statement& statement, int parameter, std::int32_t value) {
    statement.Bind(parameter, static_cast<std::int64_t>(value));
}

void BindValue(Sqlite::Statement& statement, int parameter, std::int64_t value) { statement.Bind(parameter, value); }

void BindValue(Sqlite::Statement& statement, int parameter, bool value) {
    statement.Bind(parameter, static_cast<std::int64_t>(value ? 1 : 0));
}

void BindValue(Sqlite::Statement& statement, int parameter, float value) {
    statement.Bind(parameter, static_cast<double>(value));
}

void BindValue(Sqlite::Statement& statement, int parameter, const std::string& value) {
    statement.Bind(parameter, std::string_view(value));
}

void BindValue(Sqlite::Statement& statement, int parameter, DateTime value) {
    // The formatted text is a temporary that lives only until Bind returns.
    statement.Bind(parameter, std::string_view(FormatDateTime(ClampDateTime(value))));
}

ReadOutcome ReadValue(const Sqlite::Statement& statement, int column, std::int32_t& value) {
    // Read at 64 bits because narrowing first would lose the overflow: a stored 3000000000 becomes
    // 2147483647 and reports Clamped.
    const std::int64_t stored = statement.Int64(column);
    value = static_cast<std::int32_t>(std::clamp<std::int64_t>(stored, std::numeric_limits<std::int32_t>::min(),
                                                                std::numeric_limits<std::int32_t>::max()));
    return value == stored ? ReadOutcome::Read : ReadOutcome::Clamped;
}

ReadOutcome ReadValue(const Sqlite::Statement& statement, int column, std::int64_t& value) {
    value = statement.Int64(column);
    return ReadOutcome::Read;
}

ReadOutcome ReadValue(const Sqlite::Statement& statement, int column, bool& value) {
    // Accepts any non-zero integer as true, not just the 1 that BindValue writes.
    value = statement.Int64(column) != 0;
    return ReadOutcome::Read;
}

ReadOutcome ReadValue(const Sqlite::Statement& statement, int column, float& value) {
    value = static_cast<float>(statement.Double(column));
    return ReadOutcome::Read;
}

ReadOutcome ReadValue(const Sqlite::Statement& statement, int column, std::string& value) {
    value = statement.Text(column);
    return ReadOutcome::Read;
}

ReadOutcome ReadValue(const Sqlite::Statement& statement, int column, DateTime& value) {
    // NULL and unparsable text both leave the zero date-time; only the outcome, Read or
    // Unreadable, tells them apart.
    const std::optional<DateTime> read =
        statement.IsNull(column) ? std::optional(ZeroDateTime) : TryParseDateTime(statement.Text(column));
    value = read.value_or(ZeroDateTime);
    return read ? ReadOutcome::Read : ReadOutcome::Unreadable;
}

}  // namespace Tavlek::Data
