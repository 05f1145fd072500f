/*
 * Shows one player skill as a row with its level, effect and next price, or a cover naming the
 * diner level that unlocks it. Init sets the skill and icons once, and Resubcribe binds the rest
 * and can run again when the panel reopens. Changes of level and of the new mark then arrive
 * through subscriptions. A tap passes the skill on to the skill panel, which offers the upgrade.
 */
#include "menus/PlayerSkillElementView.h"

#include "core/SoundManager.h"
#include "core/subscriptions/PropertyWeakSubscription.h"
#include "core/views/ScreenBuilder.h"
#include "core/views/UISprite.h"
#include "core/views/ViewManager.h"
#include "data/business/PlayerSkill.h"
#include "data/business/PlayerSkillLevel.h"
#include "data/business/UserData.h"
#include "data/business/UserPlayerSkill.h"
#include "kitchen/HUDView.h"
#include "menus/PlayerSkillPanelView.h"
#include "menus/UpgradeMenuLayout.h"
#include "platform/Format.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "rules/UserService.h"

namespace ZUV::Views {

// The skill must have its PlayerSkill data, which is read at once; the panel filters out those
// without it. The icon is set twice because the locked cover carries its own copy.
void PlayerSkillElementView::Init(std::shared_ptr<Business::UserPlayerSkill> userPlayerSkill) {
    UpdateScrollView();
    _userPlayerSkill = std::move(userPlayerSkill);
    const std::string& icon = _userPlayerSkill->PlayerSkill()->Icon();
    SetUISprite(ViewManager(), PlayerSkillIcon.Get(), icon);
    SetUISprite(ViewManager(), LockedPlayerSkillIcon.Get(), icon);
    Resubcribe();
}

// The bound is inclusive: a skill for diner level 5 is locked at 4 and open at 5.
bool PlayerSkillElementView::Unlocked() {
    return UserService()->UserData()->DinerLevel() >= _userPlayerSkill->PlayerSkill()->UnlockDinerLevel();
}

// Adds two subscriptions on each call, so the earlier ones must be cleared before it runs again,
// or each change would be handled twice.
void PlayerSkillElementView::Resubcribe() {
    const auto& service = UserService();
    const int id = _userPlayerSkill->PlayerSkillId();
    PlayerSkillNameText->SetText(service->GetOtherText("PlayerSkillName", id));
    LockedPlayerSkillNameText->SetText(PlayerSkillNameText->text());
    UnlockDinerLevelText->SetText(
        Engine::Format(service->GetUIText("ReachLevelText"), _userPlayerSkill->PlayerSkill()->UnlockDinerLevel()));
    // The diner level is not subscribed to here, so a skill unlocked in the meantime changes its
    // look at the next call. Button and cover are opposites: a locked row has nothing to tap.
    PlayerSkillButton->SetActive(Unlocked());
    LockedContainer->SetActive(!Unlocked());
    AddDisposable(Tavlek::PropertyWeakSubscription::Subscribe(_userPlayerSkill, "Level", [this] { OnLevelChanged(); }));
    // Called by hand to show the present value; the subscription is there for later changes. The
    // same pairing follows for the new mark.
    OnLevelChanged();
    AddDisposable(Tavlek::PropertyWeakSubscription::Subscribe(_userPlayerSkill, "IsNew", [this] { OnIsNewChanged(); }));
    OnIsNewChanged();
}

void PlayerSkillElementView::OnLevelChanged() {
    const auto& service = UserService();
    // False asks for the text of the row; the upgrade popup passes true for the level on offer.
    if (auto* manager = ViewManager())
        PlayerSkillDescriptionText->SetText(manager->GetPlayerSkillDescription(*_userPlayerSkill, false));
    const bool hasNext = _userPlayerSkill->NextPlayerSkillLevel() != nullptr;
    UpgradeContainer->SetActive(hasNext);
    // At the top level there is no next level to price, so the price block stays hidden.
    if (!hasNext) {
        PlayerSkillLevelText->SetText(service->GetUIText("LevelMaxText"));
        return;
    }
    PlayerSkillLevelText->SetText(Engine::Format(service->GetUIText("LevelText"), _userPlayerSkill->Level()));
    UpdateUpgradeCurrency();
}

// A locked skill shows no badge even if it is marked new.
void PlayerSkillElementView::OnIsNewChanged() { NewIcon->SetActive(_userPlayerSkill->IsNew() && Unlocked()); }

void PlayerSkillElementView::UpdateUpgradeCurrency() {
    const auto& next = _userPlayerSkill->NextPlayerSkillLevel();
    // The panel calls this for all its rows, including those at their top level.
    if (!next) return;
    UpgradeMenuLayout::ShowPrice(ViewManager(), UpgradeCurrencyIcon.Get(), UpgradeCurrencyAmountText.Get(),
                                 next->UpgradeCurrencyType(), next->UpgradeCurrencyAmount(), false);
}

void PlayerSkillElementView::OnPlayerSkillButtonClick() {
    if (auto* sound = SoundManager()) sound->PlayButtonGeneral();
    auto* manager = ViewManager();
    // Only a skill not yet bought is marked as read. That happens before the HUD notice is
    // refreshed, so the notice reflects it.
    if (_userPlayerSkill->Level() == 0) {
        UserService()->ReadUserPlayerSkill(*_userPlayerSkill);
        if (manager && manager->HUDView) manager->HUDView->RefreshNewUpgradeNotice();
    }
    // A skill at its top level has nothing to offer, so the tap ends with the sound.
    if (_userPlayerSkill->NextPlayerSkillLevel() && manager && manager->PlayerSkillPanelView)
        manager->PlayerSkillPanelView->PlayShowUpgradeContainerAnimation(_userPlayerSkill);
}

Engine::GameObject* PlayerSkillElementView::Build(Engine::GameObject* parent) {
    ScreenBuilder screen("PlayerSkillElementView", parent);
    auto* view = screen.root()->AddComponent<PlayerSkillElementView>();
    Engine::GameObject* content = UpgradeMenuLayout::BuildRowCell(screen, PlayerSkillPanelView::kCellHeight);
    const auto label = [&](const char* name, Engine::GameObject* at, Engine::Vector2 position, int size, float width,
                           int lines) {
        return UpgradeMenuLayout::TextBlock(screen, name, at, position, size, width, lines,
                                            Engine::UI::TextAnchor::MiddleLeft);
    };
    // This icon is a placeholder until Init sets the skill's own.
    view->PlayerSkillIcon = screen.Picture("PlayerSkillIcon", content, "skill_pan_time", {-370, 0});
    view->PlayerSkillNameText = label("PlayerSkillNameText", content, {-20, 65}, 40, 440, 1);
    view->PlayerSkillLevelText = label("PlayerSkillLevelText", content, {-20, 12}, 30, 440, 1);
    view->PlayerSkillDescriptionText = label("PlayerSkillDescriptionText", content, {10, -55}, 26, 500, 2);
    Engine::GameObject* price = screen.Placed("UpgradeContainer", content, {360, 40});
    view->UpgradeContainer = price;
    view->UpgradeCurrencyIcon = screen.Picture("UpgradeCurrencyIcon", price, "icon_coin", {-70, 0});
    view->UpgradeCurrencyAmountText = label("UpgradeCurrencyAmountText", price, {40, 0}, 36, 150, 1);
    // Reaches only the images made so far. The tap area below must keep receiving taps, and the
    // later badge and locked icon are switched off one by one.
    for (Engine::UI::Image* image : content->GetComponentsInChildren<Engine::UI::Image>()) image->SetRaycastTarget(false);

    // Present only while the skill is unlocked, over the whole row.
    Engine::GameObject* tap = screen.Stretched("PlayerSkillButton", screen.root());
    // Fully transparent, yet still an image, which gives the button an area to be hit.
    tap->AddComponent<Engine::UI::Image>()->SetColor({1, 1, 1, 0});
    tap->AddComponent<Engine::UI::Button>()->onClick.Subscribe([view] { view->OnPlayerSkillButtonClick(); });
    view->PlayerSkillButton = tap;
    Engine::UI::Image* badge = screen.Picture("NewIcon", screen.root(), "icon_new", {-440, 90});
    badge->SetRaycastTarget(false);
    view->NewIcon = badge->gameObject();

    // Made after the row and the badge, and opaque, so it hides them while the skill is locked.
    Engine::GameObject* locked = screen.Cover("LockedContainer", screen.root(), {0, 0},
                                              {960, PlayerSkillPanelView::kCellHeight}, {0.35f, 0.33f, 0.32f, 1}, false);
    view->LockedContainer = locked;
    view->LockedPlayerSkillIcon = screen.Picture("LockedPlayerSkillIcon", locked, "skill_pan_time", {-370, 0});
    view->LockedPlayerSkillIcon->SetColor({0.4f, 0.4f, 0.4f, 1});
    view->LockedPlayerSkillNameText = label("LockedPlayerSkillNameText", locked, {-20, 40}, 40, 440, 1);
    view->LockedPlayerSkillNameText->SetColor({1, 1, 1, 1});
    view->UnlockDinerLevelText = label("UnlockDinerLevelText", locked, {-20, -40}, 32, 440, 1);
    view->UnlockDinerLevelText->SetColor({1, 0.9f, 0.6f, 1});
    view->LockedPlayerSkillIcon->SetRaycastTarget(false);
    return screen.root();
}

}  // namespace ZUV::Views
