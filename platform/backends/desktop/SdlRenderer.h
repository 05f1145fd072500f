#pragma once
#include <map>
#include <optional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "platform/Math.h"
#include "platform/backends/desktop/FontSet.h"
#include "platform/ui/DrawList.h"

#include <SDL_render.h>

struct SDL_Renderer;
struct SDL_Texture;

namespace Engine::Desktop {

// Draws the engine's draw list: placeholders for sprites, texts with SDL_ttf.
class SdlRenderer {
public:
    SdlRenderer(SDL_Renderer* renderer, std::shared_ptr<FontSet> fonts);
    ~SdlRenderer();
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    void Draw(const std::vector<DrawItem>& items);

private:
    struct CachedText {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        bool used = false;
    };
    using TextKey = std::tuple<std::string, std::size_t, int, bool, std::uint32_t>;

    void DrawQuad(const DrawItem& item, Color color);
    void DrawSpriteLabel(const DrawItem& item);
    void DrawText(const DrawItem& item);
    void DrawSkeleton(const DrawItem& item);
    void DrawString(const std::string& utf8, int pixelSize, bool bold, Color color, Vector2 topLeft);
    CachedText& Rendered(const std::string& utf8, std::size_t face, int pixelSize, bool bold, Color color);
    void SetClip(const DrawItem& item);
    // Screen space (origin lower left) to the renderer's logical pixels (origin upper left).
    Vector2 ToTarget(Vector2 p) const;
    void EvictUnused();
    void Flush();

    SDL_Renderer* renderer_;
    std::shared_ptr<FontSet> fonts_;
    std::map<TextKey, CachedText> texts_;
    std::optional<Rect> clip_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace Engine::Desktop
