#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/Math.h"

// Static helpers the screens and the start-up chain share.
class CommonUIFunction {
public:
    // The game's languages.
    static constexpr std::array<const char*, 7> kLanguageCodes{"EN", "zhTW", "zhCN", "FR", "JP", "KR", "TH"};

    // The preference "language" when it is one of the seven codes, else the device's language as
    // one of them (a value that is none is warned about once).
    static std::string GetLanguage();
    static bool IsLanguage(const std::string& code);
    // The file's path in the persistent data folder.
    static std::string GetFilePath(const std::string& fileName);
    // Standard Base64 of the text's bytes.
    static std::string EncodeString(const std::string& text);
    // Nothing when the text is not Base64.
    static std::optional<std::string> DecodeString(const std::string& text);
    // Six lower-case hexadecimal digits, red first, no prefix.
    static std::string ColorToHex(Engine::Color color);
    // `min` plus a whole hundredth of the span, 0 to 100 times; it reaches `max` only when the
    // span is a multiple of 100.
    static std::int64_t RandomRange(std::int64_t min, std::int64_t max);
};
