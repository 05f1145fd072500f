/*
 * Checks the two ways in which the desktop build draws pictures without image files: pictograms
 * from an emoji font, and figures put together from simple shapes. The font tests go through the
 * sprite table and through texts that must be refused. The figure tests need no window; they ask
 * for the shapes at a given animation and time and compare positions and colours. They share one
 * box and one look, and y grows downwards throughout.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/backends/desktop/EmojiFont.h"
#include "platform/backends/desktop/SkeletonFigure.h"

namespace {

using Engine::Desktop::EmojiFont;
using Engine::Desktop::SkeletonFigure;
using Shape = SkeletonFigure::Shape;

// The emoji font draws each pictogram the sprite table names as one picture, and refuses texts it
// would draw otherwise.
TEST(PictogramTest, TheEmojiFontDrawsEveryGlyphOfTheSpriteTable) {
    ASSERT_TRUE(std::filesystem::exists(EmojiFont::kFile)) << "scripts/setup installs fonts-noto-color-emoji";
    EmojiFont font;
    ASSERT_TRUE(font.Open());
    std::ifstream in(std::filesystem::path(ZUV_ASSETS_DIR) / "sprites.json");
    int glyphs = 0;
    for (const nlohmann::json& entry : nlohmann::json::parse(in)) {
        // Entries without a glyph are not the font's concern; the count after the loop makes sure
        // that the table had at least one.
        if (!entry.contains("glyph")) continue;
        ++glyphs;
        const SDL_Surface* bitmap = font.Bitmap(entry["glyph"].get<std::string>());
        ASSERT_NE(bitmap, nullptr) << entry["name"] << " " << entry["glyph"];
        EXPECT_GT(bitmap->w, 40) << entry["name"];
        EXPECT_GT(bitmap->h, 40) << entry["name"];
    }
    EXPECT_GT(glyphs, 0);
    for (const char* text : {"🍅🦞", "A", "", "\xF0\x9F\xAB\xB9"})  // two pictograms, a letter, nothing, an unassigned one
        EXPECT_EQ(font.Bitmap(text), nullptr) << text;
}

TEST(PictogramTest, WithoutTheFontNothingIsDrawn) {
    EmojiFont font;
    // A failed open must leave the object usable: asking it for a bitmap gives null.
    EXPECT_FALSE(font.Open("/nonexistent/emoji.ttf"));
    EXPECT_EQ(font.Bitmap("🍅"), nullptr);
}

// Spans x from 100 to 400 and y from 100 to 500. Starting away from zero exposes shapes placed
// without the box's offset.
const Engine::Rect kBox{100, 100, 300, 400};

const SkeletonFigure::Look kChef{SkeletonFigure::Part{{0.4f, 0.3f, 0.2f, 1}, ""},
                                 SkeletonFigure::Part{{1, 1, 1, 1}, ""}, SkeletonFigure::Part{{1, 1, 1, 1}, ""}};

// The highest point of any shape, in pixels from the top of the box.
float Top(const std::vector<Shape>& shapes) {
    float top = 1e9f;
    for (const Shape& s : shapes) top = std::min(top, s.box.y);
    // A highest shape at y 120 gives 20, so a smaller result means a taller figure.
    return top - kBox.y;
}

TEST(SkeletonFigureTest, AFigureStandsInItsBoxWithItsPartsInTheirColours) {
    const auto shapes = SkeletonFigure::Shapes(kBox, kChef, "", "Idle", 0);
    ASSERT_FALSE(shapes.empty());
    for (const Shape& s : shapes) {
        EXPECT_GE(s.box.x, kBox.x);
        EXPECT_LE(s.box.x + s.box.width, kBox.x + kBox.width);
        EXPECT_GE(s.box.y, kBox.y);
        // The small allowance is for float rounding where the feet meet the bottom edge.
        EXPECT_LE(s.box.y + s.box.height, kBox.y + kBox.height + 0.01f);
    }
    // Relies on the first round shape being the one in the head's colour.
    const auto hair = std::find_if(shapes.begin(), shapes.end(), [](const Shape& s) { return s.kind == Shape::Kind::Round; });
    ASSERT_NE(hair, shapes.end());
    EXPECT_EQ(hair->color, kChef.head->color);
    // A hat with a pictogram wears it on the head instead of a drawn hat.
    SkeletonFigure::Look capped = kChef;
    capped.hat->glyph = "🧢";
    const auto withCap = SkeletonFigure::Shapes(kBox, capped, "", "Idle", 0);
    EXPECT_EQ(std::count_if(withCap.begin(), withCap.end(), [](const Shape& s) { return s.glyph == "🧢"; }), 1);
    // Two drawn shapes go and one glyph comes, hence one fewer in total.
    EXPECT_EQ(withCap.size(), shapes.size() - 1) << "the glyph replaces the hat's crown and brim";
}

TEST(SkeletonFigureTest, WalkingStepsWithOneLegThenTheOther) {
    const auto legs = [](double time) {
        const auto shapes = SkeletonFigure::Shapes(kBox, kChef, "", "Walk", time);
        // Positions 0 and 1 must stay the left and right leg; a new shape put before them would
        // break this test.
        return std::pair{shapes[0].box.y, shapes[1].box.y};  // the legs come first
    };
    const auto [leftEarly, rightEarly] = legs(0.25);
    const auto [leftLate, rightLate] = legs(0.75);
    // The smaller y is the raised leg: the left one at 0.25, the right one at 0.75.
    EXPECT_LT(leftEarly, rightEarly);
    EXPECT_GT(leftLate, rightLate);
}

struct MoveCase {
    const char* name;
    const char* animation;
    float lowest, highest;  // how far the figure's top rises between the two times, in pixels
};

class SkeletonMoveTest : public ::testing::TestWithParam<MoveCase> {};

TEST_P(SkeletonMoveTest, TheAnimationLiftsTheFigureAsItPlays) {
    // Both figures are taken at the same time, 0.25, and differ only in the animation; the
    // unanimated one is the baseline. If its top is at 40 and the hopping one's at 10, the rise is
    // 30, inside the 25 to 35 allowed for Happy. Sad has negative bounds because its top sinks by
    // 11 to 13 pixels.
    const float still = Top(SkeletonFigure::Shapes(kBox, kChef, "", "None", 0.25));
    const float rise = still - Top(SkeletonFigure::Shapes(kBox, kChef, "", GetParam().animation, 0.25));
    EXPECT_GE(rise, GetParam().lowest);
    EXPECT_LE(rise, GetParam().highest);
}

INSTANTIATE_TEST_SUITE_P(Moves, SkeletonMoveTest,
                         ::testing::Values(MoveCase{"NoneStandsStill", "None", 0, 0},
                                           MoveCase{"IdleBobs", "Idle", 2, 6},
                                           MoveCase{"WalkSteps", "Walk", 8, 14},
                                           MoveCase{"HappyHops", "Happy", 25, 35},
                                           MoveCase{"SadSlumpsTheHead", "Sad", -13, -11}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SkeletonFigureTest, ASkeletonThatIsNoFigureShowsItsPictogramOrNothing) {
    // An empty look has no parts to draw, so the pictogram stands in as a single square shape that
    // still moves with the animation.
    const auto pet = SkeletonFigure::Shapes(kBox, {}, "🐱", "Walk", 0.25);
    ASSERT_EQ(pet.size(), 1u);
    EXPECT_EQ(pet[0].glyph, "🐱");
    EXPECT_EQ(pet[0].box.width, pet[0].box.height);
    EXPECT_LT(pet[0].box.y + pet[0].box.height, kBox.y + kBox.height) << "lifted by the step";
    EXPECT_TRUE(SkeletonFigure::Shapes(kBox, {}, "", "Walk", 0.25).empty());
}

}  // namespace
