/*
 * Lists the player skills and sells their next levels. The rows are created on the first Init and
 * only bound again on later ones, pairing with Close, which clears their subscriptions. A tapped
 * row stores its skill in _currentPlayerSkill and opens the upgrade popup; the popup's button
 * checks the currency, and Upgrade runs from that check. The popup and the stored skill go
 * together: closing it through ShowUpgradeContainer also forgets the skill.
 */
#include "menus/PlayerSkillPanelView.h"

#include <algorithm>

#include "core/SoundManager.h"
#include "core/dialogs/PopupLayout.h"
#include "core/views/ScreenBuilder.h"
#include "core/views/UISprite.h"
#include "core/views/ViewManager.h"
#include "data/business/PlayerSkill.h"
#include "data/business/PlayerSkillLevel.h"
#include "data/business/UserData.h"
#include "data/business/UserPlayerSkill.h"
#include "kitchen/HUDView.h"
#include "menus/PlayerSkillElementView.h"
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

// A missing level counts as not priced in gems, so callers need no null check.
bool PricedInGems(const std::shared_ptr<Business::PlayerSkillLevel>& level) {
    return level && level->UpgradeCurrencyType() == "Gem";
}

}  // namespace

// Runs at each opening. New rows bind themselves in their own Init, so only existing ones need
// Resubcribe here.
void PlayerSkillPanelView::Init() {
    if (!_inited) {
        _inited = true;
        CreateElements();
    } else {
        for (const auto& element : _elementList)
            if (element) element->Resubcribe();
    }
    const int dinerLevel = UserService()->UserData()->DinerLevel();
    // Two passes push rows to the end, each keeping the list order among those it moves. For new
    // rows A, B for gems, C locked and D, the first pass gives A, C, D, B and the second A, D, B,
    // C. Locked rows end up last because their pass runs second.
    for (const auto& element : _elementList) {
        const auto& skill = *element->UserPlayerSkill();
        // The currency of the level already owned decides; a skill without one is judged by the
        // level it would get first.
        const bool gem = skill.CurrentPlayerSkillLevel() ? PricedInGems(skill.CurrentPlayerSkillLevel())
                                                         : PricedInGems(skill.NextPlayerSkillLevel());
        if (gem) element->gameObject()->SetAsLastSibling();
    }
    for (const auto& element : _elementList) {
        const auto& skill = *element->UserPlayerSkill();
        if (skill.NextPlayerSkillLevel() && dinerLevel < skill.PlayerSkill()->UnlockDinerLevel())
            element->gameObject()->SetAsLastSibling();
    }
    UpgradeMenuLayout::ScrollToTop(ElementGrid.Get());
    UpdateUpgradeCurrency();
    // Resets the popup in case the panel was left with one open.
    ShowUpgradeContainer(nullptr);
    RefreshLanguage();
}

// Skills without PlayerSkill data are removed first, since both the sort and the row's Init read
// it unchecked. Skills of equal order keep the sequence in which the dictionary gave them.
void PlayerSkillPanelView::CreateElements() {
    auto skills = UserService()->UserPlayerSkillDict().Values();
    std::erase_if(skills, [](const auto& skill) { return !skill->PlayerSkill(); });
    std::ranges::stable_sort(skills, {}, [](const auto& skill) { return skill->PlayerSkill()->Order(); });
    for (const auto& skill : skills) {
        Engine::GameObject* object = Engine::Resources::Instantiate(PlayerSkillElementView::kResourcePath, ElementGrid.Get());
        object->SetName("PlayerSkillElement" + std::to_string(skill->PlayerSkillId()));
        auto* element = object->GetComponent<PlayerSkillElementView>();
        element->Init(skill);
        _elementList.emplace_back(element);
    }
    // Needs all rows in place, one per line.
    UpgradeMenuLayout::FitList(ElementGrid.Get(), kCellHeight, 1);
}

// Stores the skill and fills the popup with its next level. Null, or a skill at its top level,
// hides the popup instead. The parameter is taken by value, so a caller can pass
// _currentPlayerSkill itself, as the animation does.
void PlayerSkillPanelView::ShowUpgradeContainer(std::shared_ptr<Business::UserPlayerSkill> userPlayerSkill) {
    _currentPlayerSkill = std::move(userPlayerSkill);
    const auto next = _currentPlayerSkill ? _currentPlayerSkill->NextPlayerSkillLevel() : nullptr;
    UpgradeContainer->SetActive(next != nullptr);
    if (!next) return;
    auto* manager = ViewManager();
    const auto& service = UserService();
    SetUISprite(manager, PlayerSkillIcon.Get(), _currentPlayerSkill->PlayerSkill()->Icon());
    if (manager) PlayerSkillDescriptionText->SetText(manager->GetPlayerSkillDescription(*_currentPlayerSkill, true));
    NextSkillLevelText->SetText(Engine::Format(service->GetUIText("LevelText"), next->Level()));
    const std::string& type = next->UpgradeCurrencyType();
    UpgradeMenuLayout::ShowPrice(manager, UpgradeCurrencyIcon.Get(), UpgradeCurrencyAmountText.Get(), type,
                                 next->UpgradeCurrencyAmount(), true);
    // Follows ShowPrice so that the size is taken from the icon of the current currency.
    UpgradeCurrencyIcon->SetNativeSize();
    UpgradeMenuLayout::ShowBuyButton(manager, *service, UpgradeButton.Get(), UpgradeButtonBackground.Get(), type,
                                     next->UpgradeCurrencyAmount());
    if (manager) manager->UpdateBuyCurrencyText(UpgradeCurrencyAmountText.Get(), type);
}

// Fills the popup before testing it: if that left it hidden, there is nothing to animate. The
// pause lets the pop-in play before its final state is set.
Engine::Routine PlayerSkillPanelView::ShowUpgradeContainerAnimation() {
    ShowUpgradeContainer(_currentPlayerSkill);
    if (!UpgradeContainer->activeSelf()) co_return;
    UpgradeMenuLayout::StartPopIn(UpgradeContainer.Get(), UpgradeContent.Get());
    co_await Engine::RealSeconds(UpgradeMenuLayout::kPopInSettle);
    UpgradeMenuLayout::SettlePopIn(UpgradeContent.Get());
}

// The skill is stored before the routine starts, because the routine takes no argument and reads
// the member.
void PlayerSkillPanelView::PlayShowUpgradeContainerAnimation(std::shared_ptr<Business::UserPlayerSkill> userPlayerSkill) {
    _currentPlayerSkill = std::move(userPlayerSkill);
    StartRoutine(ShowUpgradeContainerAnimation());
}

void PlayerSkillPanelView::UpdateUpgradeCurrency() {
    for (const auto& element : _elementList)
        if (element) element->UpdateUpgradeCurrency();
}

// Buys nothing itself. Upgrade is handed over as a callback and looks the skill up again when it
// runs, since the popup may have been closed by then.
void PlayerSkillPanelView::OnUpgradeButtonClick() {
    if (auto* sound = SoundManager()) sound->PlayButtonGeneral();
    auto* manager = ViewManager();
    const auto next = _currentPlayerSkill ? _currentPlayerSkill->NextPlayerSkillLevel() : nullptr;
    if (!next || !manager) return;
    manager->CheckCanSpendCurrency(next->UpgradeCurrencyType(), next->UpgradeCurrencyAmount(), [this] { Upgrade(); });
}

void PlayerSkillPanelView::Upgrade() {
    // The container closes with the upgrade, so a second tap finds no skill chosen.
    const auto skill = _currentPlayerSkill;
    // The local copy keeps the skill at hand after ShowUpgradeContainer clears the member at the
    // end.
    const auto next = skill ? skill->NextPlayerSkillLevel() : nullptr;
    if (!next) return;
    const auto& service = UserService();
    // Reported before the upgrade, with the level being bought: at diner level 12, taking skill 3
    // to level 2 reports 12, 3 and 2.
    service->TrackStats(Services::StatsType::BuyPlayerSkill, std::to_string(service->UserData()->DinerLevel()),
                        std::to_string(skill->PlayerSkillId()), std::to_string(next->Level()));
    service->UpgradePlayerSkill(*skill);
    // Refreshes the prices of all rows, not just the one upgraded, and then closes the popup.
    UpdateUpgradeCurrency();
    ShowUpgradeContainer(nullptr);
}

void PlayerSkillPanelView::OnCloseUpgradeContainerButtonClick() {
    if (auto* sound = SoundManager()) sound->PlayButtonClose();
    ShowUpgradeContainer(nullptr);
}

void PlayerSkillPanelView::RefreshLanguage() {
    for (const auto& element : _elementList)
        if (element) element->RefreshLanguage();
    BasePanelView::RefreshLanguage();
}

void PlayerSkillPanelView::Close() {
    // Undone by Resubcribe at the next opening; the rows themselves are kept.
    for (const auto& element : _elementList)
        if (element) element->ClearDisposables();
    BasePanelView::Close();
}

void PlayerSkillPanelView::OnCloseButtonClick() {
    BasePanelView::OnCloseButtonClick();
    // Leaving through the close button also brings the HUD back to its kitchen menu, which a plain
    // Close does not do.
    if (auto* manager = ViewManager(); manager && manager->HUDView)
        manager->HUDView->ToggleMenu(HUDMenuType::Kitchen, true);
}

void PlayerSkillPanelView::OnBackButtonClick() {
    // Back steps out one layer at a time: first the popup, then the panel.
    if (UpgradeContainer->activeSelf()) OnCloseUpgradeContainerButtonClick();
    else OnCloseButtonClick();
}

// Builds the list first and the popup over it. Texts that depend on the chosen skill are kept as
// fields for ShowUpgradeContainer, while the fixed title goes into UITextList.
Engine::GameObject* PlayerSkillPanelView::Build(Engine::GameObject* parent) {
    ScreenBuilder screen("PlayerSkillPanelView", parent);
    auto* view = screen.root()->AddComponent<PlayerSkillPanelView>();
    Engine::GameObject* board = UpgradeMenuLayout::BuildTabBoard(screen, view);
    view->ElementGrid = UpgradeMenuLayout::BuildScrollList(screen, board, 20, 20, 1, {});

    // Over the whole screen, the tabs beneath included, while a level is offered.
    Engine::GameObject* container = screen.Cover("UpgradeContainer", board->parent(), {0, 0}, {0, 0},
                                                 {0, 0, 0, 0.6f}, true);
    UpgradeMenuLayout::Span(container, 0, 0, 0);
    view->UpgradeContainer = container;
    Engine::UI::Image* box = screen.Picture("UpgradeContent", container, "popup_board", {0, 0});
    Engine::GameObject* content = box->gameObject();
    view->UpgradeContent = content;
    screen.Button("CloseUpgradeContainerButton", content, "button_close", {400, 280})
        ->onClick.Subscribe([view] { view->OnCloseUpgradeContainerButtonClick(); });
    view->UITextList.emplace_back(UpgradeMenuLayout::TextBlock(screen, "PlayerSkillUpgradeTitleText", content,
                                                               {0, 230}, 44, 680, 1));
    view->PlayerSkillIcon = screen.Picture("PlayerSkillIcon", content, "skill_pan_time", {-280, 40});
    view->NextSkillLevelText = UpgradeMenuLayout::TextBlock(screen, "NextSkillLevelText", content, {80, 110}, 40, 500, 1);
    view->PlayerSkillDescriptionText =
        UpgradeMenuLayout::TextBlock(screen, "PlayerSkillDescriptionText", content, {80, 10}, 30, 500, 3);
    Engine::UI::Button* upgrade = screen.Button("UpgradeButton", content, "button_blue_2", {0, -190});
    upgrade->onClick.Subscribe([view] { view->OnUpgradeButtonClick(); });
    view->UpgradeButton = upgrade;
    // The image on the button object itself, kept separately because ShowBuyButton takes the
    // button and its background as two arguments.
    view->UpgradeButtonBackground = upgrade->gameObject()->GetComponent<Engine::UI::Image>();
    view->UpgradeCurrencyIcon = screen.Picture("UpgradeCurrencyIcon", upgrade->gameObject(), "icon_coin", {-90, 0});
    // Lets a tap on the currency icon count as a tap on the button.
    view->UpgradeCurrencyIcon->SetRaycastTarget(false);
    view->UpgradeCurrencyAmountText = screen.SizedLabel("UpgradeCurrencyAmountText", upgrade->gameObject(), {40, 0}, 44, 200);
    // Hidden until a row is tapped; Init and the back button both rely on the popup object
    // existing.
    container->SetActive(false);
    return screen.root();
}

}  // namespace ZUV::Views
