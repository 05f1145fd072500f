#pragma once
#include <cstdint>
#include <string>
#include <type_traits>

#include "data/DateTime.h"
#include "data/TableSchema.h"

namespace Tavlek::Data {

namespace Sqlite {
class Statement;
}

// How each member type is declared and stored; a NULL reads as the type's zero value.
template <class T>
constexpr SqlType SqlTypeOf() {
    if constexpr (std::is_same_v<T, std::int64_t>) return SqlType::BigInt;
    else if constexpr (std::is_same_v<T, float>) return SqlType::Float;
    else if constexpr (std::is_same_v<T, std::string>) return SqlType::Varchar;
    else if constexpr (std::is_same_v<T, DateTime>) return SqlType::DateTime;
    else return SqlType::Integer;
}

void BindValue(Sqlite::Statement& statement, int parameter, std::int32_t value);
void BindValue(Sqlite::Statement& statement, int parameter, std::int64_t value);
void BindValue(Sqlite::Statement& statement, int parameter, bool value);
void BindValue(Sqlite::Statement& statement, int parameter, float value);
void BindValue(Sqlite::Statement& statement, int parameter, const std::string& value);
// Clamped to the date-times that read back, so no stored value can lock a save.
void BindValue(Sqlite::Statement& statement, int parameter, DateTime value);

// Unreadable only for a date-time text that is none; a whole number beyond the member's 32 bits
// is clamped to them, as the currency sums saturate.
ReadOutcome ReadValue(const Sqlite::Statement& statement, int column, std::int32_t& value);
ReadOutcome ReadValue(const Sqlite::Statement& statement, int column, std::int64_t& value);
ReadOutcome ReadValue(const Sqlite::Statement& statement, int column, bool& value);
ReadOutcome ReadValue(const Sqlite::Statement& statement, int column, float& value);
ReadOutcome ReadValue(const Sqlite::Statement& statement, int column, std::string& value);
ReadOutcome ReadValue(const Sqlite::Statement& statement, int column, DateTime& value);

}  // namespace Tavlek::Data
