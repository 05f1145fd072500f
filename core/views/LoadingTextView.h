#pragma once
#include <string>

#include "core/views/BasePanelView.h"
#include "platform/Object.h"
#include "platform/Routine.h"

namespace Engine::UI {
class Text;
}

namespace ZUV::Views {

// A small "loading" indicator whose dots count up every 0.5 s of real time while it is active.
class LoadingTextView : public BasePanelView {
public:
    static constexpr const char* kResourcePath = "Views/UI/LoadingTextView";
    static constexpr double kDotPeriod = 0.5;
    // Over every panel that waits on it, beneath the notices that may follow.
    static constexpr int kSortingOrder = 19;

    Engine::Ref<Engine::UI::Text> LoadingText;

    static std::string LoadingWord(const std::string& language);

    // The dot count goes on where the last showing stopped.
    void Init();

    static Engine::GameObject* Build(Engine::GameObject* parent);

private:
    Engine::Routine Animate();

    Engine::RoutineHandle _animation;
    std::string _loadingText;
    int _loadAnimationFrame = 0;
};

}  // namespace ZUV::Views
