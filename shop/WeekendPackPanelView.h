/*
 * Declares the weekend pack panel: its first Init builds a cell per product and later ones renew
 * the cells' subscriptions, while the remaining time in the shared user data drives both the
 * countdown label and the closing.
 */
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
class UserData;
}  // namespace ZUV::Business

namespace ZUV::Views {

class WeekendPackElementView;

// The weekend packs with the weekend's countdown; it closes itself when the weekend ends.
class WeekendPackPanelView : public BasePanelView {
public:
    static constexpr const char* kResourcePath = "Views/UI/WeekendPackPanelView";

    Engine::Ref<Engine::UI::Text> RemainTimeText;
    Engine::Ref<Engine::GameObject> ElementGrid;

    void Init();
    WeekendPackElementView* CreateElementView(std::shared_ptr<Business::StoreProduct> storeProduct);
    void OnWeekendPackRemainTimeChanged();
    void RefreshLanguage() override;
    void Close() override;

    const std::vector<Engine::Ref<WeekendPackElementView>>& ElementList() const { return _elementList; }

    static Engine::GameObject* Build(Engine::GameObject* parent);

private:
    std::shared_ptr<Business::UserData> _userData;
    std::vector<Engine::Ref<WeekendPackElementView>> _elementList;
    // Set by the first Init, so that later calls keep the cells in _elementList instead of adding
    // them a second time.
    bool _inited = false;
};

}  // namespace ZUV::Views
