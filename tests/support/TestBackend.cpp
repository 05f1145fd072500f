#include "tests/support/TestBackend.h"

#include <chrono>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace ZuvTest {

namespace {

std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

TestBackend::TestBackend(std::filesystem::path replies) : replies_(std::move(replies)) {
    server_.set_keep_alive_max_count(1);
    server_.Get("/1_0_0/", [this](const httplib::Request& request, httplib::Response& response) {
        Answer("server_time.txt", request, response);
    });
    server_.Post(R"(/event/([^/]+)/)", [this](const httplib::Request& request, httplib::Response& response) {
        Answer("event.json", request, response);
    });
    server_.Post(R"(/mail/get/([^/]+)/)", [this](const httplib::Request& request, httplib::Response& response) {
        Answer("mail_get.json", request, response);
    });
    server_.Post(R"(/mail/remove/([^/]+)/)", [this](const httplib::Request& request, httplib::Response& response) {
        Answer("mail_remove.json", request, response);
    });
    port_ = server_.bind_to_any_port("127.0.0.1");
    if (port_ <= 0) throw std::runtime_error("no free port");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

TestBackend::~TestBackend() {
    server_.stop();
    if (thread_.joinable()) thread_.join();
}

std::string TestBackend::BaseUrl() const { return "http://127.0.0.1:" + std::to_string(port_); }

void TestBackend::SetReply(const std::string& name, const std::string& body, int status) const {
    std::ofstream(replies_ / name, std::ios::binary) << body;
    const auto statusFile = replies_ / (name + ".status");
    if (status == 200)
        std::filesystem::remove(statusFile);
    else
        std::ofstream(statusFile) << status;
}

void TestBackend::SetDelay(const std::string& name, int milliseconds) const {
    std::ofstream(replies_ / (name + ".delay")) << milliseconds;
}

std::vector<TestBackend::Received> TestBackend::Requests() {
    std::lock_guard lock(mutex_);
    return received_;
}

void TestBackend::Answer(const std::string& name, const httplib::Request& request, httplib::Response& response) {
    {
        std::lock_guard lock(mutex_);
        received_.push_back({request.method, request.path, request.body});
    }
    const auto file = replies_ / name;
    if (!std::filesystem::exists(file)) {
        response.status = 404;
        return;
    }
    const auto delayFile = replies_ / (name + ".delay");
    if (std::filesystem::exists(delayFile))
        std::this_thread::sleep_for(std::chrono::milliseconds(std::stoi(ReadAll(delayFile))));
    const auto statusFile = replies_ / (name + ".status");
    response.status = std::filesystem::exists(statusFile) ? std::stoi(ReadAll(statusFile)) : 200;
    response.set_content(ReadAll(file), "application/json");
}

}  // namespace ZuvTest
