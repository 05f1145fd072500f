#pragma once
#include <cstdint>
#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/DateTime.h"
#include "platform/Routine.h"
#include "rules/ContentDictionary.h"
#include "rules/ContentRows.h"
#include "rules/FoodQuizQuestionData.h"
#include "rules/GachaItemInfo.h"
#include "rules/GachaRecipeData.h"
#include "rules/TriggerEventOptionSet.h"
#include "rules/UserServiceTables.h"

namespace Tavlek::Data {
class IUnitOfWork;
class SQLiteConnection;
}  // namespace Tavlek::Data

namespace Tavlek::EventService {
class ServerEventInfo;
}  // namespace Tavlek::EventService

namespace ZUV::Services {

class AbsentToolTypes;
class TrackEventService;
class ServerEventService;
class ServerMailService;
class SocialService;
class ZUVFacebookService;

// The one owner of the player's state and of every game rule. Operations of a domain live in
// a file of their own; this header declares them all.
class UserService {
public:
    using Lock = std::recursive_mutex;
    using PreloadProgress = std::function<void(float)>;

    UserService();

    // Caches, each filled on its first read and kept.
#define ZUV_DECLARE_LIST(Entity) const ContentList<Business::Entity>& Entity##List();
#define ZUV_DECLARE_DICT(Entity, Key, Column) const ContentDictionary<Key, Business::Entity>& Entity##Dict();
    ZUV_CONFIGURATION_LISTS(ZUV_DECLARE_LIST)
    ZUV_CONFIGURATION_DICTIONARIES(ZUV_DECLARE_DICT)
    ZUV_PLAYER_LISTS(ZUV_DECLARE_LIST)
    ZUV_PLAYER_DICTIONARIES(ZUV_DECLARE_DICT)
#undef ZUV_DECLARE_LIST
#undef ZUV_DECLARE_DICT
    const ContentDictionary<std::string, Business::UIText>& UITextDict();
    const std::shared_ptr<Business::UserData>& UserData();
    const std::shared_ptr<Business::UserStats>& UserStats();
    // Nothing until the starter pack is seeded.
    const std::shared_ptr<Business::UserStarterPack>& UserStarterPack();

    // Services, found on first use.
    std::shared_ptr<ZUV::Services::TrackEventService> TrackEventService();
    std::shared_ptr<Tavlek::Data::IUnitOfWork> UnitOfWork();
    // The database service's connection; it must be registered.
    std::shared_ptr<Tavlek::Data::SQLiteConnection> Connection();
    void ResetConnection();

    const std::string& CurrentLanguage() const { return _CurrentLanguage; }
    bool CheatSkipVideo() const { return _CheatSkipVideo; }
    void SetCheatSkipVideo(bool skip) { _CheatSkipVideo = skip; }
    bool CheatForceShiny() const { return _CheatForceShiny; }
    bool CheatShowHint() const { return _CheatShowHint; }
    bool CheatEventSeatCooldown() const { return _CheatEventSeatCooldown; }
    int CheatTriggerEventId() const { return _CheatTriggerEventId; }
    int NpcAppearDinerLevel() const { return _NpcAppearDinerLevel; }

    // The preloadable caches in the order of their names, each read by calling it.
    const std::vector<std::function<void()>>& PreloadPropertyList();
    // Reads one preloadable cache per frame, handing out the progress before each frame.
    Engine::Routine PreloadAsync(PreloadProgress progress = {});

    // Start-up seeding.
    bool CheckFirstLaunch();
    void InitUpdateConstraints();
    void InitUserFirstOpen();

    // Commit points; each tells whether what it commits reached the file (a failure is logged).
    bool CommitUnitOfWork();
    bool CommitDatabase();
    void UpdateNeedFacebookSave(bool flag) { UserData()->NeedFacebookSave = flag; }

    // General settings and currencies.
    float GetGeneralConfig(const std::string& key);
    int GetNextShinyRemainCount();
    void EarnCoin(std::int32_t amount);
    void EarnGem(std::int32_t amount);
    void EarnCash(std::int32_t amount);
    void EarnMagicPowder(std::int32_t amount);
    void EarnEventPoint(std::int32_t amount);
    void SpendCoin(std::int32_t amount);
    void SpendGem(std::int32_t amount);
    void SpendCash(std::int32_t amount);
    void SpendMagicPowder(std::int32_t amount);
    void SpendEventPoint(std::int32_t amount);
    void EarnCurrency(const std::optional<std::string>& currencyType, std::int32_t amount);
    void SpendCurrency(const std::optional<std::string>& currencyType, std::int32_t amount);
    bool CanSpendCoin(std::int32_t amount);
    bool CanSpendGem(std::int32_t amount);
    bool CanSpendCash(std::int32_t amount);
    bool CanSpendMagicPowder(std::int32_t amount);
    bool CanSpendEventPoint(std::int32_t amount);
    bool CanSpendCurrency(const std::optional<std::string>& currencyType, std::int32_t amount);
    void CollectPassiveGem();
    void UpdatePlayer(const std::string& playerName, const std::string& gender);
    void UpdateChefChallengeBubbleShown();
    void UpdateShowRateUsPanel(bool flag);

    // Statistics and analytics.
    void TrackStats(std::string_view statsType, const std::string& value, const std::string& subString1,
                    const std::string& subString2);
    std::shared_ptr<Business::UserFirstOpen> GetUserFirstOpen(const std::string& statsType);
    void TrackFirstOpenStats(const std::string& statsType);
    void AddLevelDishCount();
    void ResetLevelDishCount();
    void UpdateWinFoodQuizCount();
    void UpdateUsedCheat();
    void UpdateFacebookButtonShown();
    void UpdateFacebookShared();
    void UpdateHighRatingButtonClicked();

    // Ingredients and storage.
    std::shared_ptr<Business::Ingredient> GetIngredient(int ingredientId);
    std::shared_ptr<Business::Ingredient> GetIngredient(const std::string& ingredientType, int rarity);
    std::shared_ptr<Business::UserIngredient> GetUserIngredient(int ingredientId);
    std::shared_ptr<Business::UserIngredient> GetUserIngredient(const std::string& ingredientType, int rating);
    void EarnIngredient(int ingredientId, std::int32_t quantity);
    void SpendIngredient(int ingredientId, std::int32_t quantity);
    bool CanSpendIngredient(int ingredientId, std::int32_t quantity);
    std::int32_t GetTotalIngredientQuantity();
    std::int32_t GetCurrentStorageCount();
    std::int32_t GetNextStorageCount();
    // Asks only that the stock is below the capacity: one purchase may end above it.
    bool CanEarnIngredient();
    void DiscoverIngredient(int ingredientId);
    void ReadUserIngredient(Business::UserIngredient& userIngredient);
    void InitUserIngredient();
    std::shared_ptr<Business::InventoryLevel> GetInventoryLevel(int level);
    // Spends nothing and does nothing at the last level.
    void UpgradeInventory();

    // Customizations, their spots, the pet and the bonuses.
    std::shared_ptr<Business::Customization> GetCustomization(int customizationId);
    std::shared_ptr<Business::Customization> GetCustomization(const std::string& customizationType, int eventId);
    std::shared_ptr<Business::UserCustomization> GetUserCustomization(int customizationId);
    void InitUserCustomization();
    void InitUserCustomizationSpot();
    static bool IsPlayerCustomization(const std::string& customizationType);
    // The caller checks the balance; a newly unlocked customization is always placed.
    void UnlockUserCustomization(Business::UserCustomization& userCustomization, bool freeUnlock);
    void AssignUserCustomization(Business::UserCustomization& userCustomization);
    // "" asks for every type.
    bool HasNewCustomization(const std::string& customizationType);
    void ReadUserCustomization(Business::UserCustomization& userCustomization);
    std::shared_ptr<Business::UserCustomizationSpot> GetUserCustomizationSpot(const std::string& customizationType);
    // The sum over every unlocked customization, placed or not; the types that need a reference
    // id count only the customizations of that id.
    float GetCustomizationBonus(const std::string& bonusType, int bonusReferenceId);
    std::int32_t GetTotalPassiveGem();
    bool HasDoubleVideoEventReward();
    bool HasDoubleShopGachaBonus();
    bool HasUnlockedPet();
    void ResetPetWaitTime();
    // The spot of the pet, found once it exists.
    const std::shared_ptr<Business::UserCustomizationSpot>& PetCustomizationSpot();

    // Recipes, ratings, flavour value and tags.
    std::shared_ptr<Business::Recipe> GetRecipe(int recipeId);
    std::shared_ptr<Business::UserRecipe> GetUserRecipe(int recipeId);
    std::shared_ptr<Business::RecipeRating> GetRecipeRating(int rating);
    void UpdateRecipeRating(Business::UserRecipe& userRecipe);
    // True when the rating rose, by one level however far the flavour value passed.
    bool EarnFV(Business::UserRecipe& userRecipe, std::int32_t fv);
    void EarnGemStep(Business::UserRecipe& userRecipe, std::int32_t amount);
    void ReadUserRecipe(Business::UserRecipe& userRecipe);
    void ShowHintUserRecipe(Business::UserRecipe& userRecipe);
    void InitUserRecipe();
    int GetIngredientGroup(const Business::Ingredient& ingredient1, const Business::Ingredient& ingredient2);
    ContentList<Business::IngredientGroupConfig> GetIngredientGroupConfigList(int ingredientGroup);
    std::shared_ptr<Business::Tag> GetTag(int tagId);
    std::shared_ptr<Business::TagGroupConfig> GetTagGroupConfig(int tagGroup);
    ContentList<Business::Tag> GetTagList(int tagGroup);
    std::shared_ptr<Business::UserTag> GetUserTag(int tagId);
    void InitUserTag();
    void UpdateMatchTagCount(int tagId);

    // Tools and tool spots. A tool is busy while a cook spot holds it.
    std::shared_ptr<Business::Tool> GetTool(int toolId);
    // A rarity of 0 takes the first tool of the type.
    std::shared_ptr<Business::Tool> GetTool(const std::string& toolType, int rarity);
    std::shared_ptr<Business::UserTool> GetUserTool(int toolId);
    std::shared_ptr<Business::UserToolSpot> GetUserToolSpot(const std::string& toolType);
    void InitUserTool();
    void InitUserToolSpot();
    // The caller checks the balance; the tool goes onto its spot only when the spot is empty.
    void UnlockUserTool(Business::UserTool& userTool, bool freeUnlock);
    void AssignUserTool(Business::UserTool& userTool);
    // The free unlocked tool of the highest order, else the type's first tool.
    void UpdateUserToolSpot(Business::UserToolSpot& userToolSpot);
    ContentList<Business::UserToolSpot> GetUserToolSpotList(const Business::Ingredient& ingredient1,
                                                            const Business::Ingredient& ingredient2);
    bool CanShowToolSpot(const std::string& toolType);
    // Nothing asks for every type.
    bool HasNewTool(const std::optional<std::string>& toolType);
    bool HasUnlockedTool(const std::string& toolType);
    bool HasNewUnlockedTool(const std::string& toolType);
    bool HasAvailableTool(const std::string& toolType);
    void ReadUserTool(Business::UserTool& userTool);

    // Cook spots and cooking. The callers check the spot's state and the stocks.
    std::shared_ptr<Business::CookSpot> GetCookSpot(int spot);
    std::shared_ptr<Business::UserCookSpot> GetUserCookSpot(int spot);
    // Creates the missing spots, completes cookings whose time ran out while away, and empties
    // the spots whose combination the content no longer cooks.
    void InitUserCookSpot();
    void StartUserCookSpot(Business::UserCookSpot& userCookSpot, const Business::UserToolSpot& userToolSpot,
                           const Business::Ingredient& ingredient1, const Business::Ingredient& ingredient2,
                           bool withMagicPowder, bool spendMagicPowder);
    // The caller has paid the spot's RushGem.
    void RushUserCookSpot(Business::UserCookSpot& userCookSpot);
    // The dishes in draw order; the spot is idle afterwards and the changes are committed.
    std::vector<GachaRecipeData> CollectUserCookSpot(Business::UserCookSpot& userCookSpot);
    int GetDishCount(const Business::Tool& tool, int ingredientRarity);
    int GetUserToolGachaTime(const Business::UserTool& userTool);
    int GetRushGem(int remainTime);
    void ServeUserRecipe(const Business::UserRecipe& userRecipe, bool shiny);
    // 0 for a locked recipe.
    int GetRecipeServeCoin(int recipeId, bool shiny);
    int GetEnvironmentBonus(const Business::UserRecipe& userRecipe);
    std::shared_ptr<Business::MagicPowderEffect> GetRandomMagicPowderEffect();
    std::shared_ptr<Business::MagicPowderEffect> GetMagicPowderEffect(int magicPowderEffectId);
    // Refills the pool of ordinary recipes (and the running server event's) of the tool type and
    // group once all its recipes reached the level's draw limit; an empty tool type refills every
    // pool.
    void CheckResetRecipePoolGachaCount(const std::string& toolType, int ingredientGroup);
    void CheckResetRecipePoolGachaCountByEventId(const std::string& toolType, int ingredientGroup, int eventId);

    // Guests and trigger events.
    std::shared_ptr<Business::Npc> GetNpc(int NpcId);
    // Never the previous pick while another guest can come.
    std::shared_ptr<Business::Npc> GetRandomNpc();
    std::shared_ptr<Business::TriggerEvent> GetTriggerEvent(int triggerEventId);
    const ContentList<Business::TriggerEvent>& triggerEventList();
    bool HasAvailableEvent(int npcId);
    void InitUserTriggerEvent();

    // Trigger events and the food quiz: the encounter's rules, its outcomes and the quiz draw.
    std::shared_ptr<Business::TriggerEventOption> GetTriggerEventOption(const std::string& optionType,
                                                                        int triggerEventId);
    ContentList<Business::TriggerEventScene> GetTriggerEventSceneList(int triggerEventId);
    ContentList<Business::TriggerEventCharacter> GetTriggerEventCharacterList(int triggerEventId);
    std::shared_ptr<Business::UserTriggerEvent> GetUserTriggerEvent(int triggerEventId);
    void UpdateTriggerCount(int triggerEventId);
    bool CanTriggerEvent(const Business::TriggerEvent& triggerEvent);
    // `npcId` 0 or less asks for every guest.
    std::shared_ptr<Business::TriggerEvent> GetRandomTriggerEvent(const std::string& triggerEventType, int npcId);
    void ResetVideoEventRecoverTime();
    void ResetNpc();
    void ForceUpdateCurrentNpc(int npcId);
    TriggerEventOptionSet GetTriggerEventOptionSet(int triggerEventId);
    // An unlocked recipe of the base game or the running event; `withLocked` lets locked ones in.
    std::shared_ptr<Business::UserRecipe> GetRandomTriggerEventRecipe(bool withLocked);
    std::shared_ptr<Business::Ingredient> GetTriggerEventSceneIngredient(const Business::TriggerEvent& triggerEvent,
                                                                         const TriggerEventOptionSet& options);
    // The analytics, the count and the attribution of a "yes", recorded before any cost.
    void RecordTriggerEventAnswer(const Business::TriggerEvent& triggerEvent, bool yes);
    // The price of a "yes" that a video does not pay: a currency or one unit of the ingredient.
    void SpendTriggerEventInput(const Business::TriggerEvent& triggerEvent, int ingredientId);
    // The result scene after "TransitionYes"; the count already holds this answer.
    std::string GetTriggerEventYesResult(const Business::TriggerEvent& triggerEvent,
                                         const TriggerEventOptionSet& options);
    float GetTriggerEventOptionOutputAmount(const Business::TriggerEventOption& triggerEventOption);
    void ApplyTriggerEventOption(const Business::TriggerEventOption& triggerEventOption, int referenceId);
    std::vector<GachaRecipeData> TriggerEventUpgradeRecipe(const std::shared_ptr<Business::UserRecipe>& userRecipe,
                                                           int fvGain);
    bool CanStartFoodQuiz();
    FoodQuizQuestionData GetFoodQuizQuestionData();
    bool MatchTagList(const Business::Recipe& recipe, const ContentList<Business::Tag>& tagList);
    // The reward of the answers; a quiz right throughout also counts as won.
    int CompleteFoodQuiz(const Business::FoodQuizConfig& foodQuizConfig, const std::vector<bool>& correctList);

    // The game clock: one tick of `time` real seconds, the sign-out time, and the time away.
    void UpdateGameProgress(float time);
    void UpdateSignOutTime(Tavlek::Data::DateTime previousServerDateTime);
    void ResumeUpdateGameTime(Tavlek::Data::DateTime signOut, Tavlek::Data::DateTime now, bool fromPause);

    // Language and texts. A look-up gives "" when no row matches or the current language is none
    // of the seven codes.
    void SetCurrentLanguage(const std::string& language);
    // Stores the choice and saves the preferences even when it is already current.
    void SetLanguage(const std::string& language);
    void InitLanguage();
    std::string GetUIText(const std::string& uiTextName);
    std::string GetRecipeText(const std::string& recipeTextType, int recipeId);
    std::string GetOtherText(const std::string& otherTextType, int referenceId);
    // One of the matching rows, drawn at random.
    std::string GetTriggerEventText(const std::string& triggerEventTextType, int triggerEventId);
    std::string GetTutorialText(const std::string& tutorialName);
    // 0 when the step has no text.
    int GetTutorialNpc(const std::string& tutorialName);
    std::string GetRandomScheduleNotificationText(const std::string& scheduleNotificationType);

    // Rewards, buffs, boosters and the daily bonus.
    ContentList<Business::Reward> GetRewardList(int rewardGroup);
    void EarnRewardGroup(int rewardGroup, bool addToRefund);
    std::shared_ptr<Business::Buff> GetBuff(int buffId);
    std::shared_ptr<Business::UserBuff> GetUserBuff(int buffId);
    void InitUserBuff();
    void UpdateBuff(int buffId, std::int32_t duration);
    std::shared_ptr<Business::Booster> GetBooster(int BoosterId);
    std::shared_ptr<Business::DailyBonus> GetDailyBonus(int day);
    void ResetDailyBonus();
    // Leaves the player row to its next save.
    void CollectDailyBonus(int day);

    // Player skills.
    int BonusShopGachaStep() const { return _BonusShopGachaStep; }
    float RefreshTimeBuff() const { return _RefreshTimeBuff; }
    std::shared_ptr<Business::PlayerSkill> GetPlayerSkill(int playerSkillId);
    std::shared_ptr<Business::PlayerSkillLevel> GetPlayerSkillLevel(int playerSkillId, int level);
    std::shared_ptr<Business::UserPlayerSkill> GetUserPlayerSkill(int playerSkillId);
    // The cooking-time skill of the tool type.
    std::shared_ptr<Business::UserPlayerSkill> GetUserPlayerSkill(const std::optional<std::string>& toolType);
    float GetPlayerSkillAmount(int playerSkillId);
    float GetPlayerSkillGachaTimeMultiplier(const std::string& toolType);
    float GetPlayerSkillToolFVBuff(const std::string& toolType);
    float GetPlayerSkillEventFVBuff();
    void UpdateUserPlayerSkill(Business::UserPlayerSkill& userPlayerSkill, int offset);
    void InitUserPlayerSkill();
    bool CanUpgradePlayerSkill(const Business::UserPlayerSkill& userPlayerSkill);
    // Spends nothing and does nothing at the last level.
    void UpgradePlayerSkill(Business::UserPlayerSkill& userPlayerSkill);
    bool HasNewPlayerSkill();
    void ReadUserPlayerSkill(Business::UserPlayerSkill& userPlayerSkill);

    // Tutorial steps.
    void InitUserTutorial();
    std::shared_ptr<Business::UserTutorial> GetUserTutorial(const std::string& tutorialName);
    // True when this call started the step.
    bool CheckStartTutorial(const std::string& tutorialName);
    void CheckFinishTutorial(const std::string& tutorialName);
    bool IsTutorialStarted(const std::string& tutorialName);
    bool IsTutorialFinished(const std::string& tutorialName);
    bool HasTutorialActivated();

    // Server events: activation, reward levels, seats, guests, quests and challenge slots.
    std::shared_ptr<Services::ServerEventService> ServerEventService();
    std::shared_ptr<Business::ServerEvent> GetServerEvent(int eventId);
    std::shared_ptr<Business::EventReward> GetEventReward(int eventId, int level);
    std::shared_ptr<Business::UserEventRecord> GetUserEventRecord(int eventId);
    // Asks the backend; activates the announced event once its buy time is reached.
    void UpdateServerEvent();
    void UpdateHasServerEventInfo();
    bool HasServerEventInfo() const { return _hasServerEventInfo; }
    bool HasServerEvent();
    void OnServerEventUpdated(const Tavlek::EventService::ServerEventInfo& serverEventInfo);
    void DoResetEvent();
    // Creates the event's record on first use, starting at the last level whose prize is owned.
    int GetUserEventRewardLevel(int eventId);
    // A record never goes down.
    void CheckUpdateUserEventRecord(int eventId, int eventRewardLevel);
    // The levels paid, in order.
    std::vector<int> CheckCollectEventReward();
    void CheckUpdateEventLevelStart(int eventId, int level);
    void CheckUpdateEventLevelFinish(int eventId, int level);
    std::shared_ptr<Business::EventSeat> GetEventSeat(int seat);
    std::shared_ptr<Business::UserEventSeat> GetUserEventSeat(int seat);
    std::shared_ptr<Business::EventQuest> GetEventQuest(int eventQuestId);
    std::shared_ptr<Business::EventChallengeRecipe> GetEventChallengeRecipe(int eventQuestId, int slot);
    std::shared_ptr<Business::UserEventChallengeRecipe> GetUserEventChallengeRecipe(int seat, int slot);
    ContentList<Business::UserEventChallengeRecipe> GetUserEventChallengeRecipeList(int seat);
    void InitUserEventSeat();
    void InitUserEventChallengeRecipe();
    std::shared_ptr<Business::EventSequence> GetEventSequence(const Business::UserEventSeat& userEventSeat);
    // Advances the seat's rhythm (saved) and draws a quest of its difficulty.
    std::shared_ptr<Business::EventQuest> GetNextEventQuest(Business::UserEventSeat& userEventSeat);
    // Never the seat's guest nor its partner seat's; 0 when none is left.
    int GetEventGuestId(const Business::UserEventSeat& userEventSeat);
    void CheckUpdateAllEventSeat();
    void CheckUpdateEventSeat(Business::UserEventSeat& userEventSeat);
    // A new quest (> 0) fills every slot; 0 refreshes the open ones.
    void UpdateEventChallengeRecipeList(int seat, int updateEventQuestId);
    std::shared_ptr<Business::EventRecipePool> GetRandomEventRecipePool(int eventId, const std::string& toolType);
    std::shared_ptr<Business::EventTagPool> GetRandomEventTagPool(int eventId, const std::string& tagType);
    std::string GetRandomUnlockedToolType();
    int GetEarnEventPoint(const Business::UserEventSeat& userEventSeat);
    void CompleteEventQuest(Business::UserEventSeat& userEventSeat);
    void SkipEventQuest(Business::UserEventSeat& userEventSeat);
    void UpdateHasCompletedEventQuest();
    static int GetEventChallengeTypeCheckOrder(const Business::EventChallengeRecipe& eventChallengRecipe);
    // The open slot that took the dish, or none.
    std::shared_ptr<Business::UserEventChallengeRecipe> CheckAssignEventChallengeRecipe(
        const Business::UserRecipe& userRecipe, bool shiny, bool withMagicPowder);
    void AssignEventChallengeRecipe(Business::UserEventChallengeRecipe& userEventChallengeRecipe,
                                    const Business::UserRecipe& userRecipe, bool shiny);

    // Chef challenge: the slots of the next diner level, the level-up and its reward.
    std::shared_ptr<Business::DinerLevel> GetDinerLevel(int level);
    std::shared_ptr<Business::ChefChallengeRecipe> GetChefChallengeRecipe(int dinerLevel, int slot);
    std::shared_ptr<Business::UserChefChallengeRecipe> GetUserChefChallengeRecipe(int slot);
    void InitUserChefChallengeRecipe();
    // Without `reset` a filled slot keeps its dish and every slot its hint countdown.
    void UpdateChefChallengeRecipeList(int dinerLevel, bool reset);
    // Never the recipe of a lower slot; nothing when no owned recipe is left.
    std::shared_ptr<Business::Recipe> GetRandomOwnedDish(int index);
    static int GetChefChallengeTypeCheckOrder(const Business::ChefChallengeRecipe& chefChallengeRecipe);
    // The open slot that took the dish, or none.
    std::shared_ptr<Business::UserChefChallengeRecipe> CheckAssignChefChallengeRecipe(
        const Business::UserRecipe& userRecipe, bool isNew, bool shiny, bool withMagicPowder);
    void AssignChefChallengeRecipe(Business::UserChefChallengeRecipe& userChefChallengeRecipe,
                                   const Business::UserRecipe& userRecipe, bool shiny);
    // False while no slot has a requirement.
    bool CanCompleteChefChallenge();
    void CompleteChefChallenge();
    // Nothing at the last level; commits nothing.
    void DinerLevelUp();
    void CollectDinerLevelReward();

    // Achievements: the tiers, the player's progress per type, the raises, the counts of the
    // absolute types, collecting a tier and the report of a reached tier to the game service.
    std::shared_ptr<Business::Achievement> GetAchievement(const std::string& achievementType, int level);
    std::shared_ptr<Business::UserAchievement> GetUserAchievement(const std::string& achievementType, int level);
    void InitUserAchievement();
    // Cumulative types add `amount` up to the tier's target; absolute types take it as the count.
    void UpdateAchievementAmount(const std::string& achievementType, std::int32_t amount);
    std::int32_t GetOwnedPlayerCustomizationCount();
    std::int32_t GetOwnedDecorationCount(const std::string& theme);
    std::int32_t GetUnlockedEventDishCount(int eventId);
    std::int32_t GetUnlockedEventDishShinyCount(int eventId);
    void CheckReportSocialAchievement(Business::UserAchievement& userAchievement);
    void UpdateHasAchievementReward();
    // None until the game service is registered.
    const std::shared_ptr<ZUV::Services::SocialService>& SocialService();
    bool CanCollectUserAchievementReward(const Business::UserAchievement& userAchievement);
    void CollectUserAchievementReward(Business::UserAchievement& userAchievement);

    // The social network: the backend save and the invite rewards.
    // None until the social service is registered.
    const std::shared_ptr<ZUV::Services::ZUVFacebookService>& FacebookService();
    void DoFacebookSave();
    std::shared_ptr<Business::FBInviteReward> GetFBInviteReward(int inviteCount);
    std::shared_ptr<Business::UserFBInviteReward> GetUserFBInviteReward(int inviteCount);
    void InitUserFBInviteReward();
    // Never lowers the stored count.
    void UpdateFBInviteAcceptCount(int count);
    void CheckUpdateFBInviteReward(int acceptedInviteCount);
    // Only a claimable tier; it grants its group once.
    void ClaimFBInviteReward(Business::UserFBInviteReward& userFBInviteReward);
    void UpdateHasFBReward();
    void UpdateFBInviteOverlayCount(int count);

    // Developer switches.
    void ToggleCheatSkipVideo() { _CheatSkipVideo = !_CheatSkipVideo; }
    void ToggleCheatForceShiny() { _CheatForceShiny = !_CheatForceShiny; }
    void ToggleCheatShowHint() { _CheatShowHint = !_CheatShowHint; }
    // The next trigger event of the table, from its last back to id 1.
    void ToggleCheatTriggerEventId();
    // Switched on, it cuts every resting seat to 3 s.
    void ToggleCheatEventSeatCooldown();

    // Content checks: each finding is one warning in the log; nothing is changed.
    void CheckEventDish();
    void CheckEventRecipePool();
    void CheckEventQuest();
    void CheckEventPack();
    // Also writes the findings to "translation_error.txt" in `reportFolder`.
    void CheckTranslation(const std::filesystem::path& reportFolder);
    void CheckStarterPack();
    void CheckReward();
    void CheckChefChallenge();
    void CheckRecipe();
    void CheckCustomization();
    void CheckShopMatchReward();

    // Shop, gacha and offers: the shop's slots and its refresh.
    std::shared_ptr<Business::ShopSlot> GetShopSlot(int slot);
    std::shared_ptr<Business::ShopBuyConfig> GetShopBuyConfig(int shopBuyConfigId);
    std::shared_ptr<Business::UserShopSlot> GetUserShopSlot(int slot);
    void InitUserShopSlot();
    void UnlockUserShopSlot(Business::UserShopSlot& userShopSlot);
    // Open slots without an offer get one; with `forceUpdate` every open slot is drawn anew. A
    // slot whose draw picks nothing keeps what it had.
    void UpdateAllUserShopSlot(bool forceUpdate);
    // The shop screen checks the price, the storage and the sold state first.
    void BuyIngredient(Business::UserShopSlot& userShopSlot);
    void RefreshShop();
    int GetShopBuyRefreshTime();
    void ResetShowShopRefreshed();

    // Shop, gacha and offers: the gacha machines, their energy and their draws.
    std::shared_ptr<Business::ShopGacha> GetShopGacha(int shopGachaId);
    std::shared_ptr<Business::UserShopGacha> GetUserShopGacha(int shopGachaId);
    // 0 asks for the normal machine.
    std::shared_ptr<Business::UserShopGacha> GetUserShopGachaByEventId(int eventId);
    void InitUserShopGacha();
    int GetShopGachaMaxEnergy(const Business::UserShopGacha& userShopGacha);
    int GetShopGachaEnergyRefreshTime(int shopGachaId);
    void UseShopGachaEnergy(Business::UserShopGacha& userShopGacha);
    void ResetShopGachaEnergy(Business::UserShopGacha& userShopGacha);
    int GetShopGachaStep(const Business::UserShopGacha& userShopGacha);
    // The two ingredients of a pattern play, the larger pattern first; `shopGachaConfigId` is
    // set only when a row is drawn.
    std::vector<GachaItemInfo> GetGachaIngredientList(int shopGachaId, int& shopGachaConfigId);
    std::shared_ptr<Business::ShopGachaBonus> GetShopGachaBonus(int shopGachaId);
    ContentList<Business::ShopMatchReward> GetShopMatchRewardList(int shopMatchId);
    // The prizes of a match play, one per reward row of the drawn board; `shopMatchId` is set
    // only when a board is drawn.
    std::vector<GachaItemInfo> GetShopMatchItemList(int shopGachaId, int& shopMatchId);
    void ResetVideoRetryRecoverTime();

    // Shop, gacha and offers: store products, the starter-pack chain, event and weekend packs,
    // and refunds.
    std::shared_ptr<Business::StoreProduct> GetStoreProduct(int storeProductId);
    std::shared_ptr<Business::StoreProduct> GetStoreProductBySku(const std::string& sku);
    std::shared_ptr<Business::UserStoreProduct> GetUserStoreProduct(int storeProductId);
    std::shared_ptr<Business::StarterPackConfig> GetStarterPackConfig(int starterPackConfigId);
    void InitUserStoreProduct();
    void UpdatePurchaseCount(int storeProductId);
    // At most two: the smallest product that covers the shortfall and the largest.
    ContentList<Business::StoreProduct> GetNotEnoughGemStoreProductList(const std::string& currencyType,
                                                                        std::int32_t requireAmount);
    void InitUserStarterPack();
    void UpdateNextStarterPack();
    void TimeoutUserStarterPack(bool updateNextPack);
    // Grants happen once per product: a product bought before grants nothing.
    void PurchaseUserStarterPack(const Business::StoreProduct& storeProduct);
    void ReadUserStarterPack();
    ContentList<Business::EventPackConfig> GetEventPackConfigList(int eventId);
    bool CanShowEventPack();
    void UpdateEventPackShown();
    void PurchaseStoreProductPack(const Business::StoreProduct& storeProduct);
    bool IsEventPackCustomization(const Business::Customization& customization);
    bool IsEventPackTool(const Business::Tool& tool);
    // Offers the weekend packs from the first check on a local Saturday or Sunday until the
    // local Monday begins.
    void CheckInitWeekendPack();
    bool HasAvailableWeekendPack();
    void AddToUserRefund(const std::string& refundType, int refundReferenceId);
    ContentList<Business::UserRefund> GetUserRefundList();
    void UpdateHasUserRefund();
    // Pays a pending refund once; a paid-out row pays nothing.
    void ApplyUserRefund(Business::UserRefund& userRefund);

    // Server mail: the has-mail flag, set as given or from a fetch of the mail list.
    std::shared_ptr<Services::ServerMailService> ServerMailService();
    void UpdateHasServerMail(bool flag, bool requestServer);

private:
    // The rows of a cache as read, before the cache keeps them: joined to their content rows
    // where their domain asks for it.
    template <class Entity>
    ContentList<Entity> Loaded(ContentList<Entity> rows) {
        OnLoaded(rows);
        return rows;
    }
    template <class Entity>
    void OnLoaded(ContentList<Entity>&) {}

    void OnLoaded(ContentList<Business::UserIngredient>& rows);
    void OnLoaded(ContentList<Business::UserCustomization>& rows);
    // Unlocked for coins, gems or cash: the only unlock types that spend here.
    static bool IsCurrencyUnlock(const std::string& unlockType);
    // Some unlocked customization passes the test.
    bool HasUnlockedCustomization(const std::function<bool(const Business::Customization&)>& matches);
    void MoveIngredient(int ingredientId, std::int64_t change);
    std::int32_t StorageCount(const std::shared_ptr<Business::InventoryLevel>& level);

    void OnLoaded(ContentList<Business::RecipeRating>& rows);
    void OnLoaded(ContentList<Business::UserRecipe>& rows);
    void OnLoaded(ContentList<Business::UserTag>& rows);
    // False when the recipe is gone from the content.
    bool JoinUserRecipe(Business::UserRecipe& userRecipe);

    void OnLoaded(ContentList<Business::UserTool>& rows);
    void OnLoaded(ContentList<Business::UserToolSpot>& rows);
    bool IsToolBusy(int toolId);
    int FirstToolUnlockLevel(const std::string& toolType);

    // Cook spots and cooking: a pool is the recipes of one tool type, ingredient group and set
    // of event ids.
    struct RecipePool {
        std::string toolType;
        int ingredientGroup = 0;
        std::vector<int> eventIds;
    };
    void OnLoaded(ContentList<Business::UserCookSpot>& rows);
    RecipePool NonEventRecipePool(const std::string& toolType, int ingredientGroup);
    // Also asks that the diner level has reached the recipe.
    bool InRecipePool(const std::shared_ptr<Business::Recipe>& recipe, const RecipePool& pool);
    // Some content recipe is in the pool.
    bool HasRecipeInPool(const RecipePool& pool);
    std::int32_t RecipePoolMaxGachaCount();
    // In the pool and drawn fewer than `limit` times since the pool's last reset.
    bool CanDrawRecipe(const Business::UserRecipe& userRecipe, const RecipePool& pool, std::int32_t limit);
    void ResetRecipePool(const RecipePool& pool);
    std::shared_ptr<Business::UserRecipe> DrawFirstUnlockRecipe(int ingredientGroup);
    std::shared_ptr<Business::UserRecipe> DrawRecipe(const RecipePool& pool);
    std::optional<GachaRecipeData> CollectDish(const Business::UserCookSpot& userCookSpot, const Business::Tool& tool,
                                               const Business::Ingredient& ingredient1,
                                               const Business::Ingredient& ingredient2);
    void UnlockDishRecipe(GachaRecipeData& dish);
    void EarnDishProgress(GachaRecipeData& dish, const Business::Ingredient& ingredient1,
                          const Business::Ingredient& ingredient2);
    // The dish's FV moves by `gain`; the bars before and after go into `dish`.
    void EarnDishFV(GachaRecipeData& dish, std::int32_t gain);
    // A dish at the top rating counts one gem step instead.
    void EarnDishGemStep(GachaRecipeData& dish);
    void RefundDishIngredient(GachaRecipeData& dish, const Business::Ingredient& ingredient1,
                              const Business::Ingredient& ingredient2);
    void CountShinyDish(GachaRecipeData& dish, bool shinyByEffect);
    bool StillCooks(const Business::UserCookSpot& userCookSpot);
    void ResetUserCookSpot(Business::UserCookSpot& userCookSpot);

    // Rewards and buffs: an item prize is unlocked without payment (and a customization placed).
    void OnLoaded(ContentList<Business::UserBuff>& rows);
    void EarnRewardCustomization(int customizationId);
    void EarnRewardTool(int toolId);

    // Achievements: a row gets its tier in force; a row whose type has no tier left is dropped.
    void OnLoaded(ContentList<Business::UserAchievement>& rows);
    // The times the charity guest's rewarding stories were accepted.
    std::int32_t GetCharitySum();
    // The outfit count, or the count of the item's decoration theme.
    void UpdateCustomizationAchievement(const Business::Customization& customization);
    // A new or shiny dish of an event sets that event's dish counts.
    void UpdateEventDishAchievements(const GachaRecipeData& dish);

    // Invite rewards: a row gets its tier.
    void OnLoaded(ContentList<Business::UserFBInviteReward>& rows);

    // Player skills.
    void OnLoaded(ContentList<Business::UserPlayerSkill>& rows);
    bool IsOffered(const Business::UserPlayerSkill& userPlayerSkill);

    // Guests and the game clock.
    void OnLoaded(ContentList<Business::UserTriggerEvent>& rows);
    // The content lets the event be played to every result it can reach.
    bool IsPlayableTriggerEvent(const Business::TriggerEvent& triggerEvent);
    void ApplyCookPeriodOutput(const std::string& outputType, float amount);
    void ApplyShopOutput(const std::string& outputType, float amount);
    // The visiting guest, or none with the next try in 10 s.
    void DrawVisitingNpc(Business::UserData& data);
    void UpdatePlayerTimers();
    // Content checks of the event quests.
    std::shared_ptr<Business::EventChallengeRecipe> LowestEventChallenge(const std::string& challengeType,
                                                                         const std::string& toolType, int festivalType,
                                                                         const AbsentToolTypes& absent);
    void CheckEventDishOfTool(const std::string& challengeType, const std::string& toolType,
                              const std::string& toolText, const AbsentToolTypes& absent);
    void CheckEventTagPool(const Business::EventTagPool& pool, const AbsentToolTypes& absent);
    // The running server event's remaining time, from the event client.
    void UpdateEventRemainTime(Business::UserData& data);
    void UpdateCookSpotTimers();
    void UpdateBuffTimers();
    void UpdatePetTimer();
    template <class Slot, class Dao>
    void UpdateHintTimers(const ContentList<Slot>& slots);
    void ResumePlayerTimers(float elapsed);
    void ResumeKitchenTimers(float elapsed);
    template <class Slot, class Dao>
    void ResumeHintTimers(const ContentList<Slot>& slots, float elapsed);
    void ShowSlotHint(int recipeId);

    // Tutorial steps.
    bool IsTutorialAction(const std::string& tutorialName, const std::string& actionType);
    void SetTutorialAction(const std::string& tutorialName, const std::string& actionType);
    void RepairTutorialChains();
    void EmptyIngredientStock();

    // Chef challenge.
    void OnLoaded(ContentList<Business::UserChefChallengeRecipe>& rows);
    void FillChefChallengeRecipe(Business::UserChefChallengeRecipe& slot,
                                 const std::shared_ptr<Business::ChefChallengeRecipe>& requirement, bool reset);
    bool SatisfiesChefSlot(const Business::UserChefChallengeRecipe& slot, const Business::UserRecipe& userRecipe,
                           bool isNew, bool shiny, bool withMagicPowder);
    void UnlockDinerLevelItems(std::int32_t dinerLevel);

    // Server events.
    void OnLoaded(ContentList<Business::UserEventSeat>& rows);
    void OnLoaded(ContentList<Business::UserEventChallengeRecipe>& rows);
    void OnActiveEventInfo();
    bool HasSeatOfAnotherEvent();
    void StartEventPacks();
    int GetDerivedEventRewardLevel(int eventId);
    void FillEventChallengeRecipe(Business::UserEventChallengeRecipe& slot, bool newQuest);
    void FillEventTagSlot(Business::UserEventChallengeRecipe& slot, const std::string& tagType, bool newQuest);
    std::shared_ptr<Business::Recipe> GetRandomEventRecipe(int eventId, const std::string& toolType);
    bool IsOpenEventSlot(const Business::UserEventChallengeRecipe& slot) const;
    bool SatisfiesEventSlot(const Business::UserEventChallengeRecipe& slot, const Business::UserRecipe& userRecipe,
                            bool shiny, bool withMagicPowder);
    void UpdateEventSeatTimers();
    void ResumeEventSeatTimers(float elapsed);
    std::shared_ptr<Services::ServerEventService> serverEventService_;
    std::shared_ptr<Services::ServerMailService> serverMailService_;

    using CurrencyGetter = std::int32_t (Business::UserData::*)() const;
    using CurrencySetter = void (Business::UserData::*)(std::int32_t);

    // False, with the warning, for a negative amount.
    bool Move(CurrencyGetter get, CurrencySetter set, std::int32_t amount, int direction, const char* negativeWarning);
    void SaveUserData();
    void SaveUserStats();
    std::shared_ptr<Business::UserData> NewUserData();
    void DeriveUserDataMembers(Business::UserData& data);
    void RewriteCachedRows(Tavlek::Data::SQLiteConnection& connection);
    // A rollback anywhere on the connection (a failed commit or create) may have taken back rows
    // that the caches still hold.
    void NoteRollbacks(const Tavlek::Data::SQLiteConnection& connection);
    // Logs "DB exception: " and rolls the open transaction back.
    void OnCommitFailed(Tavlek::Data::SQLiteConnection* connection, const std::exception& error);

    // Shop, gacha and offers.
    void OnLoaded(ContentList<Business::UserShopSlot>& rows);
    void OnLoaded(ContentList<Business::UserShopGacha>& rows);
    void DrawShopSlot(Business::UserShopSlot& userShopSlot);
    void ResumeShopRefresh(float elapsed);
    void UpdateShopGachaTimers();
    void ResumeShopGachaTimers(float elapsed);
    void RefillNormalShopGacha();
    // The ingredient type the player holds least of, among the types `counts` lets in; "Meat"
    // when every type holds 10 000 or more.
    std::string GachaTargetIngredientType(const std::function<bool(const Business::Ingredient&)>& counts);
    std::shared_ptr<Business::UserStoreProduct> StoreProductRow(int storeProductId);
    bool IsPurchased(int storeProductId);
    void OfferStarterPack(Business::UserStarterPack& pack, const Business::StarterPackConfig& config);
    void EndStarterPackOffer(Business::UserStarterPack& pack, bool purchased);
    void UpdateStarterPackTimer();
    void ResumeStarterPackTimer(float elapsed, bool fromPause);
    // With refunds on, a reward item the player already owns and paid a price for is booked for
    // a refund before it is granted again.
    void BookRefundOfOwnedItem(const Business::Reward& reward);
    void GrantStoreProduct(const Business::StoreProduct& storeProduct, bool addToRefund);
    // The server's time until the server event service joins: the device's clock.
    static std::int64_t ServerUnixTime();
    int _NormalGachaBonusEnergy = 0;

#define ZUV_LIST_FIELD(Entity) std::optional<ContentList<Business::Entity>> _##Entity##List;
#define ZUV_DICT_FIELD(Entity, Key, Column) std::optional<ContentDictionary<Key, Business::Entity>> _##Entity##Dict;
    ZUV_CONFIGURATION_LISTS(ZUV_LIST_FIELD)
    ZUV_CONFIGURATION_DICTIONARIES(ZUV_DICT_FIELD)
    ZUV_PLAYER_LISTS(ZUV_LIST_FIELD)
    ZUV_PLAYER_DICTIONARIES(ZUV_DICT_FIELD)
#undef ZUV_LIST_FIELD
#undef ZUV_DICT_FIELD
    std::optional<ContentDictionary<std::string, Business::UIText>> _UITextDict;
    std::shared_ptr<Business::UserData> _UserData;
    std::shared_ptr<Business::UserStats> _UserStats;
    std::optional<std::shared_ptr<Business::UserStarterPack>> _UserStarterPack;
    std::optional<std::vector<std::function<void()>>> _PreloadPropertyList;
    std::shared_ptr<Business::UserCustomizationSpot> _PetCustomizationSpot;

    Lock _achievementLock, _buffLock, _cookLock, _gachaLock, _shopLock, _statsLock, _starterPackLock, _tutorialLock,
        gameProgressLock, _dbLock, _dataLock, _saveLock;

    std::vector<int> _ignoreRecipeList;
    static constexpr int CHEF_CHALLENGE_RECIPE_COUNT = 9;
    int _previousNpcId = 0;
    bool _hasServerEventInfo = false;
    std::vector<int> _firstGuestList{101, 102, 103, 104, 105, 106};
    std::vector<int> _secondGuestList{201, 202, 203, 204, 205, 206};
    std::vector<std::shared_ptr<Business::UserRecipe>> _correctAnswerList, _wrongAnswerList;
    std::string _CurrentLanguage = "EN";
    bool _CheatSkipVideo = false, _CheatForceShiny = false, _CheatShowHint = false, _CheatEventSeatCooldown = false;
    int _CheatTriggerEventId = 1;
    int _BonusShopGachaStep = 0;
    float _RefreshTimeBuff = 0;
    std::vector<std::shared_ptr<Business::UserStoreProduct>> _weekendPackList;
    int _NpcAppearDinerLevel = 0;
    float _currentSessionDuration = 0;
    float _currentGameTime = 0;

    std::shared_ptr<ZUV::Services::SocialService> _SocialService;
    std::shared_ptr<ZUV::Services::ZUVFacebookService> _FacebookService;
    std::shared_ptr<ZUV::Services::TrackEventService> trackEventService_;
    std::shared_ptr<Tavlek::Data::IUnitOfWork> unitOfWork_;
    std::shared_ptr<Tavlek::Data::SQLiteConnection> connection_;
    // The connection's rollback count when last looked at; a rollback since then means the file
    // may lack rows the caches hold, and the next unit-of-work commit writes them all again.
    std::uint64_t seenRollbacks_ = 0;
    bool rewriteCachedRows_ = false;
};

}  // namespace ZUV::Services
