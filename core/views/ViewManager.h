#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/LinkSettings.h"
#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/world/SpriteRef.h"

class Atlas;

namespace ZUV::Business {
class Booster;
class StoreProduct;
class UserCustomization;
class UserPlayerSkill;
}  // namespace ZUV::Business

namespace Engine::UI {
class Image;
class Text;
}  // namespace Engine::UI

namespace ZUV::Views {
class AchievementPanelView;
class AlertPanelView;
class AnimatedBackgroundView;
class BasePanelView;
class AppTrackingPanelView;
class CloudActionPanelView;
class FBConnectPanelView;
class FBInviteRewardPanelView;
class FBRestorePanelView;
class FBSavePanelView;
class CreatePlayerPanelView;
class EarnPanelView;
class RewardDetailPanelView;
class GachaRecipePanelView;
class GachaRecipeResultPanelView;
class GameOverlayView;
class HUDView;
class InfoPanelView;
class LoadingScreenView;
class LoadingTextView;
class MapView;
class NotEnoughGemPanelView;
class QuitGamePanelView;
class NoAdsPanelView;
class SelectToolPanelView;
class ServerMailPanelView;
class FoodQuizPanelView;
class FoodQuizResultPanelView;
class NpcIntroPanelView;
class PetIntroPanelView;
class TriggerEventPanelView;
class TriggerEventResultPanelView;
class ShopGachaPanelView;
class ShopMatchPanelView;
class ShopPanelView;
class ShopSlotPanelView;
// The event screens.
class EventPanelView;
class EventRecipePanelView;
class EventRewardPanelView;
class TutorialListView;
class YesNoAlertPanelView;
class StoreProductPanelView;
class StarterPackPanelView;
class EventPackPanelView;
class WeekendPackPanelView;
class PassIAPPanelView;
class ChefChallengeBubbleView;
class ChefChallengePanelView;
class ChefChallengeRecipeDetailPanelView;
class ChefChallengeTransitionOverlayView;
// The recipe book.
class RecipeIndexPanelView;
class RecipePanelView;
class RecipeDetailPanelView;
class RecipeProgressPanelView;
// The upgrade menu and the storage.
class ToolPanelView;
class BuyToolPanelView;
class BoosterPanelView;
class BuyBoosterPanelView;
class DailyBonusPanelView;
class ProfilePanelView;
class PlayerSkillPanelView;
class IngredientPanelView;
class IngredientFullPanelView;
// The diner level and the panels that send the player outside the game.
class DinerLevelUpPanelView;
class DinerLevelMaxPanelView;
class RateUsPanelView;
class MoreGamePanelView;
// The options hub.
class OptionPanelView;
class SettingPanelView;
class WhatsNewPanelView;
// The outfits and the kitchen's decoration.
class PlayerCustomizationPanelView;
class DecorationPanelView;
class BuyCustomizationPanelView;
}  // namespace ZUV::Views

namespace ZUV::Managers {

// The registry of the screens, the list of displayed panels, the last step of start-up, and the
// text, currency, sprite, formatting, link and support-mail services every screen shares.
class ViewManager : public Engine::Component {
public:
    static constexpr const char* kObjectName = "ViewManager";

    Engine::Ref<Atlas> UIAtlas;
    Engine::Ref<Atlas> DecorationAtlas;
    Engine::Ref<Atlas> RecipeAtlas;
    LinkSettings Links;

    Engine::Ref<Views::MapView> MapView;
    Engine::Ref<Views::HUDView> HUDView;
    Engine::Ref<Views::GameOverlayView> GameOverlayView;
    Engine::Ref<Views::AlertPanelView> AlertPanelView;
    Engine::Ref<Views::YesNoAlertPanelView> YesNoAlertPanelView;
    Engine::Ref<Views::InfoPanelView> InfoPanelView;
    Engine::Ref<Views::QuitGamePanelView> QuitGamePanelView;
    Engine::Ref<Views::NotEnoughGemPanelView> NotEnoughGemPanelView;
    Engine::Ref<Views::NoAdsPanelView> NoAdsPanelView;
    Engine::Ref<Views::LoadingScreenView> LoadingScreenView;
    Engine::Ref<Views::LoadingTextView> LoadingTextView;
    Engine::Ref<Views::AnimatedBackgroundView> AnimatedBackgroundView;
    Engine::Ref<Views::GachaRecipePanelView> GachaRecipePanelView;
    Engine::Ref<Views::GachaRecipeResultPanelView> GachaRecipeResultPanelView;
    Engine::Ref<Views::SelectToolPanelView> SelectToolPanelView;
    // Guests' stories.
    Engine::Ref<Views::TriggerEventPanelView> TriggerEventPanelView;
    Engine::Ref<Views::TriggerEventResultPanelView> TriggerEventResultPanelView;
    Engine::Ref<Views::FoodQuizPanelView> FoodQuizPanelView;
    Engine::Ref<Views::FoodQuizResultPanelView> FoodQuizResultPanelView;
    Engine::Ref<Views::NpcIntroPanelView> NpcIntroPanelView;
    Engine::Ref<Views::PetIntroPanelView> PetIntroPanelView;
    // The progression menus.
    Engine::Ref<Views::AchievementPanelView> AchievementPanelView;
    Engine::Ref<Views::ShopPanelView> ShopPanelView;
    Engine::Ref<Views::ShopSlotPanelView> ShopSlotPanelView;
    Engine::Ref<Views::ShopGachaPanelView> ShopGachaPanelView;
    Engine::Ref<Views::ShopMatchPanelView> ShopMatchPanelView;
    // The store and the offer packs.
    Engine::Ref<Views::StoreProductPanelView> StoreProductPanelView;
    Engine::Ref<Views::StarterPackPanelView> StarterPackPanelView;
    Engine::Ref<Views::EventPackPanelView> EventPackPanelView;
    Engine::Ref<Views::WeekendPackPanelView> WeekendPackPanelView;
    Engine::Ref<Views::PassIAPPanelView> PassIAPPanelView;
    // The chef challenge.
    Engine::Ref<Views::ChefChallengeBubbleView> ChefChallengeBubbleView;
    Engine::Ref<Views::ChefChallengePanelView> ChefChallengePanelView;
    Engine::Ref<Views::ChefChallengeRecipeDetailPanelView> ChefChallengeRecipeDetailPanelView;
    Engine::Ref<Views::ChefChallengeTransitionOverlayView> ChefChallengeTransitionOverlayView;
    // The event screens.
    Engine::Ref<Views::EventPanelView> EventPanelView;
    Engine::Ref<Views::EventRewardPanelView> EventRewardPanelView;
    Engine::Ref<Views::EventRecipePanelView> EventRecipePanelView;
    // The recipe book.
    Engine::Ref<Views::RecipeIndexPanelView> RecipeIndexPanelView;
    Engine::Ref<Views::RecipePanelView> RecipePanelView;
    Engine::Ref<Views::RecipeDetailPanelView> RecipeDetailPanelView;
    Engine::Ref<Views::RecipeProgressPanelView> RecipeProgressPanelView;
    // The upgrade menu and the storage.
    Engine::Ref<Views::ToolPanelView> ToolPanelView;
    Engine::Ref<Views::BuyToolPanelView> BuyToolPanelView;
    Engine::Ref<Views::PlayerSkillPanelView> PlayerSkillPanelView;
    Engine::Ref<Views::BoosterPanelView> BoosterPanelView;
    Engine::Ref<Views::BuyBoosterPanelView> BuyBoosterPanelView;
    Engine::Ref<Views::IngredientPanelView> IngredientPanelView;
    Engine::Ref<Views::IngredientFullPanelView> IngredientFullPanelView;
    // The diner level and the panels that send the player outside the game.
    Engine::Ref<Views::DinerLevelUpPanelView> DinerLevelUpPanelView;
    Engine::Ref<Views::DinerLevelMaxPanelView> DinerLevelMaxPanelView;
    Engine::Ref<Views::RateUsPanelView> RateUsPanelView;
    Engine::Ref<Views::MoreGamePanelView> MoreGamePanelView;
    // The outfits and the kitchen's decoration.
    Engine::Ref<Views::PlayerCustomizationPanelView> PlayerCustomizationPanelView;
    Engine::Ref<Views::DecorationPanelView> DecorationPanelView;
    Engine::Ref<Views::BuyCustomizationPanelView> BuyCustomizationPanelView;
    Engine::Ref<Views::TutorialListView> TutorialListView;
    Engine::Ref<Views::CreatePlayerPanelView> CreatePlayerPanelView;
    Engine::Ref<Views::EarnPanelView> EarnPanelView;
    Engine::Ref<Views::RewardDetailPanelView> RewardDetailPanelView;
    Engine::Ref<Views::DailyBonusPanelView> DailyBonusPanelView;
    Engine::Ref<Views::ProfilePanelView> ProfilePanelView;
    // The cloud backup.
    Engine::Ref<Views::CloudActionPanelView> CloudActionPanelView;
    // The mailbox.
    Engine::Ref<Views::ServerMailPanelView> ServerMailPanelView;
    // The social network: connect, the save choice and the invite rewards.
    Engine::Ref<Views::FBConnectPanelView> FBConnectPanelView;
    Engine::Ref<Views::FBSavePanelView> FBSavePanelView;
    Engine::Ref<Views::FBRestorePanelView> FBRestorePanelView;
    Engine::Ref<Views::FBInviteRewardPanelView> FBInviteRewardPanelView;
    // The options hub.
    Engine::Ref<Views::OptionPanelView> OptionPanelView;
    Engine::Ref<Views::SettingPanelView> SettingPanelView;
    Engine::Ref<Views::WhatsNewPanelView> WhatsNewPanelView;
    Engine::Ref<Views::AppTrackingPanelView> AppTrackingPanelView;

    void OnDestroy() override;

    // The first step of start-up.
    void InitLoadingScreen();
    // Activates the screens whose children other code spawns into.
    void ShowSpawnPoolParentViews();
    void InitHUD();
    // Opens the level-up board while a level-up waits to be confirmed; true when it did.
    bool ShowDinerLevelUpPanel();
    void ShowRateUsPanel();
    // The texts of the screens that stay open across a change of language.
    void RefreshLanguage();
    // The last step of start-up; `previousVersion` holds the numbers of `previousVersionString`.
    void Init(const std::string& previousVersionString, const std::vector<int>& previousVersion);

    // What Init does about the rate-us prompt for the version that ran before.
    struct RateUsDecision {
        bool markAnswered;  // the version predates the prompt: count it as answered
        bool enablePanel;   // an update whose player has not answered yet
    };
    static RateUsDecision DecideRateUs(const std::string& previousVersionString, const std::vector<int>& previousVersion,
                                       const std::string& currentVersion, bool answeredBefore);

    // In the order shown; a panel shown twice is in it twice, and the last entry is the topmost.
    const std::vector<Engine::Ref<Views::BasePanelView>>& DisplayPanelList() const { return _DisplayPanelList; }
    void AddToDisplayPanelList(Views::BasePanelView* panel);
    // Removes the earliest entry of the panel.
    void RemoveFromDisplayPanelList(Views::BasePanelView* panel);
    bool HasDisplayPanel() const { return !_DisplayPanelList.empty(); }
    // The device's back key: the first rule that holds acts, from the loading screen to the
    // topmost panel; a running transition is never interrupted, the quit dialog opens instead.
    void OnBackButtonClick();

    bool IsKitchenMap() const;
    void ResumeMapMusic();
    void ShowAnimatedBackground(const std::string& colorCode, int depth);
    void HideAnimatedBackground();
    void ShowLoadingText(bool show);
    // The store panel's opening and closing: the backdrop behind it, then the map's music again.
    void OnStoreProductPanelShown();
    void OnStoreProductPanelClosed();
    // The composition root's quit steps, before a whole save is written over the device's.
    void RunQuitHandling();
    // The reward popup over the current screen with what the product's purchase granted.
    void ShowEarnPanel(const Business::StoreProduct& storeProduct);
    // Runs `successCallback` when the player can pay; short of gems opens the gem offers.
    void CheckCanSpendCurrency(const std::string& currencyType, std::int32_t amount,
                               const std::function<void()>& successCallback);

    // The recipe atlas's sprite, else "recipe_dummy".
    std::optional<Engine::SpriteRef> GetRecipeSprite(const std::string& recipeIcon) const;
    // Stands sprites of different heights on one line.
    void UpdateRecipeIconPosition(Engine::UI::Image* recipeIcon, Engine::UI::Image* recipeMaskOutline) const;
    // `starList` holds at least five images.
    void UpdateStarList(int value, const std::vector<Engine::UI::Image*>& starList, bool isAchievement) const;
    void UpdateRarityText(Engine::UI::Text* text, int rarity) const;
    void UpdateRarityColor(Engine::UI::Text* text, int rarity) const;
    void UpdateCurrencyText(Engine::UI::Text* text, const std::string& currencyType) const;
    void UpdateBuyCurrencyText(Engine::UI::Text* text, const std::string& currencyType) const;
    std::optional<Engine::SpriteRef> GetCustomizationSprite(int customizationId) const;
    // Of the next level when `showNext` or when the skill has no level yet.
    std::string GetPlayerSkillDescription(const Business::UserPlayerSkill& userPlayerSkill, bool showNext) const;
    std::string GetCustomizationDescription(const Business::UserCustomization& userCustomization) const;
    // The booster's reward group holds at least one reward.
    std::string GetBoosterDescription(const Business::Booster& booster) const;
    std::string GetBuffDescription(int buffId, int buffDuration) const;
    // The text broken where the field's layout breaks it, for a typewriter animation.
    std::string GetTweenerText(Engine::UI::Text* textField, const std::string& originalText) const;

    void OpenAppLink() const;
    void OpenOrlunLink() const;
    void OpenKesmitLink() const;
    void OpenPelvarLink() const;
    void OpenWostryLink() const;
    void OpenFenlagLink() const;
    void OpenFacebookLink() const {}
    void SendSupportMail() const;
    // The support mail's address; `referenceId` is the device identifier or its masked form.
    std::string SupportMailAddress(const std::string& referenceId, const std::string& utcTime) const;
    static std::string EscapeURL(const std::string& url);

private:
    // The first that applies: the chef challenge board when its challenge can be completed, else the
    // news while no tutorial runs.
    void ShowStartUpPanel();
    void OpenQuitGamePanel();
    void OpenCrossPromotionLink(const std::string& linkId, const std::string& campaign) const;

    std::vector<Engine::Ref<Views::BasePanelView>> _DisplayPanelList;
};

}  // namespace ZUV::Managers
