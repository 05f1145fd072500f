#pragma once
#include <memory>
#include <string>

#include "core/views/BasePanelView.h"
#include "platform/Object.h"
#include "platform/Routine.h"

class PlayerAnimator;

namespace Engine {
class GameObject;
namespace UI {
class CanvasGroup;
class Image;
class InputField;
class Text;
}  // namespace UI
}  // namespace Engine

namespace ZUV::Business {
class UserCustomizationSpot;
}

namespace ZUV::Views {

// The first run: the player picks the chef's gender, names the chef and confirms; nothing but the
// head placed at Next is stored before the confirmation.
class CreatePlayerPanelView : public BasePanelView {
public:
    static constexpr const char* kResourcePath = "Views/UI/CreatePlayerPanelView";
    // A name that long still fits the greeting's bubble and every label that shows it.
    static constexpr int kNameCharacterLimit = 24;
    static constexpr const char* kSkeletonDataPath = "Animations/SkeletonData/Player/player_SkeletonData";
    // Above the animated backdrop, which it shows at depth 6.
    static constexpr int kSortingOrder = 10;

    std::shared_ptr<Business::UserCustomizationSpot> PlayerHead;
    std::shared_ptr<Business::UserCustomizationSpot> PlayerBody;
    std::shared_ptr<Business::UserCustomizationSpot> PlayerHat;

    Engine::Ref<Engine::UI::CanvasGroup> Step1Container;
    Engine::Ref<Engine::UI::Image> MaleButtonBackground;
    Engine::Ref<Engine::UI::Image> FemaleButtonBackground;
    Engine::Ref<Engine::GameObject> NextButton;
    Engine::Ref<Engine::UI::CanvasGroup> Step2Container;
    Engine::Ref<::PlayerAnimator> PlayerAnimator;
    Engine::Ref<Engine::GameObject> PlayerNameContainer;
    Engine::Ref<Engine::UI::InputField> PlayerNameText;
    Engine::Ref<Engine::UI::CanvasGroup> IntroBubble;
    Engine::Ref<Engine::UI::CanvasGroup> ConfirmBubble;
    Engine::Ref<Engine::UI::Text> ConfirmBubbleText;
    Engine::Ref<Engine::GameObject> ConfirmNameButton;
    Engine::Ref<Engine::GameObject> ConfirmPlayerButton;
    Engine::Ref<Engine::GameObject> SkipInitTutorialButton;
    Engine::Ref<Engine::GameObject> SkipAllTutorialButton;

    const std::string& CurrentGender() const { return _currentGender; }

    void Init();
    void OnMaleButtonClick();
    void OnFemaleButtonClick();
    void OnNextButtonClick();
    void OnInputFieldUpdated();
    void OnConfirmNameButtonClick();
    void OnConfirmPlayerButtonClick();
    void OnSkipInitTutorialButtonClick();
    void OnSkipAllTutorialButtonClick();

    static Engine::GameObject* Build(Engine::GameObject* parent);

private:
    Engine::Routine StepOneAnimation();
    Engine::Routine StepTwoAnimation();
    Engine::Routine StepThreeAnimation();
    void ChooseGender(const std::string& gender);
    int ChosenHeadId() const;
    // Finishes the tutorial steps in chain order up to `lastStep`, or all of them when it is empty.
    void SkipTutorial(const std::string& lastStep);

    std::string _currentGender;
    int _maleHeadId = 106;
    int _femaleHeadId = 102;
};

}  // namespace ZUV::Views
