#pragma once
#include "core/views/BasePanelView.h"

namespace ZUV::Managers {
class ViewManager;
}
namespace ZUV::Services {
class UserService;
}

namespace ZUV::Views {

// The shop's notice that the storage is full; it leads to the storage.
class IngredientFullPanelView : public BasePanelView {
public:
    static constexpr const char* kResourcePath = "Views/UI/IngredientFullPanelView";

    void Init() { RefreshLanguage(); }
    // When the storage can take no more ingredients, opens the notice and answers true.
    static bool OpenWhenStorageFull(Managers::ViewManager* viewManager, Services::UserService& service);
    void OnConfirmButtonClick();

    static Engine::GameObject* Build(Engine::GameObject* parent);
};

}  // namespace ZUV::Views
