#pragma once
#include <functional>
#include <string>

#include "core/views/BasePanelView.h"
#include "platform/Object.h"

namespace Engine::UI {
class Text;
}

namespace ZUV::Views {

// A question with two buttons whose labels the caller sets; only yes runs the callback.
class YesNoAlertPanelView : public BasePanelView {
public:
    static constexpr const char* kResourcePath = "Views/UI/YesNoAlertPanelView";

    Engine::Ref<Engine::UI::Text> AlertText;
    Engine::Ref<Engine::UI::Text> YesButtonText;
    Engine::Ref<Engine::UI::Text> NoButtonText;

    void Init(const std::string& alertText, const std::string& yesText, const std::string& noText,
              std::function<void()> callback);
    // The callback runs once the panel has left the list of displayed panels.
    void OnYesButtonClick();
    void OnNoButtonClick();

    static Engine::GameObject* Build(Engine::GameObject* parent);

private:
    std::function<void()> _callback;
};

}  // namespace ZUV::Views
