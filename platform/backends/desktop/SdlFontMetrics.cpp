/*
 * Answers layout's questions about glyph widths and line heights from the window's own fonts, with
 * estimates proportional to the font size when a font or glyph is not available.
 */
#include "platform/backends/desktop/SdlFontMetrics.h"

#include <SDL_ttf.h>

#include <algorithm>

namespace Engine::Desktop {

float SdlFontMetrics::Advance(char32_t code, int fontSize, bool bold) const {
    const std::u32string one(1, code);
    TTF_Font* font = fonts_->Get(fonts_->Choose(one), std::max(1, fontSize), bold);
    int advance = 0;
    // At size 20 the estimate is 10 pixels.
    if (!font || TTF_GlyphMetrics32(font, static_cast<Uint32>(code), nullptr, nullptr, nullptr, nullptr, &advance) != 0)
        return fontSize * 0.5f;
    return static_cast<float>(advance);
}

float SdlFontMetrics::LineHeight(int fontSize) const {
    TTF_Font* font = fonts_->Get(0, std::max(1, fontSize), false);
    return font ? static_cast<float>(TTF_FontLineSkip(font)) : fontSize * 1.2f;
}

}  // namespace Engine::Desktop
