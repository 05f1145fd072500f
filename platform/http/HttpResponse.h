#pragma once
#include <string>

namespace Engine {

enum class HttpOutcome { Finished, Error, Aborted, ConnectTimedOut, TimedOut };

// How a request ended. A reply of any HTTP status is Finished.
struct HttpResponse {
    HttpOutcome outcome = HttpOutcome::Error;
    long statusCode = 0;  // Finished only
    std::string body;     // Finished only
    std::string error;    // Error only
};

}  // namespace Engine
