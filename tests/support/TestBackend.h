#pragma once
#include <httplib.h>

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace ZuvTest {

// The game's backend for tests, never installed: a cpp-httplib server on 127.0.0.1 at a free
// port that answers from a folder of canned replies, read at each request so a test can change
// them between starts. The server time (GET /1_0_0/) answers "server_time.txt"; the server
// events (POST /event/<version or dev>/) answer "event.json". A file "<name>.status" holds a
// status other than 200, and "<name>.delay" the milliseconds to wait before answering; a
// missing reply file answers 404. The save functions (POST /fbFunction/<function>_<stage>) keep
// one save per user id, unless a canned "<function>.json" answers in their place.
class TestBackend {
public:
    struct Received {
        std::string method;
        std::string path;
        std::string body;
    };

    explicit TestBackend(std::filesystem::path replies);
    ~TestBackend();
    TestBackend(const TestBackend&) = delete;
    TestBackend& operator=(const TestBackend&) = delete;

    // The address for the game's settings.
    std::string BaseUrl() const;
    // The save functions' gateway for the game's settings.
    std::string SaveUrl() const { return BaseUrl() + "/fbFunction"; }
    // The payload text stored for the user id, or "" when none.
    std::string SaveOf(const std::string& fbid);
    const std::filesystem::path& Replies() const { return replies_; }
    // Writes one canned reply.
    void SetReply(const std::string& name, const std::string& body, int status = 200) const;
    void SetDelay(const std::string& name, int milliseconds) const;
    std::vector<Received> Requests();

private:
    void Answer(const std::string& name, const httplib::Request& request, httplib::Response& response);
    void AnswerSaveFunction(const httplib::Request& request, httplib::Response& response);
    // The function's reply from the kept saves.
    std::string SaveFunctionReply(const std::string& function, const std::string& body);

    std::filesystem::path replies_;
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    std::mutex mutex_;
    std::vector<Received> received_;
    struct StoredSave {
        std::string payload;
        long long lastUpdate = 0;
    };
    std::map<std::string, StoredSave> saves_;
};

}  // namespace ZuvTest
