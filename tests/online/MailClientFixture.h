#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/IDataAccessObjectExtensionMethods.h"
#include "data/SQLiteConnection.h"
#include "online/MailService.h"
#include "platform/GameObject.h"
#include "platform/http/FakeHttpTransport.h"
#include "platform/http/HttpClient.h"
#include "tests/data/DataTestSupport.h"
#include "tests/platform/HttpTestSupport.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace ZuvTest {

inline constexpr const char* kMailGetUrl = "https://mail.test/get/dev/";
inline constexpr const char* kMailRemoveUrl = "https://mail.test/remove/dev/";

// A mail object of a fetch answer with one gem reward unless told otherwise.
inline std::string MailJson(int id, const std::string& rewards = R"([{"type":"gem","value":50,"icon":"gem"}])") {
    const std::string n = std::to_string(id);
    return R"({"mail_id":)" + n + R"(,"title":"Title )" + n +
           R"(","message":"Message","mail_type":"gift","display_icon":"gift","sender_info":"Diner","reward_detail":)" +
           rewards + "}";
}

inline std::string MailReply(const std::vector<std::string>& mails, const std::string& errorCode = "0") {
    std::string list;
    for (const auto& mail : mails) list += (list.empty() ? "" : ",") + mail;
    return R"({"error_code":)" + errorCode + R"(,"data":[)" + list + "]}";
}

// The mail client of a scene on a simulated wire and the virtual clock, storing into a real user
// database file that a second connection reads back.
class MailClientFixture : public HttpTest::HttpFixture {
protected:
    using Extensions = Tavlek::Data::IDataAccessObjectExtensionMethods;
    using Answer = Engine::FakeHttpTransport::Answer;

    MailClientFixture() {
        Engine::HttpClient::SetTransport(fake);
        HttpTest::TimeOutsOnTheVirtualClock();
        Open();
        Frame();
    }
    ~MailClientFixture() override {
        Extensions::SetConnection({});
        Extensions::SetUnitOfWork({});
    }

    // The database, then the client of a new scene object, loaded by the end of the frame.
    void Open() {
        connection = std::make_shared<Tavlek::Data::SQLiteConnection>(
            file, Tavlek::Data::SQLiteConnection::DefaultOpenFlags);
        Extensions::SetConnection(connection);
        client = Engine::GameObject::Create("MailService")->AddComponent<Tavlek::MailService::MailService>();
        client->GetMailApiLink = "https://mail.test/get";
        client->RemoveMailApiLink = "https://mail.test/remove";
        client->Init(connection, "device-1", "zuv", [this](bool ok) { inited.push_back(ok); });
    }
    // The end of the process and a new one on the same file.
    void Reopen() {
        Engine::DestroyImmediate(client->gameObject());
        connection->Close();
        Open();
    }
    // From now on the wire answers each of the two endpoints so; a null answer leaves an endpoint unscripted.
    void Script(const Answer& get, const Answer& remove = Answer::Respond(200, R"({"error_code":0})")) {
        fake = std::make_shared<Engine::FakeHttpTransport>();
        fake->Script(kMailGetUrl, get);
        fake->Script(kMailRemoveUrl, remove);
        Engine::HttpClient::SetTransport(fake);
    }
    // One fetch, and the frames until its callback ran (a time-out takes 30 s).
    void Fetch(bool force = true) {
        const std::size_t before = lists.size();
        client->GetMailList([this](const Tavlek::MailService::MailInfoList& list) { lists.push_back(list); }, force);
        for (int i = 0; i < 2000 && lists.size() == before; ++i) Frame(0.05);
    }
    // One removal by local id, and the frames until its callback ran.
    std::shared_ptr<Tavlek::MailService::MailInfo> Remove(int mailId) {
        bool answered = false;
        std::shared_ptr<Tavlek::MailService::MailInfo> removed;
        client->RemoveMail(mailId, [&](const auto& mail) {
            answered = true;
            removed = mail;
        });
        for (int i = 0; i < 2000 && !answered; ++i) Frame(0.05);
        EXPECT_TRUE(answered);
        return removed;
    }
    std::vector<std::vector<std::string>> Rows(const std::string& sql = "SELECT server_mail_id FROM user_server_mail "
                                                                           "ORDER BY mail_id") {
        return ZUV::Testing::ReadBack(file, sql);
    }
    std::size_t Sent() const { return fake->Requests().size(); }

    ZUV::Testing::TempDir folder;
    std::filesystem::path file = folder / "user.gamedata";
    std::shared_ptr<Engine::FakeHttpTransport> fake = std::make_shared<Engine::FakeHttpTransport>();
    std::shared_ptr<Tavlek::Data::SQLiteConnection> connection;
    Engine::Ref<Tavlek::MailService::MailService> client;
    std::vector<bool> inited;
    std::vector<Tavlek::MailService::MailInfoList> lists;
    LogCapture log;
};

}  // namespace ZuvTest
