#pragma once
#include <string>
#include <vector>

#include "core/views/BasePanelView.h"
#include "platform/Object.h"

namespace ZUV::Views {

class PassIAPElementView;

// The pass: a fixed list of event-pack products, built at the first opening.
class PassIAPPanelView : public BasePanelView {
public:
    static constexpr const char* kResourcePath = "Views/UI/PassIAPPanelView";

    Engine::Ref<Engine::GameObject> ElementGrid;

    PassIAPPanelView();

    void Init();
    PassIAPElementView* CreateElementView(const std::string& sku);

    // For each number from 14 to 31, the SKUs ending in 55, 56 and 57.
    static std::vector<std::string> PassSkuList();
    const std::vector<Engine::Ref<PassIAPElementView>>& ElementList() const { return _elementList; }

    static Engine::GameObject* Build(Engine::GameObject* parent);

private:
    std::vector<std::string> _skuList;
    std::vector<Engine::Ref<PassIAPElementView>> _elementList;
    bool _inited = false;
};

}  // namespace ZUV::Views
