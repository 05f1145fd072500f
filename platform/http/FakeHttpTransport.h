#pragma once
#include <map>
#include <string>
#include <vector>

#include "platform/http/IHttpTransport.h"

namespace Engine {

// Answers from memory, by URL prefix, at the first poll after the send; keeps every request.
// A request that no prefix matches fails.
class FakeHttpTransport final : public IHttpTransport {
public:
    struct Answer {
        enum class Kind { Respond, Fail, Silent, Unreachable };
        Kind kind = Kind::Respond;
        long statusCode = 200;
        std::string text;  // the body, or the failure's message

        static Answer Respond(long statusCode, std::string body) { return {Kind::Respond, statusCode, std::move(body)}; }
        static Answer Fail(std::string message) { return {Kind::Fail, 0, std::move(message)}; }
        static Answer Silent() { return {Kind::Silent, 0, {}}; }       // connects, never answers
        static Answer Unreachable() { return {Kind::Unreachable, 0, {}}; }  // never connects
    };

    // The first prefix given that matches wins.
    void Script(std::string urlPrefix, Answer answer);
    const std::vector<HttpRequest>& Requests() const { return requests_; }
    // Sent, not answered and not cancelled.
    std::size_t InFlight() const { return waiting_.size(); }

    void Start(RequestId id, const HttpRequest& request, std::size_t maxReplyBytes) override;
    void Cancel(RequestId id) override;
    TransportProgress Poll() override;

private:
    struct Waiting {
        Answer answer;
        bool connectedReported = false;
    };
    const Answer* Find(const std::string& url) const;

    std::vector<std::pair<std::string, Answer>> script_;
    std::vector<HttpRequest> requests_;
    std::map<RequestId, Waiting> waiting_;
};

}  // namespace Engine
