#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/world/SpriteRef.h"

namespace Engine {

// The sprites of the game, from "sprites.json" in the assets folder: a list of
//   {"name": "icon_star", "size": [64, 64], "pivot": [32, 32], "color": "#FFD54A", "glyph": "⭐", "path": "Atlases/UI"}
// where pivot (default: the centre), colour (default: white), glyph (the pictogram a window draws over
// the placeholder, one emoji) and path are optional. The path is
// the resource path of the texture that holds the sprite: an atlas holds many, a texture such
// as "Textures/Opening/splash_logo_en" one. A missing sprite reads as empty.
class SpriteTable {
public:
    static std::optional<SpriteRef> Find(const std::string& name);
    // The pictogram of the sprite of that name; empty when it has none or there is no such sprite.
    static std::string Glyph(const std::string& name);
    // The first sprite of the texture at `path`.
    static std::optional<SpriteRef> FindByPath(const std::string& path);
    // Every sprite of the texture at `path`, in table order.
    static std::vector<SpriteRef> AllAtPath(const std::string& path);
};

}  // namespace Engine
