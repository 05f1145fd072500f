#pragma once
#include <string>

#include "core/views/BasePanelView.h"
#include "platform/Object.h"
#include "platform/Routine.h"
#include "platform/anim/Tween.h"

class NpcAnimator;

namespace Engine::UI {
class CanvasGroup;
class Text;
}  // namespace Engine::UI

namespace ZUV::Views {

// The speech bubble in which an NPC presents the chef challenge of the next diner level; its
// continue leads to the board unless the board is already open beneath it.
class ChefChallengeBubbleView : public BasePanelView {
public:
    static constexpr const char* kResourcePath = "Views/UI/ChefChallengeBubbleView";
    // Above the board it may be opened over.
    static constexpr int kSortingOrder = 14;
    static constexpr float kCharactersPerSecond = 40;

    float StartDelay = 0.3f;
    bool AnimateBubbleText = true;
    Engine::Ref<Engine::GameObject> PreStartBlocker;
    Engine::Ref<Engine::UI::CanvasGroup> NpcBubble;
    Engine::Ref<Engine::UI::Text> NpcNameText;
    Engine::Ref<Engine::UI::Text> NpcBubbleText;
    Engine::Ref<Engine::GameObject> NextSprite;
    Engine::Ref<::NpcAnimator> NpcAnimator;

    bool ContinueEnabled() const { return _enableContinue; }

    // The caller shows the panel first.
    void Init(const std::string& dialogText, int npcId);
    // While the text types, completes it; once continue is enabled, closes.
    void OnContinueButtonClick();
    void OnBackButtonClick() override { OnContinueButtonClick(); }

    static Engine::GameObject* Build(Engine::GameObject* parent);

private:
    Engine::Routine TextAnimation();
    void EnableContinueSoon();

    int _npcId = 0;
    std::string _dialogText;
    std::string _tweenerText;
    bool _enableContinue = false;
    Engine::Tween _textTweener;
};

}  // namespace ZUV::Views
