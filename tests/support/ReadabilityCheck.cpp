/*
 * Judges one frame's draw list and turns what a player could not read or reach into lines of text.
 * The walk in Findings relies on the items' order: whatever comes earlier in the list is taken to
 * lie beneath, which is how a label's background is worked out. Labels are checked for fit,
 * placeholders, position and contrast, and images for position, while buttons are gathered on the
 * way and compared in pairs at the end. Positions are screen pixels with y growing upwards; a
 * label's own layout is in local units until pixelScale converts it.
 */
#include "tests/support/ReadabilityCheck.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <regex>

#include "platform/GameObject.h"
#include "platform/Screen.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Shadow.h"
#include "platform/ui/Text.h"

namespace ZuvTest {

namespace {

using Engine::Color;
using Engine::DrawItem;
using Engine::Rect;
using Engine::Vector2;

// Half a design unit, or a screen pixel: what rounding leaves.
constexpr float kSlack = 0.5f;
constexpr float kScreenSlack = 1;
// A phone shows the 1080 design units about 360 CSS pixels wide.
constexpr float kUnitsPerCssPixel = 3;

// An object counts as lying under itself; a null object or a null root gives false.
bool Under(const Engine::GameObject* object, const Engine::GameObject* root) {
    for (; object; object = object->parent())
        if (object == root) return true;
    return false;
}

// Takes the lower colour as opaque and returns an opaque one: white at alpha 0.5 over black gives
// 0.5 in each channel.
Color Over(Color top, Color below) {
    const float a = top.a;
    return {top.r * a + below.r * (1 - a), top.g * a + below.g * (1 - a), top.b * a + below.b * (1 - a), 1};
}

Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

std::string Hex(Color c) {
    char text[8];
    // The clamp holds a channel to two hex digits, so the text fits its eight characters; 0.5
    // becomes 127.5, rounds to 128 and prints as 80.
    const auto channel = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    std::snprintf(text, sizeof text, "#%02X%02X%02X", channel(c.r), channel(c.g), channel(c.b));
    return text;
}

std::string Figure(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", static_cast<double>(value));
    return text;
}

std::string Box(const Rect& r) {
    return Figure(r.x) + "," + Figure(r.y) + " " + Figure(r.width) + "x" + Figure(r.height);
}

float Mix(float a, float b, float t) { return a + (b - a) * t; }
Vector2 Mix(Vector2 a, Vector2 b, float t) { return {Mix(a.x, b.x, t), Mix(a.y, b.y, t)}; }

// The corners of what an item draws: a filled image only its share, as the window draws it.
void DrawnCorners(const DrawItem& item, Vector2 (&c)[4]) {
    // The corners run bottom left, top left, top right, bottom right, and the cuts below rely on
    // that order.
    std::copy(std::begin(item.corners), std::end(item.corners), c);
    if (!item.image || item.image->type() != Engine::UI::Image::Type::Filled) return;
    const float amount = item.image->fillAmount();
    const bool fromEnd = item.image->fillOrigin() == 1;
    if (item.image->fillMethod() == Engine::UI::Image::FillMethod::Vertical) {
        // With an amount of 0.3 on an image 100 high, origin 1 lifts the bottom corners and keeps
        // the highest 30, while origin 0 lowers the top corners and keeps the lowest 30.
        if (fromEnd) c[0] = Mix(c[1], c[0], amount), c[3] = Mix(c[2], c[3], amount);
        else c[1] = Mix(c[0], c[1], amount), c[2] = Mix(c[3], c[2], amount);
    } else {
        // Any method but the vertical one is cut as a horizontal fill, kept from the right for
        // origin 1 and otherwise from the left.
        if (fromEnd) c[0] = Mix(c[3], c[0], amount), c[1] = Mix(c[2], c[1], amount);
        else c[3] = Mix(c[0], c[3], amount), c[2] = Mix(c[1], c[2], amount);
    }
}

Rect Bounds(const Vector2 (&c)[4]) {
    float left = c[0].x, right = c[0].x, bottom = c[0].y, top = c[0].y;
    for (const Vector2& p : c) {
        left = std::min(left, p.x), right = std::max(right, p.x);
        bottom = std::min(bottom, p.y), top = std::max(top, p.y);
    }
    return {left, bottom, right - left, top - bottom};
}

std::optional<Rect> Intersect(const Rect& a, const Rect& b) {
    const float left = std::max(a.x, b.x), right = std::min(a.x + a.width, b.x + b.width);
    const float bottom = std::max(a.y, b.y), top = std::min(a.y + a.height, b.y + b.height);
    // Boxes that merely touch share no area: one ending at x 100 and one starting there give none.
    if (right <= left || top <= bottom) return std::nullopt;
    return Rect{left, bottom, right - left, top - bottom};
}

// Inside a convex quad whose corners go round in one direction.
bool InQuad(const Vector2 (&c)[4], Vector2 p) {
    bool negative = false, positive = false;
    for (int i = 0; i < 4; ++i) {
        const Vector2 a = c[i], b = c[(i + 1) % 4];
        // The sign tells on which side of the edge the point lies. Inside, it is the same for all
        // edges, whichever way the corners go round; zero counts for neither side, so the border
        // belongs to the quad.
        const float cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        negative |= cross < 0, positive |= cross > 0;
    }
    return !(negative && positive);
}

// The colour an item fills its shape with, as the window draws a placeholder; none for texts.
std::optional<Color> FillColor(const DrawItem& item) {
    switch (item.kind) {
        case DrawItem::Kind::Sprite:
        case DrawItem::Kind::Image:
            return item.sprite && *item.sprite ? Multiply(item.sprite->color, item.color) : item.color;
        case DrawItem::Kind::Skeleton: return Multiply(Color{0.55f, 0.75f, 0.95f, 0.6f}, item.color);
        case DrawItem::Kind::Text: return std::nullopt;
    }
    return std::nullopt;
}

// What the items before `index` leave at the screen point `p`.
Color Beneath(const std::vector<DrawItem>& items, std::size_t index, Vector2 p) {
    Color color = ReadabilityCheck::kClearColor;
    for (std::size_t i = 0; i < index; ++i) {
        const DrawItem& item = items[i];
        const std::optional<Color> fill = FillColor(item);
        // Texts have no fill and are passed over, so a label lying on another label is judged
        // against the fills alone.
        if (!fill || fill->a <= 0 || (item.clip && !item.clip->Contains(p))) continue;
        Vector2 corners[4];
        DrawnCorners(item, corners);
        if (InQuad(corners, p)) color = Over(*fill, color);
    }
    return color;
}

Rect ScreenRect() {
    return {0, 0, static_cast<float>(Engine::Screen::width), static_cast<float>(Engine::Screen::height)};
}

// Parked wholly outside, as a box waiting to slide in: nothing of it shows.
bool OffScreen(const Rect& r) { return !Intersect(r, ScreenRect()); }

bool OnScreen(const Rect& r) {
    const Rect s = ScreenRect();
    // The slack applies to each side: a box starting at x -0.8 passes, one starting at x -1.5 does
    // not.
    return r.x >= s.x - kScreenSlack && r.y >= s.y - kScreenSlack && r.x + r.width <= s.width + kScreenSlack &&
           r.y + r.height <= s.height + kScreenSlack;
}

// The part of `r` its clip lets through; none when nothing shows.
std::optional<Rect> Visible(const DrawItem& item, const Rect& r) {
    return item.clip ? Intersect(r, *item.clip) : std::optional<Rect>(r);
}

// Where a text's glyphs lie on the screen, line by line, from its layout in local units.
struct Glyphs {
    std::vector<Rect> lines;
    Rect bounds{};
};

Glyphs GlyphsOf(const DrawItem& item) {
    Glyphs glyphs;
    // The layout counts down from this corner while the screen counts up. With the corner at
    // 100,500 and a scale of 2, a line at x 10 and top 0, 50 wide and 20 high, becomes the box
    // 120,460 100x40.
    const Vector2 topLeft = item.corners[1];
    bool first = true;
    float left = 0, right = 0, bottom = 0, top = 0;
    for (const Engine::UI::TextLine& line : item.text->GetLines()) {
        if (line.width <= 0) continue;
        const Rect r{topLeft.x + line.x * item.pixelScale, topLeft.y - (line.top + line.height) * item.pixelScale,
                     line.width * item.pixelScale, line.height * item.pixelScale};
        glyphs.lines.push_back(r);
        // The first line sets the edges; starting from zero would stretch the bounds to the
        // screen's corner.
        left = first ? r.x : std::min(left, r.x), right = first ? r.x + r.width : std::max(right, r.x + r.width);
        bottom = first ? r.y : std::min(bottom, r.y), top = first ? r.y + r.height : std::max(top, r.y + r.height);
        first = false;
    }
    glyphs.bounds = {left, bottom, right - left, top - bottom};
    return glyphs;
}

bool Shown(const Engine::UI::Text& text, const DrawItem& item) {
    // An alpha of 0.05 or less is taken as invisible, as it is for runs, images and buttons below.
    return !text.text().empty() && item.color.a > 0.05f && !text.GetLines().empty();
}

void CheckFit(const Engine::UI::Text& text, const std::string& path, std::vector<std::string>& out) {
    // Text and box are both in the label's local units, so its scale on the screen plays no part.
    // In a box 100 high, a text 100.4 high passes and one 100.6 high is reported.
    const Rect box = Engine::UI::RectTransform::Of(text.gameObject())->rect();
    const float height = text.preferredHeight();
    if (height > box.height + kSlack)
        out.push_back(path + ": text " + Figure(height) + " high in a box " + Figure(box.height) + " high" +
                      (text.verticalOverflow() == Engine::UI::Text::VerticalWrap::Truncate ? " (lines cut)" : "") +
                      ": \"" + text.text() + "\"");
    if (text.horizontalOverflow() == Engine::UI::Text::HorizontalWrap::Overflow &&
        text.preferredWidth() > box.width + kSlack)
        out.push_back(path + ": text " + Figure(text.preferredWidth()) + " wide in a box " + Figure(box.width) +
                      " wide: \"" + text.text() + "\"");
}

// The outline around the glyphs, when the label has one strong enough to read against.
std::optional<Color> OutlineColor(const DrawItem& item) {
    for (const Engine::UI::Shadow* effect : item.effects) {
        if (!effect->isOutline()) continue;
        Color color = effect->effectColor();
        // Such an outline fades with its label: 0.8 on a label at 0.5 leaves 0.4, too weak to
        // count.
        if (effect->useGraphicAlpha()) color.a *= item.color.a;
        if (color.a >= 0.5f) return color;
    }
    return std::nullopt;
}

// Samples points along each run and reports at most one finding per label, for the point that
// falls furthest short of the ratio its size needs.
void CheckContrast(const std::vector<DrawItem>& items, std::size_t index, const std::string& path,
                   std::vector<std::string>& out) {
    const DrawItem& item = items[index];
    const Engine::UI::Text& text = *item.text;
    const std::optional<Color> outline = OutlineColor(item);
    const Vector2 topLeft = item.corners[1];
    // Starts out of reach, so the first sample replaces it and a label whose runs are all faint or
    // clipped gives no finding.
    float worst = 1e9f;
    Color worstInk{}, worstGround{};
    bool worstLarge = false;
    for (const Engine::UI::TextLine& line : text.GetLines()) {
        for (std::size_t r = 0; r < line.runs.size(); ++r) {
            const Engine::UI::TextRun& run = line.runs[r];
            // A run ends where the next one begins, and the last one at the end of its line.
            const float end = r + 1 < line.runs.size() ? line.runs[r + 1].x : line.x + line.width;
            const float alpha = run.color.a * item.color.a;
            if (end <= run.x || alpha <= 0.05f) continue;
            const bool large = ReadabilityCheck::IsLargeText(text.fontSize(), run.bold);
            const float needed = large ? 3.0f : 4.5f;
            // Several points across the run catch a background that changes beneath it.
            for (float share : {0.2f, 0.5f, 0.8f}) {
                const Vector2 p{topLeft.x + Mix(run.x, end, share) * item.pixelScale,
                                topLeft.y - (line.top + line.height / 2) * item.pixelScale};
                if (item.clip && !item.clip->Contains(p)) continue;
                const Color ground = Beneath(items, index, p);
                const Color ink = Over({run.color.r, run.color.g, run.color.b, alpha}, ground);
                float ratio = ReadabilityCheck::ContrastRatio(ink, ground);
                // Ink may stand out from the ground or from its outline, so the better ratio
                // counts. The finding still names the ground.
                if (outline) ratio = std::max(ratio, ReadabilityCheck::ContrastRatio(ink, Over(*outline, ground)));
                // Compares shares of the limit, not bare ratios: 4.0 for normal text is 0.89 of
                // 4.5 and so worse than 3.5 for large text, which is 1.17 of 3.
                if (ratio / needed < worst / (worstLarge ? 3.0f : 4.5f)) {
                    worst = ratio, worstInk = ink, worstGround = ground, worstLarge = large;
                }
            }
        }
    }
    const float needed = worstLarge ? 3.0f : 4.5f;
    if (worst < needed)
        out.push_back(path + ": contrast " + Figure(worst) + ":1 below " + Figure(needed) + ":1 (" + Hex(worstInk) +
                      " on " + Hex(worstGround) + ", size " + std::to_string(text.fontSize()) + "): \"" + text.text() +
                      "\"");
}

void CheckText(const std::vector<DrawItem>& items, std::size_t index, std::vector<std::string>& out) {
    const DrawItem& item = items[index];
    const Engine::UI::Text& text = *item.text;
    if (!Shown(text, item)) return;
    const std::string path = item.source->Path();
    CheckFit(text, path, out);
    if (ReadabilityCheck::HasUnfilledPlaceholder(text.text()))
        out.push_back(path + ": unfilled placeholder in \"" + text.text() + "\"");
    const Glyphs glyphs = GlyphsOf(item);
    if (glyphs.lines.empty()) return;
    // Only the part inside the clip has to be on the screen. A label wholly off it gives no
    // finding here but still goes through the contrast check.
    if (const std::optional<Rect> visible = Visible(item, glyphs.bounds);
        visible && !OnScreen(*visible) && !OffScreen(*visible))
        out.push_back(path + ": text at " + Box(*visible) + " leaves the screen: \"" + text.text() + "\"");
    CheckContrast(items, index, path, out);
}

// Backdrops and bars are plain fills drawn across the whole width on purpose.
bool EdgeToEdgeFill(const DrawItem& item, const Rect& r) {
    return !(item.sprite && *item.sprite) && r.x <= kScreenSlack &&
           r.x + r.width >= static_cast<float>(Engine::Screen::width) - kScreenSlack;
}

const Engine::UI::Selectable* ButtonOf(const DrawItem& item) {
    const auto* button = item.source->GetComponent<Engine::UI::Selectable>();
    // An object whose component is disabled is reported as an image and stays out of the overlap
    // check.
    return button && button->enabled() ? button : nullptr;
}

void CheckImage(const DrawItem& item, std::vector<std::string>& out) {
    const std::optional<Color> fill = FillColor(item);
    if (!fill || fill->a <= 0.05f) return;
    Vector2 corners[4];
    DrawnCorners(item, corners);
    const std::optional<Rect> visible = Visible(item, Bounds(corners));
    // On a screen 1080 wide, a sprite 200 wide at x 1000 is reported, while at x 1080 it counts as
    // parked and passes.
    if (!visible || OnScreen(*visible) || OffScreen(*visible) || EdgeToEdgeFill(item, *visible)) return;
    out.push_back(item.source->Path() + ": " + (ButtonOf(item) ? "button" : "image") + " at " + Box(*visible) +
                  " leaves the screen " + Box(ScreenRect()));
}

// A button the pointer reaches somewhere: one that a panel above covers is out of play.
struct ReachableButton {
    const Engine::GameObject* object;
    Rect rect;
};

void CheckButtonOverlaps(const std::vector<ReachableButton>& buttons, std::vector<std::string>& out) {
    for (std::size_t i = 0; i < buttons.size(); ++i)
        for (std::size_t j = i + 1; j < buttons.size(); ++j) {
            const ReachableButton &a = buttons[i], &b = buttons[j];
            // A button inside another is expected to lie on it. This also skips two entries for
            // the same object.
            if (Under(a.object, b.object) || Under(b.object, a.object)) continue;
            const std::optional<Rect> both = Intersect(a.rect, b.rect);
            // Both directions must exceed the slack, so neighbours whose edges meet by rounding
            // pass.
            if (both && both->width > kScreenSlack && both->height > kScreenSlack)
                out.push_back(a.object->Path() + ": button overlaps " + b.object->Path() + " by " +
                              Figure(both->width) + "x" + Figure(both->height));
        }
}

// Asks the event system at nine points of the visible box, so the scene must still be in the state
// the draw list was taken from.
std::optional<ReachableButton> Reachable(const DrawItem& item) {
    if (!ButtonOf(item) || item.color.a <= 0.05f) return std::nullopt;
    const std::optional<Rect> visible = Visible(item, Bounds(item.corners));
    if (!visible) return std::nullopt;
    for (float x : {0.2f, 0.5f, 0.8f})
        for (float y : {0.2f, 0.5f, 0.8f}) {
            const Engine::GameObject* picked =
                Engine::UI::EventSystem::Pick({visible->x + x * visible->width, visible->y + y * visible->height});
            // The pick may land on a child, such as the button's label, and one hit is enough.
            if (picked && Under(picked, item.source)) return ReachableButton{item.source, *visible};
        }
    return std::nullopt;
}

}  // namespace

std::vector<std::string> ReadabilityCheck::Findings(const std::vector<DrawItem>& items,
                                                    const Engine::GameObject* root) {
    std::vector<std::string> out;
    std::vector<ReachableButton> buttons;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const DrawItem& item = items[i];
        if (!item.source || !Under(item.source, root)) continue;
        if (item.kind == DrawItem::Kind::Text) {
            CheckText(items, i, out);
        } else if (item.kind == DrawItem::Kind::Image) {
            CheckImage(item, out);
            if (const std::optional<ReachableButton> button = Reachable(item)) buttons.push_back(*button);
        }
    }
    // Waits for the whole walk, since a button can overlap one that comes later in the list.
    CheckButtonOverlaps(buttons, out);
    return out;
}

// The order of the colours does not matter: white and black give 1.05 / 0.05 = 21, equal colours
// give 1. Alpha is ignored, so translucent ink has to be blended first, as CheckContrast does.
float ReadabilityCheck::ContrastRatio(Color a, Color b) {
    const auto linear = [](float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); };
    const auto luminance = [&](Color c) {
        return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
    };
    const float la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

bool ReadabilityCheck::IsLargeText(int fontSize, bool bold) {
    // Size 72 gives 24 and is large; 56 gives 18.67 and is large only in bold; 54 gives 18 and is
    // not large either way.
    const float css = static_cast<float>(fontSize) / kUnitsPerCssPixel;
    return css >= 24 || (bold && css >= 18.66f);
}

bool ReadabilityCheck::HasUnfilledPlaceholder(const std::string& text) {
    // Finds [NAME] and {0}, but not [Name] or {}. Being static, the pattern is compiled once.
    static const std::regex placeholder(R"(\[[A-Z][A-Z0-9_]*\]|\{[0-9]+\})");
    return std::regex_search(text, placeholder);
}

}  // namespace ZuvTest
