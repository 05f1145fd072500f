/*
 * Turns the text of one pictogram into a trimmed colour bitmap and remembers the result. Open has
 * to succeed before the first lookup, because Bitmap asks Render once for each text and keeps a
 * null answer like any other. The surfaces belong to the map, so the pointers handed out last
 * until the EmojiFont is destroyed.
 */
#include "platform/backends/desktop/EmojiFont.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <filesystem>

#include "platform/Log.h"
#include "platform/Utf8.h"

namespace Engine::Desktop {

namespace {

// The font's one bitmap size; SDL_ttf picks the nearest strike for any size asked.
constexpr int kStrike = 109;

// Joiners and presentation selectors shape a sequence without being glyphs of their own.
bool Joins(char32_t c) { return c == 0x200D || c == 0xFE0F || c == 0x20E3 || (c >= 0xE0020 && c <= 0xE007F); }

// The smallest box that holds every pixel that is not fully transparent.
SDL_Rect OpaqueBounds(const SDL_Surface& surface) {
    // The box starts inside out, so right stays -1 when no pixel shows.
    int left = surface.w, top = surface.h, right = -1, bottom = -1;
    for (int y = 0; y < surface.h; ++y) {
        // The pitch is in bytes and can exceed w * 4, so rows are stepped in bytes.
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface.pixels) + y * surface.pitch);
        for (int x = 0; x < surface.w; ++x) {
            if ((row[x] >> 24) == 0) continue;
            left = std::min(left, x), right = std::max(right, x);
            top = std::min(top, y), bottom = std::max(bottom, y);
        }
    }
    if (right < 0) return {0, 0, 0, 0};
    return {left, top, right - left + 1, bottom - top + 1};
}

}  // namespace

void EmojiFont::FreeSurface::operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }

EmojiFont::EmojiFont() = default;

EmojiFont::~EmojiFont() {
    bitmaps_.clear();
    // The font has to close before TTF_Quit shuts the library down.
    if (font_) TTF_CloseFont(font_);
    if (started_) TTF_Quit();
}

bool EmojiFont::Open(const std::string& file) {
    if (!started_) {
        if (TTF_Init() != 0) {
            Log::Warning(std::string("no pictograms: SDL_ttf cannot start: ") + TTF_GetError());
            return false;
        }
        // Set once, so the destructor's single TTF_Quit matches a single TTF_Init however often
        // Open runs.
        started_ = true;
    }
    if (!std::filesystem::exists(file)) {
        Log::Warning("no pictograms: the emoji font is missing: " + file);
        return false;
    }
    font_ = TTF_OpenFont(file.c_str(), kStrike);
    if (!font_) Log::Warning("no pictograms: the emoji font cannot be opened: " + file + ": " + TTF_GetError());
    return font_ != nullptr;
}

const SDL_Surface* EmojiFont::Bitmap(const std::string& glyph) {
    auto it = bitmaps_.find(glyph);
    if (it == bitmaps_.end()) it = bitmaps_.emplace(glyph, Render(glyph)).first;
    return it->second.get();
}

EmojiFont::Surface EmojiFont::Render(const std::string& glyph) const {
    if (!font_ || glyph.empty()) return nullptr;
    // Checked before drawing, since SDL_ttf draws a placeholder for a missing code point instead
    // of failing.
    for (char32_t c : DecodeUtf8(glyph))
        if (!Joins(c) && !TTF_GlyphIsProvided32(font_, static_cast<Uint32>(c))) return nullptr;
    const Surface drawn(TTF_RenderUTF8_Blended(font_, glyph.c_str(), SDL_Color{255, 255, 255, 255}));
    if (!drawn) return nullptr;
    // Gives 32-bit pixels with alpha in the top byte, as OpaqueBounds reads them. The width test
    // that follows allows one and a half times the height: at height 100, 150 passes and 151 does
    // not.
    const Surface argb(SDL_ConvertSurfaceFormat(drawn.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    // A sequence the font does not join comes out as several pictograms side by side.
    if (!argb || argb->w > argb->h * 3 / 2) return nullptr;
    const SDL_Rect bounds = OpaqueBounds(*argb);
    if (bounds.w == 0) return nullptr;
    Surface cut(SDL_CreateRGBSurfaceWithFormat(0, bounds.w, bounds.h, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!cut) return nullptr;
    // Blending onto the empty surface would darken half-transparent pixels, turning white at alpha
    // 128 grey; a plain copy keeps colour and alpha.
    SDL_SetSurfaceBlendMode(argb.get(), SDL_BLENDMODE_NONE);
    SDL_Rect from = bounds;
    SDL_BlitSurface(argb.get(), &from, cut.get(), nullptr);
    return cut;
}

}  // namespace Engine::Desktop
