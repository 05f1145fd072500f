/*
 * Declares the options menu: references to the scene objects, a handler for each button, and the
 * little state it keeps, which is two services and a reset count. The click handlers share one
 * signature without arguments, so a table of member pointers can bind them to buttons. Build fills
 * the references and has to run before Init, which uses them. The notice updates take no arguments
 * either, because they read the user data themselves and can be called at any time after Build.
 */
#pragma once
#include <functional>
#include <memory>
#include <string_view>

#include "core/views/BasePanelView.h"
#include "platform/Object.h"

class ScreenBuilder;

namespace Engine {
class GameObject;
namespace UI {
class Text;
}  // namespace UI
}  // namespace Engine

namespace ZUV::Services {
// Declarations are enough for the shared pointers below; code that calls the services includes
// their headers.
class SocialService;
class ZUVFacebookService;
}  // namespace ZUV::Services

namespace ZUV::Views {

// The options menu: the hub to the store, the recipe book, the storage, the tools, the settings
// and the news, with notices for waiting mail, invite rewards and the daily bonus, and, in cheat
// builds, the developer grid.
class OptionPanelView : public BasePanelView {
public:
    static constexpr const char* kResourcePath = "Views/UI/OptionPanelView";
    static constexpr int kSortingOrder = 10;

    // The three notices are icons placed on the mail, invite and daily bonus buttons, and
    // switching one leaves its button as it is.
    Engine::Ref<Engine::GameObject> MailNotice;
    Engine::Ref<Engine::GameObject> FBRewardNotice;
    Engine::Ref<Engine::GameObject> DailyBonusNotice;
    // The whole button rather than a notice on it: it disappears once the social service is
    // initialised.
    Engine::Ref<Engine::GameObject> GooglePlayButton;
    // The scrolling list that holds the button grid, not the button grid itself. FitList and
    // ScrollToTop are applied to it.
    Engine::Ref<Engine::GameObject> MenuGrid;
    // Active only if the application details are found and enable cheats.
    Engine::Ref<Engine::GameObject> CheatGrid;
    // Init puts its text back whenever it sets the reset count to zero.
    Engine::Ref<Engine::UI::Text> ResetText;
    Engine::Ref<Engine::UI::Text> CurrentLevelText;
    Engine::Ref<Engine::UI::Text> CheatForceShinyText;
    Engine::Ref<Engine::UI::Text> CheatShowHintText;
    Engine::Ref<Engine::UI::Text> CheatSkipVideoText;
    Engine::Ref<Engine::UI::Text> CheatEventSeatCooldownText;
    Engine::Ref<Engine::UI::Text> ToggleTriggerEventIdText;

    // Needs the references from Build and a registered user service. It may be called again, as it
    // first drops the subscriptions of the run before.
    void Init();
    void UpdateMailNotice();
    void UpdateFBRewardNotice();
    void UpdateDailyBonusNotice();
    void UpdateGooglePlayButton(bool inited);
    // Also takes down the animated backdrop that Init puts up.
    void Close() override;

    void OnStoreProductButtonClick();
    void OnCookbookButtonClick();
    void OnProfileButtonClick();
    void OnIngredientButtonClick();
    void OnToolButtonClick();
    void OnServeMailButtonClick();
    void OnSettingButtonClick();
    void OnWhatsNewButtonClick();
    void OnFBInviteButtonClick();
    void OnInstagramButtonClick();
    void OnDailyBonusButtonClick();
    void OnMoreGameButtonClick();
    void OnLeaderboardButtonClick();
    void OnGooglePlayButtonClick();

    // The cheat grid's labels.
    void RefreshCurrentDinerLevelText();
    void RefreshCheatForceShinyText();
    void RefreshCheatShowHintText();
    void RefreshCheatEventSeatCooldownText();
    void RefreshCheatSkipVideoText();
    void RefreshToggleTriggerEventIdText();

    // The cheat grid's buttons.
    void OnEarnCoinButtonClick();
    void OnEarnGemButtonClick();
    void OnEarnCashButtonClick();
    void OnEarnMagicPowderButtonClick();
    void OnResetCurrencyButtonClick();
    void OnEarnEventPointButtonClick();
    void OnCompleteEventQuestButtonClick();
    void OnEventPackTimeButtonClick();
    void OnToggleTriggerEventIdButtonClick();
    void OnTriggerEventButtonClick();
    void OnTriggerFoodQuizButtonClick();
    void OnShowNpcButtonClick();
    void OnAddIngredientButtonClick();
    void OnResetFoodButtonClick();
    void OnAllRecipeRatingUpButtonClick();
    void OnUnlockAllToolButtonClick();
    void OnUnlockAllCustomizationButtonClick();
    void OnRefreshShopButtonClick();
    void OnCheatDailyBonusButtonClick();
    void OnForceNextDinerLevelButtonClick();
    void OnNextDinerLevelButtonClick();
    void OnCompleteChefChallengeButtonClick();
    void OnSkipStarterPackButtonClick();
    void OnSkipAllStarterPackButtonClick();
    void OnResetFBInviteButtonClick();
    void OnAddFBInviteCountButtonClick();
    void OnCheatSkipVideoButtonClick();
    void OnCheatForceShinyButtonClick();
    void OnCheatShowHintButtonClick();
    // Listed with the button handlers despite the ending of its name; the label is the field
    // CheatEventSeatCooldownText.
    void OnCheatEventSeatCooldownText();
    void OnResetButtonClick();

    // Empty when the service cannot be resolved, so test the result before using it.
    const std::shared_ptr<Services::SocialService>& SocialService();
    // None until the social-network service is registered.
    const std::shared_ptr<Services::ZUVFacebookService>& FacebookService();
    int ResetCount() const { return _resetCount; }

    static Engine::GameObject* Build(Engine::GameObject* parent);

private:
    // The fast black-out, then the menu closes and `opening` runs while the screen is dark.
    void ReplaceWith(std::function<void()> opening);
    void PlayButtonSound();
    void TrackFirstOpen(std::string_view statsType);
    // Static like Build, which calls it while setting up the view, so the view comes in as an
    // argument.
    static void BuildCheatGrid(const ScreenBuilder& screen, OptionPanelView* view, Engine::GameObject* list);

    // Filled through the accessors of the same name. Read the services through those, as the
    // fields alone may still be empty.
    std::shared_ptr<Services::SocialService> _SocialService;
    std::shared_ptr<Services::ZUVFacebookService> _FacebookService;
    int _resetCount = 0;
};

}  // namespace ZUV::Views
