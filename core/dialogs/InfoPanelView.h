/*
 * Declares a popup whose static Build creates the objects and whose Init sets the text, which has
 * no effect while DescriptionText is unset.
 */
#pragma once
#include <string>

#include "core/views/BasePanelView.h"
#include "platform/Object.h"

namespace Engine::UI {
class Text;
}

namespace ZUV::Views {

// A popup with one description text.
class InfoPanelView : public BasePanelView {
public:
    static constexpr const char* kResourcePath = "Views/UI/InfoPanelView";

    Engine::Ref<Engine::UI::Text> DescriptionText;

    void Init(const std::string& description);

    static Engine::GameObject* Build(Engine::GameObject* parent);
};

}  // namespace ZUV::Views
