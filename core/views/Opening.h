#pragma once
#include <string>

#include "platform/Component.h"

namespace Engine::UI {
class CanvasGroup;
class Image;
class RectTransform;
}  // namespace Engine::UI

namespace ZUV {

// The splash scene: fades in the maker's logo, then the game's logo in the player's
// language, then loads the main scene.
class Opening : public Engine::Component {
public:
    Engine::UI::Image* TavlekLogo = nullptr;
    Engine::UI::CanvasGroup* Splash = nullptr;
    Engine::UI::Image* GameLogo = nullptr;
    Engine::UI::Image* BottomIcon = nullptr;
    Engine::UI::RectTransform* SplashRect = nullptr;
    Engine::UI::RectTransform* GameLogoRect = nullptr;

    // Where the splash and the logo sit for a camera of this aspect (width / height).
    struct Layout {
        float splashY;
        float logoY;
    };
    static Layout LayoutFor(float aspect);

    void Awake() override;
    void Start() override;

private:
    std::string _language = "EN";
};

// Builds the splash scene's objects.
void BuildSplashScene();

}  // namespace ZUV
