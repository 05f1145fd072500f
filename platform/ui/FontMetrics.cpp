/*
 * Holds the one set of font metrics in use, fixed-width until another is installed, and a counter
 * that rises with each replacement so that cached layouts can tell they are stale.
 */
#include "platform/ui/FontMetrics.h"

namespace Engine::UI {

namespace {

struct State {
    std::shared_ptr<const FontMetrics> current = std::make_shared<FixedWidthFontMetrics>();
    std::uint64_t generation = 0;
};

State& S() {
    static State state;
    return state;
}

}  // namespace

bool IsWideCharacter(char32_t c) {
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
           (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
}

const FontMetrics& FontMetrics::Current() { return *S().current; }

void FontMetrics::SetCurrent(std::shared_ptr<const FontMetrics> metrics) {
    // Null installs a new fixed-width model, so Current() always has an object to return. The old
    // metrics may be freed here, so a reference from Current() must not be kept across this call.
    S().current = metrics ? std::move(metrics) : std::make_shared<FixedWidthFontMetrics>();
    ++S().generation;
}

std::uint64_t FontMetrics::Generation() { return S().generation; }

float FixedWidthFontMetrics::Advance(char32_t code, int fontSize, bool) const {
    return static_cast<float>(fontSize) * (IsWideCharacter(code) ? 1.0f : 0.5f);
}

float FixedWidthFontMetrics::LineHeight(int fontSize) const { return static_cast<float>(fontSize) * 1.2f; }

}  // namespace Engine::UI
