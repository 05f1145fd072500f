/*
 * Checks how version texts are parsed, how details are registered per skin, and how a settings
 * file turns into records. The presets are static state shared by the whole process, so the test
 * that fills them clears them before and after.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/services/ProjectApplicationDetails.h"
#include "tests/support/TempDir.h"

namespace {

using Tavlek::ApplicationDetails;

// Short texts are padded with zeros to three numbers and longer ones keep their extra parts, so
// "2" gives 2, 0, 0. An empty text counts as all zeros, but an empty part, as in "1..2", throws.
TEST(ApplicationDetailsTest, VersionTextsParseIntoAtLeastThreeNumbers) {
    const struct {
        const char* text;
        std::vector<int> numbers;
    } cases[] = {{"1.8", {1, 8, 0}}, {"2", {2, 0, 0}}, {"", {0, 0, 0}}, {"1.8.2", {1, 8, 2}}, {"3.1.4.1", {3, 1, 4, 1}}};
    for (const auto& c : cases) EXPECT_EQ(ApplicationDetails::GetApplicationVersion(c.text), c.numbers) << c.text;
    for (const char* bad : {"1.x", "1..2", "v2"}) {
        EXPECT_THROW(ApplicationDetails::GetApplicationVersion(bad), std::invalid_argument) << bad;
    }
}

TEST(ApplicationDetailsTest, PresetsAreAddedOnceAndMissingOnesFail) {
    ApplicationDetails::ClearPresets();
    EXPECT_THROW(ApplicationDetails::Get(Tavlek::ApplicationSkin::E0_ZUV), std::out_of_range);
    // With no preset, Get throws while CurrentDetails returns null, so callers of the latter have
    // to test the pointer.
    EXPECT_EQ(ZUV::ProjectApplicationDetails::CurrentDetails(), nullptr);
    auto details = std::make_shared<ZUV::ProjectApplicationDetails>();
    ApplicationDetails::Add(Tavlek::ApplicationSkin::E0_ZUV, details);
    EXPECT_THROW(ApplicationDetails::Add(Tavlek::ApplicationSkin::E0_ZUV, details), std::invalid_argument);
    EXPECT_EQ(ZUV::ProjectApplicationDetails::CurrentDetails(), details);
    ApplicationDetails::ClearPresets();
}

TEST(ApplicationDetailsTest, SettingsFileGivesOneRecordPerSkinWithTheBuildsVersion) {
    ZUV::Testing::TempDir dir;
    // The stream is a temporary, closed at the end of this statement, so the text is on disk
    // before LoadSettings reads it.
    std::ofstream(dir.Path() / "settings.json") << R"({"skins": {"E0_ZUV": {"SkinName": "E0_ZUV",
        "AndroidPluginInfo": {"AdZoneSettings": {"ZoneInfo": [{"Name": "a", "ZoneID": "zone-1"}]}}}}})";
    auto skins = ZUV::ProjectApplicationDetails::LoadSettings(dir.Path() / "settings.json");
    ASSERT_EQ(skins.size(), 1u);
    EXPECT_EQ(skins[0]->SkinName, "E0_ZUV");
    EXPECT_EQ(skins[0]->ApplicationVersion, ZUV::BuildVersion());
    EXPECT_EQ(skins[0]->DefaultAdZoneKey(), "zone-1");
    // A broken file still gives a record per skin, with the defaults.
    std::ofstream(dir.Path() / "broken.json") << "{";
    auto fallback = ZUV::ProjectApplicationDetails::LoadSettings(dir.Path() / "broken.json");
    ASSERT_EQ(fallback.size(), 1u);
    EXPECT_TRUE(fallback[0]->EnableFirstOpenStats);
    EXPECT_EQ(fallback[0]->DefaultAdZoneKey(), "");
}

}  // namespace
