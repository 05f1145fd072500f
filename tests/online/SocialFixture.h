/*
 * Sets up the social-network component without the rest of the game, so a test can script the
 * library and the backend and advance frames itself. The library and the transport are installed
 * before the component is created; a test then scripts its answers, connects and waits for the
 * outcome.
 */
#pragma once
#include <memory>
#include <string>

#include "online/FacebookService.h"
#include "platform/GameObject.h"
#include "platform/Preferences.h"
#include "platform/http/FakeHttpTransport.h"
#include "tests/platform/HttpTestSupport.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScriptedSocialSdk.h"

namespace ZuvTest {

// The social-network component on its own, over the scripted library and a simulated wire.
class SocialFixture : public HttpTest::HttpFixture {
protected:
    static constexpr const char* kGateway = "https://backend.test/fbFunction";

    SocialFixture() {
        // Cleared here and again in the destructor, so that nothing one test stores in the shared
        // preferences reaches another.
        Engine::Preferences::ResetShared();
        Engine::ISocialNetworkSdk::Use(sdk);
        Engine::HttpClient::SetTransport(wire);
        HttpTest::TimeOutsOnTheVirtualClock();
        service = Engine::GameObject::Create("FacebookService")->AddComponent<Tavlek::SocialPlatformService::FacebookService>();
        service->FBApiLink = kGateway;
    }
    ~SocialFixture() override {
        Engine::ISocialNetworkSdk::Use(nullptr);
        Engine::Preferences::ResetShared();
    }

    // Initialised and, unless the script refuses, logged in.
    void Connect(bool isDev = true) {
        service->IsDev = isDev;
        // Initialisation gets its frames before the login is asked for. The login's result arrives
        // through the callback; if none comes, loggedIn keeps its earlier value.
        service->Init("zuv", nullptr);
        Frames(2);
        service->Login([this](bool result) { loggedIn = result; });
        Frames(3);
    }
    void Answer(const std::string& urlPrefix, const Engine::FakeHttpTransport::Answer& answer) {
        wire->Script(urlPrefix, answer);
    }
    // Frames until `done` holds or 10 s have passed.
    template <class Done>
    void Until(Done done) {
        // 600 frames at 60 per second make the 10 seconds. Nothing is returned, so the caller has
        // to check the condition afterwards.
        for (int i = 0; i < 600 && !done(); ++i) Frame();
    }

    // Created by its initialiser, so it exists before the constructor's body hands it to the
    // library's interface.
    std::shared_ptr<ScriptedSocialSdk> sdk = std::make_shared<ScriptedSocialSdk>();
    std::shared_ptr<Engine::FakeHttpTransport> wire = std::make_shared<Engine::FakeHttpTransport>();
    Tavlek::SocialPlatformService::FacebookService* service = nullptr;
    bool loggedIn = false;
    LogCapture log;
};

}  // namespace ZuvTest
