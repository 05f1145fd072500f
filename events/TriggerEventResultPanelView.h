#pragma once
#include <memory>

#include "core/views/BasePanelView.h"
#include "platform/Object.h"

namespace Engine {
class GameObject;
namespace UI {
class Image;
class Text;
}  // namespace UI
}  // namespace Engine

namespace ZUV::Business {
class TriggerEventOption;
}

namespace ZUV::Views {

// The outcome card of a trigger event; collecting it applies the outcome and returns to the kitchen.
class TriggerEventResultPanelView : public BasePanelView {
public:
    static constexpr const char* kResourcePath = "Views/UI/TriggerEventResultPanelView";

    Engine::Ref<Engine::UI::Text> ResultTitleText;
    Engine::Ref<Engine::GameObject> EarnContainer;
    Engine::Ref<Engine::UI::Image> EarnIcon;
    Engine::Ref<Engine::UI::Text> EarnTypeText;
    Engine::Ref<Engine::UI::Text> EarnAmountText;
    Engine::Ref<Engine::GameObject> EffectContainer;
    Engine::Ref<Engine::UI::Image> EffectIcon;
    Engine::Ref<Engine::UI::Text> EffectText;
    Engine::Ref<Engine::GameObject> CustomizationContainer;
    Engine::Ref<Engine::UI::Image> CustomizationIcon;
    Engine::Ref<Engine::UI::Text> ResultDescriptionText;
    Engine::Ref<Engine::UI::Text> CollectButtonText;

    // The caller shows the panel first; `referenceId` is the ingredient of an ingredient outcome.
    void Init(const std::shared_ptr<Business::TriggerEventOption>& triggerEventOption, int referenceId);
    void OnCollectButtonClick();
    void OnBackButtonClick() override { OnCollectButtonClick(); }

    static Engine::GameObject* Build(Engine::GameObject* parent);

private:
    void ShowEarn(const std::string& icon, const std::string& typeText);
    void ShowEffect(const std::string& effect);
    std::string Filled(std::string text);
    void SetTexts(const char* title, const std::string& description, const char* button);

    std::shared_ptr<Business::TriggerEventOption> _triggerEventOption;
    int _referenceId = 0;
    bool _collected = false;
};

}  // namespace ZUV::Views
