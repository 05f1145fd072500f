/*
 * Builds the panel that offers two saves to choose from and fills it with one cell for each. Build
 * lays out the popup and an empty grid, Init then creates the cells in that grid, and Close tells
 * the Facebook service that no save waits to be restored. ElementGrid must therefore be set before
 * the first Init.
 */
#include "online/FBSavePanelView.h"

#include "core/dialogs/PopupLayout.h"
#include "core/services/SC.h"
#include "core/services/ZUVFacebookService.h"
#include "core/views/ScreenBuilder.h"
#include "online/FBSaveDataInfo.h"
#include "online/FBSaveElementView.h"
#include "online/OnlinePanelLayout.h"
#include "platform/GameObject.h"
#include "platform/resources/Resources.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Text.h"
#include "platform/ui/RectTransform.h"

namespace ZUV::Views {

void FBSavePanelView::Init(std::shared_ptr<Services::FBSaveDataInfo> fbSaveDataInfo) {
    // The cells are made once. A later call keeps them, leaves its argument unused and only
    // resubscribes them.
    if (!_inited) {
        _inited = true;
        CreateElementView(std::move(fbSaveDataInfo));
        CreateElementView(nullptr);
    } else {
        for (const auto& element : _elementList)
            if (element) element->Resubscribe();
    }
    RefreshLanguage();
}

void FBSavePanelView::CreateElementView(std::shared_ptr<Services::FBSaveDataInfo> fbSaveDataInfo) {
    Engine::GameObject* cell = Engine::Resources::Instantiate(FBSaveElementView::kResourcePath, ElementGrid.Get());
    // The name is chosen before the move below, which leaves fbSaveDataInfo null.
    cell->SetName(fbSaveDataInfo ? "ServerSaveElement" : "CurrentSaveElement");
    auto* element = cell->GetComponent<FBSaveElementView>();
    element->Init(std::move(fbSaveDataInfo));
    _elementList.emplace_back(element);
}

void FBSavePanelView::Close() {
    if (Tavlek::SC::TryResolveKept(_FacebookService)) _FacebookService->SetHasSaveToRestore(false);
    BasePanelView::Close();
}

Engine::GameObject* FBSavePanelView::Build(Engine::GameObject* parent) {
    ScreenBuilder screen("FBSavePanelView", parent);
    auto* view = screen.root()->AddComponent<FBSavePanelView>();
    screen.DrawAt(kSocialSortingOrder);
    Engine::GameObject* content = BuildPopup(screen, view, "fb_board");
    view->UITextList.emplace_back(Paragraph(screen, "FBSaveTitleText", content, {0, 440}, 52, 2));
    view->UITextList.emplace_back(Paragraph(screen, "FBSaveDescriptionText", content, {0, 300}, 38, 2));
    Engine::GameObject* grid = screen.Placed("ElementGrid", content, {0, -110});
    // A height of 560 with a spacing of 40 leaves 260 for each of two equal cells.
    Engine::UI::RectTransform::Of(grid)->SetSizeDelta({800, 560});
    grid->AddComponent<Engine::UI::VerticalLayoutGroup>()->SetSpacing(40);
    view->ElementGrid = grid;
    return screen.root();
}

}  // namespace ZUV::Views
