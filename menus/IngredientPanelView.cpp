/*
 * Runs the storage panel: a grid with a cell for each ingredient row, the capacity line, and two
 * containers on top, one to buy the next storage level and one to confirm a removal. Init creates
 * the cells once and reuses them at later openings; Close drops their subscriptions and the next
 * Init restores them. Changes go through the user service. A new inventory level comes back
 * through a subscription, while a removal refreshes the capacity line by a direct call.
 */
#include "menus/IngredientPanelView.h"

#include <algorithm>

#include "core/SoundManager.h"
#include "core/subscriptions/PropertyWeakSubscription.h"
#include "core/views/ColorCode.h"
#include "core/views/ScreenBuilder.h"
#include "core/views/UISprite.h"
#include "core/views/ViewManager.h"
#include "data/business/Ingredient.h"
#include "data/business/InventoryLevel.h"
#include "data/business/UserData.h"
#include "data/business/UserIngredient.h"
#include "kitchen/HUDView.h"
#include "menus/IngredientElementView.h"
#include "menus/UpgradeMenuLayout.h"
#include "platform/Format.h"
#include "platform/GameObject.h"
#include "platform/resources/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "rules/StatsType.h"
#include "rules/UserService.h"

namespace ZUV::Views {

namespace {

using Stats = Services::StatsType;

// A container that covers the screen while it is open, with its board that pops in.
Engine::GameObject* BuildContainer(const ScreenBuilder& screen, const char* name, const char* contentName,
                                   Engine::GameObject* parent, Engine::Ref<Engine::GameObject>& content) {
    // The caller gets two objects: the returned cover, which is switched on and off, and the board
    // in `content`, on which the widgets are placed.
    Engine::GameObject* container = screen.Cover(name, parent, {0, 0}, {0, 0}, {0, 0, 0, 0.6f}, true);
    UpgradeMenuLayout::Span(container, 0, 0, 0);
    content = screen.Picture(contentName, container, "popup_board", {0, 0})->gameObject();
    container->SetActive(false);
    return container;
}

}  // namespace

// Must run at each opening, not just the first, because Close leaves the cells unsubscribed.
void IngredientPanelView::Init() {
    auto* manager = ViewManager();
    if (manager) manager->ShowAnimatedBackground(ColorCode::Purple, 0);
    if (!_inited) {
        _userData = UserService()->UserData();
        _inited = true;
        CreateElements();
    } else {
        for (const auto& element : _elementList)
            if (element) element->Resubscribe();
    }
    AddDisposable(Tavlek::PropertyWeakSubscription::Subscribe(_userData, "InventoryLevel", [this] { OnInventoryLevelChanged(); }));
    // Fills the texts at once from the current level instead of waiting for it to change.
    OnInventoryLevelChanged();
    // Comes after the cells are created or refreshed, since both steps can change which of them
    // are active.
    UpgradeMenuLayout::FitList(ElementGrid.Get(), kCellSize, kColumns);
    UpgradeMenuLayout::ScrollToTop(ElementGrid.Get());
    // An upgrade container left open at the last visit does not reappear.
    UpgradeContainer->SetActive(false);
    RefreshLanguage();
}

// Rows with quantity 0 get a cell too. It hides itself and can appear later without the grid being
// rebuilt.
void IngredientPanelView::CreateElements() {
    auto rows = UserService()->UserIngredientList();
    // The sort below and the cell's Init both dereference the ingredient, so rows without one have
    // to go first.
    std::erase_if(rows, [](const auto& row) { return !row->Ingredient(); });
    // Stable, so rows with equal order keep the service's sequence: A, B, C with orders 2, 1, 2
    // become B, A, C.
    std::ranges::stable_sort(rows, {}, [](const auto& row) { return row->Ingredient()->SortOrder(); });
    for (const auto& row : rows) {
        Engine::GameObject* object = Engine::Resources::Instantiate(IngredientElementView::kResourcePath, ElementGrid.Get());
        object->SetName("IngredientElement" + std::to_string(row->IngredientId()));
        auto* element = object->GetComponent<IngredientElementView>();
        element->Init(row);
        _elementList.emplace_back(element);
    }
}

// Redraws whatever depends on the storage level or on the total held. It serves the level
// subscription, Init and a finished removal.
void IngredientPanelView::OnInventoryLevelChanged() {
    const auto& service = UserService();
    const auto& next = _userData->NextInventoryLevel();
    // No next level means the storage is at its largest, so there is nothing to offer.
    OpenUpgradeContainerButton->SetActive(next != nullptr);
    const char* capacityKey = "IngredientPanelText3";
    if (next) {
        const auto& current = _userData->CurrentInventoryLevel();
        // Shows the gain, not the new size: from 50 to 60 gives "+10". With no current level the
        // base is 0, giving "+60".
        UpgradeCountText->SetText("+" + std::to_string(next->Count() - (current ? current->Count() : 0)));
        UpgradeDescriptionText->SetText(
            Engine::Format(service->GetUIText("IngredientPanelText4"), service->GetNextStorageCount()));
        capacityKey = "IngredientPanelText2";
    } else {
        // Reaching the last level while the container is open closes it, as its price no longer
        // applies.
        UpgradeContainer->SetActive(false);
    }
    // The quantity held comes first and the capacity second, and the texts under both keys receive
    // them in that order.
    CapacityText->SetText(Engine::Format(service->GetUIText(capacityKey), service->GetTotalIngredientQuantity(),
                                         service->GetCurrentStorageCount()));
}

// Reports the level held at the time of the tap. If no level entry matches, the raw number from
// the user data is sent instead.
void IngredientPanelView::TrackStorage(std::string_view statsType) {
    const auto& current = _userData->CurrentInventoryLevel();
    UserService()->TrackStats(statsType, std::to_string(current ? current->Level() : _userData->InventoryLevel()), "", "");
}

void IngredientPanelView::OnOpenUpgradeContainerButtonClick() {
    if (auto* sound = SoundManager()) sound->PlayButtonGeneral();
    // Sent before the routine starts, so the tap is counted whatever the container then shows.
    TrackStorage(Stats::UpgradeStorageTap);
    StartRoutine(ShowUpgradeContainerAnimation());
}

// A coroutine that fills in the price at each opening, because every upgrade moves the next level
// on. The reference to that level ends with its block, so it is not held across the wait.
Engine::Routine IngredientPanelView::ShowUpgradeContainerAnimation() {
    UpgradeMenuLayout::StartPopIn(UpgradeContainer.Get(), UpgradeContent.Get());
    if (const auto& next = _userData->NextInventoryLevel()) {
        auto* manager = ViewManager();
        const std::string& type = next->UpgradeCurrencyType();
        UpgradeMenuLayout::ShowPrice(manager, UpgradeCurrencyIcon.Get(), UpgradeCurrencyAmountText.Get(), type,
                                     next->UpgradeCurrencyAmount(), true);
        UpgradeCurrencyIcon->SetNativeSize();
        if (manager) manager->UpdateBuyCurrencyText(UpgradeCurrencyAmountText.Get(), type);
        UpgradeMenuLayout::ShowBuyButton(manager, *UserService(), UpgradeButton.Get(), UpgradeButtonBackground.Get(),
                                         type, next->UpgradeCurrencyAmount());
    }
    // The board settles only after the pop-in has had its time; the buttons are already set up by
    // then.
    co_await Engine::RealSeconds(UpgradeMenuLayout::kPopInSettle);
    UpgradeMenuLayout::SettlePopIn(UpgradeContent.Get());
}

void IngredientPanelView::OnCloseUpgradeContainerButtonClick() {
    if (auto* sound = SoundManager()) sound->PlayButtonClose();
    TrackStorage(Stats::UpgradeStorageClose);
    UpgradeContainer->SetActive(false);
}

void IngredientPanelView::OnUpgradeButtonClick() {
    if (auto* sound = SoundManager()) sound->PlayButtonGeneral();
    // Sent before the balance is checked: a tap that cannot pay counts too.
    TrackStorage(Stats::UpgradeStorageUpgrade);
    const auto& next = _userData->NextInventoryLevel();
    auto* manager = ViewManager();
    if (!next || !manager) return;
    // The purchase sits in the callback: Upgrade runs only if the currency check calls it.
    manager->CheckCanSpendCurrency(next->UpgradeCurrencyType(), next->UpgradeCurrencyAmount(), [this] { Upgrade(); });
}

void IngredientPanelView::Upgrade() {
    // The container closes with the upgrade: a second tap in the same moment buys nothing more.
    if (!UpgradeContainer->activeSelf()) return;
    UserService()->UpgradeInventory();
    // Needed even though OnInventoryLevelChanged can close the container, because that happens
    // only when no further level is left.
    UpgradeContainer->SetActive(false);
}

// Remembers the row for the confirm button and fills the board before it pops in. The row and its
// ingredient must exist; both are dereferenced untested.
void IngredientPanelView::OpenRemoveContainer(std::shared_ptr<Business::UserIngredient> userIngredient) {
    _currentRemoveIngredient = std::move(userIngredient);
    const auto& ingredient = *_currentRemoveIngredient->Ingredient();
    auto* manager = ViewManager();
    SetUISprite(manager, RemoveIngredientIcon.Get(), ingredient.Icon());
    if (manager) manager->UpdateRarityText(RemoveIngredientRarityText.Get(), ingredient.Rarity());
    // Read once, at opening; the confirm button reads the quantity again when it is tapped.
    RemoveIngredientQuantityText->SetText(std::to_string(_currentRemoveIngredient->Quantity()));
    const auto& service = UserService();
    RemoveDescriptionText->SetText(Engine::Format(service->GetUIText("IngredientPanelText6"),
                                                  service->GetOtherText("IngredientName", ingredient.IngredientId())));
    StartRoutine(ShowRemoveContainerAnimation());
}

Engine::Routine IngredientPanelView::ShowRemoveContainerAnimation() {
    UpgradeMenuLayout::StartPopIn(RemoveContainer.Get(), RemoveContent.Get());
    co_await Engine::RealSeconds(UpgradeMenuLayout::kPopInSettle);
    UpgradeMenuLayout::SettlePopIn(RemoveContent.Get());
}

void IngredientPanelView::OnCloseRemoveContainerButtonClick() {
    if (auto* sound = SoundManager()) sound->PlayButtonClose();
    RemoveContainer->SetActive(false);
}

void IngredientPanelView::OnConfirmRemoveButtonClick() {
    if (auto* sound = SoundManager()) sound->PlayButtonGeneral();
    // No row is set until a cell has opened this container.
    if (!_currentRemoveIngredient) return;
    // Removal is all or nothing: with 8 held, all 8 are spent.
    UserService()->SpendIngredient(_currentRemoveIngredient->IngredientId(), _currentRemoveIngredient->Quantity());
    RemoveContainer->SetActive(false);
    // The panel itself listens only to the inventory level, so the total in the capacity line has
    // to be redrawn by hand. The cell follows its own quantity.
    OnInventoryLevelChanged();
}

// The cells are separate views, so the new language is passed on to them before the panel updates
// its own texts.
void IngredientPanelView::RefreshLanguage() {
    for (const auto& element : _elementList)
        if (element) element->RefreshLanguage();
    BasePanelView::RefreshLanguage();
}

// The cells stay in the list for the next opening, but stop following their quantities until Init
// resubscribes them.
void IngredientPanelView::Close() {
    for (const auto& element : _elementList)
        if (element) element->ClearDisposables();
    // Gives the kitchen its HUD menu back before the base class closes the panel.
    if (auto* manager = ViewManager(); manager && manager->HUDView)
        manager->HUDView->ToggleMenu(HUDMenuType::Kitchen, true);
    BasePanelView::Close();
}

void IngredientPanelView::OnBackButtonClick() {
    // Back closes an open upgrade container before the panel, through the same handler as its
    // close button, so the sound and the statistic match.
    if (UpgradeContainer->activeSelf()) OnCloseUpgradeContainerButtonClick();
    else OnCloseButtonClick();
}

// Builds the widgets and wires the buttons; the user's data comes in later, through Init.
Engine::GameObject* IngredientPanelView::Build(Engine::GameObject* parent) {
    ScreenBuilder screen("IngredientPanelView", parent);
    auto* view = screen.root()->AddComponent<IngredientPanelView>();
    Engine::GameObject* content = screen.PanelContent(view, UpgradeMenuLayout::kSortingOrder, true);
    Engine::UI::Image* boardImage = screen.Picture("Board", content, "upgrade_menu_board", {0, 0});
    boardImage->SetType(Engine::UI::Image::Type::Sliced);
    Engine::GameObject* board = boardImage->gameObject();
    UpgradeMenuLayout::Span(board, 200, 60, 30);

    Engine::UI::Text* title = UpgradeMenuLayout::TextBlock(screen, "IngredientPanelTitleText", board, {0, 0}, 52, 600, 1);
    UpgradeMenuLayout::PinTop(title->gameObject(), 30);
    view->UITextList.emplace_back(title);
    Engine::UI::Button* close = screen.Button("CloseButton", board, "button_close", {430, 0});
    UpgradeMenuLayout::PinTop(close->gameObject(), 20);
    close->onClick.Subscribe([view] { view->OnCloseButtonClick(); });
    // Left out of UITextList, unlike the title, because OnInventoryLevelChanged formats this text
    // with numbers.
    view->CapacityText = UpgradeMenuLayout::TextBlock(screen, "CapacityText", board, {-150, 0}, 38, 620, 1,
                                                      Engine::UI::TextAnchor::MiddleLeft);
    UpgradeMenuLayout::PinTop(view->CapacityText->gameObject(), 150);
    Engine::UI::Button* open = screen.Button("OpenUpgradeContainerButton", board, "button_blue_2", {300, 0});
    UpgradeMenuLayout::PinTop(open->gameObject(), 130);
    open->onClick.Subscribe([view] { view->OnOpenUpgradeContainerButtonClick(); });
    view->OpenUpgradeContainerButton = open->gameObject();
    view->UITextList.emplace_back(screen.SizedLabel("IngredientOpenUpgradeText", open->gameObject(), {0, 0}, 40, 320));
    // The columns and cell size must agree with the FitList call in Init and with the size each
    // cell gives itself in its own Build.
    view->ElementGrid = UpgradeMenuLayout::BuildScrollList(screen, board, 270, 20, kColumns, {kCellSize, kCellSize});

    // BuildContainer fills `UpgradeContent` through the reference, so `box` can be read only after
    // this call.
    Engine::GameObject* upgrade = BuildContainer(screen, "UpgradeContainer", "UpgradeContent", content, view->UpgradeContent);
    view->UpgradeContainer = upgrade;
    Engine::GameObject* box = view->UpgradeContent.Get();
    screen.Button("CloseUpgradeContainerButton", box, "button_close", {400, 280})
        ->onClick.Subscribe([view] { view->OnCloseUpgradeContainerButtonClick(); });
    view->UITextList.emplace_back(
        UpgradeMenuLayout::TextBlock(screen, "IngredientUpgradeTitleText", box, {0, 230}, 44, 680, 1));
    view->UpgradeCountText = UpgradeMenuLayout::TextBlock(screen, "UpgradeCountText", box, {0, 110}, 72, 400, 1);
    view->UpgradeDescriptionText = UpgradeMenuLayout::TextBlock(screen, "UpgradeDescriptionText", box, {0, 0}, 36, 720, 2);
    Engine::UI::Button* buy = screen.Button("UpgradeButton", box, "button_blue_2", {0, -190});
    buy->onClick.Subscribe([view] { view->OnUpgradeButtonClick(); });
    view->UpgradeButton = buy;
    // The background is kept apart from the button because ShowBuyButton takes both.
    view->UpgradeButtonBackground = buy->gameObject()->GetComponent<Engine::UI::Image>();
    // The coin is only a starting picture; ShowPrice receives this icon with the next level's
    // currency at each opening.
    view->UpgradeCurrencyIcon = screen.Picture("UpgradeCurrencyIcon", buy->gameObject(), "icon_coin", {-90, 0});
    view->UpgradeCurrencyIcon->SetRaycastTarget(false);
    view->UpgradeCurrencyAmountText = screen.SizedLabel("UpgradeCurrencyAmountText", buy->gameObject(), {40, 0}, 44, 200);

    Engine::GameObject* removal = BuildContainer(screen, "RemoveContainer", "RemoveContent", content, view->RemoveContent);
    view->RemoveContainer = removal;
    // `box` now points to the removal board, so the widgets below no longer land on the upgrade
    // one.
    box = view->RemoveContent.Get();
    screen.Button("CloseRemoveContainerButton", box, "button_close", {400, 280})
        ->onClick.Subscribe([view] { view->OnCloseRemoveContainerButtonClick(); });
    view->UITextList.emplace_back(
        UpgradeMenuLayout::TextBlock(screen, "IngredientRemoveTitleText", box, {0, 230}, 44, 680, 1));
    // Also a starting picture, replaced in OpenRemoveContainer by the icon of the chosen
    // ingredient.
    view->RemoveIngredientIcon = screen.Picture("RemoveIngredientIcon", box, "ingredient_beef", {-250, 80});
    view->RemoveIngredientRarityText = UpgradeMenuLayout::RarityLabel(screen, "RemoveIngredientRarityText", box, {80, 130}, 300);
    view->RemoveIngredientQuantityText =
        UpgradeMenuLayout::TextBlock(screen, "RemoveIngredientQuantityText", box, {80, 70}, 40, 440, 1);
    view->RemoveDescriptionText = UpgradeMenuLayout::TextBlock(screen, "RemoveDescriptionText", box, {0, -40}, 34, 720, 2);
    Engine::UI::Button* confirm = screen.Button("ConfirmRemoveButton", box, "button_cancel", {0, -190});
    confirm->onClick.Subscribe([view] { view->OnConfirmRemoveButtonClick(); });
    view->UITextList.emplace_back(screen.SizedLabel("IngredientRemoveConfirmText", confirm->gameObject(), {0, 0}, 36, 280));
    return screen.root();
}

}  // namespace ZUV::Views
