/*
 * Builds a popup that shows one description and has no button besides the frame's close button.
 * Build must run first, as it creates the text that Init fills; Init can be called again to
 * replace the description.
 */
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
    // Over the full-screen panels that ask for it.
    screen.DrawAt(kNoticeSortingOrder);
    Engine::GameObject* content = BuildPopup(screen, view);
    view->DescriptionText = ScreenBuilder::Lines(screen.SizedLabel("DescriptionText", content, {0, 0}, 40, 700), 4);
    view->DescriptionText->SetColor({0.25f, 0.18f, 0.12f, 1});
    return screen.root();
}

}  // namespace ZUV::Views
