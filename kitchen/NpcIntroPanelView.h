#pragma once
#include "core/views/BasePanelView.h"
#include "platform/Object.h"
#include "platform/Routine.h"

class NpcAnimator;

namespace Engine {
class GameObject;
namespace UI {
class CanvasGroup;
class Text;
}  // namespace UI
}  // namespace Engine

namespace ZUV::Views {

// A newly unlocked guest walks in and introduces itself; it becomes the visiting guest at once.
class NpcIntroPanelView : public BasePanelView {
public:
    static constexpr const char* kResourcePath = "Views/UI/NpcIntroPanelView";
    static constexpr int kSortingOrder = 10;

    Engine::Ref<Engine::GameObject> NpcRect;
    Engine::Ref<::NpcAnimator> NpcAnimator;
    Engine::Ref<Engine::UI::CanvasGroup> TopBubble;
    Engine::Ref<Engine::UI::Text> TopBubbleText;
    Engine::Ref<Engine::GameObject> ConfirmButton;
    Engine::Ref<Engine::UI::Text> ConfirmButtonText;

    // The caller shows the panel first.
    void Init(int npcId);
    void OnConfirmButtonClick();
    void OnBackButtonClick() override;

    static Engine::GameObject* Build(Engine::GameObject* parent);

private:
    Engine::Routine IntroAnimation();

    int _npcId = 0;
};

}  // namespace ZUV::Views
