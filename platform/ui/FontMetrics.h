#pragma once
#include <cstdint>
#include <memory>

namespace Engine::UI {

// How wide characters are and how tall lines are; text layout reads nothing else of a font.
// Headless runs use the fixed-width model; the desktop backend installs its own.
class FontMetrics {
public:
    virtual ~FontMetrics() = default;
    virtual float Advance(char32_t code, int fontSize, bool bold) const = 0;
    virtual float LineHeight(int fontSize) const = 0;

    static const FontMetrics& Current();
    // Nothing restores the fixed-width model.
    static void SetCurrent(std::shared_ptr<const FontMetrics> metrics);
    // Changes whenever the metrics are replaced, so cached layouts know to redo.
    static std::uint64_t Generation();
};

// East Asian wide characters: a line may break before or after any of them.
bool IsWideCharacter(char32_t code);

// Half an em for most characters, a whole em for wide East Asian ones; lines of 1.2 em.
class FixedWidthFontMetrics : public FontMetrics {
public:
    float Advance(char32_t code, int fontSize, bool bold) const override;
    float LineHeight(int fontSize) const override;
};

}  // namespace Engine::UI
