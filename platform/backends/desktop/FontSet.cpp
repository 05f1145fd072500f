/*
 * Finds which of the listed faces are installed, opens them by size and weight on demand, and
 * picks the face that covers a text best. Open must run first: it fills faces_, whose positions
 * are the face numbers the other methods take, and opens each face at size 16, which Provides
 * relies on. Opened fonts stay in open_ until the destructor closes them.
 */
#include "platform/backends/desktop/FontSet.h"

#include <SDL_ttf.h>

#include <filesystem>
#include <tuple>

#include "platform/Log.h"

namespace Engine::Desktop {

namespace {

// Debian's packages: fonts-dejavu-core, fonts-noto-cjk, fonts-thai-tlwg, fonts-symbola (emoji in names).
const FontSet::Face kFaces[] = {
    {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 0, "DejaVu Sans"},
    {"/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", 2, "Noto Sans CJK SC"},
    {"/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", 3, "Noto Sans CJK TC"},
    {"/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", 0, "Noto Sans CJK JP"},
    {"/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", 1, "Noto Sans CJK KR"},
    {"/usr/share/fonts/truetype/tlwg/Garuda.ttf", 0, "Garuda"},
    {"/usr/share/fonts/truetype/ancient-scripts/Symbola_hint.ttf", 0, "Symbola"},
};

// Swaps the file name at the end of the path, as from DejaVuSans.ttf to DejaVuSans-Bold.ttf. A
// face without an installed bold file, or with none listed, such as Symbola, keeps its regular
// one.
std::string BoldFile(const std::string& file) {
    for (auto [regular, bold] : {std::pair{"DejaVuSans.ttf", "DejaVuSans-Bold.ttf"},
                                 std::pair{"NotoSansCJK-Regular.ttc", "NotoSansCJK-Bold.ttc"},
                                 std::pair{"Garuda.ttf", "Garuda-Bold.ttf"}}) {
        const auto at = file.find(regular);
        if (at != std::string::npos) {
            std::string boldFile = file.substr(0, at) + bold;
            if (std::filesystem::exists(boldFile)) return boldFile;
        }
    }
    return file;
}

bool Ignorable(char32_t c) { return c == U' ' || c == U'\n' || c == U'\t' || c == U'\r' || c == 0x200B; }

}  // namespace

FontSet::FontSet() = default;

FontSet::~FontSet() {
    for (auto& [key, font] : open_) TTF_CloseFont(font);
    if (ready_) TTF_Quit();
}

bool FontSet::Open() {
    if (!ready_) {
        if (TTF_Init() != 0) {
            Log::Error(std::string("SDL_ttf cannot start: ") + TTF_GetError());
            return false;
        }
        ready_ = true;
    }
    faces_.clear();
    for (const Face& face : kFaces) {
        // A missing face leaves no gap, so later ones move down: without Garuda, Symbola is 5
        // instead of 6. Faces are therefore preferred by name in Choose.
        if (std::filesystem::exists(face.file)) faces_.push_back(face);
        else Log::Warning("font missing: " + face.file);
    }
    for (std::size_t i = 0; i < faces_.size(); ++i) Get(i, 16, false);
    return !faces_.empty();
}

_TTF_Font* FontSet::Get(std::size_t face, int pixelSize, bool bold) {
    if (face >= faces_.size()) return nullptr;
    const auto key = std::make_tuple(face, pixelSize, bold);
    if (auto it = open_.find(key); it != open_.end()) return it->second;
    const Face& f = faces_[face];
    const std::string file = bold ? BoldFile(f.file) : f.file;
    // The bold file is opened at the regular face's index, so both collections must order their
    // faces alike.
    TTF_Font* font = TTF_OpenFontIndex(file.c_str(), pixelSize, f.index);
    if (!font) Log::Error("font cannot be opened: " + file + ": " + TTF_GetError());
    // A failed open is kept as null too, so it is logged once and not tried again.
    open_[key] = font;
    return font;
}

// Opens nothing itself: the regular font at size 16 answers for every size and weight, and a face
// that failed to open provides nothing.
bool FontSet::Provides(std::size_t face, char32_t code) const {
    auto it = open_.find(std::make_tuple(face, 16, false));
    return it != open_.end() && it->second && TTF_GlyphIsProvided32(it->second, static_cast<Uint32>(code)) != 0;
}

std::size_t FontSet::Choose(std::u32string_view text) const {
    // The pan-CJK faces all cover kana and hangul; prefer the one drawn for that language.
    std::vector<std::size_t> order;
    const auto prefer = [&](const char* name) {
        for (std::size_t i = 0; i < faces_.size(); ++i)
            if (faces_[i].name == name) order.push_back(i);
    };
    // The first kana or hangul decides. Chinese characters alone add no preference, so the list
    // order applies.
    for (char32_t c : text) {
        if ((c >= 0xAC00 && c <= 0xD7AF) || (c >= 0x1100 && c <= 0x11FF) || (c >= 0x3130 && c <= 0x318F)) {
            prefer("Noto Sans CJK KR");
            break;
        }
        if (c >= 0x3040 && c <= 0x30FF) {
            prefer("Noto Sans CJK JP");
            break;
        }
    }
    for (std::size_t i = 0; i < faces_.size(); ++i) order.push_back(i);
    std::size_t best = 0, bestCount = 0;
    for (std::size_t face : order) {
        std::size_t provided = 0, needed = 0;
        for (char32_t c : text) {
            if (Ignorable(c)) continue;
            ++needed;
            provided += Provides(face, c) ? 1 : 0;
        }
        // This also holds when no character needs a glyph, so an empty text gets the first face in
        // the order.
        if (provided == needed) return face;
        // Strictly more, so the earlier face wins a tie. With no faces at all the result is 0, for
        // which Get returns null.
        if (provided > bestCount) best = face, bestCount = provided;
    }
    return best;
}

}  // namespace Engine::Desktop
