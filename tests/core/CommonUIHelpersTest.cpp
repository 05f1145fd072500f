/*
 * Checks small helpers: file paths, Base64 text, hex colours, random steps, and resizing a
 * rectangle around its pivot. The fixture points the data folder at its own temporary directory
 * and resets the shared preferences before and after each test, so no stored value passes from one
 * test to the next.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/services/CommonUIFunction.h"
#include "core/views/RectLayoutExtensions.h"
#include "platform/DataPaths.h"
#include "platform/Preferences.h"
#include "platform/ui/RectTransform.h"
#include "tests/rules/RulesTestSupport.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TempDir.h"

namespace {

class CommonUIHelpersTest : public ZuvTest::EngineFixture {
protected:
    CommonUIHelpersTest() {
        Engine::DataPaths::SetDataFolder(data.Path());
        Engine::Preferences::ResetShared();
    }
    // Runs before the member directory is destroyed, so the shared preferences are dropped while
    // their folder still exists.
    ~CommonUIHelpersTest() override {
        Engine::Preferences::ResetShared();
    }
    ZUV::Testing::TempDir data;
};

TEST_F(CommonUIHelpersTest, PathsCodesAndColours) {
    EXPECT_EQ(CommonUIFunction::GetFilePath("user.gamedata"), data.Path().string() + "/user.gamedata");
    EXPECT_EQ(CommonUIFunction::EncodeString("12345"), "MTIzNDU=");
    EXPECT_EQ(CommonUIFunction::DecodeString("MTIzNDU="), "12345");
    EXPECT_FALSE(CommonUIFunction::DecodeString("not base64!"));
    // Alpha is left out, and 0.5 * 255 = 127.5 rounds up to 128, hex 80.
    EXPECT_EQ(CommonUIFunction::ColorToHex({1, 0.5f, 0, 1}), "ff8000");
}

TEST_F(CommonUIHelpersTest, RandomRangeStepsByWholeHundredthsOfTheSpan) {
    struct Case {
        std::int64_t min, max;
        std::uint8_t byte;  // 0 draws step 0, 128 step 50, 255 step 100
        std::int64_t result;
    };
    // The span is divided by 100 in whole numbers before it is multiplied by the step. For
    // 1000..1999 that gives 999 / 100 = 9, so step 50 adds 450 and step 100 adds 900: the maximum
    // is never reached. A span below 100, as in 0..99, has a step size of 0 and yields the
    // minimum. The last row needs 64-bit arithmetic.
    const Case cases[] = {{1000, 1999, 0, 1000},   {1000, 1999, 128, 1450},    {1000, 1999, 255, 1900},
                          {-500, 500, 255, 500},   {5, 5, 255, 5},             {0, 99, 255, 0},
                          {0, 10'000'000'000, 255, 10'000'000'000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.min) + ".." + std::to_string(c.max) + " byte " + std::to_string(c.byte));
        const ZUV::Testing::ScriptedRandom random({c.byte});
        EXPECT_EQ(CommonUIFunction::RandomRange(c.min, c.max), c.result);
        // One byte is drawn per call, even when both limits are equal.
        EXPECT_EQ(random.Remaining(), 0u);
    }
}

TEST_F(CommonUIHelpersTest, ResizingKeepsThePivotInPlace) {
    Engine::UI::RectTransform* rect = Engine::UI::RectTransform::Of(Engine::UI::CreateUIObject("Box"));
    rect->SetSizeDelta({100, 100});
    // With the pivot at a corner, a resize that moved it would show up in the anchored position
    // checked below.
    rect->SetPivot({0, 1});
    rect->SetAnchoredPosition({10, 20});
    RectLayoutExtensions::SetWidth(rect, 300);
    RectLayoutExtensions::SetHeight(rect, 50);
    EXPECT_FLOAT_EQ(rect->rect().width, 300);
    EXPECT_FLOAT_EQ(RectLayoutExtensions::GetHeight(rect), 50);
    EXPECT_FLOAT_EQ(rect->anchoredPosition().x, 10);
    EXPECT_FLOAT_EQ(rect->anchoredPosition().y, 20);
}

}  // namespace
