/*
 * Exercises the JSON preference store through real files: typed reads, saves, deletions, failed
 * saves and recovery from files it cannot use. Most tests write with one Preferences object and
 * construct another on the same path, which stands for the next process because it sees just what
 * Save put on disk. Tests of bad input place raw content first, then check the values, the logged
 * warning and what is left in the folder. The shared store and the data folder are process-wide,
 * so the fixture resets them after each test.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>
#include <string>

#include "UtilityTestSupport.h"
#include "platform/DataPaths.h"
#include "platform/Files.h"
#include "platform/Preferences.h"

namespace {

namespace fs = std::filesystem;
using Engine::Preferences;
using UtilityTest::ReadRaw;
using UtilityTest::WriteRaw;

class PreferencesTest : public ::testing::Test {
protected:
    // Runs before folder_ is destroyed, so neither the shared store nor the data folder setting
    // outlives the directory it names.
    void TearDown() override {
        Preferences::ResetShared();
        Engine::DataPaths::SetDataFolder({});
    }

    fs::path File() const { return folder_.Path() / "prefs.json"; }

    ZUV::Testing::TempDir folder_;
};

TEST_F(PreferencesTest, SavedValuesAreReadByTheNextProcessAndUnsavedOnesAreNot) {
    {
        Preferences first(File());
        first.SetInt("cheat_enabled", 1);
        first.SetFloat("music_volume", 0.1f);
        first.SetString("language", "zhTW");
        first.SetString("note", "\xe4\xb8\xad \"quoted\"");
        // A second store reads the disk, so a value that is set but not yet saved must be absent
        // there.
        EXPECT_FALSE(Preferences(File()).HasKey("language"));
        ASSERT_TRUE(first.Save());
        first.SetInt("unsaved", 5);
    }
    const Preferences next(File());
    EXPECT_EQ(next.GetInt("cheat_enabled"), 1);
    // Compared exactly, so the number in the file must carry enough digits to parse back to the
    // same float.
    EXPECT_EQ(next.GetFloat("music_volume"), 0.1f);
    EXPECT_EQ(next.GetString("language"), "zhTW");
    EXPECT_EQ(next.GetString("note"), "\xe4\xb8\xad \"quoted\"");
    EXPECT_FALSE(next.HasKey("unsaved"));
}

TEST_F(PreferencesTest, AGetterOfAnotherTypeGivesItsDefault) {
    Preferences prefs(File());
    prefs.SetInt("int", 3);
    prefs.SetFloat("float", 1.5f);
    prefs.SetString("string", "5");

    // Values are not converted between types: the stored 3 does not read as 3.0f, and a mismatch
    // acts like an absent key although HasKey still finds it.
    EXPECT_EQ(prefs.GetFloat("int", -1.0f), -1.0f);
    EXPECT_EQ(prefs.GetString("int", "d"), "d");
    EXPECT_EQ(prefs.GetInt("float", -1), -1);
    EXPECT_EQ(prefs.GetString("float"), "");
    // The text "5" is not parsed as a number; with no default given, the getter returns 0.
    EXPECT_EQ(prefs.GetInt("string"), 0);
    EXPECT_EQ(prefs.GetFloat("string"), 0.0f);
    EXPECT_EQ(prefs.GetInt("absent", 9), 9);
    EXPECT_TRUE(prefs.HasKey("int") && prefs.HasKey("float") && prefs.HasKey("string"));

    // Setting a key with another type replaces the type as well as the value, so the old integer 3
    // is gone.
    prefs.SetString("int", "now text");
    EXPECT_EQ(prefs.GetInt("int", -1), -1);
    ASSERT_TRUE(prefs.Save());
    // A whole float stays a float in the file.
    prefs.SetFloat("whole", 1.0f);
    ASSERT_TRUE(prefs.Save());
    const Preferences next(File());
    // If 1.0f were written as a plain 1, the next load would take it for an integer and this would
    // give -1.
    EXPECT_EQ(next.GetFloat("whole", -1.0f), 1.0f);
    EXPECT_EQ(next.GetInt("whole", -1), -1);
    EXPECT_EQ(next.GetString("int"), "now text");
}

TEST_F(PreferencesTest, DeletionsAreSavedToo) {
    {
        Preferences prefs(File());
        prefs.SetInt("a", 1);
        prefs.SetInt("b", 2);
        ASSERT_TRUE(prefs.Save());
        prefs.DeleteKey("a");
        // Deleting an absent key does nothing harmful, and the save after it still succeeds.
        prefs.DeleteKey("never there");
        ASSERT_TRUE(prefs.Save());
    }
    EXPECT_FALSE(Preferences(File()).HasKey("a"));
    EXPECT_EQ(Preferences(File()).GetInt("b"), 2);
    {
        Preferences prefs(File());
        // This store loaded "b" from disk, so the test shows that clearing covers loaded keys and
        // not just those set on the same object.
        prefs.DeleteAll();
        ASSERT_TRUE(prefs.Save());
    }
    EXPECT_FALSE(Preferences(File()).HasKey("b"));
}

TEST_F(PreferencesTest, AFailedSaveKeepsThePreviousFileAndTheValuesUnsaved) {
    Preferences prefs(File());
    prefs.SetString("language", "FR");
    ASSERT_TRUE(prefs.Save());
    const std::string before = ReadRaw(File());

    // The new content is thousands of bytes longer than the old, far beyond the 8 spare bytes the
    // limit below leaves, so the save has to fail.
    prefs.SetString("language", std::string(8192, 'x'));
    {
        UtilityTest::FileSizeLimit limit(before.size() + 8);
        EXPECT_FALSE(prefs.Save());
    }
    EXPECT_EQ(ReadRaw(File()), before);
    EXPECT_EQ(Preferences(File()).GetString("language"), "FR");
    // Exactly one directory entry means that the failed save left no temporary file beside
    // prefs.json.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_.Path()), fs::directory_iterator()), 1);

    // The limit ended with its scope. The same object still holds the long value, so a plain retry
    // is enough to save it.
    ASSERT_TRUE(prefs.Save());
    EXPECT_EQ(Preferences(File()).GetString("language"), std::string(8192, 'x'));
}

TEST_F(PreferencesTest, ATemporaryFileLeftByAKilledSaveIsIgnoredAndRemovedAtTheNextStart) {
    {
        Preferences prefs(File());
        prefs.SetInt("sound", 1);
        ASSERT_TRUE(prefs.Save());
    }
    // Cut-off JSON under a temporary name: a dot, the file's name, another dot and six characters.
    // If it were read, "sound" could come back as 0 or a warning could be logged.
    WriteRaw(folder_.Path() / ".prefs.json.Ab12Cd", "{\"sound\": 0, \"lang");
    // Names that only look alike belong to someone else.
    const char* others[] = {".prefs.json.Ab12Cde", ".prefs.jsonAb12Cd", ".device_id.Ab12Cd"};
    // These differ from the temporary name in turn by a seventh character at the end, a missing
    // dot before the suffix, and another file's name. Removal must match the whole pattern, or it
    // would delete them.
    for (const char* other : others) WriteRaw(folder_.Path() / other, "x");
    ZuvTest::LogCapture log;
    Preferences next(File());
    EXPECT_EQ(next.GetInt("sound"), 1);
    EXPECT_EQ(log.Count(Engine::LogType::Warning), 0u);
    EXPECT_FALSE(fs::exists(folder_.Path() / ".prefs.json.Ab12Cd"));
    for (const char* other : others) EXPECT_TRUE(fs::exists(folder_.Path() / other)) << other;
    next.SetInt("sound", 2);
    ASSERT_TRUE(next.Save());
    EXPECT_EQ(Preferences(File()).GetInt("sound"), 2);
}

TEST_F(PreferencesTest, AMalformedFileIsSetAsideAndLogged) {
    // One bad part rejects the whole file. The cases are empty or cut-off text, roots that are not
    // objects, values that are neither number nor string, numbers out of range and invalid UTF-8.
    // 4294967296 is 2^32, -2147483649 is one below the smallest 32-bit integer, and 1e300 is
    // beyond a float's maximum of about 3.4e38.
    const std::string contents[] = {
        "",
        "{\"language\": \"EN\"",
        "[1, 2]",
        "\"text\"",
        "{\"flag\": true}",
        "{\"nothing\": null}",
        "{\"list\": [1]}",
        "{\"huge\": 4294967296}",
        "{\"low\": -2147483649}",
        "{\"far\": 1e300}",
        "{\"bad\": \"\xff\"}",
    };
    for (const std::string& content : contents) {
        // Each case has its own folder, so the file set aside is called bad-1 every time.
        ZUV::Testing::TempDir folder;
        const fs::path file = folder.Path() / "prefs.json";
        WriteRaw(file, content);
        ZuvTest::LogCapture log;
        Preferences prefs(file);
        // The cut-off case holds a complete "language" entry before the break; even that must not
        // be kept.
        EXPECT_FALSE(prefs.HasKey("language")) << content;
        EXPECT_TRUE(log.Has(Engine::LogType::Warning, "prefs.json.bad-1")) << content;
        EXPECT_FALSE(fs::exists(file)) << content;
        EXPECT_EQ(ReadRaw(folder.Path() / "prefs.json.bad-1"), content);
    }
}

TEST_F(PreferencesTest, EachMalformedFileGetsAPlaceOfItsOwnAndTheStoreStartsAfresh) {
    WriteRaw(File(), "first");
    { const Preferences first(File()); }
    // Constructing the first store moved its file away, so the path is free again. As bad-1 is now
    // taken, the second file must go to bad-2 instead of overwriting it.
    WriteRaw(File(), "second");
    Preferences prefs(File());
    EXPECT_EQ(ReadRaw(folder_.Path() / "prefs.json.bad-1"), "first");
    EXPECT_EQ(ReadRaw(folder_.Path() / "prefs.json.bad-2"), "second");

    prefs.SetInt("a", 1);
    ASSERT_TRUE(prefs.Save());
    EXPECT_EQ(Preferences(File()).GetInt("a"), 1);
}

TEST_F(PreferencesTest, AnUnreadableFileIsSetAsideToo) {
    // A directory stands where the file should be. Moving it away whole also frees the path, which
    // the save at the end depends on.
    fs::create_directory(File());
    ZuvTest::LogCapture log;
    Preferences prefs(File());
    EXPECT_TRUE(log.Has(Engine::LogType::Warning, "prefs.json.bad-1"));
    EXPECT_TRUE(fs::is_directory(folder_.Path() / "prefs.json.bad-1"));
    prefs.SetInt("a", 1);
    EXPECT_TRUE(prefs.Save());
}

// A pipe would hold the start for good and a device would be read until memory ran out.
TEST_F(PreferencesTest, OnlyARegularFileOfAtMostOneMebibyteIsRead) {
    // The wrapper {"k": ""} takes 9 bytes, so this padding makes a file of exactly kMaxFileBytes.
    // The case with one more x is a single byte too long.
    const std::string padding(Preferences::kMaxFileBytes - std::string(R"({"k": ""})").size(), 'x');
    const struct {
        const char* name;
        std::function<void(const fs::path&)> make;
        const char* why;
    } kCases[] = {
        {"a pipe", [](const fs::path& file) { ASSERT_EQ(mkfifo(file.c_str(), 0644), 0); }, "it is not a regular file"},
        {"a link to an endless device", [](const fs::path& file) { fs::create_symlink("/dev/zero", file); },
         "it is not a regular file"},
        {"a byte over the limit", [&](const fs::path& file) { WriteRaw(file, R"({"k": ")" + padding + R"(x"})"); },
         "it is larger than 1 MiB"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        ZUV::Testing::TempDir folder;
        const fs::path file = folder.Path() / "prefs.json";
        c.make(file);
        ZuvTest::LogCapture log;
        Preferences prefs(file);
        EXPECT_FALSE(prefs.HasKey("k"));
        EXPECT_EQ(log.Count(Engine::LogType::Warning), 1u);
        EXPECT_TRUE(
            log.Has(Engine::LogType::Warning, std::string(c.why) + "); set aside as " + file.string() + ".bad-1"));
        // symlink_status does not follow links, so this proves that the link itself was moved
        // away, whatever has become of its target.
        EXPECT_FALSE(fs::exists(fs::symlink_status(file)));
        prefs.SetInt("a", 1);
        EXPECT_TRUE(prefs.Save());
        EXPECT_EQ(Preferences(file).GetInt("a"), 1);
    }
    WriteRaw(File(), R"({"k": ")" + padding + R"("})");
    EXPECT_EQ(Preferences(File()).GetString("k"), padding) << "a file of exactly the limit is read";
}

TEST_F(PreferencesTest, NonFiniteFloatsAreRefusedSoTheFileStaysValid) {
    Preferences prefs(File());
    ZuvTest::LogCapture log;
    prefs.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    prefs.SetFloat("inf", std::numeric_limits<float>::infinity());
    // One warning for each refused value. JSON has no number for NaN or infinity, so storing
    // either would spoil the next save.
    EXPECT_EQ(log.Count(Engine::LogType::Warning), 2u);
    EXPECT_FALSE(prefs.HasKey("nan") || prefs.HasKey("inf"));
}

TEST_F(PreferencesTest, TheSharedStoreLivesInTheDataFolder) {
    Engine::DataPaths::SetDataFolder(folder_.Path());
    Preferences::Shared().SetString("language", "JP");
    ASSERT_TRUE(Preferences::Shared().Save());
    EXPECT_EQ(Preferences::Shared().File(), File());

    // "KR" exists only in memory. ResetShared drops that store without saving it, so the next
    // Shared() loads "JP" from the file.
    Preferences::Shared().SetString("language", "KR");
    Preferences::ResetShared();
    EXPECT_EQ(Preferences::Shared().GetString("language"), "JP");
}

}  // namespace
