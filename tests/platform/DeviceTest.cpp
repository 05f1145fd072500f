/*
 * Checks the device identifier, the system description, the choice of language and the opening of
 * addresses. Random bytes, data folder, environment and the opener program are all replaced by the
 * tests, so results do not depend on the machine, apart from the uname values. Most of these
 * replacements are global, and TearDown or the destructor of a ScopedEnv takes them back.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "UtilityTestSupport.h"
#include "platform/DataPaths.h"
#include "platform/Device.h"
#include "platform/Files.h"
#include "platform/Random.h"

namespace {

namespace fs = std::filesystem;
using Engine::Device;
using Engine::SystemLanguage;
using UtilityTest::ReadRaw;

class DeviceTest : public ::testing::Test {
protected:
    // Without this a later test would draw from a spent script, use a deleted folder or merely
    // record addresses.
    void TearDown() override {
        Engine::Random::ResetSource();
        Engine::DataPaths::SetDataFolder({});
        Device::SetRecordOnly(false);
        Device::ClearRecordedURLs();
    }

    static void Script(std::initializer_list<std::uint8_t> bytes) {
        Engine::Random::SetSource(std::make_shared<Engine::ScriptedRandomSource>(bytes));
    }
};

TEST_F(DeviceTest, TheIdentifierIsMadeOnceAndKeptInTheDataFolder) {
    ZUV::Testing::TempDir first;
    ZUV::Testing::TempDir second;
    Engine::DataPaths::SetDataFolder(first.Path());
    // Sixteen bytes give 32 lowercase hex digits in the same order, leading zeros included.
    Script({0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0a, 0x0b, 0xcc, 0xdd, 0xee, 0xff});
    EXPECT_EQ(Device::UniqueIdentifier(), "000102030405060708090a0bccddeeff");
    EXPECT_EQ(ReadRaw(first.Path() / "device_id"), "000102030405060708090a0bccddeeff");

    Engine::DataPaths::SetDataFolder(second.Path());
    // A new folder gets a new identifier, so the first one must not be kept in memory across
    // folders.
    Script({1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1});
    EXPECT_EQ(Device::UniqueIdentifier(), "01010101010101010101010101010101");

    // Back in the first installation the stored identifier is read, no byte drawn.
    Engine::DataPaths::SetDataFolder(first.Path());
    ZuvTest::LogCapture log;
    EXPECT_EQ(Device::UniqueIdentifier(), "000102030405060708090a0bccddeeff");
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);
}

TEST_F(DeviceTest, AnInvalidStoredIdentifierIsReplacedWithAWarning) {
    ZUV::Testing::TempDir folder;
    Engine::DataPaths::SetDataFolder(folder.Path());
    // The relative name lands in the data folder, which therefore has to be set first.
    ASSERT_TRUE(Engine::Files::WriteAllText("device_id", "not-an-id"));
    Script({0xab, 0xab, 0xab, 0xab, 0xab, 0xab, 0xab, 0xab, 0xab, 0xab, 0xab, 0xab, 0xab, 0xab, 0xab, 0xab});
    ZuvTest::LogCapture log;
    EXPECT_EQ(Device::UniqueIdentifier(), "abababababababababababababababab");
    EXPECT_TRUE(log.Has(Engine::LogType::Warning, "device_id"));
    // The replacement is stored too, so the next call returns the same value.
    EXPECT_EQ(ReadRaw(folder.Path() / "device_id"), Device::UniqueIdentifier());
}

TEST_F(DeviceTest, ModelAndSystemComeFromUname) {
    EXPECT_FALSE(Device::Model().empty());
    // rfind with position 0 matches only at the start, which makes this a prefix test.
    EXPECT_EQ(Device::OperatingSystem().rfind("Linux ", 0), 0u) << Device::OperatingSystem();
}

TEST_F(DeviceTest, LocaleNamesMapToTheGameLanguages) {
    // A script tag outranks the region: zh_Hans_HK is simplified although zh_HK is traditional.
    // Bare zh counts as simplified, and the codeset or modifier after the name has no influence.
    const std::pair<const char*, SystemLanguage> cases[] = {
        {"zh_TW.UTF-8", SystemLanguage::ChineseTraditional},
        {"zh_HK", SystemLanguage::ChineseTraditional},
        {"zh_MO.UTF-8@stroke", SystemLanguage::ChineseTraditional},
        {"zh-Hant", SystemLanguage::ChineseTraditional},
        {"zh_Hant_SG", SystemLanguage::ChineseTraditional},
        {"zh_Hans_HK", SystemLanguage::ChineseSimplified},
        {"zh_CN.UTF-8", SystemLanguage::ChineseSimplified},
        {"zh_SG", SystemLanguage::ChineseSimplified},
        {"zh", SystemLanguage::ChineseSimplified},
        {"fr_CA.UTF-8", SystemLanguage::French},
        {"fr", SystemLanguage::French},
        {"ja_JP.eucJP", SystemLanguage::Japanese},
        {"ko_KR", SystemLanguage::Korean},
        {"th_TH.UTF-8", SystemLanguage::Thai},
        {"de_DE.UTF-8", SystemLanguage::Other},
        {"en_US", SystemLanguage::Other},
        {"C.UTF-8", SystemLanguage::Other},
        {"POSIX", SystemLanguage::Other},
        {"", SystemLanguage::Other},
    };
    for (const auto& [locale, language] : cases) EXPECT_EQ(Device::LanguageOfLocale(locale), language) << locale;
}

TEST_F(DeviceTest, TheSystemLanguageComesFromTheFirstSetVariable) {
    using Env = std::optional<std::string>;
    struct Case {
        Env language, all, messages, lang;
        SystemLanguage expected;
    };
    // LANGUAGE comes first, then LC_ALL, LC_MESSAGES and LANG; empty values are passed over. Of
    // the list "ko:en_US" the first entry counts. LC_ALL set to "C" ends the search, so the zh_TW
    // in LANG is not reached and the result is Other.
    const Case cases[] = {
        {"ko:en_US", "fr_FR", "ja_JP", "th_TH", SystemLanguage::Korean},
        {std::nullopt, "fr_FR", "ja_JP", "th_TH", SystemLanguage::French},
        {"", "", "ja_JP.UTF-8", "th_TH", SystemLanguage::Japanese},
        {std::nullopt, std::nullopt, std::nullopt, "th_TH", SystemLanguage::Thai},
        {std::nullopt, "C", std::nullopt, "zh_TW", SystemLanguage::Other},
        {std::nullopt, std::nullopt, std::nullopt, std::nullopt, SystemLanguage::Other},
    };
    for (const Case& c : cases) {
        // Every variable is set or removed in each case, so the settings of the machine running
        // the test cannot leak in.
        UtilityTest::ScopedEnv language("LANGUAGE", c.language);
        UtilityTest::ScopedEnv all("LC_ALL", c.all);
        UtilityTest::ScopedEnv messages("LC_MESSAGES", c.messages);
        UtilityTest::ScopedEnv lang("LANG", c.lang);
        EXPECT_EQ(Device::Language(), c.expected) << c.language.value_or("-") << " " << c.all.value_or("-");
    }
}

TEST_F(DeviceTest, OnlyHttpsAndMailtoAddressesAreOpened) {
    // Accepted addresses are only noted, so no browser or mail program starts.
    Device::SetRecordOnly(true);
    ZuvTest::LogCapture log;
    // The scheme is compared without regard to case, and a text without a scheme is refused like a
    // foreign one.
    const std::pair<const char*, bool> cases[] = {
        {"https://example.com/zuv?pid=zuv", true},
        {"HTTPS://example.com", true},
        {"mailto:support@example.com?subject=Support%20For%20Zuv", true},
        {"http://example.com", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"--help", false},
        {"example.com", false},
        {"", false},
    };
    std::vector<std::string> accepted;
    for (const auto& [url, allowed] : cases) {
        EXPECT_EQ(Device::OpenURL(url), allowed) << url;
        if (allowed) accepted.emplace_back(url);
    }
    EXPECT_EQ(Device::RecordedURLs(), accepted);
    // One warning for each of the six refused entries.
    EXPECT_EQ(log.Count(Engine::LogType::Warning), 6u);
    EXPECT_TRUE(log.Has(Engine::LogType::Log, "Open URL: https://example.com/zuv"));
    // The mail address was accepted, yet its query must not reach the log.
    EXPECT_FALSE(log.Has(Engine::LogType::Log, "subject=Support"));
}

class DeviceLaunchTest : public DeviceTest {
protected:
    // A stand-in xdg-open that writes the argument it got into a file.
    void InstallFakeOpener() {
        const fs::path opener = bin_.Path() / "xdg-open";
        // Writes the argument count and the first argument, then renames the finished file, so the
        // waiting test never reads half an output. mv needs its full path because PATH no longer
        // contains /bin.
        UtilityTest::WriteRaw(opener,
                              "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > \"$ZUV_TEST_OUT.part\"\n"
                              "/bin/mv \"$ZUV_TEST_OUT.part\" \"$ZUV_TEST_OUT\"\n");
        // A freshly written file is not executable, and it could not be started without this.
        fs::permissions(opener, fs::perms::owner_all);
    }

    // The folders must stay declared before the two variables, whose initialisers use their paths.
    ZUV::Testing::TempDir bin_;
    ZUV::Testing::TempDir work_;
    UtilityTest::ScopedEnv path_{"PATH", bin_.Path().string()};
    UtilityTest::ScopedEnv out_{"ZUV_TEST_OUT", (work_.Path() / "out").string()};
};

TEST_F(DeviceLaunchTest, TheAddressReachesXdgOpenAsOneArgumentWithoutAShell) {
    InstallFakeOpener();
    // The space, semicolon, quotes and $( ) would all be interpreted by a shell, and the touch
    // would then leave a file behind. Passed on directly, they arrive unchanged as one argument.
    const std::string url = "https://example.com/a b;$(touch " + (work_.Path() / "pwned").string() + ")&x='1'";
    ASSERT_TRUE(Device::OpenURL(url));
    const fs::path out = work_.Path() / "out";
    // xdg-open runs detached; wait for it to finish writing.
    for (int i = 0; i < 1000 && !fs::exists(out); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(ReadRaw(out), "1|" + url);
    EXPECT_FALSE(fs::exists(work_.Path() / "pwned"));
}

TEST_F(DeviceLaunchTest, AMissingXdgOpenIsAWarningAndAFailure) {
    // No opener is installed here, so the folder in PATH is empty.
    ZuvTest::LogCapture log;
    EXPECT_FALSE(Device::OpenURL("https://example.com"));
    EXPECT_TRUE(log.Has(Engine::LogType::Warning, "xdg-open"));
}

}  // namespace
