/*
 * Runs the panel that lists the weekend packs under a shared countdown. Init creates a cell for
 * each store product of type "WeekendPack" on its first call, then follows the user data's
 * WeekendPackRemainTime; a change redraws the countdown, and zero closes the panel. Build supplies
 * the label and the grid that these steps fill.
 */
#include "shop/WeekendPackPanelView.h"

#include "core/subscriptions/PropertyWeakSubscription.h"
#include "core/views/ScreenBuilder.h"
#include "data/business/StoreProduct.h"
#include "data/business/UserData.h"
#include "core/views/ViewManager.h"
#include "kitchen/HUDView.h"
#include "platform/GameObject.h"
#include "platform/resources/Resources.h"
#include "platform/ui/Text.h"
#include "rules/UserService.h"
#include "shop/OfferLabels.h"
#include "shop/OfferPanelLayout.h"
#include "shop/WeekendPackElementView.h"

namespace ZUV::Views {

void WeekendPackPanelView::Init() {
    // Drops what an earlier Init registered, so that opening the panel again doesn't leave two
    // countdown callbacks running.
    ClearDisposables();
    if (!_inited) {
        _userData = UserService()->UserData();
        for (const auto& product : UserService()->StoreProductList())
            if (product->StoreType() == "WeekendPack") _elementList.emplace_back(CreateElementView(product));
    } else {
        // The cells of the first call are kept with their products and rewards; they just
        // subscribe again.
        for (const auto& element : _elementList) element->Resubscribe();
    }
    _inited = true;
    AddDisposable(Tavlek::PropertyWeakSubscription::Subscribe(_userData, "WeekendPackRemainTime",
                                                              [this] { OnWeekendPackRemainTimeChanged(); }));
    // Called once directly so that the label shows the present value without waiting for a change;
    // a weekend already over closes the panel here.
    OnWeekendPackRemainTimeChanged();
    RefreshLanguage();
}

WeekendPackElementView* WeekendPackPanelView::CreateElementView(std::shared_ptr<Business::StoreProduct> storeProduct) {
    Engine::GameObject* cell = Engine::Resources::Instantiate(WeekendPackElementView::kResourcePath, ElementGrid.Get());
    // Product 12 gives a cell named WeekendPack12. The id has to be read before storeProduct is
    // moved into the element's Init below.
    cell->SetName("WeekendPack" + std::to_string(storeProduct->StoreProductId()));
    auto* element = cell->GetComponent<WeekendPackElementView>();
    element->Init(std::move(storeProduct));
    return element;
}

void WeekendPackPanelView::OnWeekendPackRemainTimeChanged() {
    const int remain = _userData->WeekendPackRemainTime();
    if (RemainTimeText) RemainTimeText->SetText(OfferLabels::CountdownLabel("WeekendPackPanelText1", remain));
    if (remain == 0) Close();
}

void WeekendPackPanelView::RefreshLanguage() {
    for (const auto& element : _elementList)
        if (element) element->RefreshLanguage();
    BasePanelView::RefreshLanguage();
}

// The main screen's button follows the offer the panel leaves.
void WeekendPackPanelView::Close() {
    // Without a view manager or a HUD there is no button to update, and the panel still closes.
    if (ViewManager() && ViewManager()->HUDView) ViewManager()->HUDView->UpdateWeekendPackButton();
    BasePanelView::Close();
}

Engine::GameObject* WeekendPackPanelView::Build(Engine::GameObject* parent) {
    ScreenBuilder screen("WeekendPackPanelView", parent);
    auto* view = screen.root()->AddComponent<WeekendPackPanelView>();
    Engine::GameObject* content = OfferPanelLayout::BuildFrame(screen, view, {1000, 1100});
    view->UITextList.emplace_back(
        screen.SizedLabel("WeekendPackTitleText", content, {0, 460}, 60, 820));
    view->RemainTimeText = screen.SizedLabel("RemainTimeText", content, {0, 380}, 40, 820);
    view->ElementGrid = OfferPanelLayout::BuildScrollList(screen, content, {0, -90}, {940, 820}, 820);
    return screen.root();
}

}  // namespace ZUV::Views
