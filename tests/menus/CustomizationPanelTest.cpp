/*
 * Plays the game's edit mode the way a player would and checks three cooperating panels: the
 * decoration board, the outfit board and the purchase confirmation they share. A test starts a
 * session with Open, sends taps, waits and back keys through Run, then compares the views, the
 * service and the statistics. Stored reads the database, so the session has to be written out
 * first, by Commit or by pausing the application. Decoration tests cover buying, short balances,
 * locks and the ring of spots; outfit tests cover trying on, putting on, the new badge and the
 * reuse of grid cells.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/animation/PlayerAnimator.h"
#include "core/views/AnimatedBackgroundView.h"
#include "core/dialogs/InfoPanelView.h"
#include "core/dialogs/NotEnoughGemPanelView.h"
#include "data/business/UserCustomizationSpot.h"
#include "menus/BuyCustomizationPanelView.h"
#include "menus/DecorationElementView.h"
#include "menus/DecorationPanelView.h"
#include "menus/PlayerCustomizationElementView.h"
#include "menus/PlayerCustomizationPanelView.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/SkeletonGraphic.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/world/SpriteRenderer.h"
#include "tests/menus/UpgradeMenuFixture.h"
#include "tests/support/NamedCase.h"

namespace {

using ZuvTest::PrintTo;

// Scene paths, resolved by object name. Those ending in a slash are prefixes for a control's name;
// the two grid paths have none, because the cell helpers add it.
constexpr const char* kEditButton = "Canvas/HUDView/KitchenMenuContainer/KitchenMenuBottomContainer/EditButton";
constexpr const char* kDecorations = "Canvas/DecorationPanelView/Content/";
constexpr const char* kDecorationGrid = "Canvas/DecorationPanelView/Content/Board/ScrollView/ElementGrid";
constexpr const char* kOutfits = "Canvas/PlayerCustomizationPanelView/Content/";
constexpr const char* kOutfitGrid = "Canvas/PlayerCustomizationPanelView/Content/Board/ScrollView/ElementGrid";
constexpr const char* kConfirmation = "Canvas/BuyCustomizationPanelView/Content/";

// Cells are named by item id, not by position: 803 gives ".../ElementGrid/Customization803",
// whatever its place in the grid.
std::string DecorationCell(int id) { return std::string(kDecorationGrid) + "/Customization" + std::to_string(id); }
std::string OutfitCell(int id) { return std::string(kOutfitGrid) + "/Customization" + std::to_string(id); }
// The slot appears twice in the path: "Hat" gives ".../TabContainer/HatTab/HatButton".
std::string OutfitTab(const std::string& slot) {
    return std::string(kOutfits) + "Board/TabContainer/" + slot + "Tab/" + slot + "Button";
}

// The helpers ask Views() or the scene again on each call instead of keeping a view, so they
// follow the session that is running at that moment.
class CustomizationPanelTest : public ZuvTest::UpgradeMenuFixture {
protected:
    ZUV::Views::DecorationPanelView& Decorations() { return *Views()->DecorationPanelView; }
    ZUV::Views::PlayerCustomizationPanelView& Outfits() { return *Views()->PlayerCustomizationPanelView; }
    ZUV::Views::BuyCustomizationPanelView& Confirmation() { return *Views()->BuyCustomizationPanelView; }
    // Both the resolved object and its component are dereferenced at once, so the panel must
    // already have built the cell. Call it after the panel has been opened on the right spot or
    // tab.
    template <typename Cell>
    static Cell& CellAt(const std::string& path) {
        return *Engine::ScriptDriver::Resolve(path)->GetComponent<Cell>();
    }
    static ZUV::Views::DecorationElementView& Decoration(int id) {
        return CellAt<ZUV::Views::DecorationElementView>(DecorationCell(id));
    }
    static ZUV::Views::PlayerCustomizationElementView& Outfit(int id) {
        return CellAt<ZUV::Views::PlayerCustomizationElementView>(OutfitCell(id));
    }

    // The edit menu, then a tap on the kitchen's object of that name once the black-out is over.
    std::string TapInEditMode(const std::string& object) {
        // Returns what Run returns, which is empty when every step worked; callers assert on that,
        // so a missing object stops the test here. The first wait lets the edit menu come up, the
        // second lets the panel open.
        return Run(std::string("tap ") + kEditButton + "\nwait 1\ntap MapView/KitchenContainer/" + object + "\nwait 1");
    }
    // The head the outfit panel's chef shows.
    std::string PreviewHead() { return Outfits().PlayerAnimator->UISkeleton->skin().Attachment("head"); }
    // Built from the spot's item in the service, e.g. item 103 gives "head_103", so it compares
    // directly with PreviewHead. The two differ while an item is being tried on.
    std::string WornHead() {
        return "head_" + std::to_string(service->GetUserCustomizationSpot("PlayerHead")->CustomizationId());
    }
};

// Follows one purchase from the tap on the map to the stored rows: 2000 coins, a price of 500, and
// 20 more storage.
TEST_F(CustomizationPanelTest, ACoinDecorationIsBoughtOncePlacedAtOnceAndCountedByTaps) {
    Open("diner_level = 1, user_coin = 2000");
    ASSERT_EQ(TapInEditMode("KitchenDecoration3"), "");
    ASSERT_TRUE(Decorations().IsShowing());
    // Opening the panel marks the spot as visited, under a key that holds the spot's name in lower
    // case.
    EXPECT_TRUE(service->GetUserFirstOpen("firstopen_edit_kitchendecoration3")->Opened());
    EXPECT_EQ(Decorations().DecorationTypeText->text(), "Counter");
    EXPECT_TRUE(Views()->AnimatedBackgroundView->gameObject()->activeSelf());
    // The garland comes only from a guest's story: it is not offered before it is won.
    EXPECT_EQ(ShownChildren(kDecorationGrid), (std::vector<std::string>{"Customization801", "Customization803"}));
    // Read before the purchase, because the later check is relative: the old capacity plus 20,
    // whatever the starting figure is.
    const int capacity = service->GetCurrentStorageCount();

    ASSERT_EQ(Run("tap " + DecorationCell(803) + "\nwait 0.5"), "");
    ASSERT_TRUE(Confirmation().IsShowing());
    // Both boards use the same confirmation, which switches its background by the kind of item; an
    // outfit shows the other one.
    EXPECT_TRUE(Confirmation().DecorationBackground->activeSelf());
    EXPECT_FALSE(Confirmation().PlayerCustomizationBackground->activeSelf());
    EXPECT_TRUE(Confirmation().SkillIcon->activeSelf());
    EXPECT_EQ(Confirmation().CustomizationNameText->text(), "Spice Rack");
    EXPECT_EQ(Confirmation().CustomizationDescriptionText->text(), "+20 ingredient storage.");
    // 2000 coins cover the price of 500, so the button is active and blue. The short balance cases
    // below expect other sprites.
    EXPECT_TRUE(Confirmation().BuyButton->interactable());
    EXPECT_EQ(Confirmation().BuyButtonBackground->sprite().name, "button_blue_2");
    EXPECT_EQ(Confirmation().BuyCurrencyAmountText->text(), "500");
    // No wait follows this tap, so the confirmation is still closing when the handler is called
    // directly below.
    ASSERT_EQ(Run(std::string("tap ") + kConfirmation + "BuyButton"), "");
    // A second tap that reaches the button before it has gone buys nothing more.
    Confirmation().OnBuyButtonClick();
    // Gives the confirmation time to close before its state is checked.
    Frames(20);

    EXPECT_FALSE(Confirmation().IsShowing());
    EXPECT_TRUE(Decorations().IsShowing());
    // The whole list is compared, not just searched, so a second purchase would fail here by
    // adding another entry.
    EXPECT_EQ(stats, std::vector<std::string>{"buy_customization_803=1"});
    EXPECT_EQ(service->GetCurrentStorageCount(), capacity + 20);
    EXPECT_EQ(Map()->KitchenDecoration3->sprite().name, "decoration3_spice_rack");
    // The placed item gets the selected frame and the other one the plain frame, which shows that
    // the grid behind the confirmation was refreshed too.
    EXPECT_EQ(Decoration(803).EquippedBackground->sprite().name, "button_brown_select");
    EXPECT_EQ(Decoration(801).EquippedBackground->sprite().name, "button_brown_frame");
    // An owned item has no price any more, and the item already in the spot cannot be tapped.
    EXPECT_FALSE(Decoration(803).CurrencyContainer->activeSelf());
    EXPECT_FALSE(Decoration(803).DecorationButton->interactable());
    // The application's pause writes the purchase for good.
    ASSERT_EQ(Run("pause\nresume\nframes 2"), "");
    // 2000 - 500 = 1500; had the second press been paid as well, 1000 would be left.
    EXPECT_EQ(Stored("SELECT user_coin FROM user_data"), "1500");
    // Joins two columns so that one query checks both: "1:0" means unlocked and not marked new.
    EXPECT_EQ(Stored("SELECT is_unlocked || ':' || is_new FROM user_customization WHERE customization_id = 803"), "1:0");
    EXPECT_EQ(Stored("SELECT customization_id FROM user_customization_spot WHERE customization_type = 'KitchenDecoration3'"),
              "803");
    EXPECT_EQ(Stored("SELECT amount FROM user_achievement WHERE achievement_type = 'DecorationItaly'"), "1");

    // The back key closes the panel and its backdrop, then the edit menu.
    ASSERT_EQ(Run("back\nwait 0.3"), "");
    // One back press closes one level: the panel goes, while the menu beneath is still "Edit"
    // until the next press.
    EXPECT_FALSE(Decorations().IsShowing());
    EXPECT_FALSE(Views()->AnimatedBackgroundView->gameObject()->activeSelf());
    EXPECT_EQ(Views()->HUDView->CurrentMenuType, "Edit");
    ASSERT_EQ(Run("back\nwait 1"), "");
    EXPECT_EQ(Views()->HUDView->CurrentMenuType, "Kitchen");
}

// One purchase that the balance cannot cover. The printed case becomes the test's name suffix, so
// names must be unique in the suite and hold just letters, digits or underscores.
struct ShortCase {
    const char* name;
    // Column assignments for the player's row, handed to Open as they stand.
    const char* userData;
    // Names the object to tap on the kitchen map, which opens the panel for that spot.
    const char* spot;
    int id;
    const char* buttonSprite;
    // Separates the two reactions: with a gem price the button stays active and leads to the gem
    // offer, with coins it is disabled and offers nothing.
    bool interactable;
    bool offersGems;
    const char* balance;  // coins:gems, as they stay
};

class CustomizationShortTest : public CustomizationPanelTest, public ::testing::WithParamInterface<ShortCase> {};

// A gem price keeps the button and offers gems; another currency closes the button; neither spends.
TEST_P(CustomizationShortTest, AShortBalanceBuysNothing) {
    const ShortCase& c = GetParam();
    Open(c.userData);
    ASSERT_EQ(TapInEditMode(c.spot), "");
    // The buy tap is sent in both cases. On a disabled button it is still a valid script step, so
    // Run returns empty and the checks below decide.
    ASSERT_EQ(Run("tap " + DecorationCell(c.id) + "\nwait 0.5\ntap " + kConfirmation + "BuyButton\nwait 0.5"), "");
    EXPECT_EQ(Confirmation().BuyButtonBackground->sprite().name, c.buttonSprite);
    EXPECT_EQ(Confirmation().BuyButton->interactable(), c.interactable);
    EXPECT_EQ(Views()->NotEnoughGemPanelView->IsShowing(), c.offersGems);
    // No purchase was reported, so the refusal came before any statistic was sent.
    EXPECT_TRUE(stats.empty());
    // Writes the session out before the queries. Without it an unchanged balance would prove
    // little, since a purchase could still be waiting to be saved.
    Commit();
    EXPECT_EQ(Stored("SELECT user_coin || ':' || user_gem FROM user_data"), c.balance);
    EXPECT_EQ(Stored("SELECT is_unlocked FROM user_customization WHERE customization_id = " + std::to_string(c.id)), "0");
}

// The levels must be high enough for the items: a locked item hides its buy button, and the case
// would then test the lock and not the balance.
INSTANTIATE_TEST_SUITE_P(
    Cases, CustomizationShortTest,
    ::testing::Values(ShortCase{"GemsShort", "diner_level = 6, user_coin = 100, user_gem = 5", "KitchenDecoration4", 902,
                                "button_purple_2", true, true, "100:5"},
                      ShortCase{"CoinsShort", "diner_level = 3, user_coin = 100, user_gem = 5", "KitchenWindow", 502,
                                "button_grey_2", false, false, "100:5"}),
    ::testing::PrintToStringParamName());

// One item at one diner level, with what its cell and its confirmation must show.
struct LockCase {
    const char* name;
    int dinerLevel;
    const char* spot;
    int id;
    bool locked;  // the cell's lock and the confirmation's lock show, the buy button does not
    // Separate from the lock, because an item locked by level keeps its price on view while one
    // sold in a pack has none.
    bool price;   // the cell's price shows
    // Compared just for locked cases, so an unlocked case leaves it empty.
    const char* lockText;
};

class DecorationLockTest : public CustomizationPanelTest, public ::testing::WithParamInterface<LockCase> {};

// The cell and its confirmation tell alike why an item is locked.
TEST_P(DecorationLockTest, TheCellAndItsConfirmationTellWhyAnItemIsLocked) {
    const LockCase& c = GetParam();
    Open("diner_level = " + std::to_string(c.dinerLevel));
    // Sets the spot directly and skips the edit menu, since this test is about the cell and not
    // the way to it. Init chooses the spot before Show brings up the panel.
    Decorations().Init(c.spot);
    Decorations().Show(true);
    Frames(5);
    // Fetched after the frames above, once the grid holds its cells.
    auto& cell = Decoration(c.id);
    EXPECT_EQ(cell.LockedContainer->activeSelf(), c.locked);
    EXPECT_EQ(cell.CurrencyContainer->activeSelf(), c.price);
    if (c.locked) {
        EXPECT_EQ(cell.LockedText->text(), c.lockText);
    }
    // A locked cell still reacts to a tap and opens the confirmation, where the reason is
    // repeated.
    ASSERT_EQ(Run("tap " + DecorationCell(c.id) + "\nwait 0.5"), "");
    ASSERT_TRUE(Confirmation().IsShowing());
    // A lock removes the buy button altogether, unlike a short balance, which leaves it visible.
    EXPECT_EQ(Confirmation().BuyButton->gameObject()->activeSelf(), !c.locked);
    EXPECT_EQ(Confirmation().LockedContainer->activeSelf(), c.locked);
    if (c.locked) {
        EXPECT_EQ(Confirmation().LockedText->text(), c.lockText);
    }
}

// Item 702 is tested on both sides of its limit: locked at level 1, open at level 4, so reaching
// the level is enough. Item 1703 stays locked at level 5 because its lock names a pack, not a
// level.
INSTANTIATE_TEST_SUITE_P(
    Cases, DecorationLockTest,
    ::testing::Values(LockCase{"CoinBelowItsLevel", 1, "KitchenDecoration2", 702, true, true, "Reach level 4"},
                      LockCase{"CoinAtItsLevel", 4, "KitchenDecoration2", 702, false, true, ""},
                      LockCase{"EventSoldInAPack", 5, "KitchenPet", 1703, true, false,
                               "Get the Pastry Festival pack to unlock"}),
    ::testing::PrintToStringParamName());

struct RingCase {
    const char* name;
    // SQL run on the player's data by Open; empty for the plain state.
    const char* setUp;
    std::vector<std::string> ring;  // from the walls on, by the next button, back to the walls
};

class DecorationRingTest : public CustomizationPanelTest, public ::testing::WithParamInterface<RingCase> {};

TEST_P(DecorationRingTest, NextAndPreviousWalkTheRingThroughThePetOnlyOnceOneIsOwned) {
    Open("diner_level = 5", GetParam().setUp);
    Decorations().Init("KitchenBackground");
    Decorations().Show(true);
    const auto& ring = GetParam().ring;
    std::vector<std::string> walked;
    // Notes the spot before each tap. With seven spots there are seven taps, and the eighth entry,
    // added after the loop, shows where the last tap led.
    for (std::size_t i = 0; i < ring.size(); ++i) {
        walked.push_back(Decorations().UserCustomizationSpot()->CustomizationType());
        ASSERT_EQ(Run(std::string("tap ") + kDecorations + "TopBar/NextButton"), "");
    }
    walked.push_back(Decorations().UserCustomizationSpot()->CustomizationType());
    // The walk must end where it began, so the walls are expected once more at the end. A spot
    // skipped or visited twice shifts the list and fails the comparison.
    std::vector<std::string> expected = ring;
    expected.push_back("KitchenBackground");
    EXPECT_EQ(walked, expected);
    // One step back from the walls must wrap to the end of the ring: the table without a pet, the
    // pet's spot with one.
    ASSERT_EQ(Run(std::string("tap ") + kDecorations + "TopBar/PrevButton"), "");
    EXPECT_EQ(Decorations().UserCustomizationSpot()->CustomizationType(), ring.back());
}

// The cases differ in one row: unlocking the single pet 1701 is enough to add "KitchenPet" after
// the table.
INSTANTIATE_TEST_SUITE_P(
    Cases, DecorationRingTest,
    ::testing::Values(RingCase{"NoPet", "",
                               {"KitchenBackground", "KitchenWindow", "KitchenDecoration1", "KitchenDecoration2",
                                "KitchenDecoration3", "KitchenDecoration4", "KitchenTable"}},
                      RingCase{"APet", "UPDATE user_customization SET is_unlocked = 1 WHERE customization_id = 1701;",
                               {"KitchenBackground", "KitchenWindow", "KitchenDecoration1", "KitchenDecoration2",
                                "KitchenDecoration3", "KitchenDecoration4", "KitchenTable", "KitchenPet"}}),
    ::testing::PrintToStringParamName());

TEST_F(CustomizationPanelTest, AnItemWonInAGuestsStoryIsListedAtItsPlaceOnceOwned) {
    // Unlocks 802 by SQL in place of playing the story, so the item is owned but not yet placed.
    Open("diner_level = 3", "UPDATE user_customization SET is_unlocked = 1 WHERE customization_id = 802;");
    Decorations().Init("KitchenDecoration3");
    Decorations().Show(true);
    // 802 comes after 803, so the grid does not sort by id. The purchase test above sees the same
    // spot without 802.
    EXPECT_EQ(ShownChildren(kDecorationGrid),
              (std::vector<std::string>{"Customization801", "Customization803", "Customization802"}));
    // Owned and not in the spot: a tap puts it there, without any confirmation.
    ASSERT_EQ(Run("tap " + DecorationCell(802) + "\nwait 0.5"), "");
    EXPECT_FALSE(Confirmation().IsShowing());
    // Checks the player's data and the map's sprite separately, as the tap has to change both.
    EXPECT_EQ(service->GetUserCustomizationSpot("KitchenDecoration3")->CustomizationId(), 802);
    EXPECT_EQ(Map()->KitchenDecoration3->sprite().name, "decoration3_garland");
}

// Item 101 costs 300 coins and the player has 50, so the item can be tried on but not bought.
TEST_F(CustomizationPanelTest, ATryOnEndsWithItsConfirmationAndLeavesTheOutfitAsItWas) {
    Open("diner_level = 1, user_coin = 50");
    // Taken before anything is tried on; every later check compares with this head.
    const std::string worn = WornHead();
    ASSERT_EQ(TapInEditMode("EditPlayer"), "");
    ASSERT_TRUE(Outfits().IsShowing());
    EXPECT_TRUE(service->GetUserFirstOpen("firstopen_edit_player")->Opened());
    // The panel opens on the head tab. The current tab shows a highlight in place of its button,
    // while other tabs keep theirs.
    EXPECT_TRUE(Outfits().HeadButtonHighlight->activeSelf());
    EXPECT_FALSE(Outfits().HeadButton->gameObject()->activeSelf());
    EXPECT_TRUE(Outfits().BodyButton->gameObject()->activeSelf());
    EXPECT_EQ(ShownChildren(kOutfitGrid), (std::vector<std::string>{"Customization101", "Customization102",
                                                                    "Customization103", "Customization106"}));
    EXPECT_EQ(PreviewHead(), worn);

    // The close button, then the back key, each take a try-on back.
    for (const char* close : {"tap Canvas/BuyCustomizationPanelView/Content/CloseButton", "back"}) {
        // Starts the same try-on again in each round, so both ways of closing face a changed
        // preview.
        ASSERT_EQ(Run("tap " + OutfitCell(101) + "\nwait 0.5"), "");
        ASSERT_TRUE(Confirmation().IsShowing());
        EXPECT_TRUE(Confirmation().PlayerCustomizationBackground->activeSelf());
        EXPECT_FALSE(Confirmation().BuyButton->interactable()) << "300 coins are more than 50";
        // The chef wears the item while the confirmation is open, even though it is neither owned
        // nor affordable.
        EXPECT_EQ(PreviewHead(), "head_101");
        ASSERT_EQ(Run(std::string(close) + "\nwait 0.5"), "");
        EXPECT_FALSE(Confirmation().IsShowing());
        EXPECT_TRUE(Outfits().IsShowing());
        EXPECT_EQ(PreviewHead(), worn) << close;
    }
    ASSERT_EQ(Run(std::string("tap ") + kOutfits + "TopBar/CloseButton\nwait 0.5"), "");
    EXPECT_FALSE(Outfits().IsShowing());
    // The chef in the kitchen is drawn by another skeleton than the panel's preview, so it is
    // checked on its own after the panel closes.
    EXPECT_EQ(Map()->EditPlayerAnimator->WorldSkeleton->skin().Attachment("head"), worn);
    Commit();
    // The prefix turns the stored id into the same form as the head's name, e.g. 103 into
    // "head_103".
    EXPECT_EQ("head_" + Stored("SELECT customization_id FROM user_customization_spot WHERE customization_type = 'PlayerHead'"),
              worn);
    EXPECT_EQ(Stored("SELECT is_unlocked FROM user_customization WHERE customization_id = 101"), "0");
}

TEST_F(CustomizationPanelTest, AnOwnedItemIsPutOnWithItsChangeAndAWornNewItemOnlyLosesItsBadge) {
    // Sets up two different items: 103 is owned but not worn, 301 is marked new. The adjacent
    // literals join into one SQL string.
    Open("diner_level = 3", "UPDATE user_customization SET is_unlocked = 1 WHERE customization_id = 103; "
                            "UPDATE user_customization SET is_new = 1 WHERE customization_id = 301;");
    const int wornHead = service->GetUserCustomizationSpot("PlayerHead")->CustomizationId();
    ASSERT_EQ(TapInEditMode("EditPlayer"), "");
    // The cell of the worn item cannot be tapped, as there would be nothing to change; an owned
    // item that is not worn can.
    EXPECT_FALSE(Outfit(wornHead).CustomizationButton->interactable());
    EXPECT_TRUE(Outfit(103).CustomizationButton->interactable());
    // Waits just two frames, so that the change animation is still the current one when it is
    // checked below.
    ASSERT_EQ(Run("tap " + OutfitCell(103) + "\nframes 2"), "");
    EXPECT_FALSE(Confirmation().IsShowing());
    EXPECT_EQ(service->GetUserCustomizationSpot("PlayerHead")->CustomizationId(), 103);
    EXPECT_EQ(Outfits().PlayerAnimator->CurrentAnimation, "ChangeHead");
    EXPECT_EQ(PreviewHead(), "head_103");
    EXPECT_EQ(Outfits().CurrentCustomizationNameText->text(), "Curly Hair");
    EXPECT_EQ(Outfit(103).EquippedBackground->sprite().name, "button_brown_select");
    EXPECT_FALSE(Outfit(103).CustomizationButton->interactable());
    // Long enough for the change to finish and the chef to fall back to the idle animation.
    ASSERT_EQ(Run("wait 1.5"), "");
    EXPECT_EQ(Outfits().PlayerAnimator->CurrentAnimation, "IdleUI");

    // The chef's hat is worn and marked new: one tap clears the mark and the tab's notice, nothing more.
    ASSERT_EQ(Run("tap " + OutfitTab("Hat") + "\nwait 0.5"), "");
    EXPECT_TRUE(Outfits().NewHatNotice->activeSelf());
    EXPECT_TRUE(Outfit(301).NewIcon->activeSelf());
    // The exception to the rule for worn items: the new mark keeps the cell active, because a tap
    // is what clears it. Once cleared, the cell is disabled like any other worn item.
    ASSERT_TRUE(Outfit(301).CustomizationButton->interactable());
    ASSERT_EQ(Run("tap " + OutfitCell(301) + "\nwait 0.5"), "");
    EXPECT_FALSE(Outfit(301).NewIcon->activeSelf());
    EXPECT_FALSE(Outfit(301).CustomizationButton->interactable());
    EXPECT_FALSE(Outfits().NewHatNotice->activeSelf());
    EXPECT_FALSE(Confirmation().IsShowing());
    // Still idle, so the tap did not put the hat on a second time.
    EXPECT_EQ(Outfits().PlayerAnimator->CurrentAnimation, "IdleUI");

    ASSERT_EQ(Run(std::string("tap ") + kOutfits + "TopBar/InfoButton\nwait 0.5"), "");
    EXPECT_TRUE(Views()->InfoPanelView->IsShowing());
    // The first back closes the information panel, the second the outfit panel; the kitchen's chef
    // is then checked for the new head.
    ASSERT_EQ(Run("back\nwait 0.3\nback\nwait 0.5"), "");
    EXPECT_EQ(Map()->EditPlayerAnimator->WorldSkeleton->skin().Attachment("head"), "head_103");
    Commit();
    EXPECT_EQ(Stored("SELECT is_new FROM user_customization WHERE customization_id = 301"), "0");
    EXPECT_EQ(Stored("SELECT customization_id FROM user_customization_spot WHERE customization_type = 'PlayerHead'"),
              "103");
}

TEST_F(CustomizationPanelTest, ASwitchToAShorterTabHidesTheCellsLeftOverAndALongerOneTakesThemBack) {
    std::string rows;
    // Adds eight heads, 110 to 117. Each row ends in a comma, which is valid because the hat rows
    // always follow and the last of them has none.
    for (int id = 110; id < 118; ++id)
        rows += "(" + std::to_string(id) + ", " + std::to_string(id) + ", 'PlayerHead', 'Coin', 100),";
    rows += "(304, 304, 'PlayerHat', 'Gem', 10), (305, 305, 'PlayerHat', 'Gem', 10)";
    // The content is changed before Open, so the session starts with the added rows. The column
    // name "order" is quoted because it is an SQL keyword.
    ChangeContent("INSERT INTO customization (customization_id, \"order\", customization_type, unlock_type, "
               "unlock_currency_amount) VALUES " + rows + ";");
    Open("diner_level = 1");
    Outfits().Init("PlayerHead");
    Outfits().Show(true);
    // Four heads are on offer at level 1 without the added rows, as in the try-on test, and 4 + 8
    // = 12.
    EXPECT_EQ(ShownChildren(kOutfitGrid).size(), 12u);
    ASSERT_EQ(Run("tap " + OutfitTab("Hat") + "\nwait 0.5"), "");
    EXPECT_EQ(ShownChildren(kOutfitGrid), (std::vector<std::string>{"Customization301", "Customization302",
                                                                    "Customization303", "Customization304",
                                                                    "Customization305"}));
    // Five cells are shown but twelve still exist: the seven left over are hidden, not removed.
    EXPECT_EQ(Outfits().ElementList().size(), 12u);
    ASSERT_EQ(Run("tap " + OutfitTab("Head") + "\nwait 0.5"), "");
    EXPECT_EQ(ShownChildren(kOutfitGrid).size(), 12u);
    // Back on the longer tab the count is still twelve, so the hidden cells were used again and no
    // new ones were added to the list.
    EXPECT_EQ(Outfits().ElementList().size(), 12u);
}

}  // namespace
