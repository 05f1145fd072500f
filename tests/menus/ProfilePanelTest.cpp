/*
 * Checks the profile panel: the title, the counters, the pet beside the chef, and renaming the
 * player. Tests prepare the database through Open, show the panel with OpenPanel and read its
 * texts, colours and positions. Renaming goes through the edit box by scripted taps and typing,
 * and the result is compared both on the panel and, after Commit, in the stored row. The
 * parameterised cases send several kinds of names along that same path.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/animation/Animators.h"
#include "core/animation/PlayerAnimator.h"
#include "data/business/UserData.h"
#include "menus/ProfilePanelView.h"
#include "platform/anim/SkeletonGraphic.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Shadow.h"
#include "platform/ui/Text.h"
#include "tests/menus/UpgradeMenuFixture.h"
#include "tests/support/NamedCase.h"

namespace {

using ZuvTest::PrintTo;

constexpr const char* kPanel = "Canvas/ProfilePanelView/Content/";
constexpr const char* kField = "Canvas/ProfilePanelView/Content/EditContainer/EditContent/EditPlayerNameText";

class ProfilePanelTest : public ZuvTest::UpgradeMenuFixture {
protected:
    ZUV::Views::ProfilePanelView& Panel() { return *Views()->ProfilePanelView; }
    // Shows the panel directly instead of tapping through the menu, then calls Init to fill it
    // from the player's current data.
    void OpenPanel() {
        Panel().Show(true);
        Panel().Init();
    }
    // Opens the rename box by its button and types `typed` over an emptied field.
    std::string Rename(const std::string& typed) {
        const std::string opened = Run(std::string("tap ") + kPanel + "Body/Board/OpenEditContainerButton\nwait 0.5");
        if (!opened.empty()) return opened;
        // The box opens on the stored name, so the field is emptied first; otherwise the typed
        // text would be mixed with the old name.
        Panel().EditPlayerNameText->SetText("");
        return Run(std::string("type ") + kField + " \"" + typed + "\"");
    }
    // Asks for both the working button and its green look, so a button that is enabled but still
    // drawn grey does not pass.
    bool CanConfirm() {
        return Panel().ConfirmButton->interactable() && Panel().ConfirmButtonBackground->sprite().name == "button_green_2";
    }
    std::string StoredName() { return Stored("SELECT name FROM user_data"); }
};

// A new chef: the level's title, no pet below its level, zero statistics and the counters beige.
TEST_F(ProfilePanelTest, ANewChefShowsItsTitleNoPetAndZeroStatistics) {
    Open("diner_level = 2", "UPDATE user_stats SET win_food_quiz_count = 0, use_magic_powder_count = 0, "
                            "shiny_cook_count = 0, cook_count = 0;");
    OpenPanel();
    EXPECT_EQ(Panel().ChefTitleText->text(), "Line Cook");
    EXPECT_EQ(Panel().DinerLevelText->text(), "2");
    EXPECT_EQ(Panel().PlayerNameText->text(), "Tester");
    EXPECT_FALSE(Panel().PetAnimator->gameObject()->activeSelf());
    EXPECT_EQ(ZUV::Views::ProfilePanelView::kSkeletonDataPath,
              std::string("Animations/SkeletonData/Player/player_SkeletonData"));
    // With no pet the chef stands at x = 164. The next test, where the pet is shown, expects 190.
    EXPECT_EQ(Engine::UI::RectTransform::Of(Panel().PlayerAnimator->gameObject())->anchoredPosition().x, 164);
    // All four counters are covered by one loop, and the object's name in the message tells which
    // of them failed.
    for (auto* text : {Panel().WinFoodQuizCountText.Get(), Panel().UseMagicPowderCountText.Get(),
                       Panel().ShinyRecipeGachaCountText.Get(), Panel().RecipeGachaCountText.Get()})
        EXPECT_EQ(text->text(), "0") << text->gameObject()->name();
    EXPECT_FALSE(Panel().CustomizationCollectionDone->activeSelf());
    EXPECT_FALSE(Panel().RecipeCollectionDone->activeSelf());
    EXPECT_FALSE(Panel().EditContainer->activeSelf());
}

// Everything owned turns the customization counter green with its mark; the recipes stay beige while any is below
// five stars. The pet idles beside the chef from its level on.
TEST_F(ProfilePanelTest, CountersAndThePetFollowThePlayersState) {
    // The order of the updates matters: every recipe is first raised to five stars, then the one
    // with the lowest id is put back to four. Reversed, the second update would wipe out the
    // exception.
    Open("diner_level = 5", "UPDATE user_customization SET is_unlocked = 1; UPDATE user_recipe SET rating = 5; "
                            "UPDATE user_recipe SET rating = 4 WHERE recipe_id = (SELECT MIN(recipe_id) FROM user_recipe); "
                            "UPDATE user_customization_spot SET customization_id = 1701 WHERE customization_type = 'KitchenPet'; "
                            "UPDATE user_stats SET cook_count = 42, shiny_cook_count = 3;");
    OpenPanel();
    // The totals are read from the database, so the test holds for any number of items or recipes.
    const std::string items = Stored("SELECT COUNT(*) FROM user_customization");
    const std::string recipes = Stored("SELECT COUNT(*) FROM user_recipe");
    EXPECT_EQ(Panel().CustomizationCollectionText->text(), items + "/" + items);
    EXPECT_TRUE(Panel().CustomizationCollectionDone->activeSelf());
    EXPECT_EQ(Panel().CustomizationCollectionBg->color().g, 1.0f);
    // One recipe is short of five stars, so with 40 recipes the text would be "39/40" and the done
    // mark stays off.
    EXPECT_EQ(Panel().RecipeCollectionText->text(), std::to_string(std::stoi(recipes) - 1) + "/" + recipes);
    EXPECT_FALSE(Panel().RecipeCollectionDone->activeSelf());
    EXPECT_TRUE(Panel().PetAnimator->gameObject()->activeSelf());
    EXPECT_EQ(Engine::UI::RectTransform::Of(Panel().PlayerAnimator->gameObject())->anchoredPosition().x, 190);
    // The two counters have different values, 42 and 3, so texts swapped between them would be
    // noticed.
    EXPECT_EQ(Panel().RecipeGachaCountText->text(), "42");
    EXPECT_EQ(Panel().ShinyRecipeGachaCountText->text(), "3");
}

// Blank names cannot be confirmed; reopening the box shows the stored name with the focus on it.
TEST_F(ProfilePanelTest, ABlankNameCannotBeConfirmedAndTheBoxReopensOnTheStoredName) {
    Open("diner_level = 1");
    OpenPanel();
    // Two spaces: the field is not empty, yet the name counts as blank.
    ASSERT_EQ(Rename("  "), "");
    EXPECT_FALSE(CanConfirm());
    EXPECT_EQ(Panel().ConfirmButtonBackground->sprite().name, "button_grey_2");
    // The text may carry more than one outline, and each of them has to take the disabled colour.
    for (auto* outline : Panel().ConfirmButtonText->gameObject()->GetComponents<Engine::UI::Outline>())
        EXPECT_EQ(outline->effectColor().r, 76 / 255.0f);
    // Tried twice, by a tap on the disabled button and by calling the handler directly. The
    // handler must refuse a blank name by itself, without relying on the button's state.
    ASSERT_EQ(Run(std::string("tap ") + kPanel + "EditContainer/EditContent/ConfirmButton"), "");
    Panel().OnConfirmButtonClick();
    EXPECT_TRUE(Panel().EditContainer->activeSelf());
    ASSERT_EQ(Run(std::string("tap ") + kPanel + "EditContainer/EditContent/CloseEditContainerButton\nwait 0.2"), "");
    // After closing without confirming, the two spaces must be gone: the reopened field has the
    // focus and holds the stored name.
    ASSERT_EQ(Run(std::string("tap ") + kPanel + "Body/Board/OpenEditContainerButton\nwait 0.5\nexpect " + kField +
                  " focused\nexpect " + kField + " text \"Tester\""),
              "");
    Commit();
    EXPECT_EQ(StoredName(), "Tester");
}

// One name as typed and the form in which it must be both shown and stored. The first field only
// labels the case.
struct NameCase {
    const char* name;
    std::string typed;
    std::string stored;
};

class ProfileRenameTest : public ProfilePanelTest, public ::testing::WithParamInterface<NameCase> {};

// Surrounding blanks go, Unicode's too; emoji, right-to-left text and long names are kept whole as typed.
TEST_P(ProfileRenameTest, TheNameIsStoredTrimmedAndWhole) {
    Open("diner_level = 1");
    OpenPanel();
    ASSERT_EQ(Rename(GetParam().typed), "");
    ASSERT_TRUE(CanConfirm());
    ASSERT_EQ(Run(std::string("tap ") + kPanel + "EditContainer/EditContent/ConfirmButton\nwait 0.2"), "");
    EXPECT_FALSE(Panel().EditContainer->activeSelf());
    // The panel shows the trimmed name at once, before anything is committed.
    EXPECT_EQ(Panel().PlayerNameText->text(), GetParam().stored);
    Commit();
    EXPECT_EQ(StoredName(), GetParam().stored);
    // Confirming a name must leave the other profile data in the same row as it was.
    EXPECT_EQ(Stored("SELECT gender FROM user_data"), "Female");
}

// Joins `times` copies of the piece; zero or less gives an empty text.
std::string Repeated(const std::string& piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += piece;
    return text;
}

// Blanks go from the ends only: the one inside the first name stays. The second case mixes a tab
// with U+3000, U+00A0 and U+2003, so trimming ASCII blanks alone would not pass. The long name is
// 200 copies of a two-byte piece, 400 bytes, so a limit counted in bytes could cut it short.
INSTANTIATE_TEST_SUITE_P(
    Names, ProfileRenameTest,
    ::testing::Values(NameCase{"BlanksAround", " Ana Lee ", "Ana Lee"},
                      NameCase{"UnicodeBlanksAround", "\u3000\u00A0Mia\u2003\t", "Mia"},
                      NameCase{"Emoji", "Chef \xF0\x9F\x8D\xB3\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x8D\xB3",
                               "Chef \xF0\x9F\x8D\xB3\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x8D\xB3"},
                      NameCase{"RightToLeft", "\xD7\xA9\xD7\xA3 \xD7\x93\xD7\xA0\xD7\x99", "\xD7\xA9\xD7\xA3 \xD7\x93\xD7\xA0\xD7\x99"},
                      NameCase{"TwoHundredCharacters", Repeated("\xC3\xA9", 200), Repeated("\xC3\xA9", 200)}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
