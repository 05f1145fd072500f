#pragma once
#include <map>
#include <memory>
#include <string>

struct _TTF_Font;
struct SDL_Surface;

namespace Engine::Desktop {

// The colour emoji font (Debian's fonts-noto-color-emoji) through SDL_ttf: each pictogram's colour
// bitmap at the font's one size, cut to the box its opaque pixels fill, kept once made.
class EmojiFont {
public:
    static constexpr const char* kFile = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";

    EmojiFont();
    ~EmojiFont();
    EmojiFont(const EmojiFont&) = delete;
    EmojiFont& operator=(const EmojiFont&) = delete;

    // False, with one warning, when SDL_ttf or the font cannot be opened.
    bool Open(const std::string& file = kFile);
    // The glyph's bitmap (32-bit ARGB), or null when the font draws the text otherwise than as one
    // pictogram (a code point it lacks, a sequence it does not join).
    const SDL_Surface* Bitmap(const std::string& glyph);

private:
    struct FreeSurface {
        void operator()(SDL_Surface* surface) const;
    };
    using Surface = std::unique_ptr<SDL_Surface, FreeSurface>;

    Surface Render(const std::string& glyph) const;

    _TTF_Font* font_ = nullptr;
    bool started_ = false;
    std::map<std::string, Surface> bitmaps_;  // null: not drawable
};

}  // namespace Engine::Desktop
