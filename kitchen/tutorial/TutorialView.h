#pragma once
#include <string>
#include <vector>

#include "core/views/BaseUIView.h"
#include "platform/Object.h"
#include "platform/Routine.h"
#include "platform/anim/Tween.h"

class NpcAnimator;

namespace Engine {
class GameObject;
class SkeletonGraphic;
namespace UI {
class CanvasGroup;
class RectTransform;
class Text;
}  // namespace UI
}  // namespace Engine

namespace ZUV::Views {

// One tutorial step on screen: an NPC whose bubble types the step's text, hand arrows at what to
// tap, and a continue action that finishes the step or chains the next dialogue. Every widget is
// optional; each step screen sets the ones it shows.
class TutorialView : public BaseUIView {
public:
    static constexpr float kTypingRate = 40;  // characters a second
    static constexpr float kContinueDelay = 0.5f;

    float TutorialStartDelay = 0;
    Engine::Ref<Engine::GameObject> PreStartBlocker;
    std::vector<Engine::Ref<Engine::SkeletonGraphic>> TutorialHandList;
    Engine::Ref<Engine::UI::CanvasGroup> NpcBubble;
    Engine::Ref<Engine::UI::Text> NpcNameText;
    Engine::Ref<Engine::UI::Text> NpcBubbleText;
    Engine::Ref<Engine::GameObject> NextSprite;
    Engine::Ref<::NpcAnimator> NpcAnimator;
    // Placed at the cook-spot row on the steps that point at a popover.
    Engine::Ref<Engine::UI::RectTransform> PanelRect;
    bool AnimateBubbleText = true;

    const std::string& TutorialName() const { return _tutorialName; }
    bool ContinueEnabled() const { return _enableContinue; }

    void Init(const std::string& tutorialName, bool hideNpc);
    void EnableContinue() { _enableContinue = true; }
    // Also the back key's action while a step with a bubble is shown.
    void OnContinueButtonClick();

private:
    Engine::Routine StartTutorial();
    void ShowText();
    void PlacePanelRect();
    // What continuing does once it is enabled, by the step.
    void Continue();

    std::string _tutorialName;
    std::string _tutorialText;
    std::string _tweenerText;
    bool _enableContinue = false;
    int _npcId = 0;
    Engine::Tween _textTweener;
};

}  // namespace ZUV::Views
