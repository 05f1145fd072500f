/*
 * Drives the main menu, the settings panel and the more-games panel through scripted taps and the
 * back key, then checks view state, stored rows and preferences. Scripts go through Run, whose
 * result the tests compare with an empty string, so a step that fails shows its own message in the
 * assertion. Helpers look the views up again at each call, since a test may reopen the game
 * halfway. Most tests start from the kitchen with the menu closed and open it through OpenMenu or
 * OpenSettings. The volume cases reuse the same fixture with a preference written before the panel
 * opens.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/services/SC.h"
#include "core/views/AnimatedBackgroundView.h"
#include "core/views/TextColor.h"
#include "core/views/ViewManager.h"
#include "data/business/UserData.h"
#include "kitchen/HUDView.h"
#include "menus/IngredientPanelView.h"
#include "menus/MoreGamePanelView.h"
#include "menus/OptionPanelView.h"
#include "menus/RecipeIndexPanelView.h"
#include "menus/SettingPanelView.h"
#include "menus/SocialService.h"
#include "menus/ToolPanelView.h"
#include "menus/WhatsNewPanelView.h"
#include "platform/GameObject.h"
#include "platform/Preferences.h"
#include "platform/audio/Audio.h"
#include "platform/services/GameService.h"
#include "platform/ui/Image.h"
#include "platform/ui/Shadow.h"
#include "platform/ui/Text.h"
#include "rules/TrackEventService.h"
#include "shop/StoreProductPanelView.h"
#include "tests/kitchen/KitchenFixture.h"

namespace {

using ZUV::Views::OptionPanelView;
using ZUV::Views::SettingPanelView;

const std::string kOptionButton = "Canvas/HUDView/MainMenuTopContainer/OptionButton";
// The container paths end in a slash, so a test appends just the button's name to reach it.
const std::string kMenu = "Canvas/OptionPanelView/Content/";
const std::string kMenuButtons = kMenu + "ScrollView/MainGrid/MenuButtons/";
const std::string kSettings = "Canvas/SettingPanelView/Content/";
const std::string kSettingRows = kSettings + "ScrollView/MainGrid/";
const std::string kPicker = kSettings + "LanguageContainer/LanguageBoard/";

// Adds to the kitchen fixture a player past the tutorial and short ways into the two panels under
// test.
class OptionPanelTest : public ZuvTest::KitchenFixture {
protected:
    // The base set-up comes first, then the game is reopened on the changed rows. An unfinished
    // tutorial or a pending starter pack could otherwise put its own steps between the scripted
    // taps.
    void SetUp() override {
        KitchenFixture::SetUp();
        // The starter pack has had its automatic showing: closing the news offers nothing.
        ReopenWith("UPDATE user_tutorial SET action_type = 'Finished'; UPDATE user_starter_pack SET auto_popup_shown = 1;");
    }
    OptionPanelView* Menu() { return Views()->OptionPanelView.Get(); }
    SettingPanelView* Settings() { return Views()->SettingPanelView.Get(); }
    std::string OpenMenu() { return Run("tap " + kOptionButton + "\nwait 1\n"); }
    // Both reports are joined, so a failure in either step makes the result non-empty. The second
    // script runs even when the first has failed.
    std::string OpenSettings() {
        const std::string menu = OpenMenu();
        return menu + Run("tap " + kMenuButtons + "SettingButton\nwait 0.5\n");
    }
    // The label of `view` named by its text key.
    static std::string Label(ZUV::Views::BaseUIView* view, const std::string& key) {
        // Null entries are skipped and the first matching object name wins. If none matches, the
        // returned text carries the key, so a failed comparison says which label was absent.
        for (const auto& text : view->UITextList)
            if (text && text->gameObject()->name() == key) return text->text();
        return "(no label " + key + ")";
    }
};

TEST_F(OptionPanelTest, TheMenuOpensEachMenuAndEachReturns) {
    ASSERT_EQ(OpenMenu(), "");
    ASSERT_TRUE(Menu()->IsShowing());
    EXPECT_TRUE(Views()->AnimatedBackgroundView->gameObject()->activeSelf()) << "the blue backdrop";

    // Over the menu: closing them returns to it. The daily bonus keeps the back key for the quit dialog.
    const std::vector<std::pair<const char*, std::string>> over{
        {"ServeMailButton", "back"},
        {"SettingButton", "back"},
        {"WhatsNewButton", "back"},
        {"ProfileButton", "back"},
        {"DailyBonusButton", "tap Canvas/DailyBonusPanelView/Content/Body/Board/CloseButton"},
    };
    // Each entry must leave the menu showing when it closes, because the next tap is aimed at a
    // menu button again.
    for (const auto& [entry, close] : over) {
        ASSERT_EQ(Run("tap " + kMenuButtons + entry + "\nwait 0.5\n"), "") << entry;
        // The last entry of the display list is the topmost panel. The menu is cast to its base
        // type so that both sides compare as pointers to the same class.
        const auto& top = Views()->DisplayPanelList().back();
        EXPECT_NE(top.Get(), static_cast<ZUV::Views::BasePanelView*>(Menu())) << entry << " lies over the menu";
        ASSERT_EQ(Run(close + "\nwait 0.5\n"), "") << entry;
        EXPECT_TRUE(Menu()->IsShowing()) << entry;
        EXPECT_EQ(Views()->DisplayPanelList().back().Get(), static_cast<ZUV::Views::BasePanelView*>(Menu()));
    }

    // In place of the menu, behind the black-out: each closes back to the kitchen.
    struct Replacing {
        const char* entry;
        // A callable rather than a stored value, because it is asked twice: true after the tap,
        // false after the close.
        std::function<bool()> shown;
        std::string close;
    };
    const std::vector<Replacing> replacing{
        {"CookbookButton", [this] { return Views()->RecipeIndexPanelView->IsShowing(); }, "back"},
        {"IngredientButton", [this] { return Views()->IngredientPanelView->IsShowing(); }, "back"},
        {"ToolButton", [this] { return Views()->ToolPanelView->IsShowing(); }, "back"},
        {"StoreProductButton", [this] { return Views()->StoreProductPanelView->IsShowing(); }, "back"},
    };
    for (const auto& screen : replacing) {
        // The first pass finds the menu still open from the loop above. Later passes open it again
        // only if the closed screen did not leave it showing.
        if (!Menu()->IsShowing()) {
            ASSERT_EQ(OpenMenu(), "");
        }
        // These waits are twice as long as those of the panels above, as the black-out has to pass
        // before the new screen is checked.
        ASSERT_EQ(Run("tap " + kMenuButtons + screen.entry + "\nwait 1\n"), "") << screen.entry;
        EXPECT_TRUE(screen.shown()) << screen.entry;
        EXPECT_FALSE(Menu()->IsShowing()) << screen.entry << " replaces the menu";
        ASSERT_EQ(Run(screen.close + "\nwait 1\n"), "") << screen.entry;
        EXPECT_FALSE(screen.shown()) << screen.entry;
    }
    ASSERT_EQ(Run("back\nwait 0.5\n"), "");
    EXPECT_FALSE(Menu()->IsShowing());
    // The backdrop follows the menu: active while it was open, inactive once it is gone.
    EXPECT_FALSE(Views()->AnimatedBackgroundView->gameObject()->activeSelf());
}

// Reaches one panel by two routes that treat the opener differently: the menu stays open beneath
// it, while the news gives way to it.
TEST_F(OptionPanelTest, TheOtherTitlesOpenOverTheMenuAndInPlaceOfTheNews) {
    const auto moreGames = [this] { return Views()->MoreGamePanelView->IsShowing(); };
    ASSERT_EQ(OpenMenu(), "");
    ASSERT_EQ(Run("tap " + kMenuButtons + "MoreGameButton\nwait 0.5\n"), "");
    EXPECT_TRUE(moreGames());
    EXPECT_TRUE(Menu()->IsShowing()) << "the menu stays open beneath";
    ASSERT_EQ(Run("back\nwait 0.5\n"), "");
    EXPECT_FALSE(moreGames());
    EXPECT_TRUE(Menu()->IsShowing());

    ASSERT_EQ(Run("tap " + kMenuButtons + "WhatsNewButton\nwait 0.5\n"
                  "tap Canvas/WhatsNewPanelView/Content/ScrollView/MainGrid/WhatsNewRect/ButtonRow/OtherGameButton\n"
                  "wait 0.5\n"),
              "");
    EXPECT_TRUE(moreGames());
    EXPECT_FALSE(Views()->WhatsNewPanelView->IsShowing()) << "the news closes first";
    // Being visible is not enough here: the panel must also be the top entry of the display list.
    EXPECT_EQ(Views()->DisplayPanelList().back().Get(),
              static_cast<ZUV::Views::BasePanelView*>(Views()->MoreGamePanelView.Get()));
}

// The flags change after the menu has opened, and no frame runs between a setter and its check.
// The notices must therefore follow within the setter call itself.
TEST_F(OptionPanelTest, NoticesFollowTheFlagsWhileTheMenuIsOpen) {
    const auto& data = service->UserData();
    data->SetHasUserRefund(true);
    ASSERT_EQ(OpenMenu(), "");
    EXPECT_TRUE(Menu()->MailNotice->activeSelf()) << "refunds wait in the mailbox";
    data->SetHasUserRefund(false);
    EXPECT_FALSE(Menu()->MailNotice->activeSelf());
    // Either flag lights the mail notice: with the refund flag off again, server mail alone turns
    // it back on.
    data->SetHasServerMail(true);
    EXPECT_TRUE(Menu()->MailNotice->activeSelf());
    data->SetHasDailyBonus(true);
    EXPECT_TRUE(Menu()->DailyBonusNotice->activeSelf());
    // None of the flags set above may light this unrelated notice.
    EXPECT_FALSE(Menu()->FBRewardNotice->activeSelf());
}

TEST_F(OptionPanelTest, FirstOpenKeysAreSentOncePerPlayer) {
    std::vector<std::string> sent;
    // The sink is in place before the first opening, so no event is missed. It keeps the names and
    // ignores the value.
    Tavlek::SC::Resolve<ZUV::Services::TrackEventService>()->SetSink(
        [&](const std::string& name, const std::string*) { sent.push_back(name); });
    for (int opening = 0; opening < 2; ++opening) {
        ASSERT_EQ(OpenSettings(), "");
        // The first back closes the settings and the second the menu, so the next pass starts from
        // the kitchen again.
        ASSERT_EQ(Run("back\nwait 0.5\nback\nwait 1\n"), "");
    }
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "firstopen_option_setting"), 1) << "the second opening sends nothing";
    // Opening the settings goes through the menu, so the menu's own key was also due twice and
    // must have been sent once.
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "firstopen_option"), 1);
    EXPECT_EQ(Stored("SELECT opened FROM user_first_open WHERE stats_type = 'firstopen_option_setting'"), "1")
        << "a second connection sees the mark";
}

TEST_F(OptionPanelTest, TheGameServiceButtonGoesOnceSignedIn) {
    ASSERT_EQ(OpenMenu(), "");
    const auto& social = service->SocialService();
    ASSERT_TRUE(social->Platform().IsAuthenticated());
    // The button is offered just as long as the service has not been marked as initialised.
    EXPECT_EQ(Menu()->GooglePlayButton->activeSelf(), !social->Inited);
    // Forced on, so that the click is seen to hide it whatever state the line above found.
    Menu()->GooglePlayButton->SetActive(true);
    // Cleared so that the message looked for below can come only from this click.
    log.Clear();
    Menu()->OnGooglePlayButtonClick();
    // The handler is called directly, without a script and its waits, so a few frames are run
    // before the result is read.
    Frames(5);
    EXPECT_TRUE(log.Has(Engine::LogType::Log, "We're already signed in play services")) << "no second sign-in";
    EXPECT_TRUE(social->Inited);
    EXPECT_FALSE(Menu()->GooglePlayButton->activeSelf());
}

TEST_F(OptionPanelTest, TheLanguagePickerSwitchesTheOpenScreensAtOnceAndForLater) {
    ASSERT_EQ(OpenSettings(), "");
    ASSERT_EQ(Run("tap " + kSettingRows + "LanguageButtonRow/LanguageButton\nwait 0.5\n"
                  "tap " + kPicker + "LanguageGrid/FRBackground\nwait 0.5\n"),
              "");
    // The choice is in the preferences as soon as the tap is done, with no confirming step.
    EXPECT_EQ(Engine::Preferences::Shared().GetString("language"), "FR");
    EXPECT_TRUE(Settings()->LanguageContainer->activeSelf()) << "the picker stays open";
    // The codes, backgrounds and texts are parallel lists: index i means the same language in
    // each. Exactly the chosen one is blue, in both sprite and outline, and the rest are green.
    for (std::size_t i = 0; i < SettingPanelView::kLanguageCodes.size(); ++i) {
        const bool french = std::string(SettingPanelView::kLanguageCodes[i]) == "FR";
        EXPECT_EQ(Settings()->LanguageBackgroundList[i]->sprite().name, french ? "button_blue_s" : "button_green_s");
        const auto outline = Settings()->LanguageTextList[i]->GetComponent<Engine::UI::Outline>()->effectColor();
        EXPECT_EQ(outline, french ? OutlineColor::BlueOutline : OutlineColor::GreenOutline);
    }
    // The HUD and the menu lie beneath the settings, yet their labels must change too without
    // being reopened.
    EXPECT_EQ(Label(Views()->HUDView.Get(), "HUDShopButtonText"), "Marché");
    EXPECT_EQ(Label(Menu(), "OptionSettingButtonText"), "Réglages");
    EXPECT_EQ(Label(Settings(), "SettingTitleText"), "Réglages");
    EXPECT_EQ(Settings()->MusicText->text(), "Musique: Activé");

    // The back key is taken by the picker first. The panel closes only at the second press, when
    // the picker is already gone.
    ASSERT_EQ(Run("back\nwait 0.5\n"), "");
    EXPECT_FALSE(Settings()->LanguageContainer->activeSelf());
    EXPECT_TRUE(Settings()->IsShowing()) << "the back key closes only the picker";
    ASSERT_EQ(Run("back\nwait 0.5\n"), "");
    EXPECT_FALSE(Settings()->IsShowing());

    ReopenWith("");
    // Checked before the settings are opened, so the HUD must have read the stored language by
    // itself at start.
    EXPECT_EQ(Label(Views()->HUDView.Get(), "HUDShopButtonText"), "Marché") << "after a restart";
    ASSERT_EQ(OpenSettings(), "");
    EXPECT_EQ(Label(Menu(), "OptionSettingButtonText"), "Réglages");
    EXPECT_EQ(Label(Settings(), "SettingTitleText"), "Réglages");
}

// Each language is named in its own language, whichever one the player reads.
TEST_F(OptionPanelTest, ThePickerNamesEachLanguageInItsOwnWhateverTheChoice) {
    // The order matters: the whole list is compared with the picker's texts position by position,
    // so an extra or absent entry fails as well.
    const std::vector<std::string> names{"English", "繁體中文", "简体中文", "Français", "日本語", "한국어", "ไทย"};
    ASSERT_EQ(OpenSettings(), "");
    ASSERT_EQ(Run("tap " + kSettingRows + "LanguageButtonRow/LanguageButton\nwait 0.5\n"), "");
    for (const char* choice : {"TH", "ZHTW", "ZHCN", "JP", "KR", "FR", "EN"}) {
        // Adds the current choice to failure messages, which would otherwise not tell the passes
        // of the loop apart.
        SCOPED_TRACE(choice);
        ASSERT_EQ(Run("tap " + kPicker + "LanguageGrid/" + choice + "Background\nwait 0.5\n"), "");
        std::vector<std::string> shown;
        for (const auto& text : Settings()->LanguageTextList) shown.push_back(text->text());
        EXPECT_EQ(shown, names);
    }
}

// The stored volume, what the panel shows of it, and what a tap stores.
struct VolumeCase {
    const char* name;
    // No value means that the key is deleted, a different case from a stored zero.
    std::optional<float> stored;
    // Whether the on button is the visible one. It is kept apart from the label because the two
    // disagree at one half.
    bool onShown;
    const char* label;
    float afterTap;
};

// Joins the menu fixture with the parameter interface, so each volume case gets a freshly set-up
// game.
class SettingVolumeTest : public OptionPanelTest, public ::testing::WithParamInterface<VolumeCase> {};

TEST_P(SettingVolumeTest, ATapTogglesOnlyZeroAndOne) {
    const VolumeCase& c = GetParam();
    Engine::Preferences& preferences = Engine::Preferences::Shared();
    // Written before the settings open, so the panel's first display already reflects the case.
    if (c.stored) preferences.SetFloat("music_volume", *c.stored);
    else preferences.DeleteKey("music_volume");
    ASSERT_EQ(OpenSettings(), "");
    EXPECT_EQ(Settings()->MusicOnButton->activeSelf(), c.onShown);
    EXPECT_EQ(Settings()->MusicOffButton->activeSelf(), !c.onShown);
    EXPECT_EQ(Settings()->MusicText->text(), std::string("Music: ") + c.label);
    // Exactly one of the two buttons is active, so the tap has to aim at the one the case shows.
    const std::string button = c.onShown ? "MusicOnButton" : "MusicOffButton";
    ASSERT_EQ(Run("tap " + kSettingRows + "MusicRow/" + button + "\nwait 0.2\n"), "");
    EXPECT_FLOAT_EQ(Engine::Audio::CategoryVolume("Music"), c.afterTap) << "the sound manager plays at it";
    // Saved explicitly, since the check below reads the file and not the values held in memory.
    preferences.Save();
    std::ifstream file(data.Path() / "prefs.json");
    const auto stored = nlohmann::json::parse(file);
    EXPECT_FLOAT_EQ(stored.at("music_volume").get<float>(), c.afterTap) << "in the preferences file";
}

// For 0 or no value, the off button shows and a tap stores 1; for 1, the on button shows and a tap
// stores 0. At 0.5 the on button shows beside the label "Music: Off", and the tap leaves 0.5 as it
// was. The case name ends the test's name, so it must be unique.
INSTANTIATE_TEST_SUITE_P(Volumes, SettingVolumeTest,
                         ::testing::Values(VolumeCase{"Absent", std::nullopt, false, "Off", 1},
                                           VolumeCase{"Zero", 0.0f, false, "Off", 1},
                                           VolumeCase{"One", 1.0f, true, "On", 0},
                                           VolumeCase{"Half", 0.5f, true, "Off", 0.5f}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
