/*
 * Checks UTF-8 decoding against a table of byte strings and code points, then encodes each
 * well-formed row back to its bytes.
 */
#include <gtest/gtest.h>

#include "platform/Utf8.h"

namespace {

TEST(Utf8Test, DecodesEveryLengthAndReplacesMalformedBytes) {
    const struct {
        std::string text;
        std::u32string code;
    } cases[] = {
        {"Ab", U"Ab"},
        {"\xC3\xA9", U"\u00E9"},                 // é
        {"\xE0\xB8\x82\xE0\xB9\x89", U"\u0E02\u0E49"},  // Thai with a combining mark
        {"\xE6\x96\x99", U"\u6599"},             // 料
        {"\xF0\x9F\x8D\xB3", U"\U0001F373"},     // four bytes
        {"\x80x", U"\uFFFDx"},                   // stray continuation
        {"\xE6\x96", U"\uFFFD\uFFFD"},           // cut short
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Engine::DecodeUtf8(c.text), c.code) << c.text;
        // A row that decodes to U+FFFD is not encoded back, since the mark no longer tells which
        // bytes it replaced.
        if (c.code.find(U'\uFFFD') == std::u32string::npos) {
            EXPECT_EQ(Engine::EncodeUtf8(c.code), c.text);
        }
    }
}

}  // namespace
