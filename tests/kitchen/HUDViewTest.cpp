/*
 * Checks how the kitchen's main screen follows the game state: the tests set values on the user's
 * data, starter pack, products and buffs, then read which widgets are on and what they display.
 * The fixture restarts the game with the tutorial finished before a test body runs. The binding
 * cases compare two snapshots of the widget tree, so they catch a missing update as well as an
 * unwanted one. The other tests pin the rules for the event timer, the two packs, the option
 * notice and the buff badges. No frames are run between a change and its check.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <string>

#include "core/views/ViewManager.h"
#include "data/business/DinerLevel.h"
#include "data/business/Npc.h"
#include "data/business/StoreProduct.h"
#include "data/business/UserBuff.h"
#include "data/business/UserData.h"
#include "data/business/UserStarterPack.h"
#include "data/business/UserStats.h"
#include "data/business/UserStoreProduct.h"
#include "kitchen/HUDBuffElementView.h"
#include "kitchen/HUDView.h"
#include "platform/GameObject.h"
#include "platform/resources/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/kitchen/KitchenFixture.h"
#include "tests/support/NamedCase.h"

namespace {

using ZUV::Business::UserData;
using ZUV::Services::UserService;
using ZuvTest::PrintTo;

// Without a WHERE it applies to the whole table, and the closing semicolon lets a test append
// further SQL.
constexpr const char* kTutorialDone = "UPDATE user_tutorial SET action_type = 'Finished';";

// The main screen after the tutorial.
class HUDViewTest : public ZuvTest::KitchenFixture {
protected:
    void SetUp() override {
        KitchenFixture::SetUp();
        // The base SetUp has already opened the kitchen once; the tutorial state goes into the
        // user database, so it takes a restart to apply.
        ReopenWith(kTutorialDone);
    }
    static ZUV::Views::HUDView* Hud() { return Views()->HUDView.Get(); }
    UserData& Data() { return *service->UserData(); }
    // Floored to a whole level, so that cases can state their level as an offset from it.
    int UnlockLevel() { return static_cast<int>(std::floor(service->GetGeneralConfig("EventUnlockDinerLevel"))); }

    // What each widget of the screen shows, by path; the popovers keep their own bindings.
    using Snapshot = std::map<std::string, std::string>;
    // Walks the tree depth first and keys each state by its path of names; siblings with the same
    // name share a key, and the last one visited is kept.
    static void Collect(const Engine::GameObject* object, const std::string& path, Snapshot& out) {
        // Returning before the entry is written leaves out the grid and its whole subtree.
        if (object->name() == "CookSpotPopoverGrid") return;
        // The object's own flag, not its visibility in the hierarchy, so hiding the root leaves
        // the children's states as they were.
        std::string state = object->activeSelf() ? "on" : "off";
        if (const auto* text = object->GetComponent<Engine::UI::Text>()) state += " text=" + text->text();
        if (const auto* image = object->GetComponent<Engine::UI::Image>()) state += " sprite=" + image->sprite().name;
        // A button that also carries an image reads like "on sprite=X enabled", so a change in one
        // part alone makes the state differ.
        if (const auto* button = object->GetComponent<Engine::UI::Button>())
            state += button->interactable() ? " enabled" : " disabled";
        out[path] = state;
        for (std::size_t i = 0; i < object->childCount(); ++i) {
            const Engine::GameObject* child = object->GetChild(i);
            Collect(child, path + "/" + child->name(), out);
        }
    }
    static Snapshot Take() {
        Snapshot snapshot;
        Collect(Hud()->gameObject(), "HUDView", snapshot);
        return snapshot;
    }
    // The names of the widgets that differ.
    static std::set<std::string> Changed(const Snapshot& before, const Snapshot& after) {
        // A set of last path segments: widgets of the same name under different parents count
        // once.
        std::set<std::string> names;
        // A path that is new in `after` makes at() throw, so the change must not add widgets. The
        // name is cut behind the last slash: "HUDView/A/CoinText" gives "CoinText", while the root
        // has no slash, and npos + 1 wraps to 0 and keeps "HUDView" whole.
        for (const auto& [path, state] : after)
            if (before.at(path) != state) names.insert(path.substr(path.rfind('/') + 1));
        return names;
    }
    static bool Shown(const Engine::Ref<Engine::GameObject>& object) { return object->activeSelf(); }
    static std::string TextOf(const Engine::Ref<Engine::UI::Text>& text) { return text->text(); }
};

// One property change and the exact set of widgets it may touch.
struct BindingCase {
    const char* name;
    // Runs before the first snapshot, so its own effects are not counted; may be empty.
    std::function<void(UserService&)> prepare;
    std::function<void(UserService&)> change;
    std::set<std::string> widgets;
};

class HUDBindingTest : public HUDViewTest, public ::testing::WithParamInterface<BindingCase> {};

TEST_P(HUDBindingTest, AChangeReachesExactlyItsWidgetWhileTheScreenIsHidden) {
    const BindingCase& c = GetParam();
    // An empty std::function tests false; calling it would throw.
    if (c.prepare) c.prepare(*service);
    // Hidden before the first snapshot, otherwise the root's own switch to off would show up as a
    // change.
    Hud()->gameObject()->SetActive(false);
    const Snapshot before = Take();
    c.change(*service);
    EXPECT_EQ(Changed(before, Take()), c.widgets);
}

// Builds a change that flips a flag, so the value differs whichever state the flag starts in.
const auto kFlag = [](void (UserData::*set)(bool), bool (UserData::*get)() const) {
    return [set, get](UserService& s) { (*s.UserData().*set)(!(*s.UserData().*get)()); };
};
// The option notice's other reasons cleared, so that the one changed decides.
const auto kNoOptionReason = [](UserService& s) {
    // The flag under test is cleared as well, so kFlag then takes it from false to true and the
    // notice from off to on. Another reason still set would keep the notice on and hide the
    // change.
    for (auto set : {&UserData::SetHasServerMail, &UserData::SetHasUserRefund, &UserData::SetHasFBReward,
                     &UserData::SetHasDailyBonus})
        (*s.UserData().*set)(false);
};

INSTANTIATE_TEST_SUITE_P(
    Properties, HUDBindingTest,
    ::testing::Values(
        BindingCase{"UserCoin", {}, [](UserService& s) { s.EarnCoin(1000); }, {"CoinText"}},
        BindingCase{"UserGem", {}, [](UserService& s) { s.EarnGem(7); }, {"GemText"}},
        BindingCase{"UserCash", {}, [](UserService& s) { s.EarnCash(7); }, {"CashText"}},
        BindingCase{"HasAchievementReward", {}, kFlag(&UserData::SetHasAchievementReward, &UserData::HasAchievementReward),
                    {"AchievementNotice"}},
        BindingCase{"HasServerMail", kNoOptionReason, kFlag(&UserData::SetHasServerMail, &UserData::HasServerMail), {"OptionNotice"}},
        BindingCase{"HasUserRefund", kNoOptionReason, kFlag(&UserData::SetHasUserRefund, &UserData::HasUserRefund), {"OptionNotice"}},
        BindingCase{"HasFBReward", kNoOptionReason, kFlag(&UserData::SetHasFBReward, &UserData::HasFBReward), {"OptionNotice"}},
        BindingCase{"HasDailyBonus", kNoOptionReason, kFlag(&UserData::SetHasDailyBonus, &UserData::HasDailyBonus), {"OptionNotice"}},
        BindingCase{"ShowShopRefreshed", {}, kFlag(&UserData::SetShowShopRefreshed, &UserData::ShowShopRefreshed),
                    {"ShopRefreshedBubble"}},
        BindingCase{"HasCompletedEventQuest", {},
                    kFlag(&UserData::SetHasCompletedEventQuest, &UserData::HasCompletedEventQuest),
                    {"EventQuestCompletedNotice"}},
        BindingCase{"CurrentNpc", [](UserService& s) { s.UserData()->SetCurrentNpc(nullptr); },
                    [](UserService& s) { s.UserData()->SetCurrentNpc(s.GetNpc(3)); }, {"NpcButton", "NpcIcon"}},
        BindingCase{"ServerEventId",
                    [](UserService& s) {
                        // 3660 s is set before the id, so the countdown has a time to show when
                        // the event starts: the text goes from the offline line to "1h 1m".
                        s.UserData()->SetEventRemainTime(3660);
                        s.UserData()->SetServerEventId(1);
                        // Going through 1 makes this 0 a change of value whatever id the case
                        // started with, which leaves the offline text in place for the first
                        // snapshot.
                        s.UserData()->SetServerEventId(0);
                    },
                    [](UserService& s) { s.UserData()->SetServerEventId(1); },
                    {"EventRemainTimeText"}},
        BindingCase{"EventRemainTime", [](UserService& s) { s.UserData()->SetServerEventId(1); },
                    [](UserService& s) { s.UserData()->SetEventRemainTime(7200); }, {"EventRemainTimeText"}},
        BindingCase{"EventPackRemainTime", {}, [](UserService& s) { s.UserData()->SetEventPackRemainTime(5000); },
                    {"EventPackRemainTimeText"}},
        BindingCase{"WeekendPackRemainTime", {}, [](UserService& s) { s.UserData()->SetWeekendPackRemainTime(5000); },
                    {"WeekendPackRemainTimeText"}},
        BindingCase{"StarterPackActionRemainTime",
                    [](UserService& s) {
                        s.UserStarterPack()->SetStoreProduct(s.GetStoreProductBySku("zuv.starter.1"));
                        // The countdown text is written while the pack is Active, with or without
                        // a product, so the type must be set before the time changes.
                        s.UserStarterPack()->SetActionType("Active");
                    },
                    [](UserService& s) { s.UserStarterPack()->SetActionRemainTime(4000); },
                    {"StarterPackRemainTimeText"}},
        BindingCase{"StarterPackActionType",
                    [](UserService& s) {
                        s.UserStarterPack()->SetStoreProduct(s.GetStoreProductBySku("zuv.starter.2"));
                        // Cooldown keeps the button hidden, so the switch to Active has to turn it
                        // on and give the icon its sprite.
                        s.UserStarterPack()->SetActionType("Cooldown");
                    },
                    [](UserService& s) { s.UserStarterPack()->SetActionType("Active"); },
                    {"StarterPackButton", "StarterPackIcon"}},
        BindingCase{"BuffRemainTime", {}, [](UserService& s) { s.UpdateBuff(1, 600); },
                    {"HUDBuffElement1", "BuffRemainText"}}),
    ::testing::PrintToStringParamName());

TEST_F(HUDViewTest, TheEventTimerIsOfflineWithoutAnEventAndNeitherCountdownIsWrittenAtInit) {
    ASSERT_EQ(Data().ServerEventId(), 0) << "offline";
    EXPECT_EQ(TextOf(Hud()->EventRemainTimeText), "<color=#ffffff>You are offline.</color>");
    // The time alone does not start the event; the id that follows replaces the offline text.
    Data().SetEventRemainTime(3660);
    Data().SetServerEventId(1);
    EXPECT_EQ(TextOf(Hud()->EventRemainTimeText), "1h 1m");
    // The offline text returns although 3660 s are still stored: the id decides, not the time.
    Data().SetServerEventId(0);
    EXPECT_EQ(TextOf(Hud()->EventRemainTimeText), "<color=#ffffff>You are offline.</color>");

    // A second screen on the same state: the countdowns write their texts at their next step only.
    Data().SetWeekendPackRemainTime(5000);
    Engine::GameObject* second = Engine::Resources::Instantiate(ZUV::Views::HUDView::kResourcePath, Hud()->gameObject()->parent());
    auto* hud = second->GetComponent<ZUV::Views::HUDView>();
    hud->Init();
    // Still empty although 5000 s were set before Init, whereas the event text below is already
    // written by then.
    EXPECT_EQ(TextOf(hud->WeekendPackRemainTimeText), "");
    EXPECT_EQ(TextOf(hud->EventRemainTimeText), "<color=#ffffff>You are offline.</color>");
    // 4999 s is 1 h, 23 min and 19 s; the seconds are dropped once hours are shown.
    Data().SetWeekendPackRemainTime(4999);
    EXPECT_EQ(TextOf(hud->WeekendPackRemainTimeText), "1h 23m");
    Engine::DestroyImmediate(second);
}

// The inputs to the weekend button's visibility, with the expected result last.
struct WeekendCase {
    const char* name;
    // Added to the unlock level: 0 is exactly at it and already enough, -1 is one short.
    int levelFromUnlock;
    bool inited;
    int serverEventId;
    int remainTime;
    bool bought;
    bool shown;
};

class HUDWeekendPackTest : public HUDViewTest, public ::testing::WithParamInterface<WeekendCase> {};

TEST_P(HUDWeekendPackTest, TheButtonShowsOnlyWhenEveryConditionHolds) {
    const WeekendCase& c = GetParam();
    Data().SetDinerLevel(UnlockLevel() + c.levelFromUnlock);
    Data().SetServerEventId(c.serverEventId);
    Data().SetWeekendPackRemainTime(c.remainTime);
    // Purchases are kept per user under the content product's id, so the sku is resolved first;
    // both lookups must find something, as their results are dereferenced.
    service->GetUserStoreProduct(service->GetStoreProductBySku("zuv.weekend")->StoreProductId())
        ->SetPurchaseCount(c.bought ? 1 : 0);
    // Writing the opposite value first makes the last write a real change in either case, and it
    // comes after level, event, time and purchases are in place.
    Data().SetWeekendPackInited(!c.inited);
    Data().SetWeekendPackInited(c.inited);
    EXPECT_EQ(Shown(Hud()->WeekendPackButton), c.shown);
}

// Offered meets all the conditions, and the hidden rows differ from it in one field each, so a
// failure points at one rule.
INSTANTIATE_TEST_SUITE_P(Rules, HUDWeekendPackTest,
                         ::testing::Values(WeekendCase{"Offered", 0, true, 0, 5000, false, true},
                                           WeekendCase{"AboveTheUnlockLevel", 3, true, 0, 5000, false, true},
                                           WeekendCase{"BelowTheUnlockLevel", -1, true, 0, 5000, false, false},
                                           WeekendCase{"NotInited", 0, false, 0, 5000, false, false},
                                           WeekendCase{"WhileAServerEventRuns", 0, true, 1, 5000, false, false},
                                           WeekendCase{"TimeUp", 0, true, 0, 0, false, false},
                                           WeekendCase{"AllBought", 0, true, 0, 5000, true, false}),
                         ::testing::PrintToStringParamName());

TEST_F(HUDViewTest, TheWeekendCountdownEndingHidesTheButton) {
    Data().SetDinerLevel(UnlockLevel());
    Data().SetServerEventId(0);
    // Starts at 2 so that the step to 1 is a change that still leaves the button up.
    Data().SetWeekendPackRemainTime(2);
    Data().SetWeekendPackInited(false);
    Data().SetWeekendPackInited(true);
    ASSERT_TRUE(Shown(Hud()->WeekendPackButton));
    Data().SetWeekendPackRemainTime(1);
    EXPECT_EQ(TextOf(Hud()->WeekendPackRemainTimeText), "1s");
    // The flag is not toggled again here: the countdown reaching 0 must hide the button by itself.
    Data().SetWeekendPackRemainTime(0);
    EXPECT_FALSE(Shown(Hud()->WeekendPackButton));
}

struct StarterCase {
    const char* name;
    const char* actionType;
    const char* sku;  // none: no product
    bool shown;
};

class HUDStarterPackTest : public HUDViewTest, public ::testing::WithParamInterface<StarterCase> {};

TEST_P(HUDStarterPackTest, TheButtonShowsWhileAProductIsActive) {
    const StarterCase& c = GetParam();
    auto& pack = *service->UserStarterPack();
    // Puts the pack in a neutral type while the product is swapped, so that the case's own type
    // arrives as a change.
    pack.SetActionType("None");
    pack.SetStoreProduct(c.sku ? service->GetStoreProductBySku(c.sku) : nullptr);
    pack.SetActionRemainTime(1);
    // Blanked by hand, so a text found later can only come from the steps below; in Cooldown it
    // has to stay empty.
    Hud()->StarterPackRemainTimeText->SetText("");
    pack.SetActionType(c.actionType);
    // Differs from the 1 set above, so the countdown takes a step: 90 s reads "1m 30s".
    pack.SetActionRemainTime(90);
    EXPECT_EQ(Shown(Hud()->StarterPackButton), c.shown);
    // Depends on the type alone: ActiveWithoutAProduct gets its text while the button stays
    // hidden.
    EXPECT_EQ(TextOf(Hud()->StarterPackRemainTimeText), std::string(c.actionType) == "Active" ? "1m 30s" : "");
    // Shown cases have a sku, so the lookup is not made with the null one.
    if (c.shown) {
        EXPECT_EQ(Hud()->StarterPackIcon->sprite().name, service->GetStoreProductBySku(c.sku)->Icon());
    }
}

INSTANTIATE_TEST_SUITE_P(Rules, HUDStarterPackTest,
                         ::testing::Values(StarterCase{"Active", "Active", "zuv.starter.2", true},
                                           StarterCase{"ActiveWithoutAProduct", "Active", nullptr, false},
                                           StarterCase{"Cooldown", "Cooldown", "zuv.starter.1", false}),
                         ::testing::PrintToStringParamName());

TEST_F(HUDViewTest, TheOptionNoticeIsOneBadgeForFourReasons) {
    // The setters are held as member pointers so one loop can clear them and another can try them
    // singly; the strings name the reason in a failure.
    const std::pair<const char*, void (UserData::*)(bool)> reasons[] = {{"refund", &UserData::SetHasUserRefund},
                                                                        {"mail", &UserData::SetHasServerMail},
                                                                        {"social reward", &UserData::SetHasFBReward},
                                                                        {"daily bonus", &UserData::SetHasDailyBonus}};
    for (const auto& [reason, clear] : reasons) (Data().*clear)(false);
    ASSERT_FALSE(Shown(Hud()->OptionNotice));
    for (const auto& [reason, set] : reasons) {
        (Data().*set)(true);
        EXPECT_TRUE(Shown(Hud()->OptionNotice)) << reason;
        (Data().*set)(false);
        EXPECT_FALSE(Shown(Hud()->OptionNotice)) << reason;
    }
    Data().SetHasServerMail(true);
    Data().SetHasDailyBonus(true);
    // The bonus is still set, so clearing the mail must not switch the badge off.
    Data().SetHasServerMail(false);
    EXPECT_TRUE(Shown(Hud()->OptionNotice)) << "one reason left";
}

TEST_F(HUDViewTest, ABuffBadgeHidesWhenItsTimeRunsOutAndReturnsWithoutANewBadge) {
    const auto& badges = Hud()->BuffElementList();
    // One badge for each buff the user has; front() below relies on the list not being empty.
    ASSERT_EQ(badges.size(), service->UserBuffList().size());
    ZUV::Views::HUDBuffElementView* badge = badges.front().Get();
    service->UpdateBuff(badge->UserBuff->BuffId(), 65);
    EXPECT_TRUE(badge->gameObject()->activeSelf());
    EXPECT_EQ(badge->BuffRemainText->text(), "1m 5s");
    // Set on the buff itself rather than through UpdateBuff, as a countdown running out would.
    badge->UserBuff->SetRemainTime(0);
    EXPECT_FALSE(badge->gameObject()->activeSelf());
    service->UpdateBuff(badge->UserBuff->BuffId(), 30);
    EXPECT_TRUE(badge->gameObject()->activeSelf());
    // Compares addresses: the hidden badge is reused, not replaced by a new one with the same
    // text.
    EXPECT_EQ(Hud()->BuffElementList().front().Get(), badge);
}

TEST_F(HUDViewTest, ABuffRowWithoutContentGetsNoBadge) {
    // Id 99 has a user row but no content entry.
    ReopenWith(std::string(kTutorialDone) + "INSERT INTO user_buff (buff_id, remain_time) VALUES (99, 60);");
    // The row stays in the user's list, so the badges are one fewer than the buffs.
    EXPECT_EQ(Hud()->BuffElementList().size(), service->UserBuffList().size() - 1);
    EXPECT_TRUE(log.Has(Engine::LogType::Warning, "no buff 99 in the content: its badge is skipped"));
}

}  // namespace
