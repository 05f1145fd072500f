#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/http/HttpRequest.h"
#include "platform/http/HttpResponse.h"
#include "platform/http/IHttpTransport.h"

namespace Engine {

// Names one sent request; a default handle names none.
class HttpRequestHandle {
public:
    HttpRequestHandle() = default;
    // Ends a request still in flight as Aborted; does nothing once it has ended.
    void Abort() const;

private:
    friend class HttpClient;
    explicit HttpRequestHandle(std::uint64_t id) : id_(id) {}
    std::uint64_t id_ = 0;
};

// The game's HTTP client, with no thread of its own: the transport is polled in the clocks
// phase, and each request's callback runs exactly once, in phase 2 of a frame later than the
// one that sent it. Application::Init drops requests in flight without calling them back.
class HttpClient {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    static HttpRequestHandle Send(HttpRequest request, Callback callback);

    // The backend's base address; empty means there is no backend.
    static void SetBaseUrl(std::string url);
    static const std::string& BaseUrl();
    // BaseUrl() followed by path, or "" without a base address, which Send ends as an error.
    static std::string BackendUrl(std::string_view path);

    // A reply body longer than this ends as an error.
    static void SetMaxReplyBytes(std::size_t bytes);
    static std::size_t MaxReplyBytes();
    static constexpr std::size_t defaultMaxReplyBytes = 1 << 20;

    // Null restores libcurl. Requests in flight on the old transport end by their time-outs.
    static void SetTransport(std::shared_ptr<IHttpTransport> transport);

    // Time-outs run on a monotonic real clock, whatever clock the frames run on; a test of a
    // simulated wire may hand in its own (microseconds), and an empty one restores the real clock.
    using TimeoutClock = std::function<std::int64_t()>;
    static void SetTimeoutClock(TimeoutClock nowMicros);

private:
    friend class HttpRequestHandle;
    using RequestId = IHttpTransport::RequestId;

    static void Install();
    static void EnsureInstalled();
    static IHttpTransport& Transport();
    static void Poll();
    static void CheckDeadlines();
    static void Deliver();
    static void Finish(RequestId id, HttpResponse response);
    static void Stop(RequestId id, HttpResponse response);
    static HttpResponse FromReply(TransportReply reply);
    static std::int64_t TimeoutNow();
};

}  // namespace Engine
