/*
 * Shows the items of one kitchen spot and lets the player step round a ring of spots. Init loads a
 * spot by its type, refills the list and subscribes to the spot's CustomizationId, whose handler
 * tells the cells which item is equipped. The arrows work out the neighbouring type with PrevSpot
 * or NextSpot and pass it to Walk, which runs Init again on the same panel. For that reason Init
 * first drops the subscriptions of the spot before.
 */
#include "menus/DecorationPanelView.h"

#include <algorithm>
#include <array>

#include "core/SoundManager.h"
#include "core/dialogs/InfoPanelView.h"
#include "core/subscriptions/PropertyWeakSubscription.h"
#include "core/views/ColorCode.h"
#include "core/views/ScreenBuilder.h"
#include "core/views/ViewManager.h"
#include "data/business/UserCustomizationSpot.h"
#include "data/business/Vocabularies.h"
#include "menus/CustomizationList.h"
#include "menus/DecorationElementView.h"
#include "menus/UpgradeMenuLayout.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/resources/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "rules/UserService.h"

namespace ZUV::Views {

namespace {

using Business::CustomizationType;

// Also sets where the board below the bar begins.
constexpr float kTopBarHeight = 170;

// Clockwise round the kitchen; the pet closes the ring once there is one.
const std::array<const std::string*, 8> kRing = {
    &CustomizationType::KitchenBackground,  &CustomizationType::KitchenWindow,
    &CustomizationType::KitchenDecoration1, &CustomizationType::KitchenDecoration2,
    &CustomizationType::KitchenDecoration3, &CustomizationType::KitchenDecoration4,
    &CustomizationType::KitchenTable,       &CustomizationType::KitchenPet};

// The spot `step` places from `customizationType` along the ring.
std::string Step(const std::string& customizationType, bool petUnlocked, int step) {
    // Compares the strings, not the pointers, since the type asked for is usually a copy.
    const auto found = std::ranges::find_if(kRing, [&](const std::string* type) { return *type == customizationType; });
    if (found == kRing.end()) return {};
    // The pet is the last entry, so leaving it out is just a matter of shortening the ring by one.
    const int size = petUnlocked ? 8 : 7;
    const int at = static_cast<int>(found - kRing.begin());
    // Catches the pet's own type when the ring is counted without it.
    if (at >= size) return {};
    // Adding size keeps the left side of % from going negative. One step back from the background,
    // at 0 of 7, is (0 - 1 + 7) % 7 = 6, the table; with the pet, (0 - 1 + 8) % 8 = 7, the pet.
    return *kRing[static_cast<std::size_t>((at + step + size) % size)];
}

}  // namespace

std::string DecorationPanelView::NextSpot(const std::string& customizationType, bool petUnlocked) {
    // Standing on the pet's spot counts as having it in the ring, so the arrows always lead on
    // from there.
    return Step(customizationType, petUnlocked || customizationType == CustomizationType::KitchenPet, 1);
}

std::string DecorationPanelView::PrevSpot(const std::string& customizationType, bool petUnlocked) {
    // The pet's spot is counted in here too, so that stepping back from it gives the table.
    return Step(customizationType, petUnlocked || customizationType == CustomizationType::KitchenPet, -1);
}

// Runs on opening and again for each step along the ring, so it must replace whatever the last
// spot left behind.
void DecorationPanelView::Init(const std::string& customizationType) {
    auto* manager = ViewManager();
    if (manager) manager->ShowAnimatedBackground(ColorCode::Blue, kBackdropDepth);
    // Otherwise the subscription to the last spot would live on beside the new one.
    ClearDisposables();
    const auto& service = UserService();
    _userCustomizationSpot = service->GetUserCustomizationSpot(customizationType);
    // With the spot null, both arrow handlers do nothing.
    if (!_userCustomizationSpot) {
        Engine::Log::Warning("no decoration spot of type " + customizationType);
        return;
    }
    DecorationTypeText->SetText(service->GetUIText(customizationType + "Text"));
    // The lambda lets the shared list code create cells of this panel's kind when it needs new
    // ones.
    CustomizationList::Fill<DecorationElementView>(_elementList, CustomizationList::Listed(*service, customizationType),
                                                   [this](const auto& item) { return CreateElementView(item); });
    // Spots differ in their number of items, so the list is fitted anew after filling and does not
    // keep the last spot's scroll position.
    UpgradeMenuLayout::FitList(ElementGrid.Get(), DecorationElementView::kCellHeight, 1);
    UpgradeMenuLayout::ScrollToTop(ElementGrid.Get());
    AddDisposable(Tavlek::PropertyWeakSubscription::Subscribe(_userCustomizationSpot, "CustomizationId",
                                                              [this] { OnCustomizationIdChanged(); }));
    // Marks the equipped item for the first time; the subscription is there for later changes.
    OnCustomizationIdChanged();
    RefreshLanguage();
}

DecorationElementView* DecorationPanelView::CreateElementView(
    const std::shared_ptr<Business::UserCustomization>& userCustomization) {
    Engine::GameObject* object = Engine::Resources::Instantiate(DecorationElementView::kResourcePath, ElementGrid.Get());
    auto* element = object->GetComponent<DecorationElementView>();
    // The instantiated object already holds the parts made by the cell's Build, which Init relies
    // on.
    element->Init(userCustomization);
    return element;
}

// Every cell is told, not just the new choice, because the item equipped before has to lose its
// mark.
void DecorationPanelView::OnCustomizationIdChanged() {
    for (const auto& element : _elementList)
        if (element) element->UpdateEquippedState(_userCustomizationSpot->CustomizationId());
}

// The click sounds even when there is nowhere to go; an empty type, which Step gives for one
// outside the ring, leaves the panel as it is.
void DecorationPanelView::Walk(const std::string& customizationType) {
    if (auto* sound = SoundManager()) sound->PlayButtonGeneral();
    if (!customizationType.empty()) Init(customizationType);
}

void DecorationPanelView::OnPrevButtonClick() {
    // The neighbour arrives as a string of its own, so it stays valid while Init replaces the spot
    // it was worked out from.
    if (_userCustomizationSpot)
        Walk(PrevSpot(_userCustomizationSpot->CustomizationType(), UserService()->HasUnlockedPet()));
}

void DecorationPanelView::OnNextButtonClick() {
    if (_userCustomizationSpot)
        Walk(NextSpot(_userCustomizationSpot->CustomizationType(), UserService()->HasUnlockedPet()));
}

void DecorationPanelView::OnBackButtonClick() {
    if (auto* sound = SoundManager()) sound->PlayButtonGeneral();
    // Takes down the backdrop that Init put up, before the panel itself closes.
    if (auto* manager = ViewManager()) manager->HideAnimatedBackground();
    Close();
}

void DecorationPanelView::OnInfoButtonClick() {
    if (auto* sound = SoundManager()) sound->PlayButtonGeneral();
    auto* manager = ViewManager();
    if (!manager || !manager->InfoPanelView) return;
    manager->InfoPanelView->Show(true);
    manager->InfoPanelView->Init(UserService()->GetUIText("CustomizationInfoText"));
}

// The cells have subscriptions of their own, apart from the panel's, and would go on reacting
// while hidden. They stay in _elementList, where the next Init finds them.
void DecorationPanelView::Close() {
    for (const auto& element : _elementList)
        if (element) element->ClearDisposables();
    BasePanelView::Close();
}

// The cells hold their own texts, so they are refreshed here besides those the base class handles.
void DecorationPanelView::RefreshLanguage() {
    for (const auto& element : _elementList)
        if (element) element->RefreshLanguage();
    BasePanelView::RefreshLanguage();
}

Engine::GameObject* DecorationPanelView::Build(Engine::GameObject* parent) {
    ScreenBuilder screen("DecorationPanelView", parent);
    auto* view = screen.root()->AddComponent<DecorationPanelView>();
    Engine::GameObject* content = screen.PanelContent(view, UpgradeMenuLayout::kSortingOrder, true);

    Engine::GameObject* top = screen.TopBar("TopBar", content, kTopBarHeight, {0.36f, 0.23f, 0.16f, 1});
    Engine::UI::Button* back = screen.Button("BackButton", top, "button_back", {-460, 0});
    back->onClick.Subscribe([view] { view->OnBackButtonClick(); });
    Engine::UI::Button* prev = screen.Button("PrevButton", top, "button_prev", {-300, 0});
    prev->onClick.Subscribe([view] { view->OnPrevButtonClick(); });
    view->DecorationTypeText = screen.SizedLabel("DecorationTypeText", top, {0, 0}, 56, 440);
    view->DecorationTypeText->SetColor({1, 1, 1, 1});
    Engine::UI::Button* next = screen.Button("NextButton", top, "button_next", {300, 0});
    next->onClick.Subscribe([view] { view->OnNextButtonClick(); });
    Engine::UI::Button* info = screen.Button("InfoButton", top, "button_info", {460, 0});
    info->onClick.Subscribe([view] { view->OnInfoButtonClick(); });
    view->InfoButton = info;

    Engine::UI::Image* board = screen.Picture("Board", content, "upgrade_menu_board", {0, 0});
    board->SetType(Engine::UI::Image::Type::Sliced);
    // 170 + 20 puts the top of the board 190 units down, which leaves a gap of 20 under the bar.
    UpgradeMenuLayout::Span(board->gameObject(), kTopBarHeight + 20, 30, 30);
    // The grid is the parent of each cell that CreateElementView makes, so it must be set before
    // Init runs.
    view->ElementGrid = UpgradeMenuLayout::BuildScrollList(screen, board->gameObject(), 20, 20, 1, {});
    return screen.root();
}

}  // namespace ZUV::Views
