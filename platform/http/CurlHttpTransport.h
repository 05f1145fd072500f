#pragma once
#include <map>
#include <memory>
#include <vector>

#include "platform/http/IHttpTransport.h"

namespace Engine {

// libcurl's multi interface, driven only by Poll: no thread of our own. Certificates and host
// names are always verified; only http and https are spoken.
class CurlHttpTransport final : public IHttpTransport {
public:
    CurlHttpTransport();
    ~CurlHttpTransport() override;
    CurlHttpTransport(const CurlHttpTransport&) = delete;
    CurlHttpTransport& operator=(const CurlHttpTransport&) = delete;

    void Start(RequestId id, const HttpRequest& request, std::size_t maxReplyBytes) override;
    void Cancel(RequestId id) override;
    TransportProgress Poll() override;

private:
    struct Transfer;
    struct Multi;
    std::unique_ptr<Multi> multi_;  // declared first: the transfers leave it before it goes
    std::map<RequestId, std::unique_ptr<Transfer>> transfers_;
    std::vector<RequestId> failedStarts_;
};

}  // namespace Engine
