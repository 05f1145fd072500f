#pragma once
#include <stdexcept>
#include <string>

namespace Tavlek::Data {

// An operation called in a state that forbids it (a second transaction, a record marked twice).
class InvalidOperationException : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// Two rows of a keyed table share the key of the record cache.
class DuplicateKeyException : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

}  // namespace Tavlek::Data
