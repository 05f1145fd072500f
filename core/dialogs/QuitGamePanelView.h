#pragma once
#include "core/views/BasePanelView.h"

namespace ZUV::Views {

// The confirmation to leave the game that the back button opens.
class QuitGamePanelView : public BasePanelView {
public:
    static constexpr const char* kResourcePath = "Views/UI/QuitGamePanelView";

    void Init() { RefreshLanguage(); }
    void OnYesButtonClick();
    void OnNoButtonClick();

    static Engine::GameObject* Build(Engine::GameObject* parent);
};

}  // namespace ZUV::Views
