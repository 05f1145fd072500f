/*
 * Runs an HTTP server on a loopback port and answers from files in a folder: a reply's body, with
 * its status and delay in companion files beside it. The files are read anew for each request, so
 * a test can change an answer while the server runs. Save functions without a reply file are
 * answered from saves kept in memory. Handlers run on the server's threads, so the record of
 * requests and the saves are guarded by one mutex.
 */
#include "tests/support/TestBackend.h"

#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>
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
    // Each connection serves a single request and is then closed.
    server_.set_keep_alive_max_count(1);
    server_.Get("/1_0_0/", [this](const httplib::Request& request, httplib::Response& response) {
        Answer("server_time.txt", request, response);
    });
    server_.Post(R"(/event/([^/]+)/)", [this](const httplib::Request& request, httplib::Response& response) {
        Answer("event.json", request, response);
    });
    server_.Post(R"(/fbFunction/(fbSave|fbGetSave|fbSubmitScore|fbGetRank)_([^/]+))",
                 [this](const httplib::Request& request, httplib::Response& response) {
                     AnswerSaveFunction(request, response);
                 });
    port_ = server_.bind_to_any_port("127.0.0.1");
    if (port_ <= 0) throw std::runtime_error("no free port");
    // Listening blocks, hence the thread. The wait after it lets a test send a request as soon as
    // the constructor returns.
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

TestBackend::~TestBackend() {
    // This ends the blocking listen; joining first would wait for ever.
    server_.stop();
    if (thread_.joinable()) thread_.join();
}

std::string TestBackend::BaseUrl() const { return "http://127.0.0.1:" + std::to_string(port_); }

void TestBackend::SetReply(const std::string& name, const std::string& body, int status) const {
    std::ofstream(replies_ / name, std::ios::binary) << body;
    const auto statusFile = replies_ / (name + ".status");
    // A missing status file means 200, so a plain reply removes what an earlier failure left
    // behind.
    if (status == 200)
        std::filesystem::remove(statusFile);
    else
        std::ofstream(statusFile) << status;
}

void TestBackend::SetDelay(const std::string& name, int milliseconds) const {
    // The delay holds until it is rewritten, and it needs a reply file of the same name, as Answer
    // returns 404 before looking for it.
    std::ofstream(replies_ / (name + ".delay")) << milliseconds;
}

std::vector<TestBackend::Received> TestBackend::Requests() {
    std::lock_guard lock(mutex_);
    return received_;
}

void TestBackend::Answer(const std::string& name, const httplib::Request& request, httplib::Response& response) {
    {
        // Requests that end in 404 are recorded too. The lock is released before the delay, so a
        // slow reply does not hold up the others.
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

std::string TestBackend::SaveOf(const std::string& fbid) {
    std::lock_guard lock(mutex_);
    const auto found = saves_.find(fbid);
    return found == saves_.end() ? std::string() : found->second.payload;
}

void TestBackend::AnswerSaveFunction(const httplib::Request& request, httplib::Response& response) {
    const std::string function = request.matches[1];
    // Answer records the request itself, so this comes before the recording below; the other way
    // round it would be listed twice.
    if (std::filesystem::exists(replies_ / (function + ".json"))) return Answer(function + ".json", request, response);
    {
        std::lock_guard lock(mutex_);
        received_.push_back({request.method, request.path, request.body});
    }
    response.set_content(SaveFunctionReply(function, request.body), "application/json");
}

std::string TestBackend::SaveFunctionReply(const std::string& function, const std::string& body) {
    using nlohmann::json;
    // The body is JSON whose "data" is a string holding more JSON. Parsing without exceptions
    // turns malformed text into a value that is no object, which leads to the 400 reply.
    const json envelope = json::parse(body, nullptr, false);
    const json inner = envelope.is_object() && envelope.contains("data") && envelope["data"].is_string()
                           ? json::parse(envelope["data"].get<std::string>(), nullptr, false)
                           : json();
    if (!inner.is_object()) return R"({"error_code":400})";
    std::lock_guard lock(mutex_);
    if (function == "fbSave" || function == "fbGetSave") {
        const std::string fbid = inner.value("fbid", "");
        if (fbid.empty()) return R"({"error_code":401})";
        if (function == "fbSave") {
            const long long now = std::chrono::duration_cast<std::chrono::seconds>(
                                      std::chrono::system_clock::now().time_since_epoch())
                                      .count();
            saves_[fbid] = {inner.value("data", ""), now};
        }
        // A save also arrives here, so its reply carries what was just stored.
        const auto found = saves_.find(fbid);
        if (found == saves_.end()) return R"({"data":{}})";
        return json{{"data", {{"data", found->second.payload}, {"last_update", found->second.lastUpdate}}}}.dump();
    }
    if (function == "fbGetRank") return R"({"data":{"currentRank":0,"top":[],"current":[]}})";
    return R"({"data":{}})";
}

}  // namespace ZuvTest
