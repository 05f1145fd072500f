/*
 * Builds request values and sends nothing. The builders set the method, address and body, and
 * leave headers, time-outs and redirects at their defaults for the caller to change.
 */
#include "platform/http/HttpRequest.h"

#include "platform/Codec.h"

namespace Engine {

HttpRequest HttpRequest::Get(std::string url) {
    HttpRequest request;
    request.url = std::move(url);
    return request;
}

HttpRequest HttpRequest::Post(std::string url, std::string body, std::string contentType) {
    HttpRequest request;
    request.method = HttpMethod::Post;
    request.url = std::move(url);
    request.body = std::move(body);
    request.contentType = std::move(contentType);
    return request;
}

HttpRequest HttpRequest::PostForm(std::string url, const HttpFields& fields) {
    std::string body;
    for (const auto& [name, value] : fields) {
        // A field adds at least its "=", so body is empty only before the first one: a=1 and b=2
        // give "a=1&b=2", with no "&" in front.
        if (!body.empty()) body += '&';
        body += EscapeURL(name) + '=' + EscapeURL(value);
    }
    return Post(std::move(url), std::move(body), "application/x-www-form-urlencoded");
}

}  // namespace Engine
