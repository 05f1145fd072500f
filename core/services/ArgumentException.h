/*
 * Provides argument errors that carry the parameter's name beside the message and can still be
 * caught as std::invalid_argument.
 */
#pragma once
#include <stdexcept>
#include <string>

namespace Tavlek {

// A refused argument, naming the parameter.
class ArgumentException : public std::invalid_argument {
public:
    // The name is not added to the message, so what() returns `message` alone and a handler must
    // ask ParamName for the rest.
    ArgumentException(const std::string& message, std::string paramName)
        : std::invalid_argument(message), paramName_(std::move(paramName)) {}

    const std::string& ParamName() const { return paramName_; }

private:
    std::string paramName_;
};

// A missing argument.
class ArgumentNullException : public ArgumentException {
public:
    explicit ArgumentNullException(const std::string& paramName)
        : ArgumentException("Value cannot be null.", paramName) {}
};

}  // namespace Tavlek
