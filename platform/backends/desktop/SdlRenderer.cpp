/*
 * Turns the engine's draw items into recorded SDL commands, and touches the window only when the
 * recording differs from the one before. Draw walks the items in order; its helpers add fills,
 * quads and texture copies to next_ and paint nothing themselves. Then next_ is compared with
 * last_, replayed in full or under the clips of the changed parts, and swapped with it. Text and
 * pictogram textures are cached by content and marked when asked for; sweeping them comes last,
 * since the recordings refer to them. Positions arrive with y pointing up and are flipped before
 * they are recorded.
 */
#include "platform/backends/desktop/SdlRenderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "platform/GameObject.h"
#include "platform/Screen.h"
#include "platform/Utf8.h"
#include "platform/anim/SkeletonComponent.h"
#include "platform/resources/SpriteTable.h"
#include "platform/ui/Image.h"
#include "platform/ui/Shadow.h"
#include "platform/ui/SpriteCaptions.h"
#include "platform/ui/Text.h"

namespace Engine::Desktop {

namespace {

// Clamped before the cast, as a byte would wrap: 1.2 would give 306 and end as 50. Rounds to
// nearest, so 0.5 becomes 128.
Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

SDL_Color ToSdl(Color c) { return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)}; }

// Red in the top byte, alpha in the lowest: opaque red is 0xFF0000FF. Colours that round to the
// same bytes share one text texture.
std::uint32_t Packed(Color c) {
    const SDL_Color s = ToSdl(c);
    return (std::uint32_t{s.r} << 24) | (std::uint32_t{s.g} << 16) | (std::uint32_t{s.b} << 8) | s.a;
}

// Behind everything drawn.
constexpr SDL_Color kBackdrop{24, 24, 28, 255};
// Past these, the changed parts are drawn as the one rectangle around them.
constexpr std::size_t kMaxChanges = 512, kMaxParts = 16;

// Adds `part` to the list, joined with every part it overlaps or touches.
void AddPart(std::vector<SDL_Rect>& parts, SDL_Rect part) {
    // A union is larger than either part and may now reach parts already passed over, so the scan
    // starts again after each join and ends only when nothing touches. The parts in the list
    // therefore never overlap.
    for (bool joined = true; joined;) {
        joined = false;
        for (auto it = parts.begin(); it != parts.end(); ++it) {
            // Grown by a pixel on each side so that neighbours count as well: a part over x 0 to 9
            // becomes -1 to 10 and meets one that starts at 10.
            const SDL_Rect touching{it->x - 1, it->y - 1, it->w + 2, it->h + 2};
            if (!SDL_HasIntersection(&touching, &part)) continue;
            SDL_UnionRect(&part, &*it, &part);
            parts.erase(it);
            joined = true;
            break;
        }
    }
    parts.push_back(part);
}

Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

Vector2 Mix(Vector2 a, Vector2 b, float t) { return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t)}; }

// The corners of the filled share of an image (radial fills drawn as a horizontal share).
void ApplyFill(const UI::Image& image, Vector2 (&c)[4]) {
    // The corners run lower left, upper left, upper right, lower right. One edge stays and the
    // opposite one moves towards it: for a box from x 0 to 100 and an amount of 0.25, a horizontal
    // fill covers 0 to 25, or 75 to 100 when it starts from the end.
    if (image.type() != UI::Image::Type::Filled) return;
    const float amount = image.fillAmount();
    const bool fromEnd = image.fillOrigin() == 1;
    if (image.fillMethod() == UI::Image::FillMethod::Vertical) {
        if (fromEnd) c[0] = Mix(c[1], c[0], amount), c[3] = Mix(c[2], c[3], amount);
        else c[1] = Mix(c[0], c[1], amount), c[2] = Mix(c[3], c[2], amount);
    } else {
        if (fromEnd) c[0] = Mix(c[3], c[0], amount), c[1] = Mix(c[2], c[1], amount);
        else c[3] = Mix(c[0], c[3], amount), c[2] = Mix(c[1], c[2], amount);
    }
}

// The placeholder box of a skeleton that is neither a figure nor has a pictogram.
constexpr Color kSkeletonBox{0.55f, 0.75f, 0.95f, 0.6f};

// A pictogram takes this share of its sprite's shorter side.
constexpr float kPictogramShare = 0.8f;

std::shared_ptr<EmojiFont> OpenEmojiFont() {
    auto font = std::make_shared<EmojiFont>();
    if (!font->Open()) return nullptr;
    return font;
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, std::shared_ptr<FontSet> fonts)
    : renderer_(renderer), fonts_(std::move(fonts)), pictograms_(renderer, OpenEmojiFont()) {}

// The renderer is borrowed and has to outlive this object, which still destroys its textures here.
SdlRenderer::~SdlRenderer() {
    for (auto& [key, text] : texts_) SDL_DestroyTexture(text.texture);
}

// In a screen 1080 high, y 1000 lands at 80.
Vector2 SdlRenderer::ToTarget(Vector2 p) const { return {p.x, static_cast<float>(Screen::height) - p.y}; }

Rect SdlRenderer::TargetBox(const DrawItem& item) const {
    const Vector2 a = ToTarget(item.corners[1]), b = ToTarget(item.corners[3]);
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

bool SdlRenderer::Draw(const std::vector<DrawItem>& items) {
    SDL_FPoint scale{1, 1};
    SDL_RenderGetScale(renderer_, &scale.x, &scale.y);
    scale_ = scale;
    next_.Clear(scale);
    clip_.reset();
    for (const DrawItem& item : items) {
        // Recorded only on a change; the reset before the loop matches the freshly cleared
        // recording, so the first clipped item of a frame sets its clip again.
        if (item.clip != clip_) SetClip(item.clip);
        switch (item.kind) {
            case DrawItem::Kind::Sprite:
            case DrawItem::Kind::Image:
                if (item.sprite && *item.sprite) {
                    DrawQuad(item, Multiply(item.sprite->color, item.color));
                    if (const std::string& glyph = pictograms_.GlyphOf(item.sprite->name); !glyph.empty())
                        DrawPictogram(glyph, TargetBox(item), kPictogramShare, item.color);
                    if (SpriteCaptions::Shown()) DrawSpriteLabel(item);
                } else {
                    DrawQuad(item, item.color);
                }
                break;
            case DrawItem::Kind::Text: DrawText(item); break;
            case DrawItem::Kind::Skeleton: DrawSkeleton(item); break;
        }
    }
    const bool changed = !onScreen_ || !(next_ == last_);
    if (changed) {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, kBackdrop.r, kBackdrop.g, kBackdrop.b, kBackdrop.a);
        // Drawing parts relies on the rest of the window still showing last_, hence both flags are
        // tested before the recordings are compared area by area.
        if (keepsFrame_ && onScreen_ && FindChangedParts(scale)) {
            DrawChangedParts();
        } else {
            // FindChangedParts may have filled the list before it refused, and an empty list is
            // what tells callers that the whole window was drawn.
            redrawn_.clear();
            SDL_RenderSetClipRect(renderer_, nullptr);
            SDL_RenderClear(renderer_);
            next_.Replay(renderer_);
        }
        SDL_RenderSetClipRect(renderer_, nullptr);
        // The recording just drawn becomes the reference for the next frame; the older one is
        // cleared when the next Draw begins.
        std::swap(next_, last_);
        onScreen_ = true;
    }
    // Only now: the last frame's commands name textures this frame may no longer use.
    EvictUnused();
    // Runs on unchanged frames too: recording asked for every texture again, so those on screen
    // carry fresh marks and survive.
    pictograms_.EvictUnused();
    return changed;
}

bool SdlRenderer::FindChangedParts(SDL_FPoint scale) {
    if (!next_.ChangedAreas(last_, changes_) || changes_.size() > kMaxChanges) return false;
    // A margin of whole output pixels: a scaled clip rounds its edges.
    const int margin = static_cast<int>(std::ceil(1 / std::min(scale.x, scale.y))) + 1;
    const SDL_Rect screen{0, 0, Screen::width, Screen::height};
    redrawn_.clear();
    for (const SDL_FRect& area : changes_) {
        const int left = static_cast<int>(std::floor(area.x)) - margin;
        const int top = static_cast<int>(std::floor(area.y)) - margin;
        // The width is taken between the rounded edges, not rounded by itself. An area at x 10.4,
        // 5.2 wide, with a margin of 2 runs from 8 to 18 and is 10 wide.
        const SDL_Rect grown{left, top, static_cast<int>(std::ceil(area.x + area.w)) + margin - left,
                             static_cast<int>(std::ceil(area.y + area.h)) + margin - top};
        if (SDL_Rect part; SDL_IntersectRect(&grown, &screen, &part)) AddPart(redrawn_, part);
    }
    if (redrawn_.size() > kMaxParts) {
        SDL_Rect all = redrawn_.front();
        for (const SDL_Rect& part : redrawn_) SDL_UnionRect(&all, &part, &all);
        redrawn_.assign(1, all);
    }
    // The parts do not overlap, so the sum counts no pixel twice. In a 1920 by 1080 window they
    // must stay below 1,036,800 pixels.
    long long area = 0;
    for (const SDL_Rect& part : redrawn_) area += static_cast<long long>(part.w) * part.h;
    // Past half the window, one pass over the whole costs less than the parts.
    return area * 2 < static_cast<long long>(screen.w) * screen.h;
}

void SdlRenderer::DrawChangedParts() {
    // Each part is wiped to the backdrop and then gets the whole recording under its clip. Without
    // the wipe, translucent items would blend over the old picture. The backdrop colour is set for
    // each part because a replay draws in the colours of its commands.
    for (const SDL_Rect& part : redrawn_) {
        SDL_RenderSetClipRect(renderer_, &part);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, kBackdrop.r, kBackdrop.g, kBackdrop.b, kBackdrop.a);
        SDL_RenderFillRect(renderer_, &part);
        next_.Replay(renderer_, &part);
    }
}

void SdlRenderer::SetClip(const std::optional<Rect>& clip) {
    clip_ = clip;
    if (!clip) {
        next_.Clip(std::nullopt);
        return;
    }
    const Rect& r = *clip;
    // The clip's y is its lower edge, so the height comes off as well: in a screen 1080 high, y
    // 100 and height 200 give a top of 780.
    next_.Clip(SDL_Rect{static_cast<int>(std::floor(r.x)), static_cast<int>(std::floor(Screen::height - r.y - r.height)),
                        static_cast<int>(std::ceil(r.width)), static_cast<int>(std::ceil(r.height))});
}

void SdlRenderer::DrawQuad(const DrawItem& item, Color color) {
    // Invisible quads stay out of the recording, so they cannot make two frames differ.
    if (color.a <= 0) return;
    Vector2 corners[4] = {item.corners[0], item.corners[1], item.corners[2], item.corners[3]};
    if (item.image) ApplyFill(*item.image, corners);
    SDL_FPoint points[4];
    for (int i = 0; i < 4; ++i) {
        const Vector2 p = ToTarget(corners[i]);
        points[i] = SDL_FPoint{p.x, p.y};
    }
    // Most placeholders are upright rectangles, which SDL fills far faster than triangles.
    const auto near = [](float a, float b) { return std::abs(a - b) < 0.01f; };
    if (near(points[0].x, points[1].x) && near(points[2].x, points[3].x) && near(points[1].y, points[2].y) &&
        near(points[0].y, points[3].y)) {
        // Min and max instead of fixed corners, so a mirrored item still gives a positive size.
        const float left = std::min(points[0].x, points[2].x), top = std::min(points[0].y, points[1].y);
        next_.Fill(SDL_FRect{left, top, std::max(points[0].x, points[2].x) - left,
                             std::max(points[0].y, points[1].y) - top},
                   ToSdl(color));
    } else {
        next_.Quad(points, ToSdl(color));
    }
}

void SdlRenderer::DrawSpriteLabel(const DrawItem& item) {
    const Vector2 a = ToTarget(item.corners[1]);
    const Vector2 b = ToTarget(item.corners[3]);
    const float width = std::abs(b.x - a.x), height = std::abs(b.y - a.y);
    if (width < 24 || height < 14) return;
    // Narrow enough to stay inside the placeholder, taking a glyph as 0.6 of the size.
    const float fitting = (width - 6) / (0.6f * static_cast<float>(std::max<std::size_t>(1, item.sprite->name.size())));
    // A box of 100 by 60 with a 10-byte name allows 15 by height and 15.6 by width, so 15 is used.
    // With 20 bytes the width allows only 7, and the label is left out.
    const int size = static_cast<int>(std::min(std::clamp(height / 4, 10.0f, 22.0f), fitting));
    if (size < 8) return;
    const Color ink{0, 0, 0, 0.55f * item.color.a};
    DrawString(item.sprite->name, size, false, ink, {std::min(a.x, b.x) + 3, std::min(a.y, b.y) + 2});
}

void SdlRenderer::DrawSkeleton(const DrawItem& item) {
    const auto* skeleton = item.source ? item.source->GetComponent<SkeletonComponent>() : nullptr;
    // One branch yields a temporary, so the result is a copy of the glyph that lives as long as
    // this reference.
    const std::string& glyph =
        skeleton && skeleton->skeletonData() ? pictograms_.GlyphOf(skeleton->skeletonData()->name()) : std::string();
    const auto entry = skeleton ? skeleton->animationState().GetCurrent() : nullptr;
    const auto shapes = SkeletonFigure::Shapes(TargetBox(item), skeleton ? LookOf(skeleton->skin()) : SkeletonFigure::Look{},
                                               glyph, item.label, entry ? entry->trackTime() : 0);
    // With no shapes to draw, the box keeps the skeleton visible. The caption is recorded last and
    // lies on top of either.
    if (shapes.empty()) DrawQuad(item, Multiply(kSkeletonBox, item.color));
    for (const SkeletonFigure::Shape& shape : shapes) DrawShape(shape, item.color);
    if (SpriteCaptions::Shown()) DrawSkeletonCaption(item);
}

SkeletonFigure::Look SdlRenderer::LookOf(const Skin& skin) {
    SkeletonFigure::Look look;
    for (const auto& [slot, attachment] : skin.attachments()) {
        // Misses are stored as well, as an empty part, so each attachment name is looked up in the
        // sprite table once. Entries stay for the renderer's lifetime; a later change in the table
        // does not reach names already seen.
        auto it = parts_.find(attachment);
        if (it == parts_.end()) {
            std::optional<SkeletonFigure::Part> part;
            if (const auto sprite = SpriteTable::Find(attachment))
                part = SkeletonFigure::Part{sprite->color, SpriteTable::Glyph(attachment)};
            it = parts_.emplace(attachment, part).first;
        }
        if (!it->second) continue;
        // Only these three slots shape the figure; attachments in others are looked up but not
        // used.
        if (slot == "head") look.head = it->second;
        else if (slot == "hat") look.hat = it->second;
        else if (slot == "body") look.body = it->second;
    }
    return look;
}

void SdlRenderer::DrawShape(const SkeletonFigure::Shape& shape, Color tint) {
    const Rect& b = shape.box;
    const SDL_Color color = ToSdl(Multiply(shape.color, tint));
    switch (shape.kind) {
        case SkeletonFigure::Shape::Kind::Block: next_.Fill(SDL_FRect{b.x, b.y, b.width, b.height}, color); break;
        case SkeletonFigure::Shape::Kind::Round: {
            // An octagon: the middle band and the two bevelled caps.
            const float cx = b.width * 0.3f, cy = b.height * 0.3f;
            // The three pieces share edges without overlapping, otherwise a translucent colour
            // would show darker bands. A box of 100 by 50 has a middle band from y 15 to 35, and
            // its top edge runs from x 30 to 70.
            next_.Fill(SDL_FRect{b.x, b.y + cy, b.width, b.height - 2 * cy}, color);
            const SDL_FPoint top[4] = {{b.x, b.y + cy}, {b.x + cx, b.y}, {b.x + b.width - cx, b.y}, {b.x + b.width, b.y + cy}};
            const SDL_FPoint bottom[4] = {{b.x, b.y + b.height - cy}, {b.x + b.width, b.y + b.height - cy},
                                          {b.x + b.width - cx, b.y + b.height}, {b.x + cx, b.y + b.height}};
            next_.Quad(top, color);
            next_.Quad(bottom, color);
            break;
        }
        // The glyph takes the item's tint alone, not the shape's colour, and fills the whole box.
        case SkeletonFigure::Shape::Kind::Glyph: DrawPictogram(shape.glyph, b, 1, tint); break;
    }
}

void SdlRenderer::DrawPictogram(const std::string& glyph, const Rect& box, float share, Color tint) {
    if (tint.a <= 0) return;
    // Sized and placed in whole output pixels, so a shrunk bitmap is copied pixel for pixel.
    const int side = static_cast<int>(std::lround(std::min(box.width * scale_.x, box.height * scale_.y) * share));
    const PictogramCache::Picture picture = pictograms_.Get(glyph, side, tint);
    if (!picture.texture) return;
    const float left = std::round((box.x + box.width / 2) * scale_.x - static_cast<float>(picture.width) / 2);
    const float top = std::round((box.y + box.height / 2) * scale_.y - static_cast<float>(picture.height) / 2);
    // Divided by the scale because the renderer multiplies by it again. A left edge at output
    // pixel 39 with scale 2 is recorded as 19.5 and lands on 39.
    next_.Copy(picture.texture, SDL_FRect{left / scale_.x, top / scale_.y, static_cast<float>(picture.width) / scale_.x,
                                          static_cast<float>(picture.height) / scale_.y});
}

void SdlRenderer::DrawSkeletonCaption(const DrawItem& item) {
    const Vector2 top = ToTarget(item.corners[1]);
    const int size = std::max(12, static_cast<int>(std::lround(28 * item.pixelScale)));
    const Color ink{0, 0, 0, 0.8f * item.color.a};
    DrawString(item.label.empty() ? std::string("(no animation)") : item.label, size, false, ink, {top.x + 4, top.y + 4});
    // The skin's attachments below, as many lines as the box holds.
    const float bottom = ToTarget(item.corners[0]).y;
    float y = top.y + 4;
    for (const std::string& attachment : item.attachments) {
        y += static_cast<float>(size) * 1.3f;
        // With size 28 in a box 100 high, the first attachment starts at 40.4 and fits; the second
        // would end at 104.8 and is dropped.
        if (y + static_cast<float>(size) > bottom) break;
        DrawString(attachment, size, false, ink, {top.x + 4, y});
    }
}

void SdlRenderer::DrawText(const DrawItem& item) {
    const UI::Text& text = *item.text;
    const std::string& source = text.text();
    const Vector2 topLeft = ToTarget(item.corners[1]);
    const int pixelSize = std::max(1, static_cast<int>(std::lround(text.fontSize() * item.pixelScale)));
    // Records the whole text once, displaced by `offset` in target pixels. An override replaces
    // the colours of all runs, as effects need; otherwise each run keeps its own colour and takes
    // only the alpha from the item.
    auto drawAll = [&](Vector2 offset, const Color* override) {
        for (const UI::TextLine& line : text.GetLines())
            for (const UI::TextRun& run : line.runs) {
                const Color color = override ? *override : Multiply(run.color, Color{1, 1, 1, item.color.a});
                const Vector2 at{topLeft.x + run.x * item.pixelScale + offset.x,
                                 topLeft.y + line.top * item.pixelScale + offset.y};
                DrawString(source.substr(run.begin, run.end - run.begin), pixelSize, run.bold, color, at);
            }
    };
    // Effects are recorded before the text so that they lie behind it. Their distances point up
    // for positive y, hence the negated y: a distance of (1, -1) moves the copy right and down.
    // The four copies of an outline share their textures, since only the position differs.
    for (const UI::Shadow* effect : item.effects) {
        Color color = effect->effectColor();
        if (effect->useGraphicAlpha()) color.a *= item.color.a;
        const Vector2 d = effect->effectDistance() * item.pixelScale;
        if (effect->isOutline()) {
            for (Vector2 o : {Vector2{d.x, d.y}, Vector2{-d.x, d.y}, Vector2{d.x, -d.y}, Vector2{-d.x, -d.y}})
                drawAll({o.x, -o.y}, &color);
        } else {
            drawAll({d.x, -d.y}, &color);
        }
    }
    drawAll({0, 0}, nullptr);
}

void SdlRenderer::DrawString(const std::string& utf8, int pixelSize, bool bold, Color color, Vector2 topLeft) {
    if (utf8.empty() || color.a <= 0) return;
    const CachedText& cached = Rendered(utf8, pixelSize, bold, color);
    if (!cached.texture) return;
    next_.Copy(cached.texture,
               SDL_FRect{topLeft.x, topLeft.y, static_cast<float>(cached.width), static_cast<float>(cached.height)});
}

SdlRenderer::CachedText& SdlRenderer::Rendered(const std::string& utf8, int pixelSize, bool bold, Color color) {
    // The first request creates an empty entry, which is filled below. The colour is part of the
    // key because it is rendered into the texture, so a text that fades needs a new texture for
    // each distinct alpha. The returned reference holds until EvictUnused erases the entry.
    CachedText& cached = texts_[TextKey{utf8, pixelSize, bold, Packed(color)}];
    cached.used = true;
    // A width of -1 marks a string that could not be rendered; the mark lasts as long as the
    // string is asked for.
    if (cached.texture || cached.width < 0) return cached;
    TTF_Font* font = fonts_->Get(fonts_->Choose(DecodeUtf8(utf8)), pixelSize, bold);
    SDL_Surface* surface = font ? TTF_RenderUTF8_Blended(font, utf8.c_str(), ToSdl(color)) : nullptr;
    if (!surface) {
        cached.width = -1;  // do not try again every frame
        return cached;
    }
    cached.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    cached.width = surface->w;
    cached.height = surface->h;
    SDL_FreeSurface(surface);
    return cached;
}

void SdlRenderer::EvictUnused() {
    for (auto it = texts_.begin(); it != texts_.end();) {
        // An entry not asked for since the last sweep goes at once. The others lose their mark and
        // have to be asked for again in the next frame to stay.
        if (!it->second.used) {
            SDL_DestroyTexture(it->second.texture);
            it = texts_.erase(it);
        } else {
            it->second.used = false;
            ++it;
        }
    }
}

}  // namespace Engine::Desktop
