#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/ui/Graphic.h"
#include "platform/ui/TextAnchor.h"

namespace Engine::UI {

// Consecutive characters of a line in one style; begin and end are byte offsets into the text.
struct TextRun {
    std::size_t begin, end;
    Color color;
    bool bold;
    float x;  // from the rect's left edge
};

struct TextLine {
    std::size_t startIndex;  // byte offset into the text, rich-text tags included
    float x;                 // from the rect's left edge
    float top;               // from the rect's top edge, downwards
    float width;
    float height;
    std::vector<TextRun> runs;
};

// A label. Lines wrap at blanks (anywhere between wide East Asian characters, inside a word
// only when it alone is too long) to the rect's width, measured by FontMetrics::Current().
class Text : public Graphic {
public:
    enum class HorizontalWrap { Wrap, Overflow };
    enum class VerticalWrap { Truncate, Overflow };
    enum class FontStyle { Normal, Bold };

    Text();

    const std::string& text() const { return text_; }
    void SetText(std::string text);
    int fontSize() const { return fontSize_; }
    void SetFontSize(int size);
    FontStyle fontStyle() const { return fontStyle_; }
    void SetFontStyle(FontStyle style);
    TextAnchor alignment() const { return alignment_; }
    void SetAlignment(TextAnchor alignment);
    bool supportRichText() const { return richText_; }
    void SetSupportRichText(bool rich);
    HorizontalWrap horizontalOverflow() const { return horizontal_; }
    void SetHorizontalOverflow(HorizontalWrap wrap);
    // Truncate drops the lines that do not fit the rect's height.
    VerticalWrap verticalOverflow() const { return vertical_; }
    void SetVerticalOverflow(VerticalWrap wrap);
    float lineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float spacing);

    // The lines as laid out in the current rect.
    const std::vector<TextLine>& GetLines() const;
    // The width without wrapping and the height of every line wrapped to the rect's width.
    float preferredWidth() const;
    float preferredHeight() const;

    std::string DumpText() const override { return text_; }

private:
    struct Settings {
        float width;
        float height;
        bool wrap;
        bool truncate;
    };
    std::vector<TextLine> Layout(const Settings& settings) const;
    Rect CurrentRect() const;
    void Invalidate() { cachedGeneration_ = UINT64_MAX; }

    std::string text_;
    int fontSize_ = 14;
    FontStyle fontStyle_ = FontStyle::Normal;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    bool richText_ = true;
    HorizontalWrap horizontal_ = HorizontalWrap::Wrap;
    VerticalWrap vertical_ = VerticalWrap::Truncate;
    float lineSpacing_ = 1;

    mutable std::vector<TextLine> cachedLines_;
    mutable Vector2 cachedSize_{};
    mutable Color cachedColor_{};
    mutable std::uint64_t cachedGeneration_ = UINT64_MAX;
};

}  // namespace Engine::UI
