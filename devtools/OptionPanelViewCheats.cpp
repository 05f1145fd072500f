// The options menu's cheat grid: developer buttons of cheat builds with fixed English labels.
#include <string>

#include "core/SoundManager.h"
#include "core/services/ZUVFacebookService.h"
#include "core/views/GameOverlayView.h"
#include "core/views/ScreenBuilder.h"
#include "core/views/ViewManager.h"
#include "devtools/CheatRules.h"
#include "data/business/EventReward.h"
#include "data/business/TriggerEvent.h"
#include "data/business/TriggerEventScene.h"
#include "data/business/UserData.h"
#include "data/business/Vocabularies.h"
#include "events/ChefChallengeTransitionOverlayView.h"
#include "events/EventPanelView.h"
#include "events/EventRewardPanelView.h"
#include "events/FoodQuizPanelView.h"
#include "events/TriggerEventPanelView.h"
#include "kitchen/HUDView.h"
#include "kitchen/PlayerSpot.h"
#include "menus/DinerLevelUpPanelView.h"
#include "menus/MenuPanelLayout.h"
#include "menus/OptionPanelView.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "rules/UserService.h"

namespace ZUV::Views {

namespace {

// Click handlers here change the player's state through the user service, or through a short-lived
// rules object wrapped around it, and then bring the affected screens up to date. BuildCheatGrid
// lays the buttons out from one table that pairs a name and caption with a handler and, where the
// text changes later, with the field that keeps the label. The Refresh methods write to those
// label fields without a null test, so the grid has to be built before they run. Handlers that
// move to another screen test the view manager and the target view first.
constexpr int kCheatColumns = 3;
// The grid height and the caption size in BuildCheatGrid are both derived from this, so changing
// it resizes them too.
constexpr Engine::Vector2 kCheatCell{320, 110};
constexpr Engine::Vector2 kCheatSpacing{20, 20};
constexpr int kCheatFontSize = 26;
constexpr int kFoodQuizNpcId = 1;
// Looked up by name when the reset is confirmed, so it has to match the name of the object that
// handles ResetGame.
constexpr const char* kProjectRoot = "ProjectRoot";
// The caption "FB Invite +5" in the button table repeats this number as text and has to change
// with it.
constexpr int kAddedInvites = 5;

std::string OnOff(bool on) { return on ? "on" : "off"; }

// Builds a new rules object on each call. The pointer is dereferenced at once, so it must not be
// null.
Services::CheatRules Rules(const std::shared_ptr<Services::UserService>& service) {
    return Services::CheatRules(*service);
}

}  // namespace

// SetText replaces the whole caption, so the fixed words from the button table are repeated here
// and the level goes on a second line. At diner level 7 that line reads "Now: Lv 7".
void OptionPanelView::RefreshCurrentDinerLevelText() {
    CurrentLevelText->SetText("Diner Level +1(No Panel)\r\nNow: Lv " +
                              std::to_string(UserService()->UserData()->DinerLevel()));
}

void OptionPanelView::RefreshCheatForceShinyText() {
    CheatForceShinyText->SetText("Force Shiny: " + OnOff(UserService()->CheatForceShiny()));
}

void OptionPanelView::RefreshCheatShowHintText() {
    CheatShowHintText->SetText("Recipe show hint: " + OnOff(UserService()->CheatShowHint()));
}

void OptionPanelView::RefreshCheatEventSeatCooldownText() {
    CheatEventSeatCooldownText->SetText("Event Seat Fast Cooldown: " + OnOff(UserService()->CheatEventSeatCooldown()));
}

void OptionPanelView::RefreshCheatSkipVideoText() {
    CheatSkipVideoText->SetText("Skip Video: " + OnOff(UserService()->CheatSkipVideo()));
}

// Shows the id that the next click on the "Trigger Event" button will try to start.
void OptionPanelView::RefreshToggleTriggerEventIdText() {
    ToggleTriggerEventIdText->SetText("Toggle Trigger Event Current: " +
                                      std::to_string(UserService()->CheatTriggerEventId()));
}

// The amount also stands in the button's caption, as it does for gems, cash and powder below, so
// both places have to change together.
void OptionPanelView::OnEarnCoinButtonClick() {
    PlayButtonSound();
    UserService()->UpdateUsedCheat();
    UserService()->EarnCoin(50000);
}

void OptionPanelView::OnEarnGemButtonClick() {
    PlayButtonSound();
    UserService()->UpdateUsedCheat();
    UserService()->EarnGem(10000);
}

void OptionPanelView::OnEarnCashButtonClick() {
    PlayButtonSound();
    UserService()->UpdateUsedCheat();
    UserService()->EarnCash(10000);
}

void OptionPanelView::OnEarnMagicPowderButtonClick() {
    PlayButtonSound();
    UserService()->UpdateUsedCheat();
    UserService()->EarnMagicPowder(5);
}

void OptionPanelView::OnResetCurrencyButtonClick() {
    PlayButtonSound();
    UserService()->UpdateUsedCheat();
    Rules(UserService()).ResetCurrency();
}

// Grants 100 points and, once the total reaches what the next reward requires, opens the event
// panel and the reward panel over the same click. With a requirement of 250, a new total of 220
// ends the click quietly, while 250 or 260 goes on to the panels.
void OptionPanelView::OnEarnEventPointButtonClick() {
    PlayButtonSound();
    const auto& service = UserService();
    const auto& data = service->UserData();
    // Without a server event or a next reward the click does nothing but play its sound, and
    // UpdateUsedCheat is not reached.
    if (!service->HasServerEvent() || !data->NextEventReward()) return;
    service->UpdateUsedCheat();
    service->EarnEventPoint(100);
    // The points are read after the grant, so the comparison uses the new total.
    if (data->UserEventPoint() < data->NextEventReward()->RequireEventPoint()) return;
    auto* manager = ViewManager();
    // This test comes before CheckCollectEventReward, so the click does not collect rewards when a
    // panel to show them is lacking.
    if (!manager || !manager->EventPanelView || !manager->EventRewardPanelView) return;
    manager->EventPanelView->Show(true);
    manager->EventPanelView->Init();
    // The levels returned here are what the reward panel is filled with, so the collection has to
    // come before its Init.
    const std::vector<int> levels = service->CheckCollectEventReward();
    manager->EventRewardPanelView->Show(true);
    manager->EventRewardPanelView->Init(levels);
}

void OptionPanelView::OnCompleteEventQuestButtonClick() {
    PlayButtonSound();
    const auto& service = UserService();
    if (!service->HasServerEvent()) return;
    service->UpdateUsedCheat();
    // A false result means there is nothing new to display, so the panel is left as it is.
    if (!Rules(service).CompleteEventQuest()) return;
    auto* manager = ViewManager();
    // Only an event panel that is on screen is filled again; a hidden one is not touched.
    if (manager && manager->EventPanelView && manager->EventPanelView->gameObject()->activeSelf())
        manager->EventPanelView->Init();
}

void OptionPanelView::OnEventPackTimeButtonClick() { Rules(UserService()).EventPackTime(); }

// ToggleCheatTriggerEventId moves to the next row of the trigger event table. With ids 1, 2 and 5,
// a current 2 becomes 5, and 5 becomes 1 because the end of the table falls back to 1. An id that
// is not in the table goes to the first row. The label is rewritten last so that it shows the new
// id.
void OptionPanelView::OnToggleTriggerEventIdButtonClick() {
    UserService()->UpdateUsedCheat();
    UserService()->ToggleCheatTriggerEventId();
    RefreshToggleTriggerEventIdText();
}

// Plays the trigger event whose id was picked with the toggle button. The options panel stays open
// until every condition has been met, so a click that cannot start the event leaves the player
// where they were.
void OptionPanelView::OnTriggerEventButtonClick() {
    PlayButtonSound();
    const auto& service = UserService();
    service->UpdateUsedCheat();
    const int id = service->CheatTriggerEventId();
    const auto triggerEvent = service->GetTriggerEvent(id);
    // The null test has to come first, because CanTriggerEvent takes the event by reference.
    if (!triggerEvent || !service->CanTriggerEvent(*triggerEvent)) {
        Engine::Log::Info("can not trigger event " + std::to_string(id));
        return;
    }
    // The opening scene is needed here for its map type, which tells the overlay which scene to
    // switch to.
    const auto intro = Services::FirstWhere(service->GetTriggerEventSceneList(id), [](const auto& scene) {
        return scene.SceneType() == Business::TriggerEventSceneType::Intro;
    });
    auto* manager = ViewManager();
    // Without an opening scene there is nothing to play.
    if (!intro || !manager || !manager->GameOverlayView || !manager->TriggerEventPanelView) return;
    Close();
    Engine::Log::Info("trigger event " + std::to_string(id));
    // The panel is opened from the callback handed to the overlay, not directly. The callback
    // captures the event by value because this method's local variables may be gone by the time it
    // runs.
    manager->GameOverlayView->ShowSwitchSceneOverlay(
        [manager, triggerEvent] {
            manager->TriggerEventPanelView->Show(true);
            manager->TriggerEventPanelView->Init(triggerEvent);
        },
        intro->MapType(), true);
}

// Calls the quiz NPC first and then asks whether a quiz can start, so the NPC has been called even
// when the quiz does not open.
void OptionPanelView::OnTriggerFoodQuizButtonClick() {
    PlayButtonSound();
    const auto& service = UserService();
    service->UpdateUsedCheat();
    Rules(service).CallNpc(service->GetNpc(kFoodQuizNpcId));
    auto* manager = ViewManager();
    // A missing view manager or quiz panel ends in the same warning as a quiz that cannot start,
    // so the logged text does not tell these cases apart.
    if (!service->CanStartFoodQuiz() || !manager || !manager->FoodQuizPanelView) {
        Engine::Log::Warning("no record found in FoodQuizConfig after missing the chance to trigger npc event/no npc "
                             "event at current diner level " +
                             std::to_string(service->UserData()->DinerLevel()));
        return;
    }
    Close();
    manager->FoodQuizPanelView->Show(true);
    manager->FoodQuizPanelView->Init(kFoodQuizNpcId);
}

void OptionPanelView::OnShowNpcButtonClick() {
    PlayButtonSound();
    UserService()->UpdateUsedCheat();
    Rules(UserService()).CallNpc(UserService()->GetRandomNpc());
}

void OptionPanelView::OnAddIngredientButtonClick() {
    UserService()->UpdateUsedCheat();
    Rules(UserService()).AddIngredient();
}

void OptionPanelView::OnResetFoodButtonClick() {
    UserService()->UpdateUsedCheat();
    Rules(UserService()).ResetFood();
}

void OptionPanelView::OnAllRecipeRatingUpButtonClick() {
    UserService()->UpdateUsedCheat();
    Rules(UserService()).AllRecipeRatingUp();
}

// The HUD notice is refreshed after the unlock because the set of available tools has just
// changed. Without a HUD the unlock still takes effect.
void OptionPanelView::OnUnlockAllToolButtonClick() {
    UserService()->UpdateUsedCheat();
    Rules(UserService()).UnlockAllTool();
    if (auto* manager = ViewManager(); manager && manager->HUDView) manager->HUDView->RefreshNewUpgradeNotice();
}

void OptionPanelView::OnUnlockAllCustomizationButtonClick() {
    UserService()->UpdateUsedCheat();
    Rules(UserService()).UnlockAllCustomization();
    if (auto* manager = ViewManager(); manager && manager->HUDView) manager->HUDView->RefreshNewCustomizationNotice();
}

void OptionPanelView::OnRefreshShopButtonClick() {
    UserService()->UpdateUsedCheat();
    UserService()->RefreshShop();
}

void OptionPanelView::OnCheatDailyBonusButtonClick() {
    UserService()->UpdateUsedCheat();
    Rules(UserService()).DailyBonus();
}

// Raises the diner level without showing the level-up panel. OnNextDinerLevelButtonClick builds on
// this method, so a change here affects both buttons.
void OptionPanelView::OnForceNextDinerLevelButtonClick() {
    const auto& service = UserService();
    // At the last level there is no next one, so the click returns before UpdateUsedCheat and
    // before any change.
    if (!service->UserData()->NextDinerLevel()) return;
    service->UpdateUsedCheat();
    Rules(service).ForceNextDinerLevel();
    RefreshCurrentDinerLevelText();
    auto* manager = ViewManager();
    // The level has already been raised at this point; a missing HUD skips nothing but the notices
    // and the challenge progress.
    if (!manager || !manager->HUDView) return;
    manager->HUDView->RefreshNewUpgradeNotice();
    manager->HUDView->RefreshNewCustomizationNotice();
    manager->HUDView->UpdateChefChallengeProgress();
}

void OptionPanelView::OnNextDinerLevelButtonClick() {
    // The same test as in the method called next. That method returns nothing, so without this
    // line a click at the last level would still close the options and show a level-up panel with
    // no new level behind it.
    if (!UserService()->UserData()->NextDinerLevel()) return;
    OnForceNextDinerLevelButtonClick();
    Close();
    // Runs once the level has been raised and before the panel is filled by Init.
    Rules(UserService()).ShowDinerLevelUp();
    auto* manager = ViewManager();
    if (!manager || !manager->DinerLevelUpPanelView) return;
    manager->DinerLevelUpPanelView->Show(true);
    manager->DinerLevelUpPanelView->Init();
}

void OptionPanelView::OnCompleteChefChallengeButtonClick() {
    UserService()->UpdateUsedCheat();
    auto* manager = ViewManager();
    // CompleteChefChallenge stands first in the condition, so it is carried out even when there is
    // no overlay to show the transition. A false result ends the click without a scene change.
    if (!Rules(UserService()).CompleteChefChallenge() || !manager || !manager->GameOverlayView) return;
    // The options panel stays open until the overlay runs the callback and may be destroyed before
    // then. The callback therefore holds a Ref, which it tests before calling Close, instead of
    // the bare this pointer.
    const Engine::Ref<OptionPanelView> self(this);
    manager->GameOverlayView->ShowSwitchSceneOverlay(
        [self, manager] {
            if (self) self->Close();
            if (!manager->ChefChallengeTransitionOverlayView) return;
            manager->ChefChallengeTransitionOverlayView->Show(true);
            manager->ChefChallengeTransitionOverlayView->Init();
        },
        MapType::Kitchen, false);
}

void OptionPanelView::OnSkipStarterPackButtonClick() {
    UserService()->UpdateUsedCheat();
    Rules(UserService()).SkipStarterPack();
}

void OptionPanelView::OnSkipAllStarterPackButtonClick() { Rules(UserService()).SkipAllStarterPack(); }

void OptionPanelView::OnResetFBInviteButtonClick() {
    // The service may be null, in which case the click has no effect.
    if (const auto& facebook = FacebookService()) facebook->ResetInvite();
}

void OptionPanelView::OnAddFBInviteCountButtonClick() { Rules(UserService()).AddFBInviteCount(kAddedInvites); }

// The label is rewritten after the switch has flipped, since it reads the current state from the
// service. The three toggles below keep the same order.
void OptionPanelView::OnCheatSkipVideoButtonClick() {
    UserService()->UpdateUsedCheat();
    UserService()->ToggleCheatSkipVideo();
    RefreshCheatSkipVideoText();
}

void OptionPanelView::OnCheatForceShinyButtonClick() {
    UserService()->UpdateUsedCheat();
    UserService()->ToggleCheatForceShiny();
    RefreshCheatForceShinyText();
}

void OptionPanelView::OnCheatShowHintButtonClick() {
    UserService()->UpdateUsedCheat();
    UserService()->ToggleCheatShowHint();
    RefreshCheatShowHintText();
}

// Despite its name this is the click handler for the fast cooldown button; the label itself is
// written by RefreshCheatEventSeatCooldownText.
void OptionPanelView::OnCheatEventSeatCooldownText() {
    UserService()->UpdateUsedCheat();
    UserService()->ToggleCheatEventSeatCooldown();
    RefreshCheatEventSeatCooldownText();
}

// Asks for a second click before resetting. The first one sets _resetCount to 1 and changes the
// caption; a click that finds the count above zero sends the reset message.
void OptionPanelView::OnResetButtonClick() {
    PlayButtonSound();
    if (_resetCount == 0) {
        _resetCount = 1;
        ResetText->SetText("Tap again to Reset!");
        return;
    }
    // The message is addressed by method name, so renaming ResetGame on the receiving side also
    // means changing this string. If the root object is not found, nothing is reset.
    if (Engine::GameObject* root = Engine::GameObject::Find(kProjectRoot)) root->SendMessage("ResetGame");
}

// Creates the buttons under the given list and stores the grid and the changing labels in the
// view. The click callbacks keep the bare view pointer, so the view has to outlive the buttons.
void OptionPanelView::BuildCheatGrid(const ScreenBuilder& screen, OptionPanelView* view, Engine::GameObject* list) {
    // One button. The last two members are pointers to members of the panel, which lets a static
    // table name a method and a label field without having a panel yet. A null label means that
    // the caption stays as written in the table.
    struct Entry {
        const char* name;
        const char* caption;
        void (OptionPanelView::*handler)();
        Engine::Ref<Engine::UI::Text> OptionPanelView::*label;
    };
    // The buttons are created in this order. For entries with a label field the caption is a first
    // text, which the matching Refresh method or the reset handler replaces.
    static const Entry kEntries[] = {
        {"EarnCoinButton", "Coin +50000", &OptionPanelView::OnEarnCoinButtonClick, nullptr},
        {"EarnGemButton", "Gem +10000", &OptionPanelView::OnEarnGemButtonClick, nullptr},
        {"EarnCashButton", "Cash +10000", &OptionPanelView::OnEarnCashButtonClick, nullptr},
        {"EarnMagicPowderButton", "Magic Powder +5", &OptionPanelView::OnEarnMagicPowderButtonClick, nullptr},
        {"ResetCurrencyButton", "Reset Currency", &OptionPanelView::OnResetCurrencyButtonClick, nullptr},
        {"EarnEventPointButton", "Event Point +100", &OptionPanelView::OnEarnEventPointButtonClick, nullptr},
        {"CompleteEventQuestButton", "Complete Event Quest", &OptionPanelView::OnCompleteEventQuestButtonClick,
         nullptr},
        {"EventPackTimeButton", "Event Pack 1 Day Left", &OptionPanelView::OnEventPackTimeButtonClick, nullptr},
        {"ToggleTriggerEventIdButton", "Toggle Trigger Event", &OptionPanelView::OnToggleTriggerEventIdButtonClick,
         &OptionPanelView::ToggleTriggerEventIdText},
        {"TriggerEventButton", "Trigger Event", &OptionPanelView::OnTriggerEventButtonClick, nullptr},
        {"TriggerFoodQuizButton", "Trigger Food Quiz", &OptionPanelView::OnTriggerFoodQuizButtonClick, nullptr},
        {"ShowNpcButton", "Show Npc", &OptionPanelView::OnShowNpcButtonClick, nullptr},
        {"AddIngredientButton", "Ingredient +1", &OptionPanelView::OnAddIngredientButtonClick, nullptr},
        {"ResetFoodButton", "Reset Ingredient", &OptionPanelView::OnResetFoodButtonClick, nullptr},
        {"AllRecipeRatingUpButton", "All Recipe Rating +1", &OptionPanelView::OnAllRecipeRatingUpButtonClick,
         nullptr},
        {"UnlockAllToolButton", "Unlock All Tool", &OptionPanelView::OnUnlockAllToolButtonClick, nullptr},
        {"UnlockAllCustomizationButton", "Unlock All Customization",
         &OptionPanelView::OnUnlockAllCustomizationButtonClick, nullptr},
        {"RefreshShopButton", "Refresh Shop", &OptionPanelView::OnRefreshShopButtonClick, nullptr},
        {"CheatDailyBonusButton", "Daily Bonus in 10s", &OptionPanelView::OnCheatDailyBonusButtonClick, nullptr},
        {"ForceNextDinerLevelButton", "Diner Level +1(No Panel)", &OptionPanelView::OnForceNextDinerLevelButtonClick,
         &OptionPanelView::CurrentLevelText},
        {"NextDinerLevelButton", "Diner Level +1", &OptionPanelView::OnNextDinerLevelButtonClick, nullptr},
        {"CompleteChefChallengeButton", "Complete Chef Challenge",
         &OptionPanelView::OnCompleteChefChallengeButtonClick, nullptr},
        {"SkipStarterPackButton", "Skip Starter Pack", &OptionPanelView::OnSkipStarterPackButtonClick, nullptr},
        {"SkipAllStarterPackButton", "Skip All Starter Pack", &OptionPanelView::OnSkipAllStarterPackButtonClick,
         nullptr},
        {"ResetFBInviteButton", "Reset FB Invite", &OptionPanelView::OnResetFBInviteButtonClick, nullptr},
        {"AddFBInviteCountButton", "FB Invite +5", &OptionPanelView::OnAddFBInviteCountButtonClick, nullptr},
        {"CheatSkipVideoButton", "Skip Video", &OptionPanelView::OnCheatSkipVideoButtonClick,
         &OptionPanelView::CheatSkipVideoText},
        {"CheatForceShinyButton", "Force Shiny", &OptionPanelView::OnCheatForceShinyButtonClick,
         &OptionPanelView::CheatForceShinyText},
        {"CheatShowHintButton", "Recipe show hint", &OptionPanelView::OnCheatShowHintButtonClick,
         &OptionPanelView::CheatShowHintText},
        {"CheatEventSeatCooldownButton", "Event Seat Fast Cooldown", &OptionPanelView::OnCheatEventSeatCooldownText,
         &OptionPanelView::CheatEventSeatCooldownText},
        {"ResetButton", "Reset Game!", &OptionPanelView::OnResetButtonClick, &OptionPanelView::ResetText},
    };
    constexpr int kCount = static_cast<int>(std::size(kEntries));
    // Division rounded up, so that a last row that is not full still counts. The 31 entries give
    // (31 + 2) / 3 = 11 rows.
    constexpr int kRows = (kCount + kCheatColumns - 1) / kCheatColumns;
    // Each row brings its cell and one gap, and the gap after the last row is taken off again: 11
    // * (110 + 20) - 20 = 1410.
    Engine::GameObject* grid = MenuPanelLayout::Row(screen, "CheatGrid", list,
                                                    kRows * (kCheatCell.y + kCheatSpacing.y) - kCheatSpacing.y);
    auto* layout = grid->AddComponent<Engine::UI::GridLayoutGroup>();
    layout->SetCellSize(kCheatCell);
    layout->SetSpacing(kCheatSpacing);
    layout->SetConstraintCount(kCheatColumns);
    view->CheatGrid = grid;
    for (const Entry& entry : kEntries) {
        Engine::UI::Button* button = screen.Button(entry.name, grid, "option_cheat_button", {0, 0});
        Engine::UI::Text* caption =
            screen.SizedLabel("Text", button->gameObject(), {0, 0}, kCheatFontSize, kCheatCell.x - 20);
        // Leaves 10 units free on the left and right and 5 above and below when centred: a 320 by
        // 110 cell holds a 300 by 100 caption.
        Engine::UI::RectTransform::Of(caption->gameObject())->SetSizeDelta({kCheatCell.x - 20, kCheatCell.y - 10});
        caption->SetText(entry.caption);
        // Stored before the click is subscribed, so a handler that refreshes its own label finds
        // the field filled.
        if (entry.label) view->*entry.label = caption;
        // The handler is copied into the callback, because the loop's entry reference ends with
        // each pass.
        button->onClick.Subscribe([view, handler = entry.handler] { (view->*handler)(); });
    }
}

}  // namespace ZUV::Views
