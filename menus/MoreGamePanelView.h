#pragma once
#include "core/views/BasePanelView.h"

namespace ZUV::Views {

// The maker's other titles, each with a button that opens its link.
class MoreGamePanelView : public BasePanelView {
public:
    static constexpr const char* kResourcePath = "Views/UI/MoreGamePanelView";

    // The caller shows the panel first.
    void Init() { RefreshLanguage(); }
    void OnOrlunButtonClick();
    void OnKesmitButtonClick();
    void OnPelvarButtonClick();
    void OnWostryButtonClick();
    void OnFenlagButtonClick();

    static Engine::GameObject* Build(Engine::GameObject* parent);

private:
    using LinkOpener = void (Managers::ViewManager::*)() const;
    void OpenLink(LinkOpener open);
};

}  // namespace ZUV::Views
