#pragma once
#include <optional>
#include <vector>

#include <SDL_rect.h>
#include <SDL_render.h>

namespace Engine::Desktop {

// One frame's drawing as SDL calls, in the renderer's logical pixels: runs of same-coloured
// rectangles and of other shapes batched into one call each, texture copies, clip changes.
// Two frames that compare equal put the same pixels on screen.
class DrawCommands {
public:
    // Starts a frame drawn at `scale` output pixels per logical pixel.
    void Clear(SDL_FPoint scale);
    void Clip(const std::optional<SDL_Rect>& clip);
    // An axis-aligned rectangle; its edges snap to output pixels as a triangle fill would.
    void Fill(const SDL_FRect& rect, SDL_Color color);
    // Any other four-cornered shape, corners in drawing order.
    void Quad(const SDL_FPoint (&corners)[4], SDL_Color color);
    void Copy(SDL_Texture* texture, const SDL_FRect& target);
    // Draws the frame; with `bound`, only inside it (the clips of the frame narrowed to it).
    void Replay(SDL_Renderer* renderer, const SDL_Rect* bound = nullptr) const;
    bool operator==(const DrawCommands& other) const;
    // Where this frame's pixels can differ from `last`'s, as logical rectangles: every command
    // whose shape or place changed gives the area it covered in either frame (a moved fill only
    // the strips it left or took). False when the frames differ in their order of commands or
    // clips, which leaves no part known to be the same.
    bool ChangedAreas(const DrawCommands& last, std::vector<SDL_FRect>& out) const;

private:
    enum class Kind { Clip, Fills, Quads, Copy };
    struct Command {
        Kind kind = Kind::Clip;
        std::optional<SDL_Rect> clip;   // Clip
        SDL_Color color{};              // Fills
        SDL_Texture* texture = nullptr; // Copy
        SDL_FRect target{};             // Copy
        int first = 0, count = 0;       // Fills: rects; Quads: vertices
        bool operator==(const Command& other) const;
    };

    std::vector<Command> commands_;
    std::vector<SDL_FRect> rects_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    SDL_FPoint scale_{1, 1};
};

}  // namespace Engine::Desktop
