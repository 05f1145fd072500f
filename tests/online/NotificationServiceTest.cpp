/*
 * Starts the game against a local test backend, brings the player into a chosen state, schedules
 * the local notifications and compares their delays and texts. A table of cases covers the
 * reminders that depend on the player's level, cook spots and event packs. Each case looks at one
 * kind of reminder, so the others may be scheduled beside it. Separate tests follow the event's
 * last day, the emoji tags, and the pause and resume through the application itself. Delays can be
 * compared to the second because the wall clock moves with the application's clock.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "core/services/SC.h"
#include "data/business/UserCookSpot.h"
#include "data/business/UserData.h"
#include "data/business/UserStoreProduct.h"
#include "data/business/Vocabularies.h"
#include "events/ServerEventService.h"
#include "online/NotificationService.h"
#include "platform/Application.h"
#include "platform/WallClock.h"
#include "platform/http/HttpClient.h"
#include "platform/services/LocalNotifications.h"
#include "platform/services/Notifications.h"
#include "tests/rules/UserServiceFixture.h"
#include "tests/support/NamedCase.h"
#include "tests/support/CannedReplies.h"
#include "tests/support/TestBackend.h"

namespace {

using ZUV::Services::NotificationService;
using ZuvTest::PrintTo;
// A scheduled notification: seconds from now, and its text.
using Reminder = std::pair<std::int64_t, std::string>;

// The game on the real start-up with the test backend's event, its reminders recorded by the
// platform's local notifications.
class NotificationServiceTest : public ZuvTest::UserServiceFixture {
public:
    using UserServiceFixture::service;

    // The calendar follows the virtual clock, so that no second passes between a pause and its reading.
    NotificationServiceTest() {
        Engine::WallClock::Follow(&Engine::Application::Clock(), Engine::WallClock::NowUnix());
        // This is done in the constructor because gtest calls SetUp later, and SetUp already waits
        // for the backend's server time and event.
        UseBackend(backend.BaseUrl());
    }
    ~NotificationServiceTest() override {
        // Both settings are static and would outlive the fixture, so they are put back for
        // whichever test runs next in the process.
        Engine::HttpClient::SetBaseUrl("");
        Engine::WallClock::UseSystemTime();
    }

    // The order matters: the base start-up comes first, the event information is refreshed only
    // once server time and event have arrived, and the notification service is resolved from the
    // running game last.
    void SetUp() override {
        UserServiceFixture::SetUp();
        WaitForServerTimeAndEvent();
        service->UpdateHasServerEventInfo();
        notifications = Tavlek::SC::Resolve<NotificationService>();
    }

    // The reminders that a pause schedules now.
    std::vector<Reminder> Schedule() {
        // Without this, a second call in the same test would still find the reminders of the
        // first; the event test below calls Schedule twice.
        notifications->CancelAllScheduledNotifications();
        notifications->ScheduleLocalNotifications();
        return Scheduled();
    }
    static std::vector<Reminder> Scheduled() {
        std::vector<Reminder> list;
        // Turns the absolute fire time into a delay, so a reminder due at now + 1800 is listed as
        // 1800. The platform's order is kept, and the tests compare it too.
        for (const auto& notification : Engine::INotifications::Current()->Scheduled())
            list.emplace_back(notification.FireTime - Engine::WallClock::NowUnix(), notification.Text);
        return list;
    }
    void FinishTutorial() { service->CheckFinishTutorial(ZUV::Business::Tutorial::FinishDialog); }
    // Writes the row directly instead of playing through a cooking action, so any remaining time
    // can be staged, including 0 for a spot that has nothing left to wait for.
    void Cook(int spot, int seconds, int toolId) {
        const auto row = service->GetUserCookSpot(spot);
        row->SetActionType(ZUV::Business::CookSpotActionType::Cook);
        row->SetRemainTime(seconds);
        row->SetToolId(toolId);
    }
    // The Pastry event's packs on offer for `seconds`.
    void OfferEventPacks(int seconds) {
        const auto& data = service->UserData();
        // The player's event and the packs' event get the same id. The remaining time is what the
        // last-day reminder is counted from: 90000 seconds lead to a delay of 3600.
        data->SetServerEventId(1);
        data->SetEventPackEventId(1);
        data->SetEventPackRemainTime(seconds);
    }

    std::shared_ptr<NotificationService> notifications;
    // Has to stay above the backend, whose initialiser reads its path: members are built in the
    // order of declaration and destroyed in reverse.
    ZuvTest::CannedReplies replies;
    ZuvTest::TestBackend backend{replies.Path()};
};

bool Contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

struct ReminderCase {
    // Serves as the test's name suffix, for which gtest takes only letters, digits and
    // underscores, and no name twice.
    const char* name;
    std::function<void(NotificationServiceTest&)> setup;
    // The kind of reminder the case looks at.
    std::function<bool(const std::string&)> kind;
    // Compared as a whole list, so the order and the number of reminders count as well as their
    // content.
    std::vector<Reminder> expected;
};

// Lets every reminder through, for the case in which nothing at all may be scheduled.
const auto kAll = [](const std::string&) { return true; };
// The daily reminder has two wordings. Matching both means that a wrong wording shows up as a
// difference rather than being filtered away.
const auto kDaily = [](const std::string& t) { return Contains(t, "miss you") || Contains(t, "pet is waiting"); };
const auto kIdleSpot = [](const std::string& t) { return Contains(t, "stove is cold"); };
const auto kDish = [](const std::string& t) { return Contains(t, "Your dish in the"); };
const auto kEventPack = [](const std::string& t) { return Contains(t, "Last day for"); };

const auto kFinished = [](NotificationServiceTest& t) { t.FinishTutorial(); };

const ReminderCase kReminderCases[] = {
    {"NothingBeforeTheFinishDialog", [](NotificationServiceTest&) {}, kAll, {}},
    {"BelowLevelFiveTheDailyReminderHasNoPet",
     [](NotificationServiceTest& t) {
         t.FinishTutorial();
         // Level 4 is the last one below the limit of 5, and the delay is a whole day, 86400
         // seconds.
         t.service->UserData()->SetDinerLevel(4);
     },
     kDaily, {{86400, "Your guests miss you! Come back to the diner."}}},
    {"FromLevelFiveTheDailyReminderIsRandom",
     [](NotificationServiceTest& t) {
         t.FinishTutorial();
         // The case expects one particular wording, so the random choice has to come out the same
         // on each run.
         t.service->UserData()->SetDinerLevel(5);
     },
     kDaily, {{86400, "Your pet is waiting for you in the kitchen. \U0001F436"}}},
    {"OneReminderForTheIdleUnlockedSpots", kFinished, kIdleSpot, {{1800, "Your stove is cold. Time to cook!"}}},
    {"NoIdleReminderWhileTheUnlockedSpotCooks",
     [](NotificationServiceTest& t) {
         t.FinishTutorial();
         // Cooking on spot 1 alone is enough to silence the idle reminder; the case does nothing
         // about the other spots, since a locked spot does not count as idle.
         t.Cook(1, 100, 101);
     },
     kIdleSpot, {}},
    {"EachSpotStillCookingNamesItsTool",
     [](NotificationServiceTest& t) {
         t.FinishTutorial();
         t.Cook(1, 120, 101);
         // A spot with 0 seconds left gets no reminder, so two are expected from three spots. They
         // come in the order of the spots, 120 before 45, not in the order of their times.
         t.Cook(2, 0, 201);
         t.Cook(3, 45, 301);
     },
     kDish,
     {{120, "Your dish in the Frying Pan is ready! \U0001F60B"}, {45, "Your dish in the Oven is ready! \U0001F60B"}}},
    {"TheEventPacksLastDayNamesTheSecondPack",
     [](NotificationServiceTest& t) {
         t.FinishTutorial();
         // The reminder is due when one day is left: 90000 - 86400 = 3600 seconds from now.
         t.OfferEventPacks(90000);
     },
     kEventPack, {{3600, "Last day for the Pastry Treats! \U0001F381"}}},
    {"TheFirstPackIsNamedOnceTheSecondIsBought",
     [](NotificationServiceTest& t) {
         t.FinishTutorial();
         t.OfferEventPacks(90000);
         // One purchase of product 12 takes the second pack out of the text; the time left is the
         // same as in the case before, so the delay stays at 3600.
         t.service->GetUserStoreProduct(12)->SetPurchaseCount(1);
     },
     kEventPack, {{3600, "Last day for the Pastry Festival Pack! \U0001F381"}}},
    {"NoEventPackReminderWithExactlyADayLeft",
     [](NotificationServiceTest& t) {
         t.FinishTutorial();
         // The edge of the rule: 86400 - 86400 leaves a delay of 0, and no reminder is scheduled.
         t.OfferEventPacks(86400);
     },
     kEventPack, {}},
};

// gtest builds a new fixture for each parameter, so every case has its own start-up.
class ReminderTest : public NotificationServiceTest, public ::testing::WithParamInterface<ReminderCase> {};

TEST_P(ReminderTest, APauseSchedulesTheRemindersOfItsMoment) {
    // Runs after SetUp, so the case changes a game that already has its server time and event.
    GetParam().setup(*this);
    std::vector<Reminder> found;
    for (const Reminder& reminder : Schedule())
        if (GetParam().kind(reminder.second)) found.push_back(reminder);
    EXPECT_EQ(found, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, ReminderTest, ::testing::ValuesIn(kReminderCases), ::testing::PrintToStringParamName());

TEST_F(NotificationServiceTest, TheEventsLastDayIsNamedOnceThePlayerTakesPartInIt) {
    FinishTutorial();
    // Schedules afresh at each call, which lets the same question be asked before and after the
    // level changes.
    const auto lastDay = [this] {
        std::vector<Reminder> found;
        for (const Reminder& reminder : Schedule())
            if (Contains(reminder.second, "ends tomorrow")) found.push_back(reminder);
        return found;
    };
    EXPECT_TRUE(lastDay().empty()) << "below the event's diner level";
    service->UserData()->SetDinerLevel(5);
    ASSERT_TRUE(service->HasServerEvent());
    const auto found = lastDay();
    ASSERT_EQ(found.size(), 1u);
    // The event's remaining time comes from the backend, so the expected delay is computed: with
    // 100000 seconds left it would be 13600. No frame runs between scheduling and this reading, so
    // both see the same time.
    EXPECT_EQ(found[0].first, service->ServerEventService()->GetEventRemainTime() - 86400);
    EXPECT_EQ(found[0].second, "Pastry Festival ends tomorrow. Grab your prizes! \U0001F389");
}

TEST_F(NotificationServiceTest, EveryEmojiTagIsReplacedEvenSideBySide) {
    notifications->CancelAllScheduledNotifications();
    // Covers two tags that touch, tags followed by punctuation, and EMOJI1 beside EMOJI10, where
    // only the closing bracket tells the shorter number from the start of the longer one.
    notifications->SendNotification(60, "[EMOJI6][EMOJI10] and [EMOJI1], [EMOJI21]!");
    EXPECT_EQ(Scheduled(), (std::vector<Reminder>{{60, "\U0001F389\U0001F951 and \U0001F436, \U0001F36D!"}}));
}

TEST_F(NotificationServiceTest, APauseWritesTheSetDownAndTheResumeCancelsIt) {
    FinishTutorial();
    // Goes through the application's pause instead of Schedule, so the link between the pause and
    // the service is tested as well.
    Engine::Application::SetPaused(true);
    const auto scheduled = Scheduled();
    // Guards the access to the first element further down.
    ASSERT_FALSE(scheduled.empty());
    std::ifstream written(data.Path() / Engine::LocalNotifications::kFileName);
    const auto file = nlohmann::json::parse(written);
    EXPECT_EQ(file["channels"][0]["id"], "brothwick");
    EXPECT_EQ(file["channels"][0]["importance"], 4);
    // The file has to hold as many entries as the platform's list, with the first entry in the
    // same place.
    ASSERT_EQ(file["scheduled"].size(), scheduled.size());
    EXPECT_EQ(file["scheduled"][0]["largeIcon"], "icon_0");
    EXPECT_EQ(file["scheduled"][0]["text"], scheduled[0].second);
    EXPECT_TRUE(log.Has(Engine::LogType::Log, "scheduled for"));

    Engine::Application::SetPaused(false);
    // The resume has to empty both the list in memory and the file, which is opened anew below
    // because the first stream read the earlier content.
    EXPECT_TRUE(Scheduled().empty());
    std::ifstream rewritten(data.Path() / Engine::LocalNotifications::kFileName);
    EXPECT_TRUE(nlohmann::json::parse(rewritten)["scheduled"].empty());
}

}  // namespace
