/*
 * Checks how the user service counts achievements, pays their tiers and reports them to the
 * platform's game service. Raises come from UpdateAchievementAmount or from rules such as spending
 * powder: cumulative types add up and stop at the tier's target, absolute types take the given
 * count as it is. A user row's level is the number of tiers collected, and its Achievement is the
 * tier being worked on. Row gives the live object, while Stored commits and reads the file.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/services/SC.h"
#include "data/business/Vocabularies.h"
#include "menus/SocialService.h"
#include "platform/Files.h"
#include "platform/Preferences.h"
#include "platform/Routine.h"
#include "platform/GameObject.h"
#include "platform/services/LocalGameService.h"
#include "tests/data/DataTestSupport.h"
#include "tests/rules/UserServiceFixture.h"

namespace {

using ZUV::Business::AchievementType;
using ZUV::Business::UserAchievement;
using ZUV::Testing::ReadBack;

class UserServiceAchievementTest : public ZuvTest::UserServiceFixture {
protected:
    // Null when the list has no such type, as for a row dropped at start.
    std::shared_ptr<UserAchievement> Row(const std::string& type) {
        for (const auto& row : service->UserAchievementList())
            if (row->AchievementType() == type) return row;
        return nullptr;
    }
    // level, amount and the submitted flag as the file holds them after a commit.
    std::vector<std::string> Stored(const std::string& type) {
        Commit();
        // at(0) throws when the type has no row, so this is only for types that have one. The
        // values come back as strings.
        return ReadBack(UserFile(), "SELECT level, amount, social_achievement_submitted FROM user_achievement "
                                    "WHERE achievement_type = '" + type + "'").at(0);
    }
    // Frames until the start-up sign-in has answered.
    void SignIn() {
        // Stops at either answer in the log and gives up after 20 frames without failing the test.
        for (int i = 0; i < 20 && !log.Has(Engine::LogType::Log, "sign in play services") &&
                        !log.Has(Engine::LogType::Log, "not sign in play services");
             ++i)
            Frame();
        Frames(3);
    }
    int Reports(const std::string& platformId) {
        return static_cast<int>(
            log.Count(Engine::LogType::Log, "Successfully reported achievement progress for " + platformId));
    }
    // The charity guest's rewarding stories, each accepted `times`.
    std::string CharityCountsSql(int times) {
        // The ids come from the running service, so the SQL has to be built before the restart
        // that uses it.
        std::string ids;
        for (const auto& event : service->TriggerEventDict().Values())
            if (event->NpcId() == 4 && event->RewardTriggerCount() > 0)
                ids += (ids.empty() ? "" : ", ") + std::to_string(event->TriggerEventId());
        return "UPDATE user_trigger_event SET trigger_count = " + std::to_string(times) + " WHERE trigger_event_id IN (" +
               ids + ")";
    }
};

// Seeding gives one row for each type with a first tier in the game data. Equal total and distinct
// counts rule out duplicates, and a level sum of 0 means that nothing is collected, so each row
// points at tier 1.
TEST_F(UserServiceAchievementTest, FirstStartSeedsEveryTypeWithItsAbsoluteCounts) {
    const auto types = ReadBack(data.Path() / "app.gamedata",
                                "SELECT COUNT(DISTINCT achievement_type) FROM achievement WHERE level = 1")[0][0];
    EXPECT_EQ(ReadBack(UserFile(), "SELECT COUNT(*), COUNT(DISTINCT achievement_type), SUM(level) FROM user_achievement")[0],
              (std::vector<std::string>{types, types, "0"}));
    EXPECT_EQ(std::to_string(service->UserAchievementList().size()), types);
    for (const auto& row : service->UserAchievementList()) EXPECT_EQ(row->Achievement()->Level(), 1) << row->AchievementType();
    // A new player's items are the defaults, which count for no achievement.
    EXPECT_EQ(ReadBack(UserFile(), "SELECT amount FROM user_achievement WHERE achievement_type = 'PlayerCustomization'")[0][0],
              "0");

    // The charity guest's one rewarding story, accepted twice.
    RestartWith(CharityCountsSql(2) + "; UPDATE user_achievement SET amount = 0 WHERE achievement_type = 'CharityEvent'");
    // The amount was set back to 0 for the restart, so the 2 was counted anew from the accepted
    // stories at start.
    EXPECT_EQ(ReadBack(UserFile(), "SELECT amount FROM user_achievement WHERE achievement_type = 'CharityEvent'")[0][0], "2");
    EXPECT_TRUE(service->UserData()->HasAchievementReward()) << "the charity tier of 1 is due at start";
}

TEST_F(UserServiceAchievementTest, ARowWithoutTiersIsDroppedFromTheListAndKeptInTheFile) {
    // The row is written between the quit and the restart, so the start meets it as saved data.
    // The list leaves it out with a warning, but the saved row is not deleted.
    Engine::Application::Quit();
    ZUV::Testing::WriteDatabase(UserFile(), "INSERT INTO user_achievement (achievement_type, level, amount, "
                                            "social_achievement_submitted) VALUES ('RetiredType', 0, 3, 0)");
    RestartLoaded();
    EXPECT_TRUE(log.Has(Engine::LogType::Warning, "!!!!!!! achievement remove count: 1"));
    EXPECT_EQ(Row("RetiredType"), nullptr);
    EXPECT_EQ(ReadBack(UserFile(), "SELECT COUNT(*) FROM user_achievement WHERE achievement_type = 'RetiredType'")[0][0], "1");
}

struct RaiseCase {
    const char* name;
    std::string type;
    std::vector<int> raises;
    int amount;
    bool due;
};

TEST_F(UserServiceAchievementTest, RaisesCountByKindAndStopAtTheTarget) {
    // All cases run in one start, so each uses a type of its own and no count carries over.
    // WatchVideo goes to 2, then 7 is cut to its target of 3, where it stays. EventDishPastry ends
    // at 12, neither summed to 16 nor cut. Charity counts accepted stories, none here, so 99 has
    // no effect.
    const RaiseCase cases[] = {
        {"cumulative below its target", AchievementType::CookDish, {5, 4}, 9, false},
        {"cumulative at its target", AchievementType::ShinyDish, {3}, 3, true},
        {"cumulative across its target", AchievementType::WatchVideo, {2, 5, 1}, 3, true},
        {"absolute below its target", AchievementType::DecorationFrance, {0}, 0, false},
        {"absolute above its target", AchievementType::EventDishPastry, {4, 12}, 12, true},
        {"absolute taken as given, also lower", AchievementType::EventDishSpooky, {12, 3}, 3, false},
        {"charity ignores its argument", AchievementType::CharityEvent, {99}, 0, false},
    };
    for (const RaiseCase& c : cases) {
        SCOPED_TRACE(c.name);
        for (int amount : c.raises) service->UpdateAchievementAmount(c.type, amount);
        EXPECT_EQ(Stored(c.type), (std::vector<std::string>{"0", std::to_string(c.amount), "0"}));
        EXPECT_EQ(service->CanCollectUserAchievementReward(*Row(c.type)), c.due);
    }
    EXPECT_TRUE(service->UserData()->HasAchievementReward());
    // A type without a row must be passed over quietly.
    service->UpdateAchievementAmount("NoSuchType", 5);
}

// A cumulative type starts each new tier at 0, so the first collect leaves level 1 and amount 0,
// and a second one straight after pays nothing. An absolute type keeps its count through a
// collect.
TEST_F(UserServiceAchievementTest, CollectingPaysTheTierAndMovesToTheNext) {
    auto& data = *service->UserData();
    const auto cookDish = Row(AchievementType::CookDish);
    service->UpdateAchievementAmount(AchievementType::CookDish, 20);
    const int coins = data.UserCoin();
    service->CollectUserAchievementReward(*cookDish);
    EXPECT_EQ(data.UserCoin(), coins + 200) << "the first of three tiers";
    EXPECT_EQ(cookDish->Achievement()->Level(), 2);
    EXPECT_EQ(Stored(AchievementType::CookDish), (std::vector<std::string>{"1", "0", "0"}));
    service->CollectUserAchievementReward(*cookDish);
    EXPECT_EQ(data.UserCoin(), coins + 200) << "a tier not reached pays nothing";

    service->UpdateAchievementAmount(AchievementType::CookDish, 200);
    service->CollectUserAchievementReward(*cookDish);
    // 5000 is cut to the last target, 1000. With no further tier, collecting does not reset the
    // amount, and Achievement goes on giving tier 3.
    service->UpdateAchievementAmount(AchievementType::CookDish, 5000);
    const int gems = data.UserGem();
    service->CollectUserAchievementReward(*cookDish);
    EXPECT_EQ(data.UserGem(), gems + 30) << "the last tier";
    EXPECT_EQ(cookDish->Achievement()->Level(), 3);
    EXPECT_EQ(Stored(AchievementType::CookDish), (std::vector<std::string>{"3", "1000", "0"}));
    EXPECT_FALSE(service->CanCollectUserAchievementReward(*cookDish));
    service->UpdateAchievementAmount(AchievementType::CookDish, 7);
    EXPECT_EQ(cookDish->Amount(), 1000) << "a complete type counts no further";

    // The count is a total and not progress since the last reward, so the same 7 that met tier 1
    // also meets tier 2.
    const auto outfit = Row(AchievementType::PlayerCustomization);
    service->UpdateAchievementAmount(AchievementType::PlayerCustomization, 7);
    service->CollectUserAchievementReward(*outfit);
    EXPECT_EQ(Stored(AchievementType::PlayerCustomization), (std::vector<std::string>{"1", "7", "0"}));
    EXPECT_TRUE(service->CanCollectUserAchievementReward(*outfit)) << "an absolute count keeps the next tier due";
    EXPECT_TRUE(data.HasAchievementReward());

    const auto pet = Row(AchievementType::PetEvent);
    // Changes the live tier to a reward that is no currency. Collecting then leaves the four
    // balances alone but still moves the row to level 1 and resets its amount.
    pet->Achievement()->SetRewardCurrencyType("Ingredient");
    service->UpdateAchievementAmount(AchievementType::PetEvent, 3);
    const auto before = std::vector{data.UserCoin(), data.UserGem(), data.UserCash(), data.UserMagicPowder()};
    service->CollectUserAchievementReward(*pet);
    EXPECT_EQ(before, (std::vector{data.UserCoin(), data.UserGem(), data.UserCash(), data.UserMagicPowder()}));
    EXPECT_EQ(Stored(AchievementType::PetEvent), (std::vector<std::string>{"1", "0", "0"})) << "a non-currency reward";
}

// CookDish has three tiers. Asking for 4, one past the last, falls back to 3, but only one step is
// made, so 5 finds nothing. The user's row is matched by its exact level, without a fallback.
TEST_F(UserServiceAchievementTest, TierLookUpFallsBackOneLevel) {
    EXPECT_EQ(service->GetAchievement(AchievementType::CookDish, 3)->Level(), 3);
    EXPECT_EQ(service->GetAchievement(AchievementType::CookDish, 4)->Level(), 3);
    EXPECT_EQ(service->GetAchievement(AchievementType::CookDish, 5), nullptr);
    EXPECT_EQ(service->GetUserAchievement(AchievementType::CookDish, 0), Row(AchievementType::CookDish));
    EXPECT_EQ(service->GetUserAchievement(AchievementType::CookDish, 1), nullptr);
}

TEST_F(UserServiceAchievementTest, TheRulesOfEverySubsystemRaiseTheirTypes) {
    service->SpendMagicPowder(3);
    service->SpendMagicPowder(-1);
    EXPECT_EQ(Row(AchievementType::SpendMagicPowder)->Amount(), 3);

    // Only items that count and are not yet owned get unlocked, so the defaults add nothing to the
    // totals below.
    for (const auto& owned : service->UserCustomizationDict().Values())
        if (!owned->IsUnlocked() && owned->Customization()->UpdateAchievement()) service->UnlockUserCustomization(*owned, true);
    // Every item that counts, owned: the six player items and each theme's decorations.
    const std::pair<std::string, int> owned[] = {
        {AchievementType::PlayerCustomization, 6}, {"DecorationChinese", 1}, {"DecorationItaly", 2}, {"DecorationAmerica", 1},
        {"DecorationJapan", 1}, {"DecorationHoliday", 1}, {"DecorationFrance", 2}, {"DecorationUK", 2}};
    for (const auto& [type, amount] : owned) EXPECT_EQ(Row(type)->Amount(), amount) << type;

    for (const auto& event : service->TriggerEventDict().Values()) {
        service->RecordTriggerEventAnswer(*event, true);
        service->RecordTriggerEventAnswer(*event, false);
    }
    // The one pet story and the charity guest's one rewarding story, each accepted once.
    EXPECT_EQ(Row(AchievementType::PetEvent)->Amount(), 1);
    EXPECT_EQ(Row(AchievementType::CharityEvent)->Amount(), 1);

    // One wrong answer spoils the first round, so only the second, with all three right, counts.
    const auto& quiz = *service->FoodQuizConfigList().front();
    service->CompleteFoodQuiz(quiz, {true, false, true});
    service->CompleteFoodQuiz(quiz, {true, true, true});
    EXPECT_EQ(Row(AchievementType::PerfectFoodQuiz)->Amount(), 1);
}

TEST_F(UserServiceAchievementTest, CollectedDishesCountByKind) {
    RestartWithCookSpots("(1, 101, 101, 301, 'Complete', 0, 0)");
    const auto dishes = service->CollectUserCookSpot(*service->GetUserCookSpot(1));
    ASSERT_FALSE(dishes.empty());
    // The expected counts are taken from the returned dishes, so the test holds whichever turn out
    // new or shiny. That works while no count passes its tier's target, where a cumulative amount
    // stops; for shiny dishes this is 3.
    int fresh = 0, shiny = 0, event = 0;
    for (const auto& dish : dishes) {
        fresh += dish.IsNew && dish.UserRecipe->Recipe()->ToolType() == "Pan";
        shiny += dish.IsShiny;
        event += dish.UserEventChallengeRecipe != nullptr;
    }
    EXPECT_EQ(Stored(AchievementType::CookDish)[1], std::to_string(dishes.size()));
    EXPECT_EQ(Stored(AchievementType::NewPanDish)[1], std::to_string(fresh));
    EXPECT_EQ(Stored(AchievementType::ShinyDish)[1], std::to_string(shiny));
    EXPECT_EQ(Stored(AchievementType::CookEventDish)[1], std::to_string(event));
}

// A rule's raise whose change handler raises again, and a routine's raise, in one frame.
TEST_F(UserServiceAchievementTest, RaisesFromARoutineAndFromARuleInOneFrameCountOnce) {
    const auto cookDish = Row(AchievementType::CookDish);
    // Lets the handler raise only on the first change of the amount. CookDish changes twice here,
    // and without the guard ShinyDish would end at 2.
    int nested = 0;
    const auto subscription = cookDish->PropertyChanged.Subscribe([&](const std::string& property) {
        if (property == "Amount" && nested++ == 0) service->UpdateAchievementAmount(AchievementType::ShinyDish, 1);
    });
    struct Raiser : Engine::Component {};
    auto* owner = Engine::GameObject::Create("Raiser")->AddComponent<Raiser>();
    // The service goes in as an argument, which the coroutine copies into its frame. A capture
    // would live in the lambda object, which is gone by the time the routine resumes.
    owner->StartRoutine([](std::shared_ptr<ZUV::Services::UserService> userService) -> Engine::Routine {
        co_await Engine::NextFrame();
        userService->UpdateAchievementAmount(AchievementType::CookDish, 1);
    }(service));
    service->SpendMagicPowder(1);
    service->UpdateAchievementAmount(AchievementType::CookDish, 1);
    Frame();
    EXPECT_EQ(cookDish->Amount(), 2);
    EXPECT_EQ(Row(AchievementType::ShinyDish)->Amount(), 1);
    EXPECT_EQ(Row(AchievementType::SpendMagicPowder)->Amount(), 1);
    // The handler refers to locals of this test while the row belongs to the service, so it has to
    // go before they do.
    cookDish->PropertyChanged.Unsubscribe(subscription);
}

TEST_F(UserServiceAchievementTest, AConfirmedReportIsStoredAndNotSentAgain) {
    SignIn();
    ASSERT_TRUE(service->SocialService() && service->SocialService()->Inited);
    EXPECT_EQ(Engine::Preferences::Shared().GetInt("is_inited_social", -1), 1);
    // Reaching the target sends the report, and its confirmation arrives within the call, so the
    // flag is stored at once. After that neither further raises nor progress in the next tier
    // report anything for this type.
    service->UpdateAchievementAmount(AchievementType::ShinyDish, 3);
    EXPECT_EQ(Stored(AchievementType::ShinyDish), (std::vector<std::string>{"0", "3", "1"}));
    service->UpdateAchievementAmount(AchievementType::ShinyDish, 1);
    service->CollectUserAchievementReward(*Row(AchievementType::ShinyDish));
    service->UpdateAchievementAmount(AchievementType::ShinyDish, 20);
    EXPECT_EQ(Reports("gp.shinydish_1"), 1);
    EXPECT_EQ(Reports("gp.shinydish_2"), 0) << "one confirmed report per type";
    const auto file = Engine::Files::ReadAllText(Engine::LocalGameService::kFileName);
    ASSERT_TRUE(file);
    EXPECT_NE(file->find("gp.shinydish_1"), std::string::npos);
}

// A confirmation that comes after the call does not set the flag. The next raise therefore reports
// again, although the amount already stands at its target of 3.
TEST_F(UserServiceAchievementTest, ALateConfirmationKeepsTheRowUnsubmittedAndReportsAgain) {
    UseSettings([](nlohmann::json& settings) { settings["localGameService"]["confirmLater"] = true; });
    RestartLoaded();
    SignIn();
    service->UpdateAchievementAmount(AchievementType::ShinyDish, 3);
    Frames(2);
    EXPECT_EQ(Reports("gp.shinydish_1"), 1) << "the platform confirmed after the call";
    EXPECT_EQ(Stored(AchievementType::ShinyDish), (std::vector<std::string>{"0", "3", "0"}));
    service->UpdateAchievementAmount(AchievementType::ShinyDish, 1);
    Frames(2);
    EXPECT_EQ(Reports("gp.shinydish_1"), 2);
}

// A missing preference lets start-up sign in, and a stored 0 keeps the player signed out until
// Init is called. Success stores 1; a sign-out or a failed sign-in stores 0.
TEST_F(UserServiceAchievementTest, StartUpSignsInOnlyWhileThePlayerHasNotSignedOut) {
    SignIn();
    const auto social = service->SocialService();
    ASSERT_TRUE(social->Inited) << "a first run signs in";
    social->SignOut();
    EXPECT_EQ(Engine::Preferences::Shared().GetInt("is_inited_social", -1), 0);
    RestartLoaded();
    SignIn();
    EXPECT_TRUE(log.Has(Engine::LogType::Log, "sign in play services"));
    EXPECT_FALSE(service->SocialService()->Inited) << "the stored sign-out holds at start";
    service->UpdateAchievementAmount(AchievementType::ShinyDish, 3);
    EXPECT_EQ(Stored(AchievementType::ShinyDish)[2], "0") << "nothing is reported while signed out";

    bool answered = false;
    // The callback writes to a local, so the frames that bring the answer have to run within this
    // scope.
    service->SocialService()->Init([&](bool success) { answered = success; });
    Frames(3);
    EXPECT_TRUE(answered) << "a sign-in on demand still works";
    EXPECT_EQ(Engine::Preferences::Shared().GetInt("is_inited_social", -1), 1);

    UseSettings([](nlohmann::json& settings) { settings["localGameService"]["signIn"] = false; });
    // Without the stored 1 the next start is a first run again, this time with a platform that
    // refuses the sign-in.
    Engine::Preferences::Shared().DeleteKey("is_inited_social");
    RestartLoaded();
    SignIn();
    EXPECT_TRUE(log.Has(Engine::LogType::Log, "Failed to authenticate"));
    EXPECT_FALSE(service->SocialService()->Inited);
    EXPECT_EQ(Engine::Preferences::Shared().GetInt("is_inited_social", -1), 0);
}

}  // namespace
