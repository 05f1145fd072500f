#pragma once
#include "core/views/BasePanelView.h"

namespace ZUV::Views {

// The notice of the highest diner level: no challenge is left to meet.
class DinerLevelMaxPanelView : public BasePanelView {
public:
    static constexpr const char* kResourcePath = "Views/UI/DinerLevelMaxPanelView";

    // The caller shows the panel first.
    void Init() { RefreshLanguage(); }
    void OnConfirmButtonClick();

    static Engine::GameObject* Build(Engine::GameObject* parent);
};

}  // namespace ZUV::Views
