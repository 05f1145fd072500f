/*
 * Carries each request from Send to its callback through two stores in one shared State. Send puts
 * it in inFlight and starts the transport; a reply, an expired deadline or an abort moves it to
 * ended through Finish; Deliver later posts its callback. Poll drives this once per clocks phase:
 * transport first, then deadlines, then delivery. The map entry decides whether a request is still
 * alive, so whichever end comes first wins and later ones find nothing.
 */
#include "platform/http/HttpClient.h"

#include <chrono>
#include <map>
#include <vector>

#include "platform/Application.h"
#include "platform/Time.h"
#include "platform/http/CurlHttpTransport.h"

namespace Engine {

namespace {

// The time-outs are kept in microseconds, the unit of TimeoutNow, and both count from startMicros.
struct InFlight {
    HttpClient::Callback callback;
    std::int64_t frame;
    std::int64_t startMicros;
    std::int64_t connectTimeoutMicros;
    std::int64_t totalTimeoutMicros;
    bool connected = false;
};

// A request that is over but not yet called back; frame is the one it was sent in, not the one it
// ended in.
struct Ended {
    std::int64_t frame;
    HttpClient::Callback callback;
    HttpResponse response;
};

struct State {
    std::shared_ptr<IHttpTransport> transport;
    HttpClient::TimeoutClock timeoutClock;
    std::string baseUrl;
    std::size_t maxReplyBytes = HttpClient::defaultMaxReplyBytes;
    bool registered = false;
    IHttpTransport::RequestId lastId = 0;
    std::map<IHttpTransport::RequestId, InFlight> inFlight;
    std::vector<Ended> ended;
};

State& S() {
    static State state;
    return state;
}

HttpResponse Failure(HttpOutcome outcome, std::string error = {}) {
    HttpResponse response;
    response.outcome = outcome;
    response.error = std::move(error);
    return response;
}

}  // namespace

void HttpRequestHandle::Abort() const {
    if (id_ != 0) HttpClient::Stop(id_, Failure(HttpOutcome::Aborted));
}

// The entry is stored before the transport starts, since Finish looks it up to find the callback.
// Even a missing address goes that way, so the caller gets the error by callback in a later frame
// and never from within Send.
HttpRequestHandle HttpClient::Send(HttpRequest request, Callback callback) {
    EnsureInstalled();
    State& s = S();
    // Counts up before use, so the first id is 1 and 0 stays free for the empty handle.
    const RequestId id = ++s.lastId;
    s.inFlight[id] = InFlight{std::move(callback), Time::frameCount, TimeoutNow(),
                              SecondsToMicros(request.connectTimeout), SecondsToMicros(request.totalTimeout)};
    if (request.url.empty())
        Finish(id, Failure(HttpOutcome::Error, "No backend address is configured"));
    else
        Transport().Start(id, request, s.maxReplyBytes);
    return HttpRequestHandle(id);
}

void HttpClient::SetBaseUrl(std::string url) { S().baseUrl = std::move(url); }
const std::string& HttpClient::BaseUrl() { return S().baseUrl; }

// Drops one slash when both sides bring one: "/api/" and "/login" give "/api/login". No slash is
// added when both lack it, so "/api" and "login" give "/apilogin".
std::string HttpClient::BackendUrl(std::string_view path) {
    std::string_view base = S().baseUrl;
    if (base.empty()) return {};
    if (base.ends_with('/') && path.starts_with('/')) base.remove_suffix(1);
    return std::string(base) + std::string(path);
}

void HttpClient::SetMaxReplyBytes(std::size_t bytes) { S().maxReplyBytes = bytes; }
std::size_t HttpClient::MaxReplyBytes() { return S().maxReplyBytes; }

void HttpClient::SetTransport(std::shared_ptr<IHttpTransport> transport) { S().transport = std::move(transport); }

void HttpClient::SetTimeoutClock(TimeoutClock nowMicros) { S().timeoutClock = std::move(nowMicros); }

std::int64_t HttpClient::TimeoutNow() {
    if (S().timeoutClock) return S().timeoutClock();
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

IHttpTransport& HttpClient::Transport() {
    State& s = S();
    if (!s.transport) s.transport = std::make_shared<CurlHttpTransport>();
    return *s.transport;
}

// Clears the requests but not lastId: a handle from before can't match a request sent afterwards.
// The base address, the cap, the transport and the clock stay as well.
void HttpClient::Install() {
    State& s = S();
    if (s.transport)
        for (const auto& [id, request] : s.inFlight) s.transport->Cancel(id);
    s.inFlight.clear();
    s.ended.clear();
    Application::AddPhaseHook(Phase::Clocks, &HttpClient::Poll);
}

void HttpClient::EnsureInstalled() {
    State& s = S();
    if (s.registered) return;
    s.registered = true;
    Application::RegisterModule(&HttpClient::Install);
    // Application::Init has run already; the module reinstalls itself from the next one on.
    Application::AddPhaseHook(Phase::Clocks, &HttpClient::Poll);
}

void HttpClient::Poll() {
    State& s = S();
    // With nothing in flight the transport is left alone, which also avoids creating the default
    // one. Deliver still runs, as aborted requests may be waiting in ended.
    if (!s.inFlight.empty()) {
        TransportProgress progress = Transport().Poll();
        for (RequestId id : progress.connected) {
            auto it = s.inFlight.find(id);
            if (it != s.inFlight.end()) it->second.connected = true;
        }
        // Replies are taken before the deadlines are checked, so one that arrives in the same poll
        // as its time-out still counts.
        for (auto& [id, reply] : progress.completed) Finish(id, FromReply(std::move(reply)));
        CheckDeadlines();
    }
    Deliver();
}

void HttpClient::CheckDeadlines() {
    const std::int64_t now = TimeoutNow();
    // Collected first and stopped afterwards, because Stop erases from the map this loop walks.
    std::vector<std::pair<RequestId, HttpOutcome>> expired;
    for (const auto& [id, request] : S().inFlight) {
        const std::int64_t elapsed = now - request.startMicros;
        // With the default 10 and 30 seconds, a request unconnected after 12 ends as
        // ConnectTimedOut, while a connected one may run on to 30. If the connect limit is the
        // longer one, the total limit ends the request first, as TimedOut.
        if (!request.connected && elapsed >= request.connectTimeoutMicros)
            expired.emplace_back(id, HttpOutcome::ConnectTimedOut);
        else if (elapsed >= request.totalTimeoutMicros)
            expired.emplace_back(id, HttpOutcome::TimedOut);
    }
    for (const auto& [id, outcome] : expired) Stop(id, Failure(outcome));
}

// Posting in the clocks phase runs the callback in phase 2 of this frame, so requests sent
// earlier in this frame wait for the next one.
void HttpClient::Deliver() {
    std::vector<Ended> due;
    std::erase_if(S().ended, [&](Ended& ended) {
        // A request sent in frame 10 and aborted in frame 10 is held back here until the poll of
        // frame 11.
        if (ended.frame >= Time::frameCount) return false;
        due.push_back(std::move(ended));
        return true;
    });
    for (Ended& ended : due) {
        if (!ended.callback) continue;
        Application::Post([callback = std::move(ended.callback), response = std::move(ended.response)] {
            callback(response);
        });
    }
}

// Moves a request from inFlight to ended. An id no longer in flight is ignored, which is what
// keeps a callback from running twice.
void HttpClient::Finish(RequestId id, HttpResponse response) {
    State& s = S();
    auto it = s.inFlight.find(id);
    if (it == s.inFlight.end()) return;
    s.ended.push_back(Ended{it->second.frame, std::move(it->second.callback), std::move(response)});
    s.inFlight.erase(it);
}

// Ends a request from the client's side; the transport is told first so that it reports nothing
// more for this id.
void HttpClient::Stop(RequestId id, HttpResponse response) {
    if (!S().inFlight.contains(id)) return;
    Transport().Cancel(id);
    Finish(id, std::move(response));
}

HttpResponse HttpClient::FromReply(TransportReply reply) {
    if (reply.failure) return Failure(HttpOutcome::Error, std::move(*reply.failure));
    // A body of exactly the cap is accepted: by default 1048576 bytes pass and 1048577 do not.
    if (reply.body.size() > S().maxReplyBytes)
        return Failure(HttpOutcome::Error, "Reply larger than " + std::to_string(S().maxReplyBytes) + " bytes");
    HttpResponse response;
    response.outcome = HttpOutcome::Finished;
    response.statusCode = reply.statusCode;
    response.body = std::move(reply.body);
    return response;
}

}  // namespace Engine
