/*
 * Tests the social service against a scripted platform that can hold back its answers until the
 * test gives them. Both share one platform object, so a case sets its flags, calls the service and
 * then fires the stored callback. The outcome is read from the caller's callback, the return
 * value, the Inited flag and the captured log.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "menus/SocialService.h"
#include "platform/Preferences.h"
#include "platform/services/GameService.h"
#include "tests/support/LogCapture.h"
#include "tests/support/StartupFixture.h"

namespace {

// A platform whose answers the test gives by hand.
class ScriptedGameService final : public Engine::IGameService {
public:
    void Activate() override {}
    void Authenticate(Answer answer, bool) override {
        // The counter shows whether the service asked at all. Only the latest answer is kept, and
        // the test gives it by calling pendingSignIn.
        ++authentications;
        pendingSignIn = std::move(answer);
    }
    bool IsAuthenticated() const override { return authenticated; }
    void LoadAchievements(std::function<void(std::vector<std::string>)> loaded) override { loaded({"a", "b"}); }
    void ReportProgress(const std::string&, double, Answer answer) override {
        // Thrown before the answer is used or stored, so this is a call that breaks off and not
        // one that is refused.
        if (throws) throw std::runtime_error("no connection");
        if (answerAtOnce) answer(true);
        else pendingReport = std::move(answer);
    }
    void ReportScore(std::int64_t, const std::string&, Answer answer) override { answer(false); }
    void ShowAchievements(std::function<void(int)> closed) override { closed(0); }
    void ShowLeaderboard() override {}
    void SignOut() override { authenticated = false; }

    int authentications = 0;
    bool authenticated = false, answerAtOnce = true, throws = false;
    Answer pendingSignIn, pendingReport;
};

class SocialServiceTest : public ZuvTest::StartupFixture {
protected:
    // Must stay above social: members are initialised in the order of declaration, and the service
    // receives this pointer in its constructor.
    std::shared_ptr<ScriptedGameService> platform = std::make_shared<ScriptedGameService>();
    ZUV::Services::SocialService social{platform};
};

TEST_F(SocialServiceTest, ASignInAnswersItsCallerOnceAndASecondOneWhileSignedInAsksNothing) {
    std::vector<bool> answers;
    social.Init([&](bool success) { answers.push_back(success); });
    // Stores the opposite of its answer to tell the callers apart: the platform's true turns up as
    // a single false only if this one alone ran.
    social.Init([&](bool success) { answers.push_back(!success); });  // replaces the waiting one
    platform->pendingSignIn(true);
    EXPECT_EQ(answers, (std::vector<bool>{false}));
    EXPECT_TRUE(social.Inited);
    EXPECT_TRUE(log.Has(Engine::LogType::Log, "Got 2 achievements"));
    social.Init([&](bool success) { answers.push_back(success); });
    EXPECT_EQ(answers, (std::vector<bool>{false, true}));
    EXPECT_EQ(platform->authentications, 2) << "no request once signed in";

    social.SignOut();
    // After the sign-out a new request goes out. It has no caller, so the failed answer must cope
    // with an empty callback.
    social.Init(nullptr);
    platform->pendingSignIn(false);
    EXPECT_FALSE(social.Inited);
    EXPECT_TRUE(log.Has(Engine::LogType::Log, "Failed to authenticate"));
    EXPECT_FALSE(social.CanInitAtBegin());
}

TEST_F(SocialServiceTest, AReportIsTrueOnlyWhenConfirmedWithinTheCall) {
    EXPECT_TRUE(social.ReportAchievementProgress("gp.a", 100));
    // From here the platform holds its answer back. The call has to return false without it, and
    // the later true reaches only the log.
    platform->answerAtOnce = false;
    EXPECT_FALSE(social.ReportAchievementProgress("gp.b", 100));
    platform->pendingReport(true);
    EXPECT_TRUE(log.Has(Engine::LogType::Log, "Successfully reported achievement progress for gp.b"));
    // An exception from the platform ends as a warning and a false, and doesn't reach the caller.
    platform->throws = true;
    EXPECT_FALSE(social.ReportAchievementProgress("gp.c", 100));
    EXPECT_TRUE(log.Has(Engine::LogType::Warning, "exception: no connection"));
    social.ReportLeaderBoardScore("board", 5);
    EXPECT_TRUE(log.Has(Engine::LogType::Log, "score submission failed"));
}

}  // namespace
