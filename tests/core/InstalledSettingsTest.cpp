/*
 * Writes small settings files into a temporary folder, loads them and checks both the values
 * returned and the warnings logged. The fallback is the same throughout: a value that cannot be
 * used gives the caller's default plus a warning, never an exception. The first tests read
 * InstalledSettings directly, the next go through the classes built on it, and the last starts the
 * whole game on mistyped switches. Warning counts matter as much as values here, so the log is
 * cleared between stages.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <functional>
#include <string>

#include "core/BackendSettings.h"
#include "core/LinkSettings.h"
#include "core/services/InstalledSettings.h"
#include "core/services/SceneService.h"
#include "core/services/ProjectApplicationDetails.h"
#include "menus/SocialService.h"
#include "shop/IAdsService.h"
#include "tests/rules/UserServiceFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace {

using ZUV::InstalledSettings;

class InstalledSettingsTest : public ::testing::Test {
protected:
    // The stream is a temporary, so it is flushed and closed before the path is returned and a
    // load sees the whole text. Each call replaces the content of the same file.
    std::filesystem::path Write(const std::string& text) {
        const auto file = dir.Path() / "settings.json";
        std::ofstream(file) << text;
        return file;
    }
    int Warnings() const { return log.Count(Engine::LogType::Warning, "settings"); }

    ZUV::Testing::TempDir dir;
    ZuvTest::LogCapture log;
};

// Section "a" is read seven times and each read adds one warning, the missing key included. The
// number 2.5 is not rounded, 9999999999 does not fit a 32-bit int, and the string "3" is not
// converted, so all three give the default.
TEST_F(InstalledSettingsTest, AValueOfAnotherTypeOrAMissingOneIsAWarningAndItsDefault) {
    const auto settings = InstalledSettings::Load(Write(
        R"({"a": {"text": 5, "flag": "yes", "whole": 2.5, "big": 9999999999, "number": "3", "list": {}},
            "b": {"text": "t", "flag": true, "whole": 7, "number": 1.5, "list": [{"x": "1"}, 3]}})"));
    const InstalledSettings bad = settings.Section("a");
    EXPECT_EQ(bad.Text("text", "d"), "d");
    EXPECT_TRUE(bad.Flag("flag", true));
    EXPECT_EQ(bad.Integer("whole", 4), 4);
    EXPECT_EQ(bad.Integer("big", 4), 4);
    EXPECT_EQ(bad.Number("number", 2.0), 2.0);
    EXPECT_TRUE(bad.Sections("list").empty());
    EXPECT_EQ(bad.Text("missing", "m"), "m");
    EXPECT_EQ(Warnings(), 7);
    EXPECT_TRUE(log.Has(Engine::LogType::Warning, "settings a.flag is not true or false; it reads as true"));

    log.Clear();
    const InstalledSettings good = settings.Section("b");
    EXPECT_EQ(good.Text("text"), "t");
    EXPECT_TRUE(good.Flag("flag", false));
    EXPECT_EQ(good.Integer("whole", 0), 7);
    EXPECT_EQ(good.Number("number", 0), 1.5);
    const auto list = good.Sections("list");
    // The array holds an object and the number 3. The number is dropped with a warning while the
    // object stays readable, so one bad item does not cost the whole list.
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].Text("x"), "1");
    EXPECT_EQ(Warnings(), 1) << "the list's item that is not an object is left out";
}

TEST_F(InstalledSettingsTest, AnAbsentSectionReadsAsDefaultsWithoutAWordAndABrokenFileWithOne) {
    const auto settings = InstalledSettings::Load(Write(R"({"a": {}})"));
    EXPECT_EQ(settings.Section("nowhere").Section("deeper").Text("x", "d"), "d");
    EXPECT_EQ(Warnings(), 0);
    // "{" is a syntax error, while "[1, 2]" is valid JSON whose top level is not an object. Both
    // count as a broken file with a single warning.
    for (const char* broken : {"{", "[1, 2]", ""}) {
        log.Clear();
        const auto file = InstalledSettings::Load(Write(broken));
        EXPECT_FALSE(file.Section("backend").Flag("eventIsDev", false)) << broken;
        EXPECT_EQ(Warnings(), 1) << broken;
    }
}

// Every reader of the game loads the file: one that cannot be read is told once, not per reader.
TEST_F(InstalledSettingsTest, AFileThatCannotBeReadIsOneWarningForAllItsReaders) {
    const auto file = dir.Path() / "settings.json";
    // The cases share one path, and each make puts something unusable there. In the size case the
    // padding alone is 1 << 20 = 1048576 characters, so the JSON around it takes the file past the
    // limit.
    const struct {
        const char* name;
        std::function<void()> make;
        const char* why;
    } kCases[] = {
        {"a folder", [&] { std::filesystem::create_directory(file); }, "it is a folder"},
        {"a pipe", [&] { ASSERT_EQ(mkfifo(file.c_str(), 0644), 0); }, "it is not a regular file"},
        {"a link to an endless device", [&] { std::filesystem::create_symlink("/dev/zero", file); },
         "it is not a regular file"},
        {"over 1 MiB",
         [&] { Write(R"({"backend": {"baseUrl": "https://x"}, "pad": ")" + std::string(1 << 20, ' ') + "\"}"); },
         "it is larger than 1 MiB"},
        {"missing", [] {}, "there is no such file"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        // The previous case's folder, pipe or link has to go first, or the next make would fail on
        // a path already in use. For the link, remove_all deletes the link itself and not the
        // device.
        std::filesystem::remove_all(file);
        c.make();
        log.Clear();
        EXPECT_EQ(BackendSettings::Load(file).BaseUrl, "");
        EXPECT_EQ(LinkSettings::Load(file).StorePage, "");
        ZUV::ProjectApplicationDetails::LoadSettings(file);
        EXPECT_TRUE(InstalledSettings::Load(file).Section("localAds").Flag("enabled", true));
        // Four loads have run by now, yet one warning is expected. The count starts afresh each
        // round, so the report about the pipe must not silence the one about the link, although
        // path and reason are equal.
        EXPECT_EQ(Warnings(), 1);
        EXPECT_TRUE(log.Has(Engine::LogType::Warning,
                            "settings cannot be read: " + file.string() + " (" + c.why + ")"));
    }
    Write(R"({"backend": {"baseUrl": "https://x"}})");
    EXPECT_EQ(BackendSettings::Load(file).BaseUrl, "https://x") << "a mended file is read again";
}

// The readers of the game's settings never throw on what a hand-edited file holds.
TEST_F(InstalledSettingsTest, TheGamesReadersTakeTheDefaultOfAMistypedValue) {
    const auto file = Write(R"({"backend": {"baseUrl": 1, "eventIsDev": "yes"}, "links": {"storePage": ["x"]},
        "supportAddress": "help@example.com",
        "skins": {"E0_ZUV": {"SkinName": "E0_ZUV", "BundleVersionCode": "two",
                             "AndroidPluginInfo": {"AdZoneSettings": "zones"}}}})");
    const BackendSettings backend = BackendSettings::Load(file);
    EXPECT_EQ(backend.BaseUrl, "");
    EXPECT_FALSE(backend.EventIsDev) << "a release stage unless the file says otherwise";
    const LinkSettings links = LinkSettings::Load(file);
    EXPECT_EQ(links.StorePage, "");
    EXPECT_EQ(links.SupportAddress, "help@example.com");
    const auto skins = ZUV::ProjectApplicationDetails::LoadSettings(file);
    ASSERT_EQ(skins.size(), 1u);
    // "two" is not a number, so the version code falls back to 1. The skin itself is still listed:
    // a bad field does not remove its entry.
    EXPECT_EQ(skins[0]->BundleVersionCode, 1);
    EXPECT_EQ(skins[0]->DefaultAdZoneKey(), "");
    EXPECT_TRUE(log.Has(Engine::LogType::Warning, "settings backend.eventIsDev is not true or false"));
}

class InstalledSettingsStartupTest : public ZuvTest::UserServiceFixture {
protected:
    // Leaves out the base fixture's SetUp, so that the test can change the settings before it
    // starts the game itself.
    void SetUp() override {}
};

TEST_F(InstalledSettingsStartupTest, MistypedSwitchesStartTheGameWithTheirDefaults) {
    UseSettings([](nlohmann::json& settings) {
        settings["localAds"]["enabled"] = "yes";
        // The number 1 does not count as true; it is reported as a mistyped switch like the string
        // above.
        settings["localGameService"]["signIn"] = 1;
    });
    StartGame();
    WaitForLoading();
    EXPECT_TRUE(log.Has(Engine::LogType::Warning, "settings localAds.enabled is not true or false; it reads as true"));
    EXPECT_TRUE(
        log.Has(Engine::LogType::Warning, "settings localGameService.signIn is not true or false; it reads as true"));
    // Both defaults are on: the stand-in videos load and the start-up signs in.
    for (int i = 0; i < 20 && !service->SocialService()->Inited; ++i) Frame();
    // Sign-in may take some frames, so the loop waits up to 20 of them and stops early once it is
    // done.
    EXPECT_TRUE(service->SocialService()->Inited);
    auto* ads = Tavlek::SceneService<Tavlek::AdsService::IAdsService>();
    ASSERT_NE(ads, nullptr);
    EXPECT_TRUE(ads->HasAds(""));
}

}  // namespace
