#pragma once
#include <memory>

#include "core/views/BaseUIView.h"

namespace Engine {
class GameObject;
}

namespace ZUV::Business {
class UserTutorial;
}

namespace ZUV::Views {

class TutorialView;

// The layer above the screens that puts up a step's own screen when the step starts and removes
// every step screen when any watched step finishes.
class TutorialListView : public BaseUIView {
public:
    static constexpr const char* kResourcePath = "Views/UI/TutorialListView";
    static constexpr const char* kStepPathPrefix = "Views/UI/Tutorial/";
    // Above every panel, below nothing but the loading screen's own canvas.
    static constexpr int kSortingOrder = 40;

    void Init() { Subscribe(); }
    void Subscribe();
    void OnActionTypeChanged(const std::shared_ptr<Business::UserTutorial>& userTutorial);
    void UpdateTutorial(const Business::UserTutorial& userTutorial);
    // The shown step screen with a bubble, if any: the back key continues it.
    TutorialView* ActiveBubbleView() const;

    static Engine::GameObject* Build(Engine::GameObject* parent);

private:
    void ShowStep(const std::string& tutorialName);
    void DestroyStepScreens();
};

}  // namespace ZUV::Views
