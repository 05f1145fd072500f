/*
 * Pins the exact texts made for timers, shortened numbers and floats, the size a sprite is fitted
 * to, and URL escaping. The table-like cases run as parameterised suites, whose PrintTo overloads
 * make GoogleTest name a failing case by its input; the rest are plain tests.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

#include "core/views/Converters.h"
#include "core/views/ViewManager.h"
#include "platform/world/SpriteRef.h"

namespace {

struct TimerCase {
    std::int64_t seconds;
    bool showSecond;
    // Counts places from the largest unit that isn't zero, not units written: a zero unit uses up
    // its place but leaves no text.
    int unitCount;
    const char* text;
};

void PrintTo(const TimerCase& c, std::ostream* os) {
    *os << c.seconds << " s in " << c.unitCount << (c.unitCount == 1 ? " unit" : " units")
        << (c.showSecond ? "" : " without seconds");
}

class UnitTimerTextTest : public ::testing::TestWithParam<TimerCase> {};

TEST_P(UnitTimerTextTest, WritesTheUnitsItShould) {
    const TimerCase& c = GetParam();
    EXPECT_EQ(Converters::UnitTimerText(c.seconds, c.showSecond, c.unitCount), c.text);
}

// With two units, 3605 s is 1 h, 0 m and 5 s: the hour and the empty minute use both places, so
// the seconds are dropped and the space after the hour stays, giving "1h ". Without seconds,
// anything under a minute becomes "<1m", and a unit count of 0 gives an empty text.
INSTANTIATE_TEST_SUITE_P(Cases, UnitTimerTextTest,
                         ::testing::Values(TimerCase{0, true, 2, "0s"}, TimerCase{0, false, 1, "<1m"},
                                           TimerCase{86400, true, 2, "1d "}, TimerCase{3661, true, 2, "1h 1m"},
                                           TimerCase{59, true, 2, "59s"}, TimerCase{90061, true, 2, "1d 1h"},
                                           TimerCase{3605, true, 2, "1h "}, TimerCase{65, true, 2, "1m 5s"},
                                           TimerCase{45, false, 1, "<1m"}, TimerCase{7200, false, 1, "2h"},
                                           TimerCase{90061, true, 1, "1d"}, TimerCase{100, true, 0, ""},
                                           TimerCase{3 * 86400 + 5, true, 3, "3d "}));

struct NumberCase {
    std::int64_t value;
    const char* text;
};

void PrintTo(const NumberCase& c, std::ostream* os) { *os << c.value; }

class ShortenNumberTextTest : public ::testing::TestWithParam<NumberCase> {};

TEST_P(ShortenNumberTextTest, ShortensFromAHundredThousand) {
    EXPECT_EQ(Converters::ShortenNumberText(GetParam().value), GetParam().text);
}

// Shortening cuts off and doesn't round: 99999999 becomes 99999K, one below the 100000000 where M
// takes over.
INSTANTIATE_TEST_SUITE_P(Cases, ShortenNumberTextTest,
                         ::testing::Values(NumberCase{0, "0"}, NumberCase{99999, "99999"},
                                           NumberCase{100000, "100K"}, NumberCase{123456, "123K"},
                                           NumberCase{99999999, "99999K"}, NumberCase{100000000, "100M"},
                                           NumberCase{123456789, "123M"}));

TEST(ConvertersTest, TimerAndFloatTexts) {
    EXPECT_EQ(Converters::TimerText(65), "01:05");
    EXPECT_EQ(Converters::TimerText(3 * 3600 + 4 * 60 + 5), "3:04:05");
    // Whole days are dropped: 86461 s leaves 61 s, shown as 01:01. Hours appear only when there
    // are some, and without a leading zero.
    EXPECT_EQ(Converters::TimerText(86400 + 61), "01:01");
    EXPECT_EQ(Converters::FloatText(2.0f), "2");
    // 2.25 is exact in binary, so it is a true tie and goes to the even digit, 2.2. A switch to
    // rounding halves up would give 2.3.
    EXPECT_EQ(Converters::FloatText(2.25f), "2.2");
    EXPECT_EQ(Converters::FloatText(1.26f), "1.3");
}

TEST(ConvertersTest, SpriteResizeKeepsProportions) {
    Engine::SpriteRef wide{"wide", {200, 100}};
    Engine::SpriteRef tall{"tall", {100, 200}};
    // The longer side sets the scale: 200 wide into 80 is 0.4, so the height of 100 becomes 40.
    // Without a sprite the box itself comes back.
    EXPECT_FLOAT_EQ(Converters::GetSpriteResize(&wide, 80, 80).y, 40);
    EXPECT_FLOAT_EQ(Converters::GetSpriteResize(&tall, 80, 80).x, 40);
    EXPECT_FLOAT_EQ(Converters::GetSpriteResize(nullptr, 80, 60).y, 60);
}

struct EscapeCase {
    const char* text;
    const char* escaped;
};

// By the escaped form: the text itself may hold a line break.
void PrintTo(const EscapeCase& c, std::ostream* os) { *os << "\"" << c.escaped << "\""; }

class EscapeURLTest : public ::testing::TestWithParam<EscapeCase> {};

TEST_P(EscapeURLTest, BlanksBecomePercentTwentyNeverPlus) {
    EXPECT_EQ(ZUV::Managers::ViewManager::EscapeURL(GetParam().text), GetParam().escaped);
}

// Escaping works on UTF-8 bytes, so one Chinese character becomes three escapes, with hex digits
// in upper case. A literal plus is escaped too, or a reader could take it for a blank.
INSTANTIATE_TEST_SUITE_P(Cases, EscapeURLTest,
                         ::testing::Values(EscapeCase{"Little Diner", "Little%20Diner"}, EscapeCase{"a+b", "a%2Bb"},
                                           EscapeCase{"x:1\n", "x%3A1%0A"}, EscapeCase{"載", "%E8%BC%89"},
                                           EscapeCase{"", ""}));

}  // namespace
