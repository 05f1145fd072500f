/*
 * Runs HTTP requests as curl easy handles attached to one multi handle. Start builds and
 * configures a Transfer and hands it to curl; the bytes then move inside Poll, which collects
 * finished transfers and notes new connections. A transfer lives in transfers_ until it completes
 * or is cancelled, and erasing it there is what detaches and frees its curl handles. A start that
 * curl refuses is remembered in failedStarts_ and comes out of the next Poll as an ordinary
 * failure.
 */
#include "platform/http/CurlHttpTransport.h"

#include <curl/curl.h>

#include <string>

namespace Engine {

struct CurlHttpTransport::Multi {
    Multi() : handle(curl_multi_init()) {}
    ~Multi() { curl_multi_cleanup(handle); }
    Multi(const Multi&) = delete;
    Multi& operator=(const Multi&) = delete;
    CURLM* handle;
};

// Everything one request needs while curl works on it. Curl keeps raw pointers to this object, its
// errorText and its header list, so it must stay at one address until the easy handle is gone;
// hence no copies, and ownership through unique_ptr.
struct CurlHttpTransport::Transfer {
    Transfer(CURLM* multi, RequestId id, std::size_t maxReplyBytes)
        : multi(multi), easy(curl_easy_init()), id(id), maxReplyBytes(maxReplyBytes) {}
    ~Transfer() {
        // The easy handle has to leave the multi handle before its cleanup, and the header list
        // may go only once no handle uses it.
        if (added) curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
        curl_slist_free_all(headers);
    }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    // Past the cap it stops reading: curl ends with a write error and the client rejects the body.
    static std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user) {
        // A body of exactly maxReplyBytes still passes. With a cap of 100 and 90 bytes held, a
        // chunk of 20 makes 110 and returns 0, which curl takes as a refusal to go on.
        auto* transfer = static_cast<Transfer*>(user);
        const std::size_t bytes = size * count;
        transfer->body.append(data, bytes);
        return transfer->body.size() > transfer->maxReplyBytes ? 0 : bytes;
    }

    void AddHeader(const std::string& line) { headers = curl_slist_append(headers, line.c_str()); }
    void Configure(const HttpRequest& request);
    TransportReply Reply(CURLcode result) const;

    CURLM* multi;
    CURL* easy;
    RequestId id;
    std::size_t maxReplyBytes;
    curl_slist* headers = nullptr;
    std::string body;
    char errorText[CURL_ERROR_SIZE] = {};
    bool added = false;
    bool connected = false;
};

void CurlHttpTransport::Transfer::Configure(const HttpRequest& request) {
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, request.followRedirects ? 1L : 0L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 10L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    // Keeps curl from using signals, which would act on the whole process.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    if (request.method == HttpMethod::Post) {
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        // The size must be set before the body: COPYPOSTFIELDS copies at once and would otherwise
        // stop at the first zero byte.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, request.body.data());
        // An empty type sends no header at all, not curl's default form type.
        AddHeader(request.contentType.empty() ? std::string("Content-Type:") : "Content-Type: " + request.contentType);
        AddHeader("Expect:");  // no wait for "100 Continue" before a larger body
    } else {
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    }
    for (const auto& [name, value] : request.headers) AddHeader(name + ": " + value);
    // Curl stores only the list's pointer, so it is set after the last AddHeader and the list
    // stays with the Transfer.
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
}

TransportReply CurlHttpTransport::Transfer::Reply(CURLcode result) const {
    TransportReply reply;
    // A write error past the cap was caused by OnBody and still counts as a reply, so the
    // oversized body reaches the client's own size check. Any other error becomes a failure, with
    // curl's detailed text when there is one and the generic text for the code otherwise.
    const bool overLimit = result == CURLE_WRITE_ERROR && body.size() > maxReplyBytes;
    if (result != CURLE_OK && !overLimit) {
        reply.failure = errorText[0] != '\0' ? errorText : curl_easy_strerror(result);
        return reply;
    }
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &reply.statusCode);
    reply.body = body;
    return reply;
}

CurlHttpTransport::CurlHttpTransport() {
    // A function-local static: the global setup runs once per process, before the first multi
    // handle is made.
    static const CURLcode globalInit = curl_global_init(CURL_GLOBAL_DEFAULT);
    (void)globalInit;
    multi_ = std::make_unique<Multi>();
}

CurlHttpTransport::~CurlHttpTransport() = default;

void CurlHttpTransport::Start(RequestId id, const HttpRequest& request, std::size_t maxReplyBytes) {
    auto transfer = std::make_unique<Transfer>(multi_->handle, id, maxReplyBytes);
    transfer->Configure(request);
    // Lets Poll get from a finished easy handle back to its Transfer. Moving the unique_ptr into
    // the map leaves this address unchanged.
    curl_easy_setopt(transfer->easy, CURLOPT_PRIVATE, transfer.get());
    transfer->added = curl_multi_add_handle(multi_->handle, transfer->easy) == CURLM_OK;
    if (transfer->added)
        transfers_[id] = std::move(transfer);
    else
        failedStarts_.push_back(id);
}

// Looks in both places an id can wait, so a failed start is not reported after its cancel either.
// An unknown id changes nothing.
void CurlHttpTransport::Cancel(RequestId id) {
    transfers_.erase(id);
    std::erase(failedStarts_, id);
}

TransportProgress CurlHttpTransport::Poll() {
    TransportProgress progress;
    for (RequestId id : failedStarts_) {
        TransportReply reply;
        reply.failure = "Could not start the transfer";
        progress.completed.emplace_back(id, std::move(reply));
    }
    failedStarts_.clear();
    int running = 0;
    curl_multi_perform(multi_->handle, &running);
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi_->handle, &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        Transfer* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        // The reply is built before the erase, which destroys the Transfer along with the handle
        // the message belongs to.
        progress.completed.emplace_back(transfer->id, transfer->Reply(message->data.result));
        transfers_.erase(transfer->id);
    }
    // Only transfers still running are looked at: one that connected and finished within the same
    // poll appears in completed alone. The pretransfer time stays 0 until the connection is ready,
    // and the flag keeps each id from being reported twice.
    for (auto& [id, transfer] : transfers_) {
        curl_off_t pretransfer = 0;
        curl_easy_getinfo(transfer->easy, CURLINFO_PRETRANSFER_TIME_T, &pretransfer);
        if (transfer->connected || pretransfer <= 0) continue;
        transfer->connected = true;
        progress.connected.push_back(id);
    }
    return progress;
}

}  // namespace Engine
