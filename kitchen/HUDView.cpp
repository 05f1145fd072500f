/*
 * Keeps the main screen's counters, notices, offers and event button in step with the player's
 * data. Init drops the old subscriptions, caches the user data and the starter pack, and then ties
 * property names to handlers. Bind also runs its handler once, so the screen is right before the
 * first change arrives. State with no property bound here, such as the upgrade and customization
 * notices, is refreshed by direct calls. The view also creates the buff badges and cook spot
 * popovers, and lines the popover grid up with the kitchen table of the map.
 */
#include "kitchen/HUDView.h"

#include <algorithm>
#include <cmath>

#include "core/services/SC.h"
#include "core/services/ZUVFacebookService.h"
#include "core/subscriptions/DisposeAction.h"
#include "core/subscriptions/PropertyWeakSubscription.h"
#include "core/views/Converters.h"
#include "core/views/InviteCheck.h"
#include "core/views/ViewManager.h"
#include "data/business/Buff.h"
#include "data/business/ChefChallengeRecipe.h"
#include "data/business/DinerLevel.h"
#include "data/business/Npc.h"
#include "data/business/StoreProduct.h"
#include "data/business/UserBuff.h"
#include "data/business/UserChefChallengeRecipe.h"
#include "data/business/UserCookSpot.h"
#include "data/business/UserData.h"
#include "data/business/UserStarterPack.h"
#include "data/business/UserStats.h"
#include "data/business/Vocabularies.h"
#include "kitchen/CookSpotPopoverView.h"
#include "core/views/UISprite.h"
#include "core/views/ScreenBuilder.h"
#include "kitchen/HUDBuffElementView.h"
#include "kitchen/MapView.h"
#include "platform/Format.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Transform.h"
#include "platform/resources/Resources.h"
#include "platform/services/InAppStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/world/Camera.h"
#include "platform/world/SpriteRenderer.h"
#include "rules/UserService.h"

namespace ZUV::Views {

namespace {

using Tavlek::PropertyWeakSubscription;

}  // namespace

void HUDView::Init() {
    ClearDisposables();
    const auto& service = UserService();
    UpdateTutorialBlock();
    UpdatePassIAPPanelButton();
    // Comes before BindUserData, whose first OnDinerLevelChanged may show the button again; the
    // other way round it would be hidden at once.
    HideFacebookConnectButton();
    // Must be set before the first Bind, which subscribes to it and runs handlers that read it.
    _userData = service->UserData();
    _userStarterPack = service->UserStarterPack();

    Bind("UserCoin", &HUDView::OnUserCoinChanged);
    Bind("UserGem", &HUDView::OnUserGemChanged);
    Bind("UserCash", &HUDView::OnUserCashChanged);

    for (const auto& userBuff : service->UserBuffList()) CreateBuffElementView(userBuff);
    // Sorts a copy, so the service's own list keeps its order.
    std::vector<std::shared_ptr<Business::UserCookSpot>> spots(service->UserCookSpotList().begin(),
                                                               service->UserCookSpotList().end());
    // The highest spot comes first: spots 1, 2 and 3 are created as 3, 2, 1.
    std::stable_sort(spots.begin(), spots.end(), [](const auto& a, const auto& b) { return a->Spot() > b->Spot(); });
    // The popovers are created before BindUserData, so that the first OnDinerLevelChanged reaches
    // them too.
    for (const auto& spot : spots) CreateCookSpotPopoverView(spot);

    BindUserData();
    BindEvents();
    RefreshNewUpgradeNotice();
    RefreshNewCustomizationNotice();
    UpdateChefChallengeProgress();
    ToggleMenu(HUDMenuType::Kitchen, true);
    PlaceCookSpotPopoverGrid();
    RefreshLanguage();
    BindStore();
    CheckAcceptedInvites(service);
}


// Serves properties of _userData only; the starter pack's subscriptions are written out in
// BindUserData.
void HUDView::Bind(const char* property, void (HUDView::*handler)()) {
    AddDisposable(PropertyWeakSubscription::Subscribe(_userData, property, [this, handler] { (this->*handler)(); }));
    (this->*handler)();
}

void HUDView::BindUserData() {
    Bind("DinerLevel", &HUDView::OnDinerLevelChanged);
    Bind("HasAchievementReward", &HUDView::OnHasAchievementRewardChanged);
    // The four properties feed one notice, so they are subscribed without Bind, and the single
    // call after the loop sets the notice once instead of four times.
    for (const char* property : {"HasServerMail", "HasUserRefund", "HasFBReward", "HasDailyBonus"})
        AddDisposable(PropertyWeakSubscription::Subscribe(_userData, property, [this] { UpdateOptionNotice(); }));
    UpdateOptionNotice();
    Bind("ShowShopRefreshed", &HUDView::OnShowShopRefreshedChanged);
    Bind("CurrentNpc", &HUDView::OnCurrentNpcUpdated);
    // The player may have no starter pack. The two calls after this block run even so: the first
    // then hides the button and the second returns at once.
    if (_userStarterPack) {
        AddDisposable(PropertyWeakSubscription::Subscribe(_userStarterPack, "ActionType",
                                                          [this] { OnStarterPackActionTypeChanged(); }));
        AddDisposable(PropertyWeakSubscription::Subscribe(_userStarterPack, "ActionRemainTime",
                                                          [this] { OnStarterPackActionRemainTimeChanged(); }));
    }
    OnStarterPackActionTypeChanged();
    OnStarterPackActionRemainTimeChanged();
}

void HUDView::BindEvents() {
    // Subscribed without a first call, because binding ServerEventId on the next line already
    // writes this text, either as the countdown or as the offline message.
    AddDisposable(PropertyWeakSubscription::Subscribe(_userData, "EventRemainTime", [this] { OnEventRemainTimeChanged(); }));
    Bind("ServerEventId", &HUDView::OnServerEventIdChanged);
    Bind("EventPackEventId", &HUDView::UpdateEventPackButton);
    Bind("EventPackRemainTime", &HUDView::OnEventPackRemainTimeChanged);
    Bind("HasCompletedEventQuest", &HUDView::OnHasCompletedEventQuestChanged);
    Bind("WeekendPackInited", &HUDView::UpdateWeekendPackButton);
    // The countdown sets the text at its next step.
    AddDisposable(PropertyWeakSubscription::Subscribe(_userData, "WeekendPackRemainTime",
                                                      [this] { OnWeekendPackRemainTimeChanged(); }));
}

// The store's deliveries arrive in later frames, whichever screen bought them.
void HUDView::BindStore() {
    std::shared_ptr<Engine::IInAppStore> store;
    // Without a registered store there are no deliveries to listen for, and the rest of the screen
    // works as usual.
    if (!Tavlek::SC::TryResolve(store)) return;
    const auto id = store->PurchaseDelivered.Subscribe([this](const std::string& sku) { PurchaseSuccessAction(sku); });
    // Wraps the unsubscribe call as a disposable, so that ClearDisposables ends this subscription
    // with the others and a repeated Init does not handle one delivery twice.
    AddDisposable(std::make_unique<Tavlek::DisposeAction<std::shared_ptr<Engine::IInAppStore>>>(
        store, [id](const std::shared_ptr<Engine::IInAppStore>& subscribed) { subscribed->PurchaseDelivered.Unsubscribe(id); }));
}

// Accepts null, so a widget that is absent from the layout is skipped.
void HUDView::SetShown(Engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

void HUDView::OnUserCoinChanged() { CoinText->SetText(Converters::ShortenNumberText(_userData->UserCoin())); }
void HUDView::OnUserGemChanged() { GemText->SetText(Converters::ShortenNumberText(_userData->UserGem())); }
void HUDView::OnUserCashChanged() { CashText->SetText(Converters::ShortenNumberText(_userData->UserCash())); }

void HUDView::OnDinerLevelChanged() {
    const int level = _userData->DinerLevel();
    DinerLevelText->SetText(std::to_string(level));
    for (const auto& popover : _cookSpotPopoverList)
        if (popover) popover->OnDinerLevelChanged();
    // At the last level there is no next one to work towards, so the challenge progress is hidden
    // and its text is left alone.
    const bool hasNextLevel = static_cast<bool>(_userData->NextDinerLevel());
    SetShown(ChefChallengeProgressContainer.Get(), hasNextLevel);
    if (hasNextLevel) UpdateChefChallengeProgress();
    const auto& service = UserService();
    const auto& facebook = service->FacebookService();
    // Offered at level 2 only, and recorded as soon as it is shown so that it is not offered
    // again. A missing Facebook service counts as not logged in.
    if (level == 2 && !service->UserStats()->FacebookButtonShown() && !(facebook && facebook->IsLoggedIn())) {
        SetShown(FacebookConnectButton.Get(), true);
        service->UpdateFacebookButtonShown();
    }
    // With an unlock level of 5, level 4 shows the locked background and a button that does not
    // respond, and level 5 shows the open one.
    const int unlockLevel = EventUnlockDinerLevel();
    SetShown(EventBackground.Get(), level >= unlockLevel);
    EventButton->SetInteractable(level >= unlockLevel);
    SetShown(EventLockedBackground.Get(), level < unlockLevel);
    // Equality, not >=, keeps the event request to the unlock level itself; it also holds when
    // Init runs at that level. The weekend pack tests the diner level, so its button has to be
    // worked out again here.
    if (level == unlockLevel) {
        service->UpdateServerEvent();
        UpdateEventPackButton();
        UpdateWeekendPackButton();
    }
}

void HUDView::OnHasAchievementRewardChanged() { SetShown(AchievementNotice.Get(), _userData->HasAchievementReward()); }

void HUDView::UpdateOptionNotice() {
    SetShown(OptionNotice.Get(), _userData->HasUserRefund() || _userData->HasServerMail() || _userData->HasFBReward() ||
                                     _userData->HasDailyBonus());
}

void HUDView::OnShowShopRefreshedChanged() { SetShown(ShopRefreshedBubble.Get(), _userData->ShowShopRefreshed()); }

void HUDView::OnCurrentNpcUpdated() {
    const auto& npc = _userData->CurrentNpc();
    SetShown(NpcButton.Get(), static_cast<bool>(npc));
    // The sprite name ends in the id: NPC 3 uses icon_task_npc_3. Without an NPC the old icon
    // stays on the hidden button.
    if (npc) SetNativeSprite(ViewManager(), NpcIcon.Get(), "icon_task_npc_" + std::to_string(npc->NpcId()));
}

void HUDView::OnStarterPackActionTypeChanged() {
    // The pack is tested first because the other two conditions read it, and the product is
    // required because the button's icon comes from it.
    const bool offered = _userStarterPack && _userStarterPack->ActionType() == Business::StarterPackActionType::Active &&
                         _userStarterPack->StoreProduct();
    SetShown(StarterPackButton.Get(), offered);
    if (offered) SetNativeSprite(ViewManager(), StarterPackIcon.Get(), _userStarterPack->StoreProduct()->Icon());
}

void HUDView::OnStarterPackActionRemainTimeChanged() {
    // While the pack is not active its button is hidden, so the countdown text is not updated.
    if (!_userStarterPack || _userStarterPack->ActionType() != Business::StarterPackActionType::Active) return;
    StarterPackRemainTimeText->SetText(Converters::UnitTimerText(_userStarterPack->ActionRemainTime(), true, 2));
}

void HUDView::OnEventRemainTimeChanged() {
    EventRemainTimeText->SetText(Converters::UnitTimerText(_userData->EventRemainTime(), true, 2));
}

// Id 0 means no server event, and the countdown gives way to the offline text in white.
// RefreshLanguage calls this again because that text is localized.
void HUDView::OnServerEventIdChanged() {
    if (_userData->ServerEventId() != 0) {
        OnEventRemainTimeChanged();
        return;
    }
    EventRemainTimeText->SetText("<color=#ffffff>" + UserService()->GetUIText("OfflineText") + "</color>");
}

void HUDView::UpdateEventPackButton() { SetShown(EventPackButton.Get(), UserService()->CanShowEventPack()); }

void HUDView::OnEventPackRemainTimeChanged() {
    EventPackRemainTimeText->SetText(Converters::UnitTimerText(_userData->EventPackRemainTime(), true, 2));
    // The steps before 0 change only the text; at 0 the service is asked again whether the pack
    // may still be shown.
    if (_userData->EventPackRemainTime() == 0) UpdateEventPackButton();
}

void HUDView::OnHasCompletedEventQuestChanged() {
    SetShown(EventQuestCompletedNotice.Get(), _userData->HasCompletedEventQuest());
}

void HUDView::UpdateWeekendPackButton() {
    // All five conditions must hold. At the unlock level, with the pack initialized, time left and
    // a pack available, the button shows while ServerEventId is 0, but an event with id 7 keeps it
    // hidden.
    const bool offered = _userData->DinerLevel() >= EventUnlockDinerLevel() && _userData->WeekendPackInited() &&
                         _userData->ServerEventId() == 0 && _userData->WeekendPackRemainTime() > 0 &&
                         UserService()->HasAvailableWeekendPack();
    // Unlike SetShown, this reads the button without a null check, so the layout must contain it.
    if (WeekendPackButton->activeSelf() != offered) WeekendPackButton->SetActive(offered);
}

void HUDView::OnWeekendPackRemainTimeChanged() {
    WeekendPackRemainTimeText->SetText(Converters::UnitTimerText(_userData->WeekendPackRemainTime(), true, 2));
    // At 0 the time condition of UpdateWeekendPackButton fails, which hides the button.
    if (_userData->WeekendPackRemainTime() == 0) UpdateWeekendPackButton();
}

void HUDView::RefreshNewUpgradeNotice() {
    const auto& service = UserService();
    const bool newTool = service->HasNewTool(std::nullopt);
    const bool newSkill = service->HasNewPlayerSkill();
    SetShown(NewToolNotice.Get(), newTool);
    SetShown(NewPlayerSkillNotice.Get(), newSkill);
    // The upgrade notice sums up the two below it, so it stays on until neither a new tool nor a
    // new skill is left.
    SetShown(NewUpgradeNotice.Get(), newTool || newSkill);
}

void HUDView::RefreshNewCustomizationNotice() {
    const auto& service = UserService();
    using Type = Business::CustomizationType;
    SetShown(NewCustomizationNotice.Get(), service->HasNewCustomization(""));
    // One row for each kitchen customization type that has its own notice; a further type needs a
    // row here to light one.
    const std::pair<Engine::GameObject*, const std::string&> notices[] = {
        {NewBackgroundNotice.Get(), Type::KitchenBackground},   {NewTableNotice.Get(), Type::KitchenTable},
        {NewDecoration1Notice.Get(), Type::KitchenDecoration1}, {NewDecoration2Notice.Get(), Type::KitchenDecoration2},
        {NewDecoration3Notice.Get(), Type::KitchenDecoration3}, {NewDecoration4Notice.Get(), Type::KitchenDecoration4},
        {NewWindowNotice.Get(), Type::KitchenWindow},           {NewPetNotice.Get(), Type::KitchenPet}};
    for (const auto& [notice, type] : notices) SetShown(notice, service->HasNewCustomization(type));
    // Head, body and hat share one notice, so it goes out only when none of the three has anything
    // new.
    SetShown(NewPlayerCustomizationNotice.Get(), service->HasNewCustomization(Type::PlayerHead) ||
                                                     service->HasNewCustomization(Type::PlayerBody) ||
                                                     service->HasNewCustomization(Type::PlayerHat));
}

// Counts the list afresh at each call: 12 rows that all have a recipe, 5 of them completed, give
// "5/12". A row without a recipe adds nothing to the total.
void HUDView::UpdateChefChallengeProgress() {
    int completed = 0;
    int total = 0;
    for (const auto& row : UserService()->UserChefChallengeRecipeList()) {
        if (row->Completed()) ++completed;
        if (row->ChefChallengeRecipe()) ++total;
    }
    ChefChallengeProgressText->SetText(std::to_string(completed) + "/" + std::to_string(total));
}

void HUDView::HideFacebookConnectButton() { SetShown(FacebookConnectButton.Get(), false); }

void HUDView::CreateBuffElementView(const std::shared_ptr<Business::UserBuff>& userBuff) {
    // Tested before the badge is created, because HUDBuffElementView::Init reads the buff's icon
    // without a check. One unknown buff costs its own badge and the others still appear.
    if (!userBuff->Buff()) {
        Engine::Log::Warning("no buff " + std::to_string(userBuff->BuffId()) + " in the content: its badge is skipped");
        return;
    }
    Engine::GameObject* object = Engine::Resources::Instantiate(HUDBuffElementView::kResourcePath, BuffElementGrid.Get());
    object->SetName("HUDBuffElement" + std::to_string(userBuff->BuffId()));
    auto* badge = object->GetComponent<HUDBuffElementView>();
    _buffElementList.emplace_back(badge);
    badge->Init(userBuff);
}

void HUDView::CreateCookSpotPopoverView(const std::shared_ptr<Business::UserCookSpot>& userCookSpot) {
    Engine::GameObject* object =
        Engine::Resources::Instantiate(CookSpotPopoverView::kResourcePath, CookSpotPopoverGrid.Get());
    // The spot number makes the object recognizable in the scene: spot 2 becomes CookSpotPopover2.
    object->SetName("CookSpotPopover" + std::to_string(userCookSpot->Spot()));
    auto* popover = object->GetComponent<CookSpotPopoverView>();
    _cookSpotPopoverList.emplace_back(popover);
    popover->Init(userCookSpot);
}

// Matches by address, not by spot number, so the caller must pass the very object the popover was
// created with; a copy finds nothing and gives null.
CookSpotPopoverView* HUDView::FindCookSpotPopover(const Business::UserCookSpot& userCookSpot) const {
    for (const auto& popover : _cookSpotPopoverList)
        if (popover && popover->UserCookSpot.get() == &userCookSpot) return popover.Get();
    return nullptr;
}

void HUDView::OnCookSpotPopoverClick(const Business::UserCookSpot& userCookSpot) {
    // A cook spot without a popover ignores the click.
    if (CookSpotPopoverView* popover = FindCookSpotPopover(userCookSpot)) popover->OnPopoverClick();
}

void HUDView::RefreshLanguage() {
    // The level number is put into the localized pattern here, so this text has to be composed
    // again whenever the language changes.
    EventUnlockDinerLevelText->SetText(Engine::Format(UserService()->GetUIText("LevelText2"), EventUnlockDinerLevel()));
    // The language may be refreshed before Init has set the user data, and OnServerEventIdChanged
    // reads it.
    if (_userData) OnServerEventIdChanged();
    for (const auto& popover : _cookSpotPopoverList)
        if (popover) popover->RefreshLanguage();
    BaseUIView::RefreshLanguage();
}

int HUDView::EventUnlockDinerLevel() {
    // The setting is rounded down to a whole level, since it is compared with integer levels: 5.9
    // would count as 5.
    return static_cast<int>(std::floor(UserService()->GetGeneralConfig("EventUnlockDinerLevel")));
}

// Moves two containers to the height of the kitchen table, going from the table's world position
// to a screen point and from there into each container's parent.
void HUDView::PlaceCookSpotPopoverGrid() {
    const Engine::Camera* camera = Engine::Camera::Main();
    const MapView* map = ViewManager()->MapView.Get();
    // Without a camera, a map or a table there is nothing to align with, and both containers keep
    // their present position.
    if (!camera || !map || !map->KitchenTable) return;
    const Engine::Vector2 screen = camera->WorldToScreenPoint(map->KitchenTable->transform()->position()).XY();
    for (Engine::GameObject* object : {NewCustomizationNoticeContainer.Get(), CookSpotPopoverGrid.Get()}) {
        auto* rect = Engine::UI::RectTransform::Of(object);
        const auto* parent = Engine::UI::RectTransform::Of(object->parent());
        // The inverse matrix turns the screen point into the parent's own units. If the parent is
        // only scaled by 2, a screen height of 600 becomes 300.
        const Engine::Vector2 local = parent->ScreenMatrix().Inverse().Apply(screen);
        // Only the popover grid is lifted above the table's height; the customization notices sit
        // level with it.
        const float raise = object == CookSpotPopoverGrid.Get() ? kPopoverRaise : 0;
        // Only the height follows the table; the horizontal position stays as the layout set it.
        rect->SetAnchoredPosition({rect->anchoredPosition().x, local.y + raise});
    }
}

}  // namespace ZUV::Views
