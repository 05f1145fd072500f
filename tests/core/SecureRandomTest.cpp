/*
 * Checks how random bytes become numbers and how the game picks its language. The random tests
 * replace the shared source with one scripted byte, so each result can be worked out by hand, and
 * TearDown restores the usual source. The language test controls both inputs, the stored
 * preference and the locale variables.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/services/CommonUIFunction.h"
#include "core/services/SecureRandom.h"
#include "platform/DataPaths.h"
#include "platform/Preferences.h"
#include "platform/Random.h"
#include "tests/platform/UtilityTestSupport.h"

namespace {

class SecureRandomTest : public ::testing::Test {
protected:
    // The list type is spelled out because make_shared cannot deduce it from bare braces.
    void Script(std::uint8_t byte) { Engine::Random::SetSource(std::make_shared<Engine::ScriptedRandomSource>(
                                         std::initializer_list<std::uint8_t>{byte})); }
    void TearDown() override { Engine::Random::ResetSource(); }
};

// The 256 byte values are split into nearly equal bands, both ends of the range included. For 1 to
// 3, byte 85 gives 85 * 3 / 256 = 0, so 1, while 86 gives 258 / 256 = 1, so 2.
TEST_F(SecureRandomTest, RangeMapsEachByteAsTheBandsSay) {
    const struct {
        int min, max;
        std::uint8_t byte;
        int expected;
    } cases[] = {
        {5, 5, 0, 5},   {5, 5, 255, 5},   {0, 9, 0, 0},     {0, 9, 255, 9},  {0, 1, 127, 0},
        {0, 1, 128, 1}, {1, 3, 85, 1},    {1, 3, 86, 2},    {1, 3, 170, 2},  {1, 3, 171, 3},
        {1, 3, 255, 3}, {-2, 2, 255, 2},  {-2, 2, 0, -2},
    };
    for (const auto& c : cases) {
        Script(c.byte);
        EXPECT_EQ(Tavlek::SecureRandom::Range(c.min, c.max), c.expected)
            << "Range(" << c.min << ", " << c.max << ") with byte " << int(c.byte);
    }
}

TEST_F(SecureRandomTest, ValueRunsFromZeroToOneInclusive) {
    // The divisor is 255, not 256, so byte 255 reaches 1 exactly and 51 gives 0.2.
    for (auto [byte, expected] : {std::pair{0, 0.0f}, std::pair{255, 1.0f}, std::pair{51, 0.2f}}) {
        Script(static_cast<std::uint8_t>(byte));
        EXPECT_FLOAT_EQ(Tavlek::SecureRandom::value(), expected);
    }
}

TEST(CommonUIFunctionTest, GetLanguagePrefersTheStoredChoiceThenTheDevice) {
    ZUV::Testing::TempDir data;
    Engine::DataPaths::SetDataFolder(data.Path());
    Engine::Preferences::ResetShared();
    const struct {
        const char* lang;
        const char* expected;
    } cases[] = {{"zh_CN.UTF-8", "zhCN"}, {"zh_TW.UTF-8", "zhTW"}, {"de_DE.UTF-8", "EN"}, {"th_TH", "TH"}};
    for (const auto& c : cases) {
        // The other three variables outrank LANG in locale lookup, so they are unset for the
        // length of each case.
        UtilityTest::ScopedEnv language("LANGUAGE", std::nullopt), all("LC_ALL", std::nullopt),
            messages("LC_MESSAGES", std::nullopt),
            lang("LANG", c.lang);
        EXPECT_EQ(CommonUIFunction::GetLanguage(), c.expected) << c.lang;
    }
    Engine::Preferences::Shared().SetString("language", "KR");
    EXPECT_EQ(CommonUIFunction::GetLanguage(), "KR");
    Engine::Preferences::ResetShared();
}

}  // namespace
