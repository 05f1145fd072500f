/*
 * Declares the pet's introduction panel, whose dialogue state is a text key and a step number. The
 * button handlers and the two private routines move that state forward, and the accessors only
 * read it. Build creates the widgets and wires the buttons, while Init resets the state and starts
 * the dialogue, so Build comes first.
 */
#pragma once
#include <memory>
#include <string>

#include "core/views/BasePanelView.h"
#include "platform/Object.h"
#include "platform/Routine.h"

class PetAnimator;

namespace Engine {
class GameObject;
namespace UI {
class CanvasGroup;
class Image;
class Text;
}  // namespace UI
}  // namespace Engine

namespace ZUV::Business {
class UserCustomizationSpot;
}

namespace ZUV::Views {

// The kitchen pet is adopted when the panel opens; a short dialogue lets the player feed and pet it.
class PetIntroPanelView : public BasePanelView {
public:
    static constexpr const char* kResourcePath = "Views/UI/PetIntroPanelView";
    static constexpr int kSortingOrder = 10;
    // Both the customization that Init unlocks and assigns, and the animator's fallback when there
    // is no kitchen pet spot.
    static constexpr int kPetCustomizationId = 1701;

    Engine::Ref<Engine::GameObject> PetRect;
    Engine::Ref<::PetAnimator> PetAnimator;
    Engine::Ref<Engine::UI::Image> PetHand;
    Engine::Ref<Engine::UI::CanvasGroup> TopBubble;
    Engine::Ref<Engine::UI::Text> TopBubbleText;
    Engine::Ref<Engine::GameObject> FeedButton;
    Engine::Ref<Engine::GameObject> RejectButton;
    Engine::Ref<Engine::GameObject> MustFeedButton;
    Engine::Ref<Engine::GameObject> MustPetButton;

    int CurrentStep() const { return _currentStep; }
    const std::string& CurrentBubbleText() const { return _currentBubbleText; }

    // The caller shows the panel first.
    void Init();
    void OnFeedButtonClick();
    void OnRejectButtonClick();
    void OnMustFeedButtonClick();
    void OnMustPetButtonClick();
    void OnBackButtonClick() override;

    static Engine::GameObject* Build(Engine::GameObject* parent);

private:
    // Takes the key of the reply and the step that comes after it.
    void Answer(const char* bubbleText, int step);
    void HideAnswers();
    Engine::Routine ChoiceAnimation();
    Engine::Routine AnswerAnimation();

    std::shared_ptr<Business::UserCustomizationSpot> _kitchenPet;
    // Holds a question's key while ChoiceAnimation runs and a reply's key while AnswerAnimation
    // types.
    std::string _currentBubbleText;
    // Runs from 1 to 4; 2 is skipped when the player feeds the pet at once.
    int _currentStep = 1;
};

}  // namespace ZUV::Views
