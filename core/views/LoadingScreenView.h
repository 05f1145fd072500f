#pragma once
#include <string>

#include "core/views/BasePanelView.h"
#include "platform/Object.h"

namespace Engine::UI {
class CanvasGroup;
class Image;
class Text;
}  // namespace Engine::UI

namespace ZUV::Views {

// The full-screen loading screen of start-up: two pictures take turns every 0.4 s of game
// time until the end of start-up fades it out and removes it.
class LoadingScreenView : public BasePanelView {
public:
    static constexpr const char* kResourcePath = "Views/UI/LoadingScreenView";
    static constexpr float kSwapPeriod = 0.4f;
    // Over every screen, those on canvases of their own too.
    static constexpr int kSortingOrder = 50;

    Engine::Ref<Engine::UI::CanvasGroup> Content;
    Engine::Ref<Engine::UI::Image> LoadingSprite;
    Engine::Ref<Engine::UI::Image> LoadingSprite2;
    Engine::Ref<Engine::UI::Text> LoadingText;

    // The loading word of a language code.
    static std::string LoadingWord(const std::string& language);

    void Init();
    void PlayCloseAnimation();
    void FixedUpdate() override;

    static Engine::GameObject* Build(Engine::GameObject* parent);

private:
    void Swap();

    float _countdown = kSwapPeriod;
};

}  // namespace ZUV::Views
