/*
 * Checks Base64 in both directions against fixed pairs, then the texts the decoder must refuse,
 * then the percent escapes of URLs.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Codec.h"

namespace {

struct Base64Case {
    std::string bytes;
    std::string text;
};

// Lengths from none to six bytes cover endings with no, one and two padding signs. The strings
// with zero bytes carry an explicit length, as they would otherwise stop at the first zero.
const std::vector<Base64Case> kBase64Cases = {
    {"", ""},
    {"f", "Zg=="},
    {"fo", "Zm8="},
    {"foo", "Zm9v"},
    {"foob", "Zm9vYg=="},
    {"fooba", "Zm9vYmE="},
    {"foobar", "Zm9vYmFy"},
    {std::string("\xff\xfe\x00", 3), "//4A"},
    {std::string("\x00\x00", 2), "AAA="},
    {"\xe4\xb8\xad\xe6\x96\x87", "5Lit5paH"},
};

TEST(CodecTest, Base64EncodesAndDecodesTheStandardAlphabetWithPadding) {
    for (const auto& c : kBase64Cases) {
        EXPECT_EQ(Engine::Base64Encode(c.bytes), c.text) << c.text;
        const auto decoded = Engine::Base64Decode(c.text);
        ASSERT_TRUE(decoded.has_value()) << c.text;
        EXPECT_EQ(std::string(decoded->begin(), decoded->end()), c.bytes) << c.text;
    }
}

TEST(CodecTest, Base64EncodesByteSpans) {
    // These 24 bits split into 62, 63, 62, 63, the two values whose signs differ in the URL
    // variant.
    const std::vector<std::uint8_t> bytes = {0xfb, 0xff, 0xbf};
    EXPECT_EQ(Engine::Base64Encode(bytes), "+/+/");
}

TEST(CodecTest, Base64RejectsInvalidText) {
    // Covers missing, excess and misplaced padding, joined texts, white space and signs outside
    // the alphabet, among them the URL variant's - and _.
    for (const char* text : {"Zg", "Zg=", "Zm9vY", "Z===", "====", "Zm=v", "Zg==Zg==", "Zm9v\n", "Zm 9v", "Zm9*",
                             "Zm9-", "Zm9_"}) {
        EXPECT_FALSE(Engine::Base64Decode(text).has_value()) << text;
    }
}

TEST(CodecTest, EscapeURLPercentEncodesUtf8AndKeepsUnreservedCharacters) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", ""},
        {"AZaz09-_.~", "AZaz09-_.~"},
        {"Support For Zuv", "Support%20For%20Zuv"},
        {"a+b", "a%2Bb"},
        {"&=?/:#%", "%26%3D%3F%2F%3A%23%25"},
        {"line\nbreak", "line%0Abreak"},
        {"caf\xc3\xa9", "caf%C3%A9"},
        {"\xe4\xb8\xad", "%E4%B8%AD"},
    };
    // Escaping works byte by byte, so é, two bytes in UTF-8, becomes %C3%A9.
    for (const auto& [text, escaped] : cases) EXPECT_EQ(Engine::EscapeURL(text), escaped) << text;
}

}  // namespace
