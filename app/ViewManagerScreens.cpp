// The view manager's operations that reach particular screens: the last steps of start-up, the
// back key's cascade and the store's hooks. The registry itself lives with the view bases.
#include "core/views/ViewManager.h"

#include <algorithm>

#include "app/ProjectRoot.h"
#include "core/dialogs/QuitGamePanelView.h"
#include "core/services/ApplicationDetails.h"
#include "core/services/CommonString.h"
#include "core/services/SC.h"
#include "core/views/ColorCode.h"
#include "core/views/GameOverlayView.h"
#include "core/views/LoadingScreenView.h"
#include "core/views/UserServiceCalls.h"
#include "data/business/UserData.h"
#include "events/ChefChallengePanelView.h"
#include "kitchen/CreatePlayerPanelView.h"
#include "kitchen/HUDView.h"
#include "kitchen/MapView.h"
#include "kitchen/tutorial/TutorialListView.h"
#include "kitchen/tutorial/TutorialView.h"
#include "menus/AchievementPanelView.h"
#include "menus/BoosterPanelView.h"
#include "menus/DailyBonusPanelView.h"
#include "menus/DecorationPanelView.h"
#include "menus/DinerLevelUpPanelView.h"
#include "menus/EarnPanelView.h"
#include "menus/IngredientPanelView.h"
#include "menus/OptionPanelView.h"
#include "menus/PlayerSkillPanelView.h"
#include "menus/ProfilePanelView.h"
#include "menus/RateUsPanelView.h"
#include "menus/RecipeIndexPanelView.h"
#include "menus/RecipePanelView.h"
#include "menus/SettingPanelView.h"
#include "menus/ToolPanelView.h"
#include "menus/WhatsNewPanelView.h"
#include "online/CloudActionPanelView.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "rules/UserService.h"
#include "shop/ShopGachaPanelView.h"
#include "shop/ShopMatchPanelView.h"
#include "shop/ShopPanelView.h"

namespace ZUV::Managers {

namespace {

// The store panel's backdrop lies above the full-screen panels' own.
constexpr int kStoreBackdropDepth = 3;

}  // namespace

// Only switches the three objects on; filling them is left to InitHUD. Each reference is tested
// first, so a missing view is skipped.
void ViewManager::ShowSpawnPoolParentViews() {
    if (HUDView) HUDView->gameObject()->SetActive(true);
    if (GameOverlayView) GameOverlayView->gameObject()->SetActive(true);
    if (TutorialListView) TutorialListView->gameObject()->SetActive(true);
}

void ViewManager::InitHUD() {
    if (HUDView) HUDView->Init();
    if (GameOverlayView) GameOverlayView->Init();
    if (TutorialListView) TutorialListView->Init();
    const auto service = UserServiceCalls::Service();
    // An empty name means that the player has not been created yet, so the name entry opens. Once
    // a name is stored, later starts pass this by.
    if (CreatePlayerPanelView && service && service->UserData()->Name().empty()) {
        CreatePlayerPanelView->Show(true);
        CreatePlayerPanelView->Init();
    }
}

// The steps build on each other: the rating request is stored before the views are filled, and the
// start-up panels open while the loading screen still covers them. The current version is saved
// near the end, so a start-up that stops earlier leaves the older version on record.
void ViewManager::Init(const std::string& previousVersionString, const std::vector<int>& previousVersion) {
    const std::string current = Tavlek::ApplicationDetails::CurrentVersion();
    const RateUsDecision rateUs = DecideRateUs(previousVersionString, previousVersion, current,
                                               UserServiceCalls::IsHighRatingButtonClicked());
    // The two flags are handled independently. Neither opens the rating panel here; the second one
    // just stores the wish to show it.
    if (rateUs.markAnswered) UserServiceCalls::UpdateHighRatingButtonClicked();
    if (rateUs.enablePanel) {
        Engine::Log::Info("enable RateUsPanel");
        UserServiceCalls::UpdateShowRateUsPanel(true);
    }
    if (MapView) MapView->Init();
    InitHUD();
    ShowStartUpPanel();
    if (LoadingScreenView) LoadingScreenView->PlayCloseAnimation();
    Engine::Preferences::Shared().SetString(CommonString::AppVersion, current);
    RefreshLanguage();
}

// The checks run by priority, and a due level-up, a completable challenge or an active tutorial
// ends the method. A player with both a level-up and a daily bonus due sees just the level-up
// board from this call. Past those checks, the news and the bonus can both be set up in one run.
void ViewManager::ShowStartUpPanel() {
    std::shared_ptr<Services::UserService> service;
    if (!Tavlek::SC::TryResolve(service) || !service) return;
    // A due level-up board comes first; the chef challenge board waits behind it.
    if (ShowDinerLevelUpPanel()) return;
    // A completable challenge holds back the news and the bonus even when its panel is missing.
    if (service->CanCompleteChefChallenge()) {
        if (!ChefChallengePanelView) return;
        ChefChallengePanelView->Show(true);
        ChefChallengePanelView->Init({});
        return;
    }
    if (service->HasTutorialActivated()) return;
    if (WhatsNewPanelView) {
        WhatsNewPanelView->Show(false);
        WhatsNewPanelView->Init();
    }
    if (service->UserData()->HasDailyBonus() && DailyBonusPanelView) {
        DailyBonusPanelView->Show(true);
        DailyBonusPanelView->Init();
    }
}

// True means that the board was really opened, which tells ShowStartUpPanel to stop. Without the
// panel the answer is false, and start-up goes on to the next check.
bool ViewManager::ShowDinerLevelUpPanel() {
    const auto service = UserServiceCalls::Service();
    if (!service || !service->UserData()->ShowDinerLevelUp() || !DinerLevelUpPanelView) return false;
    DinerLevelUpPanelView->Show(true);
    DinerLevelUpPanelView->Init();
    return true;
}

void ViewManager::ShowRateUsPanel() {
    if (!RateUsPanelView) return;
    RateUsPanelView->Show(true);
    RateUsPanelView->Init();
}

void ViewManager::RefreshLanguage() {
    if (HUDView) HUDView->RefreshLanguage();
    if (OptionPanelView) OptionPanelView->RefreshLanguage();
    if (SettingPanelView) SettingPanelView->RefreshLanguage();
    if (GameOverlayView) GameOverlayView->RefreshLanguage();
}

// Each tier that handles the press returns, so one press has one effect. The order is the
// priority: with a tutorial step and a panel both open, the press goes to the step and the panel
// stays.
void ViewManager::OnBackButtonClick() {
    // The cloud restore prompt waits for the player's answer.
    if (CloudActionPanelView && CloudActionPanelView->IsShowing() && !CloudActionPanelView->CloseButton->activeSelf())
        return;
    if (LoadingScreenView && LoadingScreenView->IsShowing()) return;
    // This has to come before the branches that open the quit panel. A second press then closes
    // the prompt and does not ask for it again.
    if (QuitGamePanelView && QuitGamePanelView->IsShowing()) {
        QuitGamePanelView->Close();
        return;
    }
    const bool inTransition = GameOverlayView && GameOverlayView->TransitionOverlay &&
                              GameOverlayView->TransitionOverlay->activeInHierarchy();
    const bool dailyBonus = DailyBonusPanelView && DailyBonusPanelView->gameObject()->activeSelf();
    // A running transition, the daily bonus and the player's creation cannot be backed out of, so
    // the press offers to quit and leaves them as they are.
    if (inTransition || dailyBonus || (CreatePlayerPanelView && CreatePlayerPanelView->IsShowing())) {
        OpenQuitGamePanel();
        return;
    }
    if (UserServiceCalls::HasTutorialActivated()) {
        Views::TutorialView* step = TutorialListView ? TutorialListView->ActiveBubbleView() : nullptr;
        if (step) step->OnContinueButtonClick();
        else OpenQuitGamePanel();
        return;
    }
    if (!HasDisplayPanel()) {
        if (HUDView && HUDView->EditMenuContainer && HUDView->EditMenuContainer->activeSelf())
            HUDView->OnCloseEditMenuButtonClick();
        else OpenQuitGamePanel();
        return;
    }
    // Taking back() relies on the HasDisplayPanel check above, since it is undefined on an empty
    // list. If the entry's panel no longer exists, the press is dropped.
    Views::BasePanelView* topmost = _DisplayPanelList.back().Get();
    if (!topmost) return;
    // The index's own back button leaves its event view; from its tool view the back key closes the book.
    if (RecipeIndexPanelView && topmost == RecipeIndexPanelView.Get() && !RecipeIndexPanelView->IsEventView()) {
        topmost->OnCloseButtonClick();
        return;
    }
    topmost->OnBackButtonClick();
}

// The root is looked up by name at the time of the call. If the object or its component is
// missing, nothing is shut down and no error is raised.
void ViewManager::RunQuitHandling() {
    Engine::GameObject* object = Engine::GameObject::Find(ProjectRoot::kObjectName);
    if (auto* root = object ? object->GetComponent<ProjectRoot>() : nullptr) root->ShutDownServices();
}

void ViewManager::ShowEarnPanel(const Business::StoreProduct& storeProduct) {
    if (!EarnPanelView) return;
    EarnPanelView->Show(true);
    EarnPanelView->Init(storeProduct);
}

bool ViewManager::IsKitchenMap() const { return MapView && MapView->KitchenContainer->activeSelf(); }

// The edit and upgrade menus are left as they are, so the player finds them again after the store.
// From another menu the HUD goes to the kitchen menu.
void ViewManager::OnStoreProductPanelShown() {
    if (HUDView && HUDView->CurrentMenuType != Views::HUDMenuType::Edit &&
        HUDView->CurrentMenuType != Views::HUDMenuType::Upgrade)
        HUDView->ToggleMenu(Views::HUDMenuType::Kitchen, false);
    const auto closeShown = [](Views::BasePanelView* panel) {
        if (panel && panel->IsShowing()) panel->Close();
    };
    closeShown(AchievementPanelView.Get());
    closeShown(ProfilePanelView.Get());
    closeShown(RecipeIndexPanelView.Get());
    closeShown(RecipePanelView.Get());
    closeShown(IngredientPanelView.Get());
    closeShown(OptionPanelView.Get());
    closeShown(SettingPanelView.Get());
    // Set after the panels have closed, so that nothing they do to the backdrop while closing can
    // override it.
    ShowAnimatedBackground(Views::ColorCode::Blue, kStoreBackdropDepth);
}

// Nothing is remembered from when the store opened; the backdrop is chosen from what is showing
// now. With the booster panel open it turns purple at depth 0, with the decoration panel open it
// turns blue at that panel's own depth, and otherwise it is hidden.
void ViewManager::OnStoreProductPanelClosed() {
    const auto showing = [](const auto& panel) { return panel && panel->IsShowing(); };
    // The upgrade tabs and the decoration panel stay open under the store, with their own backdrop and music.
    if (showing(ToolPanelView) || showing(PlayerSkillPanelView) || showing(BoosterPanelView)) {
        ShowAnimatedBackground(Views::ColorCode::Purple, 0);
        return;
    }
    if (showing(DecorationPanelView)) {
        ShowAnimatedBackground(Views::ColorCode::Blue, Views::DecorationPanelView::kBackdropDepth);
        return;
    }
    HideAnimatedBackground();
    // Reached only when no upgrade tab or decoration panel is showing. The map music resumes
    // unless the edit menu or one of these shop screens is still active.
    const bool keepsItsMusic = (HUDView && HUDView->CurrentMenuType == Views::HUDMenuType::Edit) ||
                               showing(ShopPanelView) || showing(ShopGachaPanelView) || showing(ShopMatchPanelView);
    if (!keepsItsMusic) ResumeMapMusic();
}

}  // namespace ZUV::Managers
