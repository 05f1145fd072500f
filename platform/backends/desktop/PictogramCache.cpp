/*
 * Turns glyph bitmaps from an emoji font into tinted SDL textures and caches them by glyph, size
 * and tint. Get scales the bitmap to fit a square, averaging it down on the CPU when it must
 * shrink and leaving enlargement to the renderer. Each Get marks its entry as used, and
 * EvictUnused destroys the entries not requested since its previous call. A returned texture stays
 * owned by the cache, so it must not be kept beyond its eviction.
 */
#include "platform/backends/desktop/PictogramCache.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/resources/SpriteTable.h"

namespace Engine::Desktop {

namespace {

// Out-of-range values are clamped before rounding: 0.5 becomes 128 and 1.5 becomes 255.
Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

// Tints that round to the same bytes share a key: (1, 0.5, 0, 1) packs to 0xFF8000FF.
std::uint32_t Packed(Color c) {
    return (std::uint32_t{Channel(c.r)} << 24) | (std::uint32_t{Channel(c.g)} << 16) |
           (std::uint32_t{Channel(c.b)} << 8) | Channel(c.a);
}

// The source pixels each target pixel of one axis covers, with the share of each.
struct Span {
    int first = 0;
    std::vector<float> weights;
};

// Shrinking 5 pixels to 2 gives a step of 2.5: the first span starts at 0 with weights 0.4, 0.4,
// 0.2 and the second at 2 with 0.2, 0.4, 0.4. Pixel 2 is split between them, and each span's
// weights add up to 1 apart from rounding.
std::vector<Span> Spans(int from, int to) {
    std::vector<Span> spans(static_cast<std::size_t>(to));
    const float step = static_cast<float>(from) / static_cast<float>(to);
    for (int t = 0; t < to; ++t) {
        const float begin = static_cast<float>(t) * step, end = begin + step;
        Span& span = spans[static_cast<std::size_t>(t)];
        span.first = static_cast<int>(begin);
        for (int s = span.first; s < from && static_cast<float>(s) < end; ++s)
            span.weights.push_back((std::min(end, static_cast<float>(s + 1)) - std::max(begin, static_cast<float>(s))) / step);
    }
    return spans;
}

// An ARGB bitmap shrunk to `width` x `height` by averaging, in premultiplied alpha so that the
// transparent surround darkens no edge.
SDL_Surface* Shrink(const SDL_Surface& source, int width, int height) {
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!target) return nullptr;
    const std::vector<Span> columns = Spans(source.w, width), rows = Spans(source.h, height);
    auto pixel = [&](int x, int y) {
        return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(source.pixels) + y * source.pitch)[x];
    };
    for (int ty = 0; ty < height; ++ty) {
        auto* out = reinterpret_cast<Uint32*>(static_cast<Uint8*>(target->pixels) + ty * target->pitch);
        const Span& row = rows[static_cast<std::size_t>(ty)];
        for (int tx = 0; tx < width; ++tx) {
            const Span& column = columns[static_cast<std::size_t>(tx)];
            float a = 0, r = 0, g = 0, b = 0;
            for (std::size_t j = 0; j < row.weights.size(); ++j)
                for (std::size_t i = 0; i < column.weights.size(); ++i) {
                    const Uint32 p = pixel(column.first + static_cast<int>(i), row.first + static_cast<int>(j));
                    // The pixel's area share is multiplied by its alpha, so `a` ends up as the
                    // average alpha and a fully transparent pixel adds no colour.
                    const float w = row.weights[j] * column.weights[i] * static_cast<float>(p >> 24);
                    a += w, r += w * static_cast<float>((p >> 16) & 0xFF), g += w * static_cast<float>((p >> 8) & 0xFF),
                        b += w * static_cast<float>(p & 0xFF);
                }
            const auto byte = [](float v) { return static_cast<Uint32>(std::clamp(std::lround(v), 0L, 255L)); };
            // Dividing by `a` turns the sums back into straight alpha; a wholly transparent target
            // pixel is written as 0 to avoid dividing by zero.
            out[tx] = a <= 0 ? 0 : (byte(a) << 24) | (byte(r / a) << 16) | (byte(g / a) << 8) | byte(b / a);
        }
    }
    return target;
}

}  // namespace

PictogramCache::PictogramCache(SDL_Renderer* renderer, std::shared_ptr<EmojiFont> font)
    : renderer_(renderer), font_(std::move(font)) {}

// The renderer must still exist here, as it owns the memory behind these textures.
PictogramCache::~PictogramCache() {
    for (auto& [key, cached] : textures_) SDL_DestroyTexture(cached.texture);
}

const std::string& PictogramCache::GlyphOf(const std::string& spriteName) {
    auto it = glyphs_.find(spriteName);
    if (it == glyphs_.end()) it = glyphs_.emplace(spriteName, SpriteTable::Glyph(spriteName)).first;
    return it->second;
}

PictogramCache::Picture PictogramCache::Get(const std::string& glyph, int side, Color tint) {
    const SDL_Surface* bitmap = font_ ? font_->Bitmap(glyph) : nullptr;
    if (!bitmap || side <= 0) return {};
    // The longer side is fitted to `side`: a 128 by 64 bitmap at side 32 has scale 0.25 and
    // becomes 32 by 16. The minimum of 1 below keeps very thin bitmaps visible.
    const float scale = static_cast<float>(side) / static_cast<float>(std::max(bitmap->w, bitmap->h));
    Picture picture;
    picture.width = std::max(1, static_cast<int>(std::lround(static_cast<float>(bitmap->w) * scale)));
    picture.height = std::max(1, static_cast<int>(std::lround(static_cast<float>(bitmap->h) * scale)));
    // Larger than the bitmap, the renderer's linear filter does well enough.
    const bool shrunk = scale < 1;
    // Unshrunk pictures use side 0 in the key, so all sizes from the bitmap's own upwards share
    // one texture per tint.
    Cached& cached = textures_[Key{glyph, shrunk ? side : 0, Packed(tint)}];
    cached.used = true;
    if (!cached.texture) {
        SDL_Surface* surface = shrunk ? Shrink(*bitmap, picture.width, picture.height) : nullptr;
        // SDL's parameter is not const, though the bitmap is only read; it belongs to the font, so
        // only the shrunken copy is freed. If creation fails, the null entry makes the next Get
        // try again.
        cached.texture = SDL_CreateTextureFromSurface(renderer_, surface ? surface : const_cast<SDL_Surface*>(bitmap));
        if (surface) SDL_FreeSurface(surface);
        if (cached.texture) {
            SDL_SetTextureBlendMode(cached.texture, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(cached.texture, SDL_ScaleModeLinear);
            // Colour and alpha modulation are state of the texture itself, which is why the tint
            // has to be part of the key.
            SDL_SetTextureColorMod(cached.texture, Channel(tint.r), Channel(tint.g), Channel(tint.b));
            SDL_SetTextureAlphaMod(cached.texture, Channel(tint.a));
        }
    }
    picture.texture = cached.texture;
    return picture;
}

// An entry used since the last call loses its mark and survives; one still unmarked goes. Calling
// this twice without a Get in between therefore empties the cache.
void PictogramCache::EvictUnused() {
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (!it->second.used) {
            SDL_DestroyTexture(it->second.texture);
            it = textures_.erase(it);
        } else {
            it->second.used = false;
            ++it;
        }
    }
}

}  // namespace Engine::Desktop
