#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/http/HttpRequest.h"

namespace Engine {

// What the wire gave for one request: a reply, or a failure before one arrived.
struct TransportReply {
    std::optional<std::string> failure;
    long statusCode = 0;
    std::string body;
};

struct TransportProgress {
    std::vector<std::uint64_t> connected;  // connection (and TLS handshake) done since the last poll
    std::vector<std::pair<std::uint64_t, TransportReply>> completed;
};

// The wire under HttpClient, polled once a frame on the main thread. Time-outs are the
// client's business; a transport only moves bytes.
class IHttpTransport {
public:
    using RequestId = std::uint64_t;
    virtual ~IHttpTransport() = default;

    // A transport may stop reading a body past maxReplyBytes; it then reports what it read,
    // which the client rejects for its size.
    virtual void Start(RequestId id, const HttpRequest& request, std::size_t maxReplyBytes) = 0;
    // Drops the request; it is never reported after this.
    virtual void Cancel(RequestId id) = 0;
    virtual TransportProgress Poll() = 0;
};

}  // namespace Engine
