// The interactive half of the main screen: menus, the tutorial's gating, the buttons, the event
// button's query and the grant of delivered store products.
#include <string>

#include "core/SoundManager.h"
#include "core/dialogs/AlertPanelView.h"
#include "core/dialogs/NotEnoughGemPanelView.h"
#include "core/services/ProjectApplicationDetails.h"
#include "core/services/SC.h"
#include "core/services/SecureRandom.h"
#include "core/subscriptions/PropertyWeakSubscription.h"
#include "core/views/ColorCode.h"
#include "core/views/GameOverlayView.h"
#include "core/views/ViewManager.h"
#include "data/business/DinerLevel.h"
#include "data/business/StoreProduct.h"
#include "data/business/UserData.h"
#include "data/business/UserStarterPack.h"
#include "data/business/UserTutorial.h"
#include "data/business/Vocabularies.h"
#include "events/ChefChallengeBubbleView.h"
#include "events/ChefChallengePanelView.h"
#include "events/EventPanelView.h"
#include "events/FoodQuizPanelView.h"
#include "events/ServerEventService.h"
#include "events/TriggerEventPanelView.h"
#include "core/views/UISprite.h"
#include "core/views/ScreenBuilder.h"
#include "kitchen/GachaRecipePanelView.h"
#include "kitchen/HUDView.h"
#include "kitchen/MapView.h"
#include "menus/AchievementPanelView.h"
#include "menus/DinerLevelMaxPanelView.h"
#include "menus/BoosterPanelView.h"
#include "menus/IngredientPanelView.h"
#include "menus/OptionPanelView.h"
#include "menus/PlayerSkillPanelView.h"
#include "menus/RecipeIndexPanelView.h"
#include "menus/ToolPanelView.h"
#include "online/FBConnectPanelView.h"
#include "platform/Format.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/WallClock.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "rules/StatsType.h"
#include "rules/UserService.h"
#include "shop/EventPackPanelView.h"
#include "shop/PassIAPPanelView.h"
#include "shop/ShopPanelView.h"
#include "shop/StarterPackPanelView.h"
#include "shop/StoreProductPanelView.h"
#include "shop/WeekendPackPanelView.h"

namespace ZUV::Views {

namespace {

using Action = Business::TutorialActionType;
using Step = Business::Tutorial;
using Stats = Services::StatsType;

}  // namespace

// Records the menu first, then shows the one container whose name matches and hides the others.
// Cook and None match none of the three, so both leave all of them hidden. updateBG governs the
// music alone; the animated background changes whatever its value.
void HUDView::ToggleMenu(const std::string& menuType, bool updateBG) {
    CurrentMenuType = menuType;
    SetShown(KitchenMenuContainer.Get(), menuType == HUDMenuType::Kitchen);
    SetShown(EditMenuContainer.Get(), menuType == HUDMenuType::Edit);
    SetShown(UpgradeMenuContainer.Get(), menuType == HUDMenuType::Upgrade);
    auto* manager = ViewManager();
    auto* sound = SoundManager();
    // Turns into a no-op when updateBG is false or there is no sound manager, so the branches
    // below need no test of their own.
    const auto music = [&](const char* audioID) {
        if (updateBG && sound) sound->PlayMusic(audioID);
    };
    if (menuType == HUDMenuType::Cook) {
        music("BG_ui");
        if (manager) manager->ShowAnimatedBackground(ColorCode::Purple, 0);
    } else if (menuType == HUDMenuType::Upgrade) {
        // Upgrade starts no track, so whatever was playing goes on: coming from the kitchen,
        // BG_kitchen is still heard over the upgrade tabs.
        if (manager) manager->ShowAnimatedBackground(ColorCode::Purple, 0);
    } else if (menuType == HUDMenuType::Kitchen) {
        music("BG_kitchen");
        if (manager) manager->HideAnimatedBackground();
    } else if (menuType == HUDMenuType::Edit) {
        // Edit touches the music only; the animated background stays as the previous menu left it.
        music("BG_ui");
    }
    // Has to follow the assignment of CurrentMenuType, which this call reads to decide whether the
    // top containers belong on screen.
    UpdateMenuTopContainer();
    // Kitchen, Cook and Upgrade all tell the map that editing is over, which brings the cook spots
    // back. None is left out, so a panel opened over the map does not change the map's edit state.
    if (menuType != HUDMenuType::None && manager && manager->MapView)
        manager->MapView->OnEditModeUpdated(menuType == HUDMenuType::Edit);
}

// Depends on two things that change separately, the current menu and the FinishShopDialog step, so
// both ToggleMenu and the tutorial handler call it after a change.
void HUDView::UpdateMenuTopContainer() {
    const bool shown = IsFinished(FinishShopDialog) && CurrentMenuType == HUDMenuType::Kitchen;
    SetShown(MainMenuTopContainer.Get(), shown);
    SetShown(KitchenMenuTopContainer.Get(), shown);
}

// A null row counts as unfinished, so whatever is gated by this test stays closed when the service
// has no row for the step.
bool HUDView::IsFinished(const std::shared_ptr<Business::UserTutorial>& userTutorial) const {
    return userTutorial && userTutorial->ActionType() == Action::Finished;
}

// Loads the four dialog steps into their fields, then follows the ones still in progress. The
// field is filled before the handler runs because UpdateMenuTopContainer and
// UpdatePassIAPPanelButton read the fields, not the handler's argument.
void HUDView::UpdateTutorialBlock() {
    const auto& service = UserService();
    // Pairs the address of each field with its step name, so that the loop can assign the field
    // through the pointer.
    const std::pair<std::shared_ptr<Business::UserTutorial>*, const std::string&> rows[] = {
        {&PreShopDialog, Step::PreShopDialog},
        {&ShopKeeperDialog, Step::ShopKeeperDialog},
        {&FinishShopDialog, Step::FinishShopDialog},
        {&FinishDialog, Step::FinishDialog}};
    for (const auto& [row, name] : rows) {
        *row = service->GetUserTutorial(name);
        // A missing or already finished step gets neither a subscription nor a handler call, so
        // nothing is shown or hidden on its behalf here.
        if (!*row || IsFinished(*row)) continue;
        AddDisposable(Tavlek::PropertyWeakSubscription::Subscribe(
            *row, "ActionType",
            std::function<void(const std::shared_ptr<Business::UserTutorial>&)>(
                [this](const std::shared_ptr<Business::UserTutorial>& changed) { OnTutorialActionTypeChanged(changed); }),
            *row));
        // Applies the step's present state at once, instead of leaving the controls as they are
        // until the next change of ActionType.
        OnTutorialActionTypeChanged(*row);
    }
}

// Picks the controls to gate by the name of the step, so one handler serves all four
// subscriptions. A step with any other name changes nothing.
void HUDView::OnTutorialActionTypeChanged(const std::shared_ptr<Business::UserTutorial>& userTutorial) {
    const std::string& name = userTutorial->TutorialName();
    const bool finished = IsFinished(userTutorial);
    if (name == Step::PreShopDialog) {
        SetShown(KitchenMenuBottomContainer.Get(), finished);
    } else if (name == Step::ShopKeeperDialog) {
        // Opens earlier than the other gates: the currencies appear as soon as the step has any
        // action type but None, not only once it is finished.
        SetShown(CurrencyContainer.Get(), userTutorial->ActionType() != Action::None);
    } else if (name == Step::FinishShopDialog) {
        // Takes no account of the argument directly; it reads the FinishShopDialog field and also
        // requires the kitchen menu, so finishing the step while another menu is open does not
        // show the top containers.
        UpdateMenuTopContainer();
        SetShown(MainCookbookButton.Get(), finished);
        SetShown(MainUpgradeButton.Get(), finished);
    } else if (name == Step::FinishDialog) {
        SetShown(EventButton->gameObject(), finished);
        UpdatePassIAPPanelButton();
    }
}

// The button needs both the finished tutorial and the flag in the application details; absent
// details hide it.
void HUDView::UpdatePassIAPPanelButton() {
    const auto details = ProjectApplicationDetails::CurrentDetails();
    SetShown(PassIAPPanelButton.Get(), IsFinished(FinishDialog) && details && details->EnablePassIAPPanel);
}

void HUDView::PlayButtonSound() {
    if (auto* sound = SoundManager()) sound->PlayButtonGeneral();
}

// Hands the callback to the fast black-out overlay, or runs it on the spot when there is no
// overlay, so the menu still opens. The callers capture this or the manager pointer by value and
// no reference to a local, so the callback does not depend on their stack frame.
void HUDView::BlackOut(std::function<void()> opening) {
    auto* manager = ViewManager();
    if (manager && manager->GameOverlayView) manager->GameOverlayView->ShowFastBlackOutOverlay(std::move(opening));
    else opening();
}

// Ends in one of three ways: the maximum level panel when there is no next diner level, the
// introduction bubble while the user data says it has not been shown, and otherwise the challenge
// panel behind a black-out.
void HUDView::OnChefChallengeButtonClick() {
    PlayButtonSound();
    const auto& service = UserService();
    // Done before any of the returns below, so the tap completes the arrow step whichever view it
    // leads to.
    if (service->IsTutorialStarted(Step::ChallengeButtonArrow)) service->CheckFinishTutorial(Step::ChallengeButtonArrow);
    const auto next = service->UserData()->NextDinerLevel();
    auto* manager = ViewManager();
    if (!manager) return;
    if (!next) {
        manager->DinerLevelMaxPanelView->Show(true);
        manager->DinerLevelMaxPanelView->Init();
        return;
    }
    // Without a bubble view the condition fails and the tap falls through to the challenge panel,
    // so the challenge can still be reached.
    if (!service->UserData()->ChefChallengeBubbleShown() && manager->ChefChallengeBubbleView) {
        manager->ChefChallengeBubbleView->Show(true);
        manager->ChefChallengeBubbleView->Init(service->GetOtherText("ChefChallengeIntroBubble", next->Level()),
                                               next->ChefChallengeBubbleNpcId());
        return;
    }
    BlackOut([manager] {
        if (!manager->ChefChallengePanelView) return;
        manager->ChefChallengePanelView->Show(true);
        manager->ChefChallengePanelView->Init({});
    });
}

void HUDView::OnShopButtonClick() {
    PlayButtonSound();
    const auto& service = UserService();
    if (service->IsTutorialStarted(Step::ShopButtonArrow)) service->CheckFinishTutorial(Step::ShopButtonArrow);
    // Openings made while the tutorial is still running are left out of the first-open statistic;
    // the shop itself opens either way.
    if (IsFinished(FinishDialog)) service->TrackFirstOpenStats(std::string(Stats::FirstOpenShop));
    BlackOut([this] {
        if (!ViewManager() || !ViewManager()->ShopPanelView) return;
        ViewManager()->ShopPanelView->Show(true);
        ViewManager()->ShopPanelView->Init();
    });
}

void HUDView::OnRecipeButtonClick() {
    PlayButtonSound();
    UserService()->TrackFirstOpenStats(std::string(Stats::FirstOpenRecipe));
    BlackOut([this] {
        if (auto* manager = ViewManager(); manager && manager->RecipeIndexPanelView) {
            manager->RecipeIndexPanelView->Show(true);
            manager->RecipeIndexPanelView->Init();
        }
        // Runs inside the black-out, so the kitchen containers vanish and the music changes while
        // the screen is covered. It also runs when the recipe panel is absent.
        ToggleMenu(HUDMenuType::Cook, true);
    });
}

// Tries a food quiz first and a random trigger event second. If neither is available, the tap
// leaves only a warning in the log.
void HUDView::OnNpcButtonClick() {
    PlayButtonSound();
    const auto& service = UserService();
    const int npcId = _userData->CurrentNpcId();
    // The draw comes first, so CanStartFoodQuiz is asked only after it passes. With a configured
    // chance of 0.25, a draw of 0.2 goes on to that question, while a draw of 0.3 moves straight
    // to the trigger event.
    if (Tavlek::SecureRandom::value() <= service->GetGeneralConfig("NpcFoodQuizChance") && service->CanStartFoodQuiz()) {
        service->TrackStats(Stats::FoodQuizStart, "", "", "");
        service->TrackFirstOpenStats(std::string(Stats::FirstOpenFoodQuiz));
        FoodQuizPanelView::Open(*ViewManager(), npcId);
        return;
    }
    if (const auto event = service->GetRandomTriggerEvent(Business::TriggerEventType::Npc, npcId)) {
        TriggerEventPanelView::Open(*ViewManager(), event);
        return;
    }
    Engine::Log::Warning("no trigger event for the visitor at diner level " + std::to_string(_userData->DinerLevel()));
}

// The way in from outside the upgrade menu, hence the black-out. OnToolButtonClick reaches the
// same panel as a switch between tabs and does without it.
void HUDView::OnUpgradeButtonClick() {
    PlayButtonSound();
    BlackOut([this] { ShowToolPanel(); });
}

void HUDView::OnToolButtonClick() {
    PlayButtonSound();
    ShowToolPanel();
}

// The three tab openers share one order: close the other tabs, switch the menu, open the panel,
// then mark its button. This one also moves the tutorial along.
void HUDView::ShowToolPanel() {
    auto* manager = ViewManager();
    if (manager) CloseUpgradeTabs(manager->ToolPanelView.Get());
    ToggleMenu(HUDMenuType::Upgrade, true);
    const auto& service = UserService();
    // Hands over from one arrow to the next, and only while the first is running, so an ordinary
    // visit to the tools does not ask for the ToolTypeButtonArrow step.
    if (service->IsTutorialStarted(Step::ToolUpgradeButtonArrow)) {
        service->CheckFinishTutorial(Step::ToolUpgradeButtonArrow);
        service->CheckStartTutorial(Step::ToolTypeButtonArrow);
    }
    service->TrackFirstOpenStats(std::string(Stats::FirstOpenTool));
    if (manager && manager->ToolPanelView) {
        manager->ToolPanelView->Show(true);
        // The panel starts at the pan's spot on each opening, whatever tool was looked at before.
        manager->ToolPanelView->Init(service->GetUserToolSpot(Business::ToolType::Pan));
    }
    SelectUpgradeTab(ToolButton.Get());
}

void HUDView::OnPlayerSkillButtonClick() {
    PlayButtonSound();
    auto* manager = ViewManager();
    // The panel about to open is passed as the exception, so it is not closed just before being
    // shown again.
    if (manager) CloseUpgradeTabs(manager->PlayerSkillPanelView.Get());
    ToggleMenu(HUDMenuType::Upgrade, true);
    UserService()->TrackFirstOpenStats(std::string(Stats::FirstOpenPlayerSkill));
    if (manager && manager->PlayerSkillPanelView) {
        manager->PlayerSkillPanelView->Show(true);
        manager->PlayerSkillPanelView->Init();
    }
    SelectUpgradeTab(PlayerSkillButton.Get());
}

void HUDView::OnBoosterButtonClick() {
    PlayButtonSound();
    ShowBoosterPanel();
}

// Plays no sound of its own; OnBoosterButtonClick adds that before calling it.
void HUDView::ShowBoosterPanel() {
    auto* manager = ViewManager();
    if (manager) CloseUpgradeTabs(manager->BoosterPanelView.Get());
    ToggleMenu(HUDMenuType::Upgrade, true);
    UserService()->TrackFirstOpenStats(std::string(Stats::FirstOpenBooster));
    if (manager && manager->BoosterPanelView) {
        manager->BoosterPanelView->Show(true);
        manager->BoosterPanelView->Init();
    }
    SelectUpgradeTab(BoosterButton.Get());
}

// Gives the chosen tab the active sprite and makes its button unresponsive, so the open tab cannot
// be opened a second time. Choosing ToolButton, for example, leaves the player skill and booster
// buttons tappable with inactive sprites. All three buttons must be set, as each is dereferenced.
void HUDView::SelectUpgradeTab(Engine::UI::Button* tab) {
    const std::pair<Engine::UI::Button*, Engine::UI::Image*> tabs[] = {
        {PlayerSkillButton.Get(), PlayerSkillBg.Get()}, {ToolButton.Get(), ToolBg.Get()}, {BoosterButton.Get(), BoosterBg.Get()}};
    for (const auto& [button, background] : tabs) {
        button->SetInteractable(button != tab);
        SetUISprite(ViewManager(), background,
                                       button == tab ? "menu_button_active" : "menu_button_inactive");
    }
}

void HUDView::OnCloseUpgradeMenuButtonClick() {
    PlayButtonSound();
    // Null equals none of the existing tabs, so there is no exception and whichever tab is showing
    // gets closed.
    CloseUpgradeTabs(nullptr);
    ToggleMenu(HUDMenuType::Kitchen, true);
}

// Closes the upgrade panels that are showing, except the one given. Comparing addresses is enough,
// since the callers pass the manager's own panel pointers.
void HUDView::CloseUpgradeTabs(const BasePanelView* opening) {
    auto* manager = ViewManager();
    if (!manager) return;
    BasePanelView* const tabs[] = {manager->ToolPanelView.Get(), manager->PlayerSkillPanelView.Get(),
                                   manager->BoosterPanelView.Get()};
    for (BasePanelView* tab : tabs)
        if (tab && tab != opening && tab->IsShowing()) tab->Close();
}

void HUDView::OnEditButtonClick() {
    PlayButtonSound();
    UserService()->TrackFirstOpenStats(std::string(Stats::FirstOpenEdit));
    // The switch takes place under the black-out, because ToggleMenu also makes the map swap its
    // cook spots and chef for the edit view.
    BlackOut([this] { ToggleMenu(HUDMenuType::Edit, true); });
}

void HUDView::OnCloseEditMenuButtonClick() {
    PlayButtonSound();
    ToggleMenu(HUDMenuType::Kitchen, true);
}

void HUDView::OnIngredientButtonClick() {
    PlayButtonSound();
    UserService()->TrackFirstOpenStats(std::string(Stats::FirstOpenIngredient));
    BlackOut([this] {
        // None hides the kitchen, edit and upgrade containers behind the panel without reporting
        // anything to the map.
        ToggleMenu(HUDMenuType::None, true);
        auto* manager = ViewManager();
        if (!manager || !manager->IngredientPanelView) return;
        manager->IngredientPanelView->Show(true);
        manager->IngredientPanelView->Init();
    });
}

void HUDView::OnAchievementButtonClick() {
    PlayButtonSound();
    UserService()->TrackFirstOpenStats(std::string(Stats::FirstOpenAchievemnt));
    BlackOut([this] {
        auto* manager = ViewManager();
        // Tested before ToggleMenu, so that without a panel the current menu stays up instead of
        // being hidden with nothing in its place.
        if (!manager || !manager->AchievementPanelView) return;
        ToggleMenu(HUDMenuType::None, true);
        manager->AchievementPanelView->Show(true);
        manager->AchievementPanelView->Init();
    });
}

// Closes the panel only if it is showing but returns to the kitchen menu in either case, so the
// player is not left with the None menu.
void HUDView::OnCloseAchievementMenuButtonClick() {
    PlayButtonSound();
    auto* manager = ViewManager();
    if (manager && manager->AchievementPanelView && manager->AchievementPanelView->IsShowing())
        manager->AchievementPanelView->Close();
    ToggleMenu(HUDMenuType::Kitchen, true);
}

void HUDView::OnOptionButtonClick() {
    PlayButtonSound();
    UserService()->TrackFirstOpenStats(std::string(Stats::FirstOpenOption));
    // Does not call ToggleMenu, so the options lie over the current menu and closing them needs no
    // menu to be restored.
    BlackOut([this] {
        auto* manager = ViewManager();
        if (!manager || !manager->OptionPanelView) return;
        manager->OptionPanelView->Show(true);
        manager->OptionPanelView->Init();
    });
}

// Ignores the tap while one of three panels covers the screen or the tutorial is unfinished. The
// test precedes the sound and the statistic, so an ignored tap leaves no trace.
void HUDView::OnStoreProductButtonClick() {
    auto* manager = ViewManager();
    const auto showing = [](const auto& panel) { return panel && panel->IsShowing(); };
    const bool covered = manager && (showing(manager->TriggerEventPanelView) || showing(manager->GachaRecipePanelView) ||
                                     showing(manager->StoreProductPanelView));
    if (covered || !IsFinished(FinishDialog)) return;
    PlayButtonSound();
    UserService()->TrackFirstOpenStats(std::string(Stats::FirstOpenStore));
    BlackOut([manager] {
        manager->StoreProductPanelView->Show(true);
        manager->StoreProductPanelView->Init("Store");
    });
}

void HUDView::OnStarterPackButtonClick() {
    PlayButtonSound();
    // The conditional yields a temporary, and binding it to a const reference keeps it alive to
    // the end of the function. Without a starter pack it is null, and the statistic below gets an
    // empty product id.
    const auto& product = _userStarterPack ? _userStarterPack->StoreProduct() : nullptr;
    UserService()->TrackStats(Stats::StarterPackOpen, std::to_string(_userData->DinerLevel()),
                              product ? std::to_string(product->StoreProductId()) : "", "");
    ViewManager()->StarterPackPanelView->Show(true);
    ViewManager()->StarterPackPanelView->Init();
}

void HUDView::OnEventPackButtonClick() {
    PlayButtonSound();
    ViewManager()->EventPackPanelView->Show(true);
    ViewManager()->EventPackPanelView->Init();
}

void HUDView::OnWeekendPackButtonClick() {
    PlayButtonSound();
    ViewManager()->WeekendPackPanelView->Show(true);
    ViewManager()->WeekendPackPanelView->Init();
}

void HUDView::OnPassIAPPanelButtonClick() {
    PlayButtonSound();
    ViewManager()->PassIAPPanelView->Show(true);
    ViewManager()->PassIAPPanelView->Init();
}

void HUDView::OnFacebookConnectButtonClick() {
    PlayButtonSound();
    ViewManager()->FBConnectPanelView->Show(true);
    ViewManager()->FBConnectPanelView->Init(nullptr);
}

// A known event with time left opens immediately, with no request. An id of 0 or less, or a
// remaining time that has run out, leads to a query of the event service first.
void HUDView::OnEventButtonClick() {
    PlayButtonSound();
    if (_userData->ServerEventId() > 0 && _userData->EventRemainTime() > 0) {
        OpenEventPanel();
        return;
    }
    // Stays up until OnEventListReceived takes it down, so the reply handler must run for the
    // loading text to disappear.
    if (auto* manager = ViewManager()) manager->ShowLoadingText(true);
    StartRoutine(GetEventData());
}

// Shows the event only when the user service holds its information. Otherwise an alert explains
// the mismatch, and its action opens the app link.
void HUDView::OpenEventPanel() {
    if (!UserService()->HasServerEventInfo()) {
        auto* manager = ViewManager();
        if (!manager || !manager->AlertPanelView) return;
        manager->AlertPanelView->Show(true);
        manager->AlertPanelView->Init(UserService()->GetUIText("SaveVersionNotMatchText"),
                                      [manager] { manager->OpenAppLink(); });
        return;
    }
    BlackOut([this] {
        auto* manager = ViewManager();
        if (!manager || !manager->EventPanelView) return;
        manager->EventPanelView->Show(true);
        manager->EventPanelView->Init();
    });
}

Engine::Routine HUDView::GetEventData() {
    // Lets the frame that turned on the loading text finish before the request is made.
    co_await Engine::EndOfFrame();
    // The callback tests this reference before using it, so a reply that arrives after the view is
    // gone is dropped.
    Engine::Ref<HUDView> self(this);
    Tavlek::SC::Resolve<Services::ServerEventService>()->GetActiveEventInfo(
        [self](const std::optional<Tavlek::EventService::ServerEventInfoList>& list) {
            if (self) self->OnEventListReceived(list);
        },
        true);
}

// Separates three failures to open: no list at all gives the offline text, a list without an
// active event gives the none text, and an active event that cannot be played gives its dates.
void HUDView::OnEventListReceived(const std::optional<Tavlek::EventService::ServerEventInfoList>& list) {
    // Comes first because every path below ends the wait, including the early returns.
    if (auto* manager = ViewManager()) manager->ShowLoadingText(false);
    if (!list) {
        ShowAlert(UserService()->GetUIText("EventOfflineText"));
        return;
    }
    // The list serves only as a sign that the query succeeded; the event itself is read from the
    // service.
    const auto events = Tavlek::SC::Resolve<Services::ServerEventService>();
    const auto& active = events->ActiveEventInfo();
    if (!active) {
        ShowAlert(UserService()->GetUIText("EventNoneText"));
        return;
    }
    if (events->CanPlayEvent()) {
        const auto& service = UserService();
        // Both updates precede OpenEventPanel, which asks HasServerEventInfo and would otherwise
        // judge by the state from before the reply.
        service->UpdateHasServerEventInfo();
        service->OnServerEventUpdated(*active);
        OpenEventPanel();
        return;
    }
    ShowAlert(Engine::Format(UserService()->GetUIText("WhatsNewPanelEventText"), GetDateString(active->StartBuyTime),
                             GetDateString(active->EndTime)));
}

// Shows a message with no action attached. Without an alert panel the text is silently dropped.
void HUDView::ShowAlert(const std::string& text) {
    auto* manager = ViewManager();
    if (!manager || !manager->AlertPanelView) return;
    manager->AlertPanelView->Show(true);
    manager->AlertPanelView->Init(text, {});
}

// Day before month, in local time and without padding: day 5 of month 3 becomes "5/3". A time that
// cannot be converted gives an empty text.
std::string HUDView::GetDateString(std::int64_t seconds) {
    const auto local = Engine::WallClock::ToLocal(seconds);
    if (!local) return {};
    return std::to_string(local->day) + "/" + std::to_string(local->month);
}

// Grants the product behind a SKU, reports it, stores the result and then closes the panels a
// purchase may have started from. An unknown SKU stops before any of this and leaves a warning.
void HUDView::PurchaseSuccessAction(const std::string& productId) {
    const auto& service = UserService();
    const auto product = service->GetStoreProductBySku(productId);
    if (!product) {
        Engine::Log::Warning("no store product has the SKU " + productId + ": nothing granted");
        return;
    }
    using Type = Business::StoreType;
    const std::string& type = product->StoreType();
    const bool pack = type == Type::EventPack || type == Type::WeekendPack || type == Type::StarterPack;
    // The starter pack is tested before the general pack case, because pack is true for it as well
    // and would send it down the wrong branch.
    if (type == Type::StarterPack) service->PurchaseUserStarterPack(*product);
    else if (pack) service->PurchaseStoreProductPack(*product);
    else {
        // A product that is no pack is counted here by its id and pays out its reward group.
        service->UpdatePurchaseCount(product->StoreProductId());
        service->EarnRewardGroup(product->RewardGroup(), false);
    }
    // Recorded for all three kinds of pack under the starter pack statistic; the product id tells
    // them apart.
    if (pack) service->TrackStats(Stats::StarterPackPurchaseSuccess, std::to_string(_userData->DinerLevel()),
                                  std::to_string(product->StoreProductId()), "");
    // Only the announcement depends on the tutorial. The grant has already been made above, so a
    // purchase delivered during a tutorial step still counts but shows nothing.
    if (IsFinished(FinishDialog) && !service->HasTutorialActivated()) {
        if (pack) {
            ShowAlert(service->GetUIText("BundlePurchaseSuccessText"));
            if (auto* sound = SoundManager()) sound->Play("SFX_reward");
        } else if (auto* manager = ViewManager()) {
            manager->ShowEarnPanel(*product);
        }
    }
    // Outside the condition above, so the grant is committed even when no message was shown.
    service->CommitUnitOfWork();
    service->CommitDatabase();
    auto* manager = ViewManager();
    if (manager && manager->StarterPackPanelView && manager->StarterPackPanelView->IsShowing())
        manager->StarterPackPanelView->Close();
    if (manager && manager->NotEnoughGemPanelView && manager->NotEnoughGemPanelView->IsShowing())
        manager->NotEnoughGemPanelView->Close();
}

}  // namespace ZUV::Views
