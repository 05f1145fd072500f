#pragma once
#include <stdexcept>
#include <string>

namespace Tavlek::Data {

// A failure reported by SQLite, with its result code.
class SQLiteException : public std::runtime_error {
public:
    SQLiteException(int resultCode, const std::string& message)
        : std::runtime_error(message), resultCode_(resultCode) {}

    int ResultCode() const { return resultCode_; }

private:
    int resultCode_;
};

}  // namespace Tavlek::Data
