#include "kitchen/HUDView.h"

#include <algorithm>

#include "core/subscriptions/PropertyWeakSubscription.h"
#include "core/views/ScreenBuilder.h"
#include "core/views/ViewManager.h"
#include "data/business/UserCookSpot.h"
#include "data/business/UserData.h"
#include "kitchen/CookSpotPopoverView.h"
#include "kitchen/MapView.h"
#include "platform/Transform.h"
#include "platform/resources/Resources.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/world/Camera.h"
#include "platform/world/SpriteRenderer.h"
#include "rules/UserService.h"

namespace ZUV::Views {

namespace {

constexpr Engine::Vector2 kPopoverGridSize{1000, 170};
constexpr float kPopoverSpacing = 40;

}  // namespace

void HUDView::Init() {
    ClearDisposables();
    const auto& service = UserService();
    _userData = service->UserData();

    std::vector<std::shared_ptr<Business::UserCookSpot>> spots(service->UserCookSpotList().begin(),
                                                               service->UserCookSpotList().end());
    std::stable_sort(spots.begin(), spots.end(), [](const auto& a, const auto& b) { return a->Spot() > b->Spot(); });
    for (const auto& spot : spots) CreateCookSpotPopoverView(spot);

    AddDisposable(Tavlek::PropertyWeakSubscription::Subscribe(_userData, "DinerLevel", [this] { OnDinerLevelChanged(); }));
    OnDinerLevelChanged();
    // The menus, notices and buttons of the main screen, the kitchen music and the invite
    // rewards join here with their issue.
    PlaceCookSpotPopoverGrid();
    RefreshLanguage();
}

void HUDView::CreateCookSpotPopoverView(const std::shared_ptr<Business::UserCookSpot>& userCookSpot) {
    Engine::GameObject* object =
        Engine::Resources::Instantiate(CookSpotPopoverView::kResourcePath, CookSpotPopoverGrid.Get());
    object->SetName("CookSpotPopover" + std::to_string(userCookSpot->Spot()));
    auto* popover = object->GetComponent<CookSpotPopoverView>();
    _cookSpotPopoverList.emplace_back(popover);
    popover->Init(userCookSpot);
}

void HUDView::OnDinerLevelChanged() {
    for (const auto& popover : _cookSpotPopoverList)
        if (popover) popover->OnDinerLevelChanged();
}

CookSpotPopoverView* HUDView::FindCookSpotPopover(const Business::UserCookSpot& userCookSpot) const {
    for (const auto& popover : _cookSpotPopoverList)
        if (popover && popover->UserCookSpot.get() == &userCookSpot) return popover.Get();
    return nullptr;
}

void HUDView::OnCookSpotPopoverClick(const Business::UserCookSpot& userCookSpot) {
    if (CookSpotPopoverView* popover = FindCookSpotPopover(userCookSpot)) popover->OnPopoverClick();
}

void HUDView::RefreshLanguage() {
    for (const auto& popover : _cookSpotPopoverList)
        if (popover) popover->RefreshLanguage();
    BaseUIView::RefreshLanguage();
}

void HUDView::PlaceCookSpotPopoverGrid() {
    const Engine::Camera* camera = Engine::Camera::Main();
    const MapView* map = ViewManager()->MapView.Get();
    if (!camera || !map || !map->KitchenTable) return;
    const Engine::Vector2 screen = camera->WorldToScreenPoint(map->KitchenTable->transform()->position()).XY();
    auto* rect = Engine::UI::RectTransform::Of(CookSpotPopoverGrid.Get());
    const auto* parent = Engine::UI::RectTransform::Of(CookSpotPopoverGrid->parent());
    const Engine::Vector2 local = parent->ScreenMatrix().Inverse().Apply(screen);
    rect->SetAnchoredPosition({rect->anchoredPosition().x, local.y + kPopoverRaise});
}

Engine::GameObject* HUDView::Build(Engine::GameObject* parent) {
    ScreenBuilder screen("HUDView", parent);
    auto* view = screen.root()->AddComponent<HUDView>();
    Engine::GameObject* grid = screen.Placed("CookSpotPopoverGrid", screen.root(), {0, 0});
    auto* rect = Engine::UI::RectTransform::Of(grid);
    rect->SetSizeDelta(kPopoverGridSize);
    rect->SetPivot({0.5f, 0});
    auto* layout = grid->AddComponent<Engine::UI::HorizontalLayoutGroup>();
    layout->SetSpacing(kPopoverSpacing);
    layout->SetChildAlignment(Engine::UI::TextAnchor::LowerCenter);
    view->CookSpotPopoverGrid = grid;
    return screen.root();
}

}  // namespace ZUV::Views
