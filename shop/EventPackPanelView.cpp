/*
 * Shows the packs of the running event in a panel with a countdown. Init is the entry point: its
 * first call creates the elements and takes the user data, later calls reuse both, and each call
 * renews the countdown subscription. A change of the remaining time reaches
 * OnEventPackRemainTimeChanged, which rewrites the label and at 0 closes the panel. Build lays out
 * the widgets that Init fills, so it has to come first.
 */
#include "shop/EventPackPanelView.h"

#include <algorithm>

#include "core/subscriptions/PropertyWeakSubscription.h"
#include "core/views/ScreenBuilder.h"
#include "core/views/ViewManager.h"
#include "data/business/EventPackConfig.h"
#include "data/business/StoreProduct.h"
#include "data/business/UserData.h"
#include "kitchen/HUDView.h"
#include "platform/GameObject.h"
#include "platform/resources/Resources.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "rules/UserService.h"
#include "shop/EventPackElementView.h"
#include "shop/OfferLabels.h"
#include "shop/OfferPanelLayout.h"
#include "shop/StoreProductElementView.h"

namespace ZUV::Views {

void EventPackPanelView::Init() {
    // Drops the last opening's subscription; otherwise a reopening would add one more handler to
    // the same countdown.
    ClearDisposables();
    // CreateElements also sets _userData, which the title and the subscription below read, so it
    // must run before them.
    if (!_inited) CreateElements();
    else
        for (const auto& element : _elementList) element->Resubscribe();
    _inited = true;
    if (EventPackTitleText)
        EventPackTitleText->SetText(UserService()->GetOtherText("EventPackTitle", _userData->ServerEventId()));
    AddDisposable(Tavlek::PropertyWeakSubscription::Subscribe(_userData, "EventPackRemainTime",
                                                              [this] { OnEventPackRemainTimeChanged(); }));
    // Called by hand so the label is right at once, without waiting for a change. If the time is
    // already 0, the panel closes here, inside Init.
    OnEventPackRemainTimeChanged();
    RefreshLanguage();
}

void EventPackPanelView::CreateElements() {
    _userData = UserService()->UserData();
    auto configs = UserService()->GetEventPackConfigList(_userData->EventPackEventId());
    // A config whose store product is not found counts as price 0 and so sorts behind the packs
    // with a price.
    const auto price = [this](const auto& config) {
        const auto product = UserService()->GetStoreProduct(config->StoreProductId());
        return product ? product->PurchaseCost() : 0.0f;
    };
    // Descending by price; the stable sort leaves packs of equal price in the order of the config
    // list.
    std::ranges::stable_sort(configs, std::ranges::greater{}, price);
    for (const auto& config : configs) _elementList.emplace_back(CreateElementView(*config));
    const Engine::Vector2 stretch = BackgroundStretch(StoreProductElementView::ScreenAspect());
    if (BackgroundRect && (stretch.x != 0 || stretch.y != 0)) {
        // The offsets move relative to their present values, so a second run would shift the
        // background again. Init's _inited flag keeps this to one run.
        auto* rect = Engine::UI::RectTransform::Of(BackgroundRect.Get());
        rect->SetOffsetMin({rect->offsetMin().x, rect->offsetMin().y + stretch.x});
        rect->SetOffsetMax({rect->offsetMax().x, rect->offsetMax().y - stretch.y});
    }
}

Engine::Vector2 EventPackPanelView::BackgroundStretch(float aspect) {
    if (aspect >= kStretchAspect) return {0, 0};
    // One step for each 0.06 of missing aspect, fractions included: at 0.50 that is (0.56 - 0.50)
    // / 0.06 = 1, giving {65, 50}; at 0.53 it is half a step, {32.5, 25}.
    const float steps = (kStretchAspect - aspect) / 0.06f;
    return {steps * 65, steps * 50};
}

EventPackElementView* EventPackPanelView::CreateElementView(const Business::EventPackConfig& eventPackConfig) {
    Engine::GameObject* cell = Engine::Resources::Instantiate(EventPackElementView::kResourcePath, ElementGrid.Get());
    cell->SetName("EventPack" + std::to_string(eventPackConfig.StoreProductId()));
    auto* element = cell->GetComponent<EventPackElementView>();
    element->Init(eventPackConfig);
    return element;
}

void EventPackPanelView::OnEventPackRemainTimeChanged() {
    const int remain = _userData->EventPackRemainTime();
    if (RemainTimeText) RemainTimeText->SetText(OfferLabels::CountdownLabel("StarterPackPanelText1", remain));
    if (remain == 0) Close();
}

void EventPackPanelView::RefreshLanguage() {
    for (const auto& element : _elementList)
        if (element) element->RefreshLanguage();
    BasePanelView::RefreshLanguage();
}

// The main screen's button follows the offer the panel leaves.
void EventPackPanelView::Close() {
    // Either pointer may be null; the panel then still closes, just without refreshing the button.
    if (ViewManager() && ViewManager()->HUDView) ViewManager()->HUDView->UpdateEventPackButton();
    BasePanelView::Close();
}

Engine::GameObject* EventPackPanelView::Build(Engine::GameObject* parent) {
    ScreenBuilder screen("EventPackPanelView", parent);
    auto* view = screen.root()->AddComponent<EventPackPanelView>();
    Engine::GameObject* content = OfferPanelLayout::BuildFrame(screen, view, {1000, 1600});
    Engine::GameObject* background = content->transform()->Find("Board")->gameObject();
    auto* backgroundRect = Engine::UI::RectTransform::Of(background);
    backgroundRect->SetAnchorMin({0.5f, 0.5f});
    backgroundRect->SetAnchorMax({0.5f, 0.5f});
    view->BackgroundRect = background;
    view->EventPackTitleText = screen.SizedLabel("EventPackTitleText", content, {0, 700}, 60, 820);
    view->RemainTimeText = screen.SizedLabel("RemainTimeText", content, {0, 620}, 40, 820);
    view->ElementGrid = OfferPanelLayout::BuildScrollList(screen, content, {0, -70}, {940, 1300}, 1300);
    return screen.root();
}

}  // namespace ZUV::Views
