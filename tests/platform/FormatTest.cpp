/*
 * Checks the brace-style formatter, the float-to-text conversion and the text replacement by
 * tables of input and expected output. The formatter's tables go through one helper, which also
 * counts warnings, so each row states both the text and whether the call complains. The conversion
 * and replacement tables have loops of their own and look at the text alone.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "UtilityTestSupport.h"
#include "platform/Format.h"

namespace {

using Engine::FormatArg;

// One row of a formatter table; warns stays false unless a row sets it.
struct FormatCase {
    std::string format;
    std::vector<FormatArg> args;
    std::string expected;
    bool warns = false;
};

void ExpectCases(const std::vector<FormatCase>& cases) {
    for (const auto& c : cases) {
        // A fresh capture for each row keeps one row's warning out of the next count. A row that
        // warns must do so exactly once.
        ZuvTest::LogCapture log;
        EXPECT_EQ(Engine::FormatList(c.format, c.args), c.expected) << c.format;
        EXPECT_EQ(log.Count(Engine::LogType::Warning), c.warns ? 1u : 0u) << c.format;
    }
}

TEST(FormatTest, FillsPlaceholdersAndBraceEscapes) {
    // Doubled braces are taken from the left: "{{{0}}}" with 1 reads as an escaped brace, the item
    // {0} and another escaped brace, giving "{1}".
    ExpectCases({
        {"Start cook spot: ingredient id {0} and {1}, tool id {2}", {3, 7, 12},
         "Start cook spot: ingredient id 3 and 7, tool id 12"},
        {"{1}{0}{1}", {"a", "b"}, "bab"},
        {"{{0}} is {0}", {5}, "{0} is 5"},
        {"}}{{", {}, "}{"},
        {"{{{0}}}", {1}, "{1}"},
        {"no placeholders", {1}, "no placeholders"},
        {"", {}, ""},
    });
}

TEST(FormatTest, ConvertsValuesAsTheGameExpects) {
    // In float arithmetic 0.15f * 100 lands just above 15, and rounding to seven significant
    // digits drops the excess. Negative zero loses its sign, and the extreme integers show that no
    // value passes through a narrower type.
    ExpectCases({
        {"{0} {1}", {true, false}, "True False"},
        {"{0}", {0.15f * 100}, "15"},
        {"{0}", {2.5}, "2.5"},
        {"{0}", {1.0f / 3}, "0.3333333"},
        {"{0}", {-0.0f}, "0"},
        {"{0}", {std::numeric_limits<int>::min()}, "-2147483648"},
        {"{0}", {std::numeric_limits<std::int64_t>::min()}, "-9223372036854775808"},
        {"{0}", {std::numeric_limits<std::uint64_t>::max()}, "18446744073709551615"},
        {"{0}", {'x'}, "x"},
    });
}

TEST(FormatTest, PadsIntegersWithD) {
    // The number after D is a minimum count of digits: 7 becomes 007, the sign of -007 is not
    // counted, and 1234 is not cut. Text ignores it.
    ExpectCases({
        {"event_level_finish_{0}_{1:D3}", {12, 7}, "event_level_finish_12_007"},
        {"{0:D3}", {-7}, "-007"},
        {"{0:D3}", {1234}, "1234"},
        {"{0:D}", {42}, "42"},
        {"{0:d2}", {5u}, "05"},
        {"{0:D3}", {"ab"}, "ab"},
    });
}

TEST(FormatTest, TextsAreFilledLiterallyNeverReadAsFormats) {
    // An argument holding "{1}" comes out as it is, because inserted text is not scanned again.
    ExpectCases({
        {"%s %d %n {0}", {1}, "%s %d %n 1"},
        {"{0}", {"%s%s%n"}, "%s%s%n"},
        {"{0}", {"{1}"}, "{1}"},
    });
}

TEST(FormatTest, KeepsItemsThatCannotBeFilledAndWarns) {
    // An item that cannot be filled stays in the output as written, with one warning for the call.
    // After the unclosed brace in "a { b {0}" even the valid item stays unfilled.
    ExpectCases({
        {"a {2} b", {1}, "a {2} b", true},
        {"{0}", {}, "{0}", true},
        {"{0:D3}", {2.5}, "{0:D3}", true},
        {"{0:X}", {5}, "{0:X}", true},
        {"{0:D100}", {5}, "{0:D100}", true},
        {"{0:D-3}", {5}, "{0:D-3}", true},
        {"{0:D+3}", {5}, "{0:D+3}", true},
        {"{x}", {1}, "{x}", true},
        {"{-1}", {1}, "{-1}", true},
        {"{}", {1}, "{}", true},
        {"a } b", {}, "a } b", true},
        {"a { b {0}", {1}, "a { b {0}", true},
    });
}

TEST(FormatTest, VariadicFormTakesMixedArguments) {
    const std::string name = "chef";
    // Does not fit in 32 bits, so it would come out wrong if narrowed.
    const std::int64_t big = 5'000'000'000;
    const unsigned short small = 3;
    EXPECT_EQ(Engine::Format("{0}|{1}|{2}|{3}|{4}|{5}", name, big, small, 0.5f, "c", true),
              "chef|5000000000|3|0.5|c|True");
    EXPECT_EQ(Engine::Format("plain"), "plain");
}

TEST(FormatTest, ToStringPrintsUpToSevenSignificantDigitsWithoutTrailingZeros) {
    // Both ends of plain notation are covered: 1234567 still fits seven digits while 12345678
    // turns to an exponent, and 0.0001 stays plain while 0.00001 becomes 1E-05.
    const std::vector<std::pair<float, std::string>> cases = {
        {0.15f * 100, "15"},
        {2.5f, "2.5"},
        {1.0f, "1"},
        {100.0f, "100"},
        {0.1f, "0.1"},
        {-1.25f, "-1.25"},
        {1234567.0f, "1234567"},
        {12345678.0f, "1.234568E+07"},
        {0.00001f, "1E-05"},
        {0.0001f, "0.0001"},
        {std::numeric_limits<float>::quiet_NaN(), "NaN"},
        {std::numeric_limits<float>::infinity(), "Infinity"},
        {-std::numeric_limits<float>::infinity(), "-Infinity"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(Engine::ToString(value), text) << text;
}

TEST(ReplaceAllTest, ReplacesEveryPlaceAndNeverWhatItInserted) {
    // In the second row the replacement contains the search text. Two matches become four copies;
    // searching the inserted text again would never end.
    const struct {
        const char *text, *from, *to, *expected;
    } cases[] = {
        {"[HOUR] h and [HOUR] h", "[HOUR]", "2", "2 h and 2 h"},
        {"[A][A]", "[A]", "[A][A]", "[A][A][A][A]"},
        {"no placeholder", "[X]", "y", "no placeholder"},
        {"[X]", "[X]", "", ""},
    };
    for (const auto& c : cases) {
        std::string text = c.text;
        Engine::ReplaceAll(text, c.from, c.to);
        EXPECT_EQ(text, c.expected) << c.text;
    }
}

}  // namespace
