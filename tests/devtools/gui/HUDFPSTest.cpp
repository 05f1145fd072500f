/*
 * Feeds the frame-rate display with frames of a chosen length and checks its text, its bar history
 * and the image drawn from that history. Sample runs frames until the display swaps in a new
 * image, which marks the end of a sample, and Text then reads the label drawn in that same frame.
 * A separate test checks the pixel order after turning a small texture.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "devtools/gui/HUDFPS.h"
#include "devtools/gui/TextureExtensions.h"
#include "platform/Time.h"
#include "tests/devtools/gui/DevGuiFixture.h"

namespace {

using Engine::Color32;
using Engine::DevGuiRecord;
using Kit::HUDFPS;

// Alpha 51 is 0.2 * 255. The faded colours below are means with this pixel: (255 + 0) / 2 rounds
// to 128, and (255 + 51) / 2 gives 153.
constexpr Color32 kGreen{0, 255, 0, 255}, kYellow{255, 255, 0, 255}, kNone{0, 0, 0, 51};
// Halfway between a colour and the empty pixels' black at alpha 0.2.
constexpr Color32 kFadedGreen{0, 128, 0, 153}, kFadedYellow{128, 128, 0, 153};

class HUDFPSTest : public ZuvTest::DevGuiFixture {
protected:
    HUDFPSTest() : hud(Place<HUDFPS>("HUDFPS")) {}

    // Frames at `fps` until a sample ends (each sample makes a new image).
    void Sample(double fps) {
        const std::shared_ptr<Engine::Texture2D> last = hud->Image();  // held, so no new image takes its place
        // Image() is null before the first sample, so the first image also ends the loop. The
        // bound stops it after about one second of frames if no image comes: at 45.7 that is 46
        // frames.
        for (int i = 0; i <= fps && hud->Image() == last; ++i) Frame(1 / fps);
    }
    // The text of the last frame, which drew the sample it ended.
    DevGuiRecord Text() const { return gui->Find(DevGuiRecord::Kind::Label).at(0); }

    HUDFPS* hud;
};

// The top pixel is the rate rounded down and held to the last of 50 pixels: 45.7 gives 45, and 60
// gives 49. At 8 the text turns red while the bar stays yellow, so text and bar choose their
// colours separately.
TEST_F(HUDFPSTest, TheTextAndTheNewBarTakeTheColoursOfTheRate) {
    const struct {
        double fps;
        const char* text;
        Engine::Color textColor;
        Color32 top, below;
        int topPixel;
    } kCases[] = {
        {45.7, "45.70 FPS", {0, 1, 0, 1}, kGreen, kFadedGreen, 45},
        {25, "25.00 FPS", {1, 0.92f, 0.016f, 1}, kYellow, kFadedYellow, 25},
        {8, "8.00 FPS", {1, 0, 0, 1}, kYellow, kFadedYellow, 8},
        {60, "60.00 FPS", {0, 1, 0, 1}, kGreen, kFadedGreen, 49},
    };
    for (const auto& c : kCases) {
        Sample(c.fps);
        const DevGuiRecord text = Text();
        EXPECT_EQ(text.text, c.text);
        EXPECT_EQ(text.style->normal.textColor, c.textColor) << c.text;
        EXPECT_EQ(text.rect, (Engine::Rect{10, 10, 50, 50}));
        const std::vector<Color32>& bar = hud->History().back().bar;
        ASSERT_EQ(bar.size(), 50u);
        EXPECT_EQ(bar[static_cast<std::size_t>(c.topPixel)], c.top) << c.text;
        EXPECT_EQ(bar[static_cast<std::size_t>(c.topPixel) - 1], c.below) << c.text;
        EXPECT_EQ(bar[0], c.below) << c.text;
        // A bar that reaches pixel 49 has no pixel above it to read.
        if (c.topPixel < 49) {
            EXPECT_EQ(bar[static_cast<std::size_t>(c.topPixel) + 1], kNone) << c.text;
        }
    }
}

TEST_F(HUDFPSTest, BeforeTheFirstSampleTheTextShowsNoughtInRed) {
    Frame();
    const DevGuiRecord text = Text();
    EXPECT_EQ(text.text, "0.00 FPS");
    EXPECT_EQ(text.style->normal.textColor, (Engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(text.style->fontSize, 10);
    EXPECT_TRUE(gui->Find(DevGuiRecord::Kind::Texture).empty()) << "no image yet";
}

TEST_F(HUDFPSTest, TheGraphFillsFromTheRightAndKeepsOneBarAColumn) {
    Sample(45.7);
    const auto& image = hud->Image();
    ASSERT_TRUE(image);
    EXPECT_EQ(image->GetPixel(49, 45), kGreen);
    EXPECT_EQ(image->GetPixel(49, 44), kFadedGreen);
    EXPECT_EQ(image->GetPixel(48, 45), kNone);
    // With the first one this makes 56 samples, of which 50 are kept. The last index, 54, is even
    // and gives 40; the one before gives 20, hence columns 0 and 1 below.
    for (int i = 0; i < 55; ++i) Sample(i % 2 ? 20 : 40);
    EXPECT_EQ(hud->History().size(), 50u) << "the oldest bar drops out";
    // Full: the newest sample (40 per second) at the left edge.
    EXPECT_EQ(hud->Image()->GetPixel(0, 40), kGreen);
    EXPECT_EQ(hud->Image()->GetPixel(1, 20), kYellow);
    EXPECT_EQ(gui->Find(DevGuiRecord::Kind::Texture).at(0).texture, hud->Image());
}

TEST_F(HUDFPSTest, FramesThatTakeNoGameTimeAreSkipped) {
    Engine::Time::timeScale = 0;
    Frames(100);
    EXPECT_EQ(hud->fps(), 0);
    EXPECT_TRUE(hud->History().empty());
    Engine::Time::timeScale = 1;
    Sample(50);
    // The hundred stalled frames must leave no trace in the sample that follows them.
    EXPECT_NEAR(hud->fps(), 50, 0.01);
}

TEST(TextureRotateTest, QuarterAndHalfTurnsOfASquare) {
    // 2 x 2, rows from the bottom: a b / c d is drawn as c d over a b.
    const Color32 a{1, 0, 0, 255}, b{2, 0, 0, 255}, c{3, 0, 0, 255}, d{4, 0, 0, 255};
    const struct {
        Kit::TextureExtensions::Rotation rotation;
        std::vector<Color32> pixels;
    } kCases[] = {
        {Kit::TextureExtensions::Rotation::Left, {c, a, d, b}},
        {Kit::TextureExtensions::Rotation::Right, {b, d, a, c}},
        {Kit::TextureExtensions::Rotation::HalfCircle, {d, c, b, a}},
    };
    for (const auto& k : kCases) {
        Engine::Texture2D texture(2, 2);
        ASSERT_TRUE(texture.SetPixels({a, b, c, d}));
        // Read after SetPixels, so that a higher number later can come only from Rotate.
        const std::uint64_t version = texture.version();
        Kit::TextureExtensions::Rotate(texture, k.rotation);
        EXPECT_EQ(texture.GetPixels(), k.pixels) << static_cast<int>(k.rotation);
        EXPECT_GT(texture.version(), version) << "applied";
    }
}

}  // namespace
