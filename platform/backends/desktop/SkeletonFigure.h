#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/Math.h"

namespace Engine::Desktop {

// A skeleton drawn as a simple figure from its skin: legs, a body, a head with hair and eyes, and a
// hat, each in the colour of its attachment's sprite; a hat with a pictogram wears the pictogram.
// The animation moves it: a step while walking, a hop when glad, a slump when sad, else a bob.
// A skeleton that is no figure shows its own pictogram, moved the same way.
class SkeletonFigure {
public:
    struct Part {
        Color color{};
        std::string glyph;
    };
    // What the skin dresses the figure in; a missing part is drawn plain (no hat: none).
    struct Look {
        std::optional<Part> head, body, hat;
        bool IsFigure() const { return head || body || hat; }
    };
    struct Shape {
        enum class Kind { Block, Round, Glyph };
        Kind kind = Kind::Block;
        Rect box;  // target pixels, y down
        Color color{};
        std::string glyph;
    };

    // The shapes, bottom first, within `box` (y down) for `animation` at `time` seconds into it;
    // `glyph` stands in for a skeleton whose look is no figure. Empty when there is nothing to show.
    static std::vector<Shape> Shapes(const Rect& box, const Look& look, const std::string& glyph,
                                     const std::string& animation, double time);
};

}  // namespace Engine::Desktop
