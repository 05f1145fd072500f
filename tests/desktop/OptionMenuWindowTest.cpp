/*
 * Walks through the options menu as a player would, with scripted taps on object paths, and checks
 * the labels of the panels it reaches; a second test follows the kitchen's music down to the sound
 * device's mixer. Both start from a kitchen with the tutorial finished. The panels stack on one
 * another, so each script depends on where the one before it stopped.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/views/ViewManager.h"
#include "menus/OptionPanelView.h"
#include "menus/SettingPanelView.h"
#include "menus/WhatsNewPanelView.h"
#include "platform/GameObject.h"
#include "platform/audio/Audio.h"
#include "tests/desktop/WindowGameFixture.h"

namespace {

const std::string kOptionButton = "Canvas/HUDView/MainMenuTopContainer/OptionButton";
const std::string kMenuButtons = "Canvas/OptionPanelView/Content/ScrollView/MainGrid/MenuButtons/";

// Kept free of parameters so that the music test can run once, while the label test adds the
// language in a derived class.
class OptionMenuWindowFixture : public ZuvTest::WindowGameFixture {
protected:
    void OpenKitchen() {
        RestartToKitchen("UPDATE user_tutorial SET action_type = 'Finished';");
    }
};

// The options menu, the settings with the language picker and the news, in each language given.
class OptionMenuWindowTest : public OptionMenuWindowFixture, public ::testing::WithParamInterface<const char*> {};

TEST_P(OptionMenuWindowTest, TheThreePanelsLabelsFitTheirBoxes) {
    OpenKitchen();
    service->SetCurrentLanguage(GetParam());
    const std::string language = GetParam();
    auto* views = Root()->ViewManager.Get();
    // A script that runs through returns an empty string; anything else is its error text, which
    // the failed assertion then prints.
    ASSERT_EQ(PlayScript("tap " + kOptionButton + "\nwait 1\n"), "");
    ExpectTextsFit(views->OptionPanelView->gameObject(), "options");
    Shoot("options-" + language + ".png");
    ASSERT_EQ(PlayScript("tap " + kMenuButtons + "SettingButton\nwait 1\n"), "");
    ExpectTextsFit(views->SettingPanelView->gameObject(), "settings");
    Shoot("settings-" + language + ".png");
    views->SettingPanelView->OnLanguageButtonClick();
    Frames(10);
    ExpectTextsFit(views->SettingPanelView->LanguageContainer.Get(), "languages");
    Shoot("languages-" + language + ".png");
    // The two backs must leave the options menu in front again, since the tap that follows is on
    // one of its buttons.
    ASSERT_EQ(PlayScript("back\nwait 0.5\nback\nwait 0.5\ntap " + kMenuButtons + "WhatsNewButton\nwait 1\n"), "");
    // The news entry is chosen while the panel is open, and ten frames pass before its texts are
    // measured.
    service->UserData()->SetWhatsNewEventId(1);
    Frames(10);
    ExpectTextsFit(views->WhatsNewPanelView->gameObject(), "news");
    Shoot("whatsnew-" + language + ".png");
}

INSTANTIATE_TEST_SUITE_P(Languages, OptionMenuWindowTest, ::testing::Values("EN", "FR", "JP"),
                         [](const auto& info) { return std::string(info.param); });

TEST_F(OptionMenuWindowFixture, TheKitchensMusicSoundsUntilItsVolumeIsOff) {
    // The mixer's levels below mean something only with an open device, so the test stops here
    // without one.
    ASSERT_TRUE(window.backend.Sound().IsOpen()) << "the silent device of the tests";
    OpenKitchen();
    Frames(20);
    EXPECT_EQ(Engine::Audio::CurrentMusic(), "BG_kitchen");
    EXPECT_GT(window.backend.Sound().Mixer().MusicLevel(), 0.05f) << "the device gets the music";
    // Despite its name, MusicOnButton is what turns the music off here: the volume reads 0 after
    // the tap.
    ASSERT_EQ(PlayScript("tap " + kOptionButton + "\nwait 1\ntap " + kMenuButtons + "SettingButton\nwait 1\n"
                  "tap Canvas/SettingPanelView/Content/ScrollView/MainGrid/MusicRow/MusicOnButton\nwait 0.5\n"),
              "");
    // The volume setting and the mixer's output are checked separately, so a setting that never
    // reached the device would show up.
    EXPECT_EQ(Engine::Audio::CategoryVolume("Music"), 0.0f);
    EXPECT_EQ(window.backend.Sound().Mixer().MusicLevel(), 0.0f) << "at volume 0 the music is silent";
}

}  // namespace
