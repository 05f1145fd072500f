/*
 * Turns a string into positioned lines of styled runs. Layout parses the text into glyphs,
 * measures them, breaks them into spans, then aligns the spans it keeps and groups their glyphs
 * into runs. GetLines caches that result for the current rect, while the preferred sizes run
 * Layout afresh with settings of their own. A new property that affects layout must call
 * Invalidate in its setter, or GetLines keeps returning old lines.
 */
#include "platform/ui/Text.h"

#include <algorithm>

#include "platform/ui/FontMetrics.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RichText.h"

namespace Engine::UI {

namespace {

struct LineSpan {
    std::size_t first, last;  // glyph range [first, last)
    std::size_t startByte;
};

}  // namespace

Text::Text() : Graphic(Color{50 / 255.0f, 50 / 255.0f, 50 / 255.0f, 1}) {}

void Text::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    Invalidate();
}

void Text::SetFontSize(int size) {
    fontSize_ = size;
    Invalidate();
}

void Text::SetFontStyle(FontStyle style) {
    fontStyle_ = style;
    Invalidate();
}

void Text::SetAlignment(TextAnchor alignment) {
    alignment_ = alignment;
    Invalidate();
}

void Text::SetSupportRichText(bool rich) {
    richText_ = rich;
    Invalidate();
}

void Text::SetHorizontalOverflow(HorizontalWrap wrap) {
    horizontal_ = wrap;
    Invalidate();
}

void Text::SetVerticalOverflow(VerticalWrap wrap) {
    vertical_ = wrap;
    Invalidate();
}

void Text::SetLineSpacing(float spacing) {
    lineSpacing_ = spacing;
    Invalidate();
}

Rect Text::CurrentRect() const {
    const RectTransform* rect = rectTransform();
    return rect ? rect->rect() : Rect{};
}

std::vector<TextLine> Text::Layout(const Settings& settings) const {
    const FontMetrics& metrics = FontMetrics::Current();
    std::vector<RichGlyph> glyphs;
    ParseRichText(text_, richText_, color(), fontStyle_ == FontStyle::Bold, glyphs);
    // Texts written for other platforms end lines with "\r\n"; the return is neither drawn nor measured.
    std::erase_if(glyphs, [](const RichGlyph& glyph) { return glyph.code == '\r'; });
    std::vector<float> advance(glyphs.size());
    for (std::size_t i = 0; i < glyphs.size(); ++i)
        advance[i] = glyphs[i].code == '\n' ? 0 : metrics.Advance(glyphs[i].code, fontSize_, glyphs[i].bold);

    // Break into spans of glyphs.
    std::vector<LineSpan> spans;
    std::size_t first = 0, startByte = 0;
    std::size_t breakAfter = SIZE_MAX;  // last glyph after which the line may end
    float x = 0;
    // Ends the line at glyph `last`; the next one starts at `nextFirst`, holding the glyphs up to `upTo`.
    auto endLine = [&](std::size_t last, std::size_t nextFirst, std::size_t upTo) {
        spans.push_back({first, last, startByte});
        // Begins right after the previous glyph's bytes, so tags between two lines count toward
        // the later one. This needs nextFirst to be at least 1, which holds at each call.
        startByte = glyphs[nextFirst - 1].offset + glyphs[nextFirst - 1].length;
        first = nextFirst;
        breakAfter = SIZE_MAX;
        x = 0;
        for (std::size_t k = nextFirst; k < upTo; ++k) x += advance[k];
    };
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        const char32_t code = glyphs[i].code;
        if (code == '\n') {
            endLine(i, i + 1, i + 1);
            continue;
        }
        const bool wide = IsWideCharacter(code);
        // A line may also end just before a wide character, even when a narrow one precedes it.
        if (wide && i > first) breakAfter = i - 1;
        // With width 50 and glyphs 10 wide, "aaa bbb" overflows at the second b (50 + 10): the
        // line ends after the blank, and x restarts at 10 for the b carried over. With no break
        // point the word is cut before glyph i. Testing i > first leaves at least one glyph on
        // each line, so the loop ends even in a rect narrower than a glyph.
        while (settings.wrap && code != ' ' && i > first && x + advance[i] > settings.width + 0.001f) {
            if (breakAfter != SIZE_MAX) endLine(breakAfter + 1, breakAfter + 1, i);
            else endLine(i, i, i);
        }
        x += advance[i];
        if (code == ' ' || wide) breakAfter = i;
    }
    // Runs even without glyphs, so an empty text gives one empty line, and so does the end of a
    // text after a final newline.
    spans.push_back({first, glyphs.size(), startByte});

    const float lineHeight = metrics.LineHeight(fontSize_) * lineSpacing_;
    std::size_t count = spans.size();
    // Height 50 with line height 20 keeps two whole lines; the small slack stops rounding from
    // dropping a line that fits exactly.
    if (settings.truncate)
        count = std::min(count, static_cast<std::size_t>(std::max(0.0f, (settings.height + 0.001f) / lineHeight)));
    const Vector2 align = AlignmentOf(alignment_);
    const float blockTop = (settings.height - lineHeight * static_cast<float>(count)) * align.y;

    std::vector<TextLine> lines;
    lines.reserve(count);
    for (std::size_t n = 0; n < count; ++n) {
        const LineSpan& span = spans[n];
        // Trailing blanks are left out of the width and the runs, so they don't shift centred or
        // right-aligned lines.
        std::size_t visibleEnd = span.last;
        while (visibleEnd > span.first && glyphs[visibleEnd - 1].code == ' ') --visibleEnd;
        float width = 0;
        for (std::size_t k = span.first; k < visibleEnd; ++k) width += advance[k];
        TextLine line{span.startByte, (settings.width - width) * align.x, blockTop + lineHeight * static_cast<float>(n),
                      width, lineHeight, {}};
        float runX = line.x;
        for (std::size_t k = span.first; k < visibleEnd; ++k) {
            const RichGlyph& g = glyphs[k];
            TextRun* run = line.runs.empty() ? nullptr : &line.runs.back();
            // A tag leaves a gap between byte offsets, which starts a new run even in the same
            // style, so a run's byte range contains no tags.
            if (run && run->end == g.offset && run->color == g.color && run->bold == g.bold) {
                run->end = g.offset + g.length;
            } else {
                line.runs.push_back({g.offset, g.offset + g.length, g.color, g.bold, runX});
            }
            runX += advance[k];
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

const std::vector<TextLine>& Text::GetLines() const {
    const Rect r = CurrentRect();
    const Vector2 size{r.width, r.height};
    // The rect and colour change without calling Invalidate, so both are compared here. Colour
    // matters because the runs store it.
    if (cachedGeneration_ != FontMetrics::Generation() || !(cachedSize_ == size) || !(cachedColor_ == color())) {
        cachedLines_ = Layout({r.width, r.height, horizontal_ == HorizontalWrap::Wrap, vertical_ == VerticalWrap::Truncate});
        cachedSize_ = size;
        cachedColor_ = color();
        cachedGeneration_ = FontMetrics::Generation();
    }
    return cachedLines_;
}

float Text::preferredWidth() const {
    float width = 0;
    // Without wrapping only newlines end a line; the zero width affects just x, which is not read.
    for (const TextLine& line : Layout({0, 0, false, false})) width = std::max(width, line.width);
    return width;
}

float Text::preferredHeight() const {
    const Rect r = CurrentRect();
    const std::vector<TextLine> lines = Layout({r.width, 0, horizontal_ == HorizontalWrap::Wrap, false});
    // Taking the difference of two tops cancels the vertical alignment offset, so the zero height
    // passed above does no harm.
    return lines.empty() ? 0 : lines.back().top - lines.front().top + lines.back().height;
}

}  // namespace Engine::UI
