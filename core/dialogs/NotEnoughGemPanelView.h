#pragma once
#include <memory>
#include <vector>

#include "core/views/BasePanelView.h"
#include "platform/Object.h"

namespace Engine::UI {
class Text;
}

namespace ZUV::Business {
class StoreProduct;
}

namespace ZUV::Views {

class NotEnoughGemElementView;

// The gem offers shown when the player lacks gems for a purchase.
class NotEnoughGemPanelView : public BasePanelView {
public:
    static constexpr const char* kResourcePath = "Views/UI/NotEnoughGemPanelView";

    Engine::Ref<Engine::UI::Text> TitleText;
    Engine::Ref<Engine::GameObject> ElementGrid;

    void Init(int gemCost);
    // Cells are reused in order and never removed: those beyond the offers are hidden.
    void ShowOffers(const std::vector<std::shared_ptr<Business::StoreProduct>>& offers);
    NotEnoughGemElementView* CreateElementView(std::shared_ptr<Business::StoreProduct> storeProduct);
    void RefreshLanguage() override;

    const std::vector<Engine::Ref<NotEnoughGemElementView>>& ElementList() const { return _elementList; }

    static Engine::GameObject* Build(Engine::GameObject* parent);

private:
    std::vector<Engine::Ref<NotEnoughGemElementView>> _elementList;
};

}  // namespace ZUV::Views
