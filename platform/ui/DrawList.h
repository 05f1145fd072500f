#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/Math.h"
#include "platform/world/SpriteRef.h"

namespace Engine {

class GameObject;
namespace UI {
class Image;
class Shadow;
class Text;
}  // namespace UI

// The placeholder box a world skeleton is drawn as, in world units, standing on its position.
inline constexpr float kSkeletonHalfWidth = 0.9f;
inline constexpr float kSkeletonHeight = 2.4f;

// One thing to draw, in screen pixels (origin lower left).
struct DrawItem {
    enum class Kind { Sprite, Image, Text, Skeleton };
    Kind kind = Kind::Sprite;
    const GameObject* source = nullptr;
    // Lower left, upper left, upper right, lower right (rotation included).
    Vector2 corners[4]{};
    // The colour with the alpha of every canvas group above applied.
    Color color{};
    // Nothing outside this is drawn.
    std::optional<Rect> clip;
    // Screen pixels per local unit, for font sizes, borders and effect distances.
    float pixelScale = 1;
    const SpriteRef* sprite = nullptr;   // Sprite and Image
    const UI::Image* image = nullptr;    // Image: type, fill
    const UI::Text* text = nullptr;      // Text: GetLines() gives the lines and runs in local units
    std::vector<const UI::Shadow*> effects;  // Text and Image: shadows and outlines, in component order
    bool flipX = false, flipY = false;   // Sprite
    std::string label;                   // Skeleton: the current animation's name
    std::vector<std::string> attachments;  // Skeleton: what its skin shows, one per slot
};

// Everything to draw this frame, bottom first: each camera by depth (world sprites by sorting
// layer, order and distance; a camera tagged "UICamera" draws its canvases instead), then the
// canvases without a camera. Within a canvas, a parent comes before its children and a
// sibling before the next.
void CollectDrawList(std::vector<DrawItem>& out);

}  // namespace Engine
