/*
 * Drives the kitchen HUD by script taps, direct calls and changes to user data, then checks which
 * containers, buttons, panels and music result. The shared fixture reopens the game with the
 * tutorial finished, and the tests that need another state reopen it again with their own SQL.
 * Tables of cases cover the menus, the tutorial steps, the diner levels and the store products;
 * single tests cover the paths between menus and the one-off rules. Sounds are judged from the
 * audio history and saved results from the database.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <optional>
#include <string>

#include "core/SoundManager.h"
#include "core/dialogs/QuitGamePanelView.h"
#include "core/services/SC.h"
#include "core/views/AnimatedBackgroundView.h"
#include "core/views/ViewManager.h"
#include "data/business/UserData.h"
#include "data/business/UserStats.h"
#include "core/dialogs/AlertPanelView.h"
#include "events/TriggerEventPanelView.h"
#include "kitchen/GachaRecipePanelView.h"
#include "kitchen/HUDView.h"
#include "menus/BoosterPanelView.h"
#include "kitchen/MapView.h"
#include "menus/EarnPanelView.h"
#include "platform/GameObject.h"
#include "platform/audio/Audio.h"
#include "platform/services/InAppStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shop/StoreProductPanelView.h"
#include "tests/kitchen/KitchenFixture.h"
#include "tests/support/NamedCase.h"

namespace {

using ZuvTest::PrintTo;

// Touches every tutorial row and ends in a semicolon, so a test can append a statement that sets a
// single row back.
constexpr const char* kTutorialDone = "UPDATE user_tutorial SET action_type = 'Finished';";
constexpr const char* kKitchenMenu = "Canvas/HUDView/KitchenMenuContainer/";

class HUDMenuTest : public ZuvTest::KitchenFixture {
protected:
    void SetUp() override {
        KitchenFixture::SetUp();
        ReopenWith(kTutorialDone);
    }
    // The game ships no sounds; these let the audio toolkit play and record what is asked.
    static void AddClips() {
        for (const char* music : {"Start", "BG_kitchen", "BG_ui"}) Engine::Audio::AddClip(music, "Music", 1);
        for (const char* sound : {"SFX_button_general", "SFX_reward"}) Engine::Audio::AddClip(sound, "Sound", 0.1);
    }
    // Looked up on each call, so a test that reopens the game does not go on with a view fetched
    // before.
    static ZUV::Views::HUDView* Hud() { return Views()->HUDView.Get(); }
    ZUV::Business::UserData& Data() { return *service->UserData(); }
    // Read from the game's configuration, so the level cases stay relative to the unlock level and
    // need no change when it moves.
    int UnlockLevel() { return static_cast<int>(std::floor(service->GetGeneralConfig("EventUnlockDinerLevel"))); }
    static bool Shown(const Engine::GameObject* object) { return object->activeSelf(); }
    static bool Backdrop() { return Views()->AnimatedBackgroundView->gameObject()->activeSelf(); }
    // Edit mode is read from its effect on the map: the cook spots are hidden while it is on.
    static bool EditMode() { return !Map()->CookSpotContainer->activeSelf(); }
    // Counts over the whole history, which is not cleared here, so callers compare the count
    // before and after a click.
    static int ButtonSounds() {
        const auto& history = Engine::Audio::History();
        return static_cast<int>(std::count_if(history.begin(), history.end(),
                                              [](const auto& record) { return record.id == "SFX_button_general"; }));
    }
};

// What `ToggleMenu` should leave behind for one menu. An empty optional means the menu must not
// touch that state, so the expected value is whatever was set before the call.
struct MenuCase {
    const char* name;
    const char* menu;
    const char* music;  // after "Start" played
    std::optional<bool> backdrop;  // none: as it was
    bool kitchen, edit, upgrade;
    std::optional<bool> editMode;  // none: as it was
};

class HUDToggleMenuTest : public HUDMenuTest, public ::testing::WithParamInterface<MenuCase> {};

TEST_P(HUDToggleMenuTest, EachMenuSetsItsMusicBackdropContainersAndEditMode) {
    const MenuCase& c = GetParam();
    AddClips();
    // Both earlier states are tried, since one alone could not tell "left as it was" from "set to
    // this value". Edit, for example, must keep the backdrop hidden in the first round and shown
    // in the second.
    for (const bool before : {false, true}) {
        // Played again in each round, because the round before may have left the menu's own music
        // on. A menu without music is then recognised by "Start" still playing.
        Root()->SoundManager->PlayMusic("Start");
        if (before) Views()->ShowAnimatedBackground("Blue", 3);
        else Views()->HideAnimatedBackground();
        Map()->OnEditModeUpdated(before);
        Hud()->ToggleMenu(c.menu, true);
        EXPECT_EQ(Hud()->CurrentMenuType, c.menu);
        EXPECT_EQ(Engine::Audio::CurrentMusic(), c.music);
        EXPECT_EQ(Backdrop(), c.backdrop.value_or(before)) << "backdrop before: " << before;
        EXPECT_EQ(Shown(Hud()->KitchenMenuContainer.Get()), c.kitchen);
        EXPECT_EQ(Shown(Hud()->EditMenuContainer.Get()), c.edit);
        EXPECT_EQ(Shown(Hud()->UpgradeMenuContainer.Get()), c.upgrade);
        EXPECT_EQ(Shown(Hud()->MainMenuTopContainer.Get()), c.kitchen) << "the top bar only in the kitchen";
        EXPECT_EQ(EditMode(), c.editMode.value_or(before)) << "edit mode before: " << before;
    }
    Root()->SoundManager->PlayMusic("Start");
    // The same menu without the background update: even Kitchen, which switched to BG_kitchen
    // above, must now leave "Start" playing.
    Hud()->ToggleMenu(c.menu, false);
    EXPECT_EQ(Engine::Audio::CurrentMusic(), "Start") << "no music without updateBG";
}

// In each row the first string names the case and the second is the menu passed to `ToggleMenu`.
// Upgrade changes the backdrop but not the music, Edit the music but not the backdrop, and None
// only hides the containers.
INSTANTIATE_TEST_SUITE_P(Menus, HUDToggleMenuTest,
                         ::testing::Values(MenuCase{"Kitchen", "Kitchen", "BG_kitchen", false, true, false, false, false},
                                           MenuCase{"Cook", "Cook", "BG_ui", true, false, false, false, false},
                                           MenuCase{"Upgrade", "Upgrade", "Start", true, false, false, true, false},
                                           MenuCase{"Edit", "Edit", "BG_ui", std::nullopt, false, true, false, true},
                                           MenuCase{"None", "None", "Start", std::nullopt, false, false, false,
                                                    std::nullopt}),
                         ::testing::PrintToStringParamName());

// `Run` returns an empty string when the whole script went through, so each tap is asserted before
// its result is looked at. The waits of a second let a menu that opens behind a black-out arrive.
TEST_F(HUDMenuTest, TheButtonsOpenTheirMenusAndTheWayBack) {
    AddClips();
    // The upgrade menu opens behind a black-out on the tool tab.
    ASSERT_EQ(Run(std::string("tap ") + kKitchenMenu + "KitchenMenuBottomContainer/MainUpgradeButton\nwait 1"), "");
    EXPECT_EQ(Hud()->CurrentMenuType, "Upgrade");
    // The button of the open tab is the one that cannot be pressed, so `interactable` tells which
    // tab is showing.
    EXPECT_FALSE(Hud()->ToolButton->interactable());
    EXPECT_TRUE(Hud()->BoosterButton->interactable());
    EXPECT_EQ(Hud()->ToolBg->sprite().name, "menu_button_active");
    EXPECT_EQ(Hud()->BoosterBg->sprite().name, "menu_button_inactive");
    ASSERT_EQ(Run("tap Canvas/HUDView/UpgradeMenuContainer/BoosterButton"), "");
    EXPECT_FALSE(Hud()->BoosterButton->interactable());
    EXPECT_TRUE(Hud()->ToolButton->interactable());
    EXPECT_EQ(Hud()->BoosterBg->sprite().name, "menu_button_active");
    ASSERT_EQ(Run("tap Canvas/HUDView/UpgradeMenuContainer/CloseUpgradeMenuButton"), "");
    EXPECT_EQ(Hud()->CurrentMenuType, "Kitchen");
    EXPECT_FALSE(Backdrop());

    ASSERT_EQ(Run(std::string("tap ") + kKitchenMenu + "KitchenMenuBottomContainer/EditButton\nwait 1"), "");
    EXPECT_EQ(Hud()->CurrentMenuType, "Edit");
    EXPECT_TRUE(EditMode());
    ASSERT_EQ(Run("tap Canvas/HUDView/EditMenuContainer/CloseEditMenuButton"), "");
    EXPECT_FALSE(EditMode());
    // The back key closes the edit menu as its close button does.
    ASSERT_EQ(Run(std::string("tap ") + kKitchenMenu + "KitchenMenuBottomContainer/EditButton\nwait 1\nback\nframes 2"), "");
    EXPECT_EQ(Hud()->CurrentMenuType, "Kitchen");
    EXPECT_FALSE(EditMode());
    // The back key must be used up by the edit menu and not bring up the quit dialog as well.
    EXPECT_FALSE(Views()->QuitGamePanelView->IsShowing());

    // The cookbook's way back is the close button of the recipe panel, not one in the HUD, yet it
    // has to restore the HUD's menu and the kitchen music too.
    ASSERT_EQ(Run(std::string("tap ") + kKitchenMenu + "KitchenMenuBottomContainer/MainCookbookButton\nwait 1"), "");
    EXPECT_EQ(Hud()->CurrentMenuType, "Cook");
    ASSERT_EQ(Run("tap Canvas/RecipeIndexPanelView/Content/TopBar/CloseButton"), "");
    EXPECT_EQ(Hud()->CurrentMenuType, "Kitchen");
    EXPECT_EQ(Engine::Audio::CurrentMusic(), "BG_kitchen");
}

TEST_F(HUDMenuTest, TheCookPanelsMagicPowderPurchaseOpensTheBoosterTab) {
    auto* panel = Views()->GachaRecipePanelView.Get();
    panel->Show(true);
    panel->Init(service->GetUserCookSpot(1));
    panel->OnBuyMagicPowderButtonClick();
    // One second of game time, as with the waits in the scripts above, before the menu is checked.
    Engine::Application::RunFor(1);
    EXPECT_FALSE(panel->IsShowing());
    EXPECT_EQ(Hud()->CurrentMenuType, "Upgrade");
    // A disabled booster button marks the booster tab as the open one; the main upgrade button
    // lands on the tool tab instead.
    EXPECT_FALSE(Hud()->BoosterButton->interactable());
    EXPECT_TRUE(Views()->BoosterPanelView->IsShowing());
}

// One tutorial row put into one state, with what the HUD may then show. `top` stands for both top
// containers, `cookbook` for the cookbook and the upgrade button, and `storeWorks` for a store
// click that is accepted.
struct GateCase {
    const char* name;
    const char* step;
    const char* action;
    bool bottom, currency, top, cookbook, event, storeWorks;
};

class HUDTutorialGateTest : public HUDMenuTest, public ::testing::WithParamInterface<GateCase> {};

TEST_P(HUDTutorialGateTest, EachRowRevealsItsBarsAndButtons) {
    const GateCase& c = GetParam();
    // The order of the statements matters: all rows are finished first, then the one under test is
    // set back. The other way round, the blanket update would overwrite it.
    ReopenWith(std::string(kTutorialDone) + "UPDATE user_tutorial SET action_type = '" + c.action +
               "' WHERE tutorial_name = '" + c.step + "';");
    ZUV::Views::HUDView* hud = Hud();
    EXPECT_EQ(Shown(hud->KitchenMenuBottomContainer.Get()), c.bottom);
    EXPECT_EQ(Shown(hud->CurrencyContainer.Get()), c.currency);
    EXPECT_EQ(Shown(hud->MainMenuTopContainer.Get()), c.top);
    EXPECT_EQ(Shown(hud->KitchenMenuTopContainer.Get()), c.top);
    EXPECT_EQ(Shown(hud->MainCookbookButton.Get()), c.cookbook);
    EXPECT_EQ(Shown(hud->MainUpgradeButton.Get()), c.cookbook);
    EXPECT_EQ(Shown(hud->EventButton->gameObject()), c.event);
    EXPECT_FALSE(Shown(hud->PassIAPPanelButton.Get())) << "the build's pass switch is off";

    AddClips();
    const int sounds = ButtonSounds();
    hud->OnStoreProductButtonClick();
    // An accepted click plays the button sound once and a refused one stays silent, so the
    // difference in the count shows whether the store button worked.
    EXPECT_EQ(ButtonSounds() - sounds, c.storeWorks ? 1 : 0);

    // Finishing the rows later reveals everything.
    for (const char* step : {"PreShopDialog", "ShopKeeperDialog", "FinishShopDialog", "FinishDialog"})
        service->CheckFinishTutorial(step);
    // The game is not reopened and no frame is run in between, so finishing the steps must itself
    // update the HUD that is already there.
    EXPECT_TRUE(Shown(hud->KitchenMenuBottomContainer.Get()));
    EXPECT_TRUE(Shown(hud->CurrencyContainer.Get()));
    EXPECT_TRUE(Shown(hud->MainMenuTopContainer.Get()));
    EXPECT_TRUE(Shown(hud->MainCookbookButton.Get()));
    EXPECT_TRUE(Shown(hud->EventButton->gameObject()));
}

// The steps hide different things. ShopKeeperDialog hides the currency at None but not at Started,
// while FinishDialog at Started keeps all the bars and takes away the event button and the store
// click.
INSTANTIATE_TEST_SUITE_P(
    Steps, HUDTutorialGateTest,
    ::testing::Values(GateCase{"AllFinished", "FinishDialog", "Finished", true, true, true, true, true, true},
                      GateCase{"PreShopStarted", "PreShopDialog", "Started", false, true, true, true, true, true},
                      GateCase{"ShopKeeperNone", "ShopKeeperDialog", "None", true, false, true, true, true, true},
                      GateCase{"ShopKeeperStarted", "ShopKeeperDialog", "Started", true, true, true, true, true, true},
                      // A restart in the middle of the shop's steps goes back to their start.
                      GateCase{"ShopStepsUnderway", "FinishShopDialog", "Started", false, false, false, false, true,
                               true},
                      GateCase{"FinishStarted", "FinishDialog", "Started", true, true, true, true, false, false}),
    ::testing::PrintToStringParamName());

// Each panel is opened alone and closed again before the next, so a silent click can be put down
// to that one panel.
TEST_F(HUDMenuTest, TheStoreButtonIsInertWhileTheCookPanelTheStoryOrTheStoreIsOpen) {
    AddClips();
    using Panel = ZUV::Views::BasePanelView;
    // The element type is spelled out because the three pointers have different classes and a
    // plain braced list could not settle on a common one.
    for (Panel* panel : std::initializer_list<Panel*>{Views()->GachaRecipePanelView.Get(),
                                                      Views()->TriggerEventPanelView.Get(),
                                                      Views()->StoreProductPanelView.Get()}) {
        SCOPED_TRACE(panel->gameObject()->name());
        panel->Show(true);
        const int sounds = ButtonSounds();
        Hud()->OnStoreProductButtonClick();
        EXPECT_EQ(ButtonSounds(), sounds);
        panel->Close();
    }
}

// A level given either outright or as a distance from the unlock level, with what reaching it must
// do to the event button and the weekend pack.
struct LevelCase {
    const char* name;
    int fromUnlock;  // the level reached, from the unlock level; ignored for the fixed levels
    int level;       // 0: from the unlock level
    bool eventUnlocked;
    bool packsRefreshed;
};

class HUDDinerLevelTest : public HUDMenuTest, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(HUDDinerLevelTest, TheEventUnlocksAtItsLevelAndThePacksRefreshExactlyThere) {
    const LevelCase& c = GetParam();
    // A fixed level wins when it is not zero. With an unlock level of 8, for example,
    // BelowTheUnlock gives 8 - 1 = 7 and One stays 1.
    const int level = c.level ? c.level : UnlockLevel() + c.fromUnlock;
    // A weekend pack that can be offered, from a level that cannot offer it.
    Data().SetDinerLevel(1);
    Data().SetServerEventId(0);
    Data().SetWeekendPackRemainTime(5000);
    // Put to false and then true, so the last write is a change whatever the flag was before.
    Data().SetWeekendPackInited(false);
    Data().SetWeekendPackInited(true);
    // The button has to be hidden at this point; otherwise finding it shown later would not prove
    // that the new level refreshed the packs.
    ASSERT_FALSE(Shown(Hud()->WeekendPackButton.Get()));

    Data().SetDinerLevel(level);
    EXPECT_EQ(Hud()->DinerLevelText->text(), std::to_string(level));
    EXPECT_EQ(Shown(Hud()->EventBackground.Get()), c.eventUnlocked);
    EXPECT_EQ(Shown(Hud()->EventLockedBackground.Get()), !c.eventUnlocked);
    EXPECT_EQ(Hud()->EventButton->interactable(), c.eventUnlocked);
    EXPECT_EQ(Shown(Hud()->WeekendPackButton.Get()), c.packsRefreshed);
    EXPECT_TRUE(Shown(Hud()->ChefChallengeProgressContainer.Get()));
}

// AboveTheUnlock goes from level 1 straight past the unlock level: the event is unlocked, but the
// weekend pack stays hidden because the refresh belongs to the exact level.
INSTANTIATE_TEST_SUITE_P(Levels, HUDDinerLevelTest,
                         ::testing::Values(LevelCase{"One", 0, 1, false, false},
                                           LevelCase{"BelowTheUnlock", -1, 0, false, false},
                                           LevelCase{"AtTheUnlock", 0, 0, true, true},
                                           LevelCase{"AboveTheUnlock", 1, 0, true, false}),
                         ::testing::PrintToStringParamName());

// The first half makes the offer and sets the flag. The second goes back to level 1 and climbs to
// 2 again, where the stored flag must keep the button hidden.
TEST_F(HUDMenuTest, TheConnectOfferIsMadeOnceAtLevelTwo) {
    ASSERT_FALSE(service->UserStats()->FacebookButtonShown());
    ASSERT_FALSE(Shown(Hud()->FacebookConnectButton.Get()));
    Data().SetDinerLevel(2);
    EXPECT_TRUE(Shown(Hud()->FacebookConnectButton.Get()));
    EXPECT_TRUE(service->UserStats()->FacebookButtonShown());

    ReopenWith("UPDATE user_data SET diner_level = 1;");
    EXPECT_EQ(Stored("SELECT facebook_button_shown FROM user_stats"), "1");
    Data().SetDinerLevel(2);
    EXPECT_FALSE(Shown(Hud()->FacebookConnectButton.Get()));
}

TEST_F(HUDMenuTest, TheTopLevelHidesTheChefChallengeProgress) {
    // Levels count from 1, so the size of the level table is also the highest level.
    const int top = static_cast<int>(service->DinerLevelDict().Size());
    Data().SetDinerLevel(top - 1);
    ASSERT_TRUE(Shown(Hud()->ChefChallengeProgressContainer.Get()));
    // The top level is written to the database and loaded at the start, so this covers the HUD's
    // first display and not a change of level during play.
    ReopenWith(std::string(kTutorialDone) + "UPDATE user_data SET diner_level = " + std::to_string(top) + ";");
    EXPECT_FALSE(Shown(Hud()->ChefChallengeProgressContainer.Get()));
}

struct PurchaseCase {
    const char* name;
    const char* sku;
    int gems;  // the reward's gems
    bool alert;
};

class HUDPurchaseTest : public HUDMenuTest, public ::testing::WithParamInterface<PurchaseCase> {};

// Raises the store's delivery event by hand, with no purchase made beforehand, and follows one
// product through the gems in memory, the saved gems, the purchase count and the message to the
// player.
TEST_P(HUDPurchaseTest, ADeliveredProductIsGrantedCountedAndCommitted) {
    const PurchaseCase& c = GetParam();
    const std::string id = std::to_string(service->GetStoreProductBySku(c.sku)->StoreProductId());
    // Taken before the delivery, so the expected amount is a gain and does not rest on the gems a
    // new user starts with.
    const int gems = Data().UserGem();
    Tavlek::SC::Resolve<Engine::IInAppStore>()->PurchaseDelivered.Invoke(c.sku);
    EXPECT_EQ(Data().UserGem(), gems + c.gems);
    // Read from the file through a connection of its own: only what was committed.
    EXPECT_EQ(std::stoi(Stored("SELECT user_gem FROM user_data")), gems + c.gems);
    EXPECT_EQ(Stored("SELECT purchase_count FROM user_store_product WHERE store_product_id = " + id), "1");
    EXPECT_EQ(Views()->AlertPanelView->IsShowing(), c.alert);
    // An ordinary product is told by the reward popup, a pack by the alert.
    EXPECT_EQ(Views()->EarnPanelView->IsShowing(), !c.alert);
}

// The ordinary product is the only row without the alert and therefore the one that must show the
// reward popup.
INSTANTIATE_TEST_SUITE_P(Products, HUDPurchaseTest,
                         ::testing::Values(PurchaseCase{"Ordinary", "zuv.gem.small", 60, false},
                                           PurchaseCase{"StarterPack", "zuv.starter.1", 100, true},
                                           PurchaseCase{"EventPack", "zuv.event.pastry", 50, true},
                                           PurchaseCase{"WeekendPack", "zuv.weekend", 120, true}),
                         ::testing::PrintToStringParamName());

TEST_F(HUDMenuTest, AnUnknownSkuIsLoggedAndGrantsNothing) {
    const int gems = Data().UserGem();
    Tavlek::SC::Resolve<Engine::IInAppStore>()->PurchaseDelivered.Invoke("zuv.no.such.product");
    EXPECT_EQ(Data().UserGem(), gems);
    // The warning has to carry the SKU, as nothing else tells which delivery was dropped.
    EXPECT_TRUE(log.Has(Engine::LogType::Warning, "no store product has the SKU zuv.no.such.product: nothing granted"));
}

// The same weekend pack brings up the alert in the table above, where the tutorial is finished.
// Here the last dialog is still under way: the purchase is counted all the same, and only the
// message is left out.
TEST_F(HUDMenuTest, APackGrantedDuringTheTutorialComesWithoutTheAlert) {
    ReopenWith("UPDATE user_tutorial SET action_type = 'Started' WHERE tutorial_name = 'FinishDialog';");
    // Calls the HUD directly instead of raising the store's event.
    Hud()->PurchaseSuccessAction("zuv.weekend");
    EXPECT_EQ(Stored("SELECT purchase_count FROM user_store_product WHERE store_product_id = " +
                     std::to_string(service->GetStoreProductBySku("zuv.weekend")->StoreProductId())),
              "1");
    EXPECT_FALSE(Views()->AlertPanelView->IsShowing());
}

}  // namespace
