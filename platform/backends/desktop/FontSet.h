#pragma once
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct _TTF_Font;

namespace Engine::Desktop {

// The fonts the game's seven languages need, chosen per text: the first face that has a glyph
// for every character, else the face that has the most of them.
class FontSet {
public:
    struct Face {
        std::string file;
        long index = 0;  // face within a collection file
        std::string name;
    };

    FontSet();
    ~FontSet();
    FontSet(const FontSet&) = delete;
    FontSet& operator=(const FontSet&) = delete;

    // False when SDL_ttf or every face fails to load.
    bool Open();
    const std::vector<Face>& Faces() const { return faces_; }
    // Index into Faces() for this text.
    std::size_t Choose(std::u32string_view text) const;
    bool Provides(std::size_t face, char32_t code) const;
    _TTF_Font* Get(std::size_t face, int pixelSize, bool bold);

private:
    std::vector<Face> faces_;
    std::map<std::tuple<std::size_t, int, bool>, _TTF_Font*> open_;
    bool ready_ = false;
};

}  // namespace Engine::Desktop
