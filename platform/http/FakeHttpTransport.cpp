/*
 * Plays the part of the wire from a script. Start records the request and fixes its answer at
 * once; Poll then completes the waiting requests or leaves them waiting, depending on the answer's
 * kind.
 */
#include "platform/http/FakeHttpTransport.h"

namespace Engine {

void FakeHttpTransport::Script(std::string urlPrefix, Answer answer) {
    script_.emplace_back(std::move(urlPrefix), std::move(answer));
}

// Takes the first match, so a longer prefix has to be scripted before a shorter one that covers
// it. The pointer leads into script_ and holds only until the next Script call.
const FakeHttpTransport::Answer* FakeHttpTransport::Find(const std::string& url) const {
    for (const auto& [prefix, answer] : script_)
        if (url.starts_with(prefix)) return &answer;
    return nullptr;
}

void FakeHttpTransport::Start(RequestId id, const HttpRequest& request, std::size_t) {
    requests_.push_back(request);
    const Answer* answer = Find(request.url);
    // Stores a copy of the answer, so scripting more later does not change requests already sent.
    waiting_[id] = Waiting{answer ? *answer : Answer::Fail("No answer scripted for " + request.url)};
}

void FakeHttpTransport::Cancel(RequestId id) { waiting_.erase(id); }

TransportProgress FakeHttpTransport::Poll() {
    TransportProgress progress;
    // The iterator moves by hand because completed entries are erased on the way.
    for (auto it = waiting_.begin(); it != waiting_.end();) {
        const Answer& answer = it->second.answer;
        TransportReply reply;
        switch (answer.kind) {
            case Answer::Kind::Unreachable:
                ++it;
                continue;
            case Answer::Kind::Silent:
                // Reports the connection at the first poll only; the request then waits until it
                // is cancelled.
                if (!it->second.connectedReported) progress.connected.push_back(it->first);
                it->second.connectedReported = true;
                ++it;
                continue;
            case Answer::Kind::Fail:
                reply.failure = answer.text;
                break;
            case Answer::Kind::Respond:
                reply.statusCode = answer.statusCode;
                reply.body = answer.text;
                break;
        }
        progress.completed.emplace_back(it->first, std::move(reply));
        it = waiting_.erase(it);
    }
    return progress;
}

}  // namespace Engine
