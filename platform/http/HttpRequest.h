#pragma once
#include <string>
#include <utility>
#include <vector>

namespace Engine {

enum class HttpMethod { Get, Post };

using HttpFields = std::vector<std::pair<std::string, std::string>>;

// What to send. Time-outs are seconds of real time, counted from the send.
struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    std::string url;
    HttpFields headers;
    std::string body;
    std::string contentType;  // sent with a POST body
    double connectTimeout = 10;
    double totalTimeout = 30;
    bool followRedirects = false;

    static HttpRequest Get(std::string url);
    static HttpRequest Post(std::string url, std::string body, std::string contentType);
    // Fields URL-escaped and joined as application/x-www-form-urlencoded.
    static HttpRequest PostForm(std::string url, const HttpFields& fields);
};

}  // namespace Engine
