#pragma once
#include <map>
#include <string>

#include "core/views/BaseView.h"
#include "platform/Math.h"
#include "platform/Object.h"

namespace Engine::UI {
class Canvas;
class Image;
}  // namespace Engine::UI

namespace ZUV::Views {

// The scrolling coloured backdrop behind full-screen panels.
class AnimatedBackgroundView : public BaseView {
public:
    static constexpr const char* kResourcePath = "Views/UI/AnimatedBackgroundView";

    AnimatedBackgroundView();

    Engine::Ref<Engine::UI::Canvas> Canvas;
    Engine::Ref<Engine::UI::Image> Background;
    Engine::Ref<Engine::UI::Image> Foreground;

    // `colorCode` is one of the ColorCode values.
    void ShowAnimatedBackground(const std::string& colorCode, int depth);
    void HideAnimatedBackground();

    static Engine::GameObject* Build(Engine::GameObject* parent);

private:
    std::map<std::string, Engine::Color> _BGColorDict;
    std::map<std::string, Engine::Color> _FGColorDict;
};

}  // namespace ZUV::Views
