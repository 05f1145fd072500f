#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "platform/Math.h"
#include "platform/backends/desktop/EmojiFont.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace Engine::Desktop {

// Pictograms as textures of the size a frame draws them: shrunk from the emoji font's bitmap by
// averaging (a GPU's filter would skip pixels), tinted, and kept for as long as frames draw them.
// The glyph of each sprite name is looked up in the sprite table once.
class PictogramCache {
public:
    struct Picture {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;  // output pixels
    };

    PictogramCache(SDL_Renderer* renderer, std::shared_ptr<EmojiFont> font);
    ~PictogramCache();
    PictogramCache(const PictogramCache&) = delete;
    PictogramCache& operator=(const PictogramCache&) = delete;

    // The sprite table's glyph for the sprite; empty for none.
    const std::string& GlyphOf(const std::string& spriteName);
    // The glyph fitted into a square of `side` output pixels, its shape kept; no texture when the
    // font cannot draw it.
    Picture Get(const std::string& glyph, int side, Color tint);
    // Drops the textures no Get asked for since the last call.
    void EvictUnused();

private:
    struct Cached {
        SDL_Texture* texture = nullptr;
        bool used = false;
    };
    // Glyph, side (0: the bitmap itself, scaled by the renderer), tint.
    using Key = std::tuple<std::string, int, std::uint32_t>;

    SDL_Renderer* renderer_;
    std::shared_ptr<EmojiFont> font_;
    std::map<std::string, std::string> glyphs_;
    std::map<Key, Cached> textures_;
};

}  // namespace Engine::Desktop
