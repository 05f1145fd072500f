#pragma once
#include <vector>

#include "core/views/BasePanelView.h"
#include "platform/Object.h"

namespace ZUV::Views {

class BoosterElementView;

// The upgrade menu's booster tab: every booster with its price, the locked ones after the others.
class BoosterPanelView : public BasePanelView {
public:
    static constexpr const char* kResourcePath = "Views/UI/BoosterPanelView";
    static constexpr float kCellHeight = 220;

    Engine::Ref<Engine::GameObject> ElementGrid;

    const std::vector<Engine::Ref<BoosterElementView>>& ElementList() const { return _elementList; }

    void Init();
    void RefreshLanguage() override;
    void Close() override;
    void OnCloseButtonClick() override;

    static Engine::GameObject* Build(Engine::GameObject* parent);

private:
    void CreateElements();
    void MoveLockedElementsLast();

    std::vector<Engine::Ref<BoosterElementView>> _elementList;
    bool _inited = false;
};

}  // namespace ZUV::Views
