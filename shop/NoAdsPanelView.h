#pragma once
#include "core/views/BasePanelView.h"

namespace ZUV::Views {

// The notice that no video can be watched right now.
class NoAdsPanelView : public BasePanelView {
public:
    static constexpr const char* kResourcePath = "Views/UI/NoAdsPanelView";

    void Init();
    void OnConfirmButtonClick();

    static Engine::GameObject* Build(Engine::GameObject* parent);
};

}  // namespace ZUV::Views
