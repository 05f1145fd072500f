#include "core/dialogs/InfoPanelView.h"

#include "core/dialogs/PopupLayout.h"
#include "core/views/ScreenBuilder.h"
#include "platform/ui/Text.h"

namespace ZUV::Views {

void InfoPanelView::Init(const std::string& description) {
    if (DescriptionText) DescriptionText->SetText(description);
}

Engine::GameObject* InfoPanelView::Build(Engine::GameObject* parent) {
    ScreenBuilder screen("InfoPanelView", parent);
    auto* view = screen.root()->AddComponent<InfoPanelView>();
    Engine::GameObject* content = BuildPopup(screen, view);
    view->DescriptionText = screen.Label("DescriptionText", content, {0, 0}, 44);
    return screen.root();
}

}  // namespace ZUV::Views
