/*
 * Runs the social service against an account described in a settings file. The SDK built from that
 * file is installed with ISocialNetworkSdk::Use before the service logs in, and frames then pass
 * until the callbacks have run. One test follows login, email and invites; the other expects
 * settings without a usable account to refuse the login.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "app/SocialNetworkSettings.h"
#include "platform/services/LocalSocialNetworkSdk.h"
#include "tests/online/SocialFixture.h"
#include "tests/support/TempDir.h"

namespace {

// The settings' local account stands in for the social network.
class LocalSocialNetworkTest : public ZuvTest::SocialFixture {
protected:
    // The temporary stream closes at the end of its statement, so the text is on disk before it is
    // read.
    std::shared_ptr<Engine::ISocialNetworkSdk> FromSettings(const std::string& json) {
        std::ofstream(folder / "settings.json") << json;
        return ZUV::SocialNetworkFromSettings(folder / "settings.json");
    }
    ZUV::Testing::TempDir folder;
};

TEST_F(LocalSocialNetworkTest, TheConfiguredAccountLogsInAndItsFriendsAreInvited) {
    Engine::ISocialNetworkSdk::Use(FromSettings(R"({"social":{"localAccount":{"id":"7001","name":"Mae","email":"mae@example.com",
        "friends":[{"id":"7002","name":"Bo","acceptsInvites":true},{"id":"7003","name":"Cy"}]}}})"));
    Connect();
    EXPECT_TRUE(loggedIn);
    EXPECT_EQ(service->GetFBId(), "7001");
    Frames(3);
    EXPECT_EQ(service->Email(), "mae@example.com");

    std::optional<bool> sent;
    service->InviteFriend("t", "m", [&](bool result) { sent = result; });
    Until([&] { return sent.has_value(); });
    ASSERT_EQ(sent, true);
    // Bo and Cy both get a request, though only Bo's 7002 is counted as accepted below.
    EXPECT_EQ(service->RequestIdSet().size(), 2u);
    bool checked = false;
    service->CheckInviteSuccess([&] { checked = true; });
    Until([&] { return checked; });
    EXPECT_EQ(service->AcceptedInviteCount(), 1) << "only the friend who takes up invites";
    EXPECT_EQ(service->AcceptInviteIdSet(), (std::set<std::string>{"7002"}));
}

TEST_F(LocalSocialNetworkTest, WithoutAnAccountEveryLoginFails) {
    for (const char* settings : {"{}", R"({"social":{}})", R"({"social":{"localAccount":{"id":""}}})", "not json"}) {
        Engine::ISocialNetworkSdk::Use(FromSettings(settings));
        auto* social = Engine::GameObject::Create("Social")->AddComponent<Tavlek::SocialPlatformService::FacebookService>();
        social->Init("zuv", nullptr);
        // Starts as true, so the check passes only if the callback ran and delivered false.
        loggedIn = true;
        social->Login([this](bool result) { loggedIn = result; });
        Frames(3);
        EXPECT_FALSE(loggedIn) << settings;
        EXPECT_FALSE(social->IsLoggedIn()) << settings;
    }
}

}  // namespace
