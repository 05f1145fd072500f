#pragma once
#include <functional>
#include <string>

#include "core/views/BasePanelView.h"
#include "platform/Object.h"

namespace Engine::UI {
class Text;
}

namespace ZUV::Views {

// A one-line notice with a confirm button; only confirming runs the callback.
class AlertPanelView : public BasePanelView {
public:
    static constexpr const char* kResourcePath = "Views/UI/AlertPanelView";

    Engine::Ref<Engine::UI::Text> AlertText;

    void Init(const std::string& alertText, std::function<void()> callback);
    // The callback runs once the panel has left the list of displayed panels.
    void OnConfirmButtonClick();

    static Engine::GameObject* Build(Engine::GameObject* parent);

private:
    std::function<void()> _callback;
};

}  // namespace ZUV::Views
