/*
 * Checks how the tracking permission steers the start-up, from the platform's answer to what the
 * player sees. The first tests take the static functions that choose the flow from a status, read
 * a status from an answer and pick the message of the system prompt. The rest run on a started
 * game: one confirms that the consent step is passed over when tracking is authorized, the others
 * open the pre-prompt by hand and check its answers and texts.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/ProjectRoot.h"
#include "core/services/CommonString.h"
#include "core/services/SceneService.h"
#include "core/views/ViewManager.h"
#include "online/AppTrackingMessage.h"
#include "online/AppTrackingPanelView.h"
#include "online/AppTrackingService.h"
#include "platform/GameObject.h"
#include "platform/Preferences.h"
#include "platform/ScriptDriver.h"
#include "platform/ui/Text.h"
#include "tests/rules/UserServiceFixture.h"
#include "tests/support/NamedCase.h"

namespace {

using Tavlek::AppTrackingService::AppTrackingMessage;
using Tavlek::AppTrackingService::AppTrackingService;
using Tavlek::AppTrackingService::AppTrackingStatus;
using ZUV::Views::AppTrackingPanelView;
using ZuvTest::PrintTo;

struct FlowCase {
    // The instances are named after the printed case, and gtest accepts only letters, digits and
    // underscores there and wants each name once, so a new case needs a name of that kind.
    const char* name;
    AppTrackingStatus status;
    bool suitableVersion;
    bool normalFlow;
};

class NormalFlowTest : public ::testing::TestWithParam<FlowCase> {};

TEST_P(NormalFlowTest, TheStatusDecidesTheNormalFlow) {
    EXPECT_EQ(ZUV::ProjectRoot::UseNormalFlowFor(GetParam().status, GetParam().suitableVersion), GetParam().normalFlow);
}

// The version matters for NotDetermined alone: a suitable one leaves the normal flow, an
// unsuitable one stays in it. Authorized and Unavailable give the normal flow with either version,
// Restricted and Denied with neither.
INSTANTIATE_TEST_SUITE_P(Statuses, NormalFlowTest,
                         ::testing::Values(FlowCase{"Authorized", AppTrackingStatus::Authorized, true, true},
                                           FlowCase{"AuthorizedOldSystem", AppTrackingStatus::Authorized, false, true},
                                           FlowCase{"Unavailable", AppTrackingStatus::Unavailable, true, true},
                                           FlowCase{"UnavailableOldSystem", AppTrackingStatus::Unavailable, false, true},
                                           FlowCase{"NotDeterminedWithPrompt", AppTrackingStatus::NotDetermined, true,
                                                    false},
                                           FlowCase{"NotDeterminedWithoutPrompt", AppTrackingStatus::NotDetermined,
                                                    false, true},
                                           FlowCase{"Restricted", AppTrackingStatus::Restricted, true, false},
                                           FlowCase{"RestrictedOldSystem", AppTrackingStatus::Restricted, false, false},
                                           FlowCase{"Denied", AppTrackingStatus::Denied, true, false},
                                           FlowCase{"DeniedOldSystem", AppTrackingStatus::Denied, false, false}),
                         ::testing::PrintToStringParamName());

TEST(AppTrackingServiceTest, ThePlatformsAnswerIsReadAsAStatusAndAnythingElseAsUnavailable) {
    // An answer has to match one of the digits 0 to 3 exactly. Numbers outside that range, the
    // empty text and "3 " with its trailing space become Unavailable, which the table above sends
    // through the normal flow.
    const std::pair<const char*, AppTrackingStatus> answers[] = {
        {"0", AppTrackingStatus::NotDetermined}, {"1", AppTrackingStatus::Restricted},
        {"2", AppTrackingStatus::Denied},        {"3", AppTrackingStatus::Authorized},
        {"4", AppTrackingStatus::Unavailable},   {"-1", AppTrackingStatus::Unavailable},
        {"", AppTrackingStatus::Unavailable},    {"3 ", AppTrackingStatus::Unavailable},
    };
    for (const auto& [answer, status] : answers) EXPECT_EQ(AppTrackingService::GetStatusByString(answer), status) << answer;
}

TEST(AppTrackingMessageTest, EachPromptLanguageHasItsMessageAndAnyOtherCodeTheEnglishOne) {
    const std::string english = "To Opt in for personalized ads and to support this game and the team that made it, "
                                "please tap on \"Allow\" below; we greatly appreciate it.";
    // zhTW has texts in the pre-prompt further down but falls back to English here, so the two
    // sets of language codes are not interchangeable.
    for (const char* code : {"EN", "PTBR", "THAI", "", "zhTW", "en"})
        EXPECT_EQ(AppTrackingMessage::GetDialogMessage(code), english) << code;
    EXPECT_EQ(AppTrackingMessage::GetDialogMessage(AppTrackingMessage::CN),
              "你可以選擇獲得更好的廣告並支持遊戲與製作團隊，請按下「允許」；感謝支持。");
    EXPECT_EQ(AppTrackingMessage::GetDialogMessage(AppTrackingMessage::ES),
              "Presionando \"Permitir\", se usa la información del dispositivo para obtener contenido publicitario más "
              "relevante");
    // Being different from the English text is enough to show that these codes did not take the
    // fallback.
    for (const char* code : {"ZH", "FR", "DE", "JP", "KR"})
        EXPECT_NE(AppTrackingMessage::GetDialogMessage(code), english) << code;
}

// The consent step and its pre-prompt on the real start-up.
class AppTrackingStartupTest : public ZuvTest::UserServiceFixture {
protected:
    static constexpr const char* kPanel = "Canvas/AppTrackingPanelView/Content/";

    AppTrackingPanelView* Panel() { return Root()->ViewManager->AppTrackingPanelView.Get(); }
    void Open() {
        Panel()->Show(true);
        // Answers pile up in one string across openings, so a test can check their order and that
        // no tap answered twice.
        Panel()->Init([this](bool yes) { answers += yes ? "yes;" : "no;"; });
        Frames(2);
    }
    // Returns the driver's error text, which the tests expect to be empty when the script went
    // through.
    std::string Run(const std::string& script) {
        Engine::ScriptDriver driver;
        std::ostringstream errors;
        driver.RunText(script, "tracking.txt", errors);
        return errors.str();
    }
    std::string answers;
};

TEST_F(AppTrackingStartupTest, TheStartUpNeverAsksAndGoesOnInNormalFlow) {
    EXPECT_TRUE(log.Has(Engine::LogType::Log, "AppTrackingStatus init status:Authorized"));
    auto* service = Tavlek::SceneService<AppTrackingService>();
    ASSERT_NE(service, nullptr);
    EXPECT_EQ(service->AppTrackingStatus(), AppTrackingStatus::Authorized);
    EXPECT_TRUE(Root()->UseNormalFlow());
    EXPECT_FALSE(Panel()->gameObject()->activeSelf());
    EXPECT_FALSE(Engine::Preferences::Shared().HasKey(AppTrackingPanelView::IsFirstTimePopupKey));
    // A request answers at once with the status this platform always has.
    AppTrackingStatus answered = AppTrackingStatus::Unavailable;
    service->RequestAppTracking([&](AppTrackingStatus status) { answered = status; });
    // The variable began as Unavailable and no frame has run since the request, so Authorized here
    // shows that the callback ran inside the call.
    EXPECT_EQ(answered, AppTrackingStatus::Authorized);
}

TEST_F(AppTrackingStartupTest, ThePrePromptMarksItselfShownAndAnswersYesNoAndCloseAsNo) {
    EXPECT_TRUE(AppTrackingPanelView::IsFirstTimePopup());
    Open();
    // Opening alone sets the mark, before a button is tapped, so a player who leaves without
    // answering counts as having seen the prompt.
    EXPECT_FALSE(AppTrackingPanelView::IsFirstTimePopup());
    ASSERT_EQ(Run(std::string("tap ") + kPanel + "YesButton"), "");
    EXPECT_FALSE(Panel()->IsShowing());
    // The panel opens again although it is marked as shown: Show and Init do not stop at the mark.
    Open();
    ASSERT_EQ(Run(std::string("tap ") + kPanel + "NoButton"), "");
    Open();
    ASSERT_EQ(Run(std::string("tap ") + kPanel + "CloseButton"), "");
    EXPECT_FALSE(Panel()->IsShowing());
    EXPECT_EQ(answers, "yes;no;no;");
}

struct PromptTextCase {
    const char* name;
    const char* language;
    const char* title;
    const char* description;
    const char* yes;
    const char* no;
};

// The fixture already derives from the gtest test class, so the parameter comes in through
// WithParamInterface; TestWithParam would add a second test base.
class PromptTextTest : public AppTrackingStartupTest, public ::testing::WithParamInterface<PromptTextCase> {};

TEST_P(PromptTextTest, ThePrePromptSpeaksThePlayersLanguage) {
    // The game is already running here, so the texts have to follow the preference as it stands at
    // opening, not as it was at start-up. It must be set before Open.
    Engine::Preferences::Shared().SetString(CommonString::Language, GetParam().language);
    Open();
    EXPECT_EQ(Panel()->OptInTitleText->text(), GetParam().title);
    EXPECT_EQ(Panel()->OptInDescText->text(), GetParam().description);
    EXPECT_EQ(Panel()->YesPleaseText->text(), GetParam().yes);
    EXPECT_EQ(Panel()->NoThanksText->text(), GetParam().no);
}

constexpr const char* kEnglishDescription =
    "Tap <b>\"Allow\"</b> in the next panel to opt in for better personalized advertising experience!";

// The TH row repeats the English texts under another code, which pins the fallback for a language
// without texts of its own.
INSTANTIATE_TEST_SUITE_P(
    Languages, PromptTextTest,
    ::testing::Values(
        PromptTextCase{"English", "EN", "Opt in for Personalized Ads!", kEnglishDescription, "Continue", "No Thanks"},
        PromptTextCase{"ThaiTakesEnglish", "TH", "Opt in for Personalized Ads!", kEnglishDescription, "Continue",
                       "No Thanks"},
        PromptTextCase{"Korean", "KR", "맞춤형 광고를 받으세요!",
                       "다음 패널에 <b>\"허용\"</b>을 눌러서 더 좋은 보상과 광고를 경험하세요!", "다음 페이지에 계속", "싫어요"},
        PromptTextCase{"TraditionalChinese", "zhTW", "最佳化你所接收的廣告！",
                       "請在下一頁按下<b>「允許」</b>，可助你獲得更好的廣告；感謝你支持遊戲與製作團隊。", "下一頁", "不用了"}),
    ::testing::PrintToStringParamName());

}  // namespace
