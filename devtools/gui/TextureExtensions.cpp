/*
 * Turns a texture by building a rearranged copy of its pixels and storing it back, so no pixel is
 * overwritten before it is read.
 */
#include "devtools/gui/TextureExtensions.h"

#include <algorithm>
#include <vector>

namespace Kit {

void TextureExtensions::Rotate(Engine::Texture2D& texture, Rotation rotation) {
    const std::vector<Engine::Color32>& p = texture.GetPixels();
    std::vector<Engine::Color32> q;
    if (rotation == Rotation::HalfCircle) {
        q.assign(p.rbegin(), p.rend());
    } else {
        const auto w = static_cast<std::size_t>(texture.width()), h = static_cast<std::size_t>(texture.height());
        q.resize(w * h);
        // Column k read from its top pixel down.
        for (std::size_t k = 0; k < w; ++k)
            for (std::size_t m = 0; m < h; ++m) q[k * h + m] = p[k + (h - 1 - m) * w];
        // Reversing the whole array is a half turn, which makes the left turn a right one: 2 by 2
        // pixels a b c d become c a d b, then b d a c.
        if (rotation == Rotation::Right) std::reverse(q.begin(), q.end());
    }
    texture.SetPixels(std::move(q));
    texture.Apply();
}

}  // namespace Kit
