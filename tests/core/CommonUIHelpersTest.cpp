#include <gtest/gtest.h>

#include <string>

#include "core/services/CommonUIFunction.h"
#include "core/views/RectLayoutExtensions.h"
#include "platform/DataPaths.h"
#include "platform/Preferences.h"
#include "platform/ui/RectTransform.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TempDir.h"

namespace {

class CommonUIHelpersTest : public ZuvTest::EngineFixture {
protected:
    CommonUIHelpersTest() {
        Engine::DataPaths::SetDataFolder(data.Path());
        Engine::Preferences::ResetShared();
    }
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
    EXPECT_EQ(CommonUIFunction::ColorToHex({1, 0.5f, 0, 1}), "ff8000");
}

TEST_F(CommonUIHelpersTest, ResizingKeepsThePivotInPlace) {
    Engine::UI::RectTransform* rect = Engine::UI::RectTransform::Of(Engine::UI::CreateUIObject("Box"));
    rect->SetSizeDelta({100, 100});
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
