#pragma once
#include <map>
#include <SDL_rect.h>
#include <optional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "platform/Math.h"
#include "platform/backends/desktop/DrawCommands.h"
#include "platform/backends/desktop/FontSet.h"
#include "platform/backends/desktop/PictogramCache.h"
#include "platform/backends/desktop/SkeletonFigure.h"
#include "platform/ui/DrawList.h"

#include <SDL_rect.h>

struct SDL_Renderer;
struct SDL_Texture;

namespace Engine {
class Skin;
}

namespace Engine::Desktop {

// Draws the engine's draw list: placeholders for sprites with their pictograms, skeletons as figures,
// texts with SDL_ttf, each text kept as a texture for as long as it is drawn; the sprites' names only
// while SpriteCaptions are shown. A frame that would draw what is already there draws nothing.
class SdlRenderer {
public:
    SdlRenderer(SDL_Renderer* renderer, std::shared_ptr<FontSet> fonts);
    ~SdlRenderer();
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    // False when the frame equals the last one drawn, which is still on screen: nothing to present.
    bool Draw(const std::vector<DrawItem>& items);
    // The next Draw draws in full (the window was uncovered or resized, or is read back).
    void Invalidate() { onScreen_ = false; }
    // Where the window keeps its pixels after a present, a frame redraws only where it differs
    // from the last.
    void SetKeepsFrame(bool keeps) { keepsFrame_ = keeps; }
    // What the last drawn frame redrew, in logical pixels; empty when it drew the whole window.
    const std::vector<SDL_Rect>& redrawn() const { return redrawn_; }

private:
    struct CachedText {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        bool used = false;
    };
    // What a text texture shows: string, pixel size, bold, colour (the face follows from the string).
    using TextKey = std::tuple<std::string, int, bool, std::uint32_t>;

    void DrawQuad(const DrawItem& item, Color color);
    void DrawSpriteLabel(const DrawItem& item);
    void DrawText(const DrawItem& item);
    void DrawSkeleton(const DrawItem& item);
    void DrawSkeletonCaption(const DrawItem& item);
    // The glyph centred in `box` (target pixels), as large as `share` of its shorter side.
    void DrawPictogram(const std::string& glyph, const Rect& box, float share, Color tint);
    void DrawShape(const SkeletonFigure::Shape& shape, Color tint);
    // The look of the skin's figure slots, from the sprites named after their attachments.
    SkeletonFigure::Look LookOf(const Skin& skin);
    void DrawString(const std::string& utf8, int pixelSize, bool bold, Color color, Vector2 topLeft);
    CachedText& Rendered(const std::string& utf8, int pixelSize, bool bold, Color color);
    void SetClip(const std::optional<Rect>& clip);
    // Screen space (origin lower left) to the renderer's logical pixels (origin upper left).
    Vector2 ToTarget(Vector2 p) const;
    // The item's upright bounds in target pixels.
    Rect TargetBox(const DrawItem& item) const;
    void EvictUnused();
    // Fills redrawn_ with the parts of the window that changed; false when the whole should be drawn.
    bool FindChangedParts(SDL_FPoint scale);
    void DrawChangedParts();

    SDL_Renderer* renderer_;
    std::shared_ptr<FontSet> fonts_;
    std::map<TextKey, CachedText> texts_;
    PictogramCache pictograms_;
    std::map<std::string, std::optional<SkeletonFigure::Part>> parts_;  // by attachment
    SDL_FPoint scale_{1, 1};  // output pixels per logical pixel
    std::optional<Rect> clip_;
    DrawCommands next_, last_;
    bool onScreen_ = false;  // last_ is what the window shows
    bool keepsFrame_ = false;
    std::vector<SDL_FRect> changes_;
    std::vector<SDL_Rect> redrawn_;
};

}  // namespace Engine::Desktop
