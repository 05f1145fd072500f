/*
 * Records a frame as an ordered list of commands before anything reaches SDL, so that it can be
 * compared with another frame first. Clear starts a frame and fixes the scale that Fill rounds
 * with. Fills and Quads commands hold only a start and a count into shared arrays that grow in the
 * same order. Replay walks the list and issues the calls, while ChangedAreas pairs the commands of
 * two frames by position.
 */
#include "platform/backends/desktop/DrawCommands.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace Engine::Desktop {

namespace {

bool Same(SDL_Color a, SDL_Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

bool Same(const SDL_FRect& a, const SDL_FRect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

bool Same(const std::optional<SDL_Rect>& a, const std::optional<SDL_Rect>& b) {
    if (!a || !b) return !a && !b;
    return a->x == b->x && a->y == b->y && a->w == b->w && a->h == b->h;
}

// Plain structs of floats and bytes: equal bytes draw equal pixels.
template <typename T>
bool SameBytes(const std::vector<T>& a, const std::vector<T>& b) {
    // The empty check keeps a possibly null data() away from memcmp. Floats 0 and -0 differ in
    // bytes, which can only make like frames compare as different.
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
}

// Output pixels to logical ones a quarter pixel past, since SDL truncates rectangles to whole
// output pixels.
float Logical(float pixels, float scale) { return (pixels + 0.25f) / scale; }

// The smallest upright box round the vertices; v[0] is read before the loop, so count must be at
// least 1.
SDL_FRect Bounds(const SDL_Vertex* v, int count) {
    float left = v[0].position.x, right = left, top = v[0].position.y, bottom = top;
    for (int i = 1; i < count; ++i) {
        left = std::min(left, v[i].position.x), right = std::max(right, v[i].position.x);
        top = std::min(top, v[i].position.y), bottom = std::max(bottom, v[i].position.y);
    }
    return {left, top, right - left, bottom - top};
}

// The parts of `a` outside `b`.
void Subtract(const SDL_FRect& a, const SDL_FRect& b, std::vector<SDL_FRect>& out) {
    // The overlap of the two. For a = {0, 0, 10, 10} and b = {2, 0, 10, 10} it spans x 2 to 10,
    // which leaves the strip {0, 0, 2, 10} of a; with the two swapped, {10, 0, 2, 10} is left.
    const float left = std::max(a.x, b.x), right = std::min(a.x + a.w, b.x + b.w);
    const float top = std::max(a.y, b.y), bottom = std::min(a.y + a.h, b.y + b.h);
    if (left >= right || top >= bottom) {
        out.push_back(a);
        return;
    }
    // The strips above and below take the full width, those at the sides only the overlap's
    // height, so no two pieces overlap.
    if (top > a.y) out.push_back({a.x, a.y, a.w, top - a.y});
    if (bottom < a.y + a.h) out.push_back({a.x, bottom, a.w, a.y + a.h - bottom});
    if (left > a.x) out.push_back({a.x, top, left - a.x, bottom - top});
    if (right < a.x + a.w) out.push_back({right, top, a.x + a.w - right, bottom - top});
}

}  // namespace

bool DrawCommands::Command::operator==(const Command& other) const {
    return kind == other.kind && Same(clip, other.clip) && Same(color, other.color) && texture == other.texture &&
           Same(target, other.target) && first == other.first && count == other.count;
}

void DrawCommands::Clear(SDL_FPoint scale) {
    commands_.clear();
    rects_.clear();
    vertices_.clear();
    indices_.clear();
    scale_ = scale;
}

void DrawCommands::Clip(const std::optional<SDL_Rect>& clip) {
    Command& command = commands_.emplace_back();
    command.kind = Kind::Clip;
    command.clip = clip;
}

void DrawCommands::Fill(const SDL_FRect& rect, SDL_Color color) {
    // Edges on the nearest output pixel edge, as a triangle fill covers the pixels whose centre is
    // inside; nothing left of or above the viewport, which SDL clips away.
    const float left = std::max(0.0f, std::round(rect.x * scale_.x));
    const float top = std::max(0.0f, std::round(rect.y * scale_.y));
    // The far edges are rounded from the sum, not from a rounded width, so neighbours that share
    // an edge meet on the same pixel. At scale 2, x 10.3 and w 5 give 20.6 and 30.6, so output
    // pixels 21 to 31.
    const float right = std::round((rect.x + rect.w) * scale_.x), bottom = std::round((rect.y + rect.h) * scale_.y);
    if (right <= left || bottom <= top) return;
    // Only the last command can be extended: another colour, or another kind of command in
    // between, starts a new run, which keeps the drawing order.
    if (commands_.empty() || commands_.back().kind != Kind::Fills || !Same(commands_.back().color, color)) {
        Command& run = commands_.emplace_back();
        run.kind = Kind::Fills;
        run.color = color;
        run.first = static_cast<int>(rects_.size());
    }
    // In the example above, 21 is stored as 21.25 / 2 = 10.625, which SDL scales back to 21.25 and
    // truncates to 21.
    rects_.push_back(SDL_FRect{Logical(left, scale_.x), Logical(top, scale_.y), Logical(right - left, scale_.x),
                               Logical(bottom - top, scale_.y)});
    ++commands_.back().count;
}

void DrawCommands::Quad(const SDL_FPoint (&corners)[4], SDL_Color color) {
    // Colour is not tested, as each vertex carries its own; shapes of different colours share a
    // run.
    if (commands_.empty() || commands_.back().kind != Kind::Quads) {
        Command& run = commands_.emplace_back();
        run.kind = Kind::Quads;
        run.first = static_cast<int>(indices_.size());
    }
    const int first = static_cast<int>(vertices_.size());
    for (const SDL_FPoint& corner : corners) vertices_.push_back(SDL_Vertex{corner, color, SDL_FPoint{0, 0}});
    // Two triangles per quad. The indices count from the start of vertices_, so the second quad of
    // a frame gets 4 5 6 4 6 7.
    for (int i : {0, 1, 2, 0, 2, 3}) indices_.push_back(first + i);
    // The count is in indices here, six to a quad.
    commands_.back().count += 6;
}

void DrawCommands::Copy(SDL_Texture* texture, const SDL_FRect& target) {
    Command& command = commands_.emplace_back();
    command.kind = Kind::Copy;
    command.texture = texture;
    command.target = target;
}

// The bound takes effect at Clip commands; commands ahead of the first one draw under the clip the
// renderer already has. The last clip set stays set on return.
void DrawCommands::Replay(SDL_Renderer* renderer, const SDL_Rect* bound) const {
    bool hidden = false;  // the clip shares nothing with the bound
    for (const Command& command : commands_) {
        if (command.kind == Kind::Clip) {
            if (!bound) {
                SDL_RenderSetClipRect(renderer, command.clip ? &*command.clip : nullptr);
                continue;
            }
            SDL_Rect narrowed = *bound;
            // With no clip in the command, the whole bound applies. When the two do not meet, the
            // renderer keeps its old clip, so the commands up to the next Clip must be skipped.
            hidden = command.clip && !SDL_IntersectRect(&*command.clip, bound, &narrowed);
            if (!hidden) SDL_RenderSetClipRect(renderer, &narrowed);
            continue;
        }
        if (hidden) continue;
        switch (command.kind) {
            case Kind::Clip: break;
            case Kind::Fills: {
                // An opaque colour is written as it is, the cheapest fill there is.
                const SDL_Color c = command.color;
                SDL_SetRenderDrawBlendMode(renderer, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
                SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
                SDL_RenderFillRectsF(renderer, &rects_[static_cast<std::size_t>(command.first)], command.count);
                break;
            }
            case Kind::Quads:
                SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
                // The whole vertex array goes in with each run, because the indices are absolute.
                SDL_RenderGeometry(renderer, nullptr, vertices_.data(), static_cast<int>(vertices_.size()),
                                   &indices_[static_cast<std::size_t>(command.first)], command.count);
                break;
            case Kind::Copy: SDL_RenderCopyF(renderer, command.texture, nullptr, &command.target); break;
        }
    }
}

// indices_ is left out because it follows from the rest: Quad adds the same pattern of six for
// every four vertices. Textures compare by pointer, not by content.
bool DrawCommands::operator==(const DrawCommands& other) const {
    return commands_ == other.commands_ && SameBytes(rects_, other.rects_) && SameBytes(vertices_, other.vertices_) &&
           scale_.x == other.scale_.x && scale_.y == other.scale_.y;
}

}  // namespace Engine::Desktop

namespace Engine::Desktop {

bool DrawCommands::ChangedAreas(const DrawCommands& last, std::vector<SDL_FRect>& out) const {
    out.clear();
    // Pairing by position needs equal counts. Recolouring the second of two like-coloured fills
    // splits one run into two, so that change already gives false.
    if (commands_.size() != last.commands_.size() || scale_.x != last.scale_.x || scale_.y != last.scale_.y)
        return false;
    for (std::size_t k = 0; k < commands_.size(); ++k) {
        const Command& now = commands_[k];
        const Command& then = last.commands_[k];
        if (now.kind != then.kind) return false;
        switch (now.kind) {
            case Kind::Clip:
                if (!Same(now.clip, then.clip)) return false;
                break;
            case Kind::Fills: {
                const SDL_FRect* a = &rects_[static_cast<std::size_t>(now.first)];
                const SDL_FRect* b = &last.rects_[static_cast<std::size_t>(then.first)];
                // With another count the rectangles no longer pair up, and with another colour the
                // overlap changes too, so both runs go in whole.
                if (now.count != then.count || !Same(now.color, then.color)) {
                    out.insert(out.end(), a, a + now.count);
                    out.insert(out.end(), b, b + then.count);
                    break;
                }
                for (int i = 0; i < now.count; ++i) {
                    if (Same(a[i], b[i])) continue;
                    Subtract(a[i], b[i], out);
                    Subtract(b[i], a[i], out);
                }
                break;
            }
            case Kind::Quads: {
                // The vertices of a run lie together, four per quad, so its first index leads to
                // the start of them.
                const auto corners = [](const DrawCommands& frame, const Command& run) {
                    return &frame.vertices_[static_cast<std::size_t>(frame.indices_[static_cast<std::size_t>(run.first)])];
                };
                const SDL_Vertex* a = corners(*this, now);
                const SDL_Vertex* b = corners(last, then);
                const int quads = now.count / 6;
                if (now.count != then.count) {
                    out.push_back(Bounds(a, quads * 4));
                    out.push_back(Bounds(b, then.count / 6 * 4));
                    break;
                }
                // The bytes compared include the colour, so a quad that was only recoloured is
                // reported too.
                for (int q = 0; q < quads; ++q)
                    if (std::memcmp(a + q * 4, b + q * 4, 4 * sizeof(SDL_Vertex)) != 0) {
                        out.push_back(Bounds(a + q * 4, 4));
                        out.push_back(Bounds(b + q * 4, 4));
                    }
                break;
            }
            case Kind::Copy:
                if (now.texture != then.texture || !Same(now.target, then.target)) {
                    out.push_back(now.target);
                    out.push_back(then.target);
                }
                break;
        }
    }
    return true;
}

}  // namespace Engine::Desktop
