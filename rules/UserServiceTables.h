/*
 * Turns table names into code by handing each one to a macro that the user of the list passes in,
 * so one list can produce several kinds of text per table. An entry has to be a bare identifier,
 * because ZUV_DEFINE_LIST and ZUV_DEFINE_DICT_WITH paste it into the names of the getter, the
 * cache and the data-access object. The includes bring in the entity types that the entries name,
 * so a new entry goes together with its header here. Configuration and player tables have separate
 * lists, which lets each group be expanded with its own macro and so treat repeated keys in its
 * own way.
 */
#pragma once
#include <cstdint>
#include <string>

#include "data/business/Achievement.h"
#include "data/business/Booster.h"
#include "data/business/Buff.h"
#include "data/business/ChefChallengeRecipe.h"
#include "data/business/CookSpot.h"
#include "data/business/Customization.h"
#include "data/business/DailyBonus.h"
#include "data/business/DinerLevel.h"
#include "data/business/EventChallengeRecipe.h"
#include "data/business/EventPackConfig.h"
#include "data/business/EventQuest.h"
#include "data/business/EventRecipePool.h"
#include "data/business/EventReward.h"
#include "data/business/EventSeat.h"
#include "data/business/EventSequence.h"
#include "data/business/EventTagPool.h"
#include "data/business/FBInviteReward.h"
#include "data/business/FoodQuizConfig.h"
#include "data/business/GeneralConfig.h"
#include "data/business/Ingredient.h"
#include "data/business/IngredientGroupConfig.h"
#include "data/business/InventoryLevel.h"
#include "data/business/MagicPowderEffect.h"
#include "data/business/Npc.h"
#include "data/business/OtherText.h"
#include "data/business/PlayerSkill.h"
#include "data/business/PlayerSkillLevel.h"
#include "data/business/Recipe.h"
#include "data/business/RecipeRating.h"
#include "data/business/RecipeText.h"
#include "data/business/Reward.h"
#include "data/business/RushGemConfig.h"
#include "data/business/ScheduleNotificationText.h"
#include "data/business/ServerEvent.h"
#include "data/business/ShopBuyConfig.h"
#include "data/business/ShopGacha.h"
#include "data/business/ShopGachaBonus.h"
#include "data/business/ShopGachaConfig.h"
#include "data/business/ShopMatch.h"
#include "data/business/ShopMatchReward.h"
#include "data/business/ShopSlot.h"
#include "data/business/StarterPackConfig.h"
#include "data/business/StoreProduct.h"
#include "data/business/Tag.h"
#include "data/business/TagGroupConfig.h"
#include "data/business/Tool.h"
#include "data/business/ToolConfig.h"
#include "data/business/TriggerEvent.h"
#include "data/business/TriggerEventCharacter.h"
#include "data/business/TriggerEventOption.h"
#include "data/business/TriggerEventScene.h"
#include "data/business/TriggerEventText.h"
#include "data/business/TutorialText.h"
#include "data/business/UIText.h"
#include "data/business/UserAchievement.h"
#include "data/business/UserBuff.h"
#include "data/business/UserChefChallengeRecipe.h"
#include "data/business/UserCookSpot.h"
#include "data/business/UserCustomization.h"
#include "data/business/UserCustomizationSpot.h"
#include "data/business/UserData.h"
#include "data/business/UserEventChallengeRecipe.h"
#include "data/business/UserEventRecord.h"
#include "data/business/UserEventSeat.h"
#include "data/business/UserFBInviteReward.h"
#include "data/business/UserFirstOpen.h"
#include "data/business/UserIngredient.h"
#include "data/business/UserPlayerSkill.h"
#include "data/business/UserRecipe.h"
#include "data/business/UserRefund.h"
#include "data/business/UserShopGacha.h"
#include "data/business/UserShopSlot.h"
#include "data/business/UserStarterPack.h"
#include "data/business/UserStats.h"
#include "data/business/UserStoreProduct.h"
#include "data/business/UserTag.h"
#include "data/business/UserTool.h"
#include "data/business/UserToolSpot.h"
#include "data/business/UserTriggerEvent.h"
#include "data/business/UserTutorial.h"

// The tables the game-state service caches, one entry per cache: the entity (whose
// data-access object is the entity's name followed by Dao) and, for dictionaries, the key.

#define ZUV_CONFIGURATION_LISTS(LIST)                                                                    \
    LIST(Achievement) LIST(Booster) LIST(Buff) LIST(ChefChallengeRecipe) LIST(CookSpot)                  \
    LIST(EventChallengeRecipe) LIST(EventPackConfig) LIST(EventQuest) LIST(EventRecipePool)              \
    LIST(EventReward) LIST(EventSeat) LIST(EventSequence) LIST(EventTagPool) LIST(FoodQuizConfig)        \
    LIST(IngredientGroupConfig) LIST(Ingredient) LIST(MagicPowderEffect) LIST(OtherText)                 \
    LIST(PlayerSkillLevel) LIST(RecipeRating) LIST(RecipeText) LIST(Reward) LIST(RushGemConfig)          \
    LIST(ScheduleNotificationText) LIST(ServerEvent) LIST(ShopBuyConfig) LIST(ShopGachaBonus)            \
    LIST(ShopGachaConfig) LIST(ShopGacha) LIST(ShopMatch) LIST(ShopMatchReward) LIST(ShopSlot)           \
    LIST(StoreProduct) LIST(ToolConfig) LIST(TriggerEventCharacter) LIST(TriggerEventOption)             \
    LIST(TriggerEventScene) LIST(TriggerEventText)

// UITextDict is not listed: it tolerates repeated names.
#define ZUV_CONFIGURATION_DICTIONARIES(DICT)                                                             \
    DICT(Npc, std::int32_t, NpcId) DICT(Customization, std::int32_t, CustomizationId)                    \
    DICT(DailyBonus, std::int32_t, Day) DICT(TutorialText, std::string, TutorialName)                    \
    DICT(DinerLevel, std::int32_t, Level) DICT(InventoryLevel, std::int32_t, Level)                      \
    DICT(GeneralConfig, std::string, Key) DICT(Tag, std::int32_t, TagId)                                 \
    DICT(TagGroupConfig, std::int32_t, TagGroup) DICT(Recipe, std::int32_t, RecipeId)                    \
    DICT(Tool, std::int32_t, ToolId) DICT(FBInviteReward, std::int32_t, InviteCount)                     \
    DICT(PlayerSkill, std::int32_t, PlayerSkillId) DICT(StarterPackConfig, std::int32_t, StarterPackConfigId) \
    DICT(TriggerEvent, std::int32_t, TriggerEventId)

// Rows of these tables are held in a plain list, so a lookup such as GetUserToolSpot walks it and
// takes the first match. Passed ZUV_DEFINE_LIST, LIST(UserToolSpot) becomes UserToolSpotList(),
// which fills _UserToolSpotList on its first call and returns that same list afterwards. A row
// created later must therefore be appended to the cached list too, as InitUserToolSpot does. When
// editing, keep the backslash as the last character of a continued line, and put no // comment
// inside, since it would swallow the lines joined after it.
#define ZUV_PLAYER_LISTS(LIST)                                                                           \
    LIST(UserAchievement) LIST(UserBuff) LIST(UserChefChallengeRecipe) LIST(UserCookSpot)                \
    LIST(UserCustomizationSpot) LIST(UserEventChallengeRecipe) LIST(UserEventRecord)                     \
    LIST(UserEventSeat) LIST(UserIngredient) LIST(UserRefund) LIST(UserShopGacha) LIST(UserShopSlot)     \
    LIST(UserStoreProduct) LIST(UserToolSpot)

// An entry gives the entity, the key type and the entity's getter that yields the key. Passed
// ZUV_DEFINE_PLAYER_DICT, DICT(UserTool, std::int32_t, ToolId) becomes UserToolDict(), keyed by
// &Business::UserTool::ToolId; of two rows with ToolId 7 the first stays and the key is reported
// through WarnDuplicateKey. The getter is passed on as a member pointer to a template, so an
// overloaded one would not compile. A key type with a bare comma, such as std::pair<int, int>,
// would be split by the preprocessor into two arguments.
#define ZUV_PLAYER_DICTIONARIES(DICT)                                                                    \
    DICT(UserCustomization, std::int32_t, CustomizationId) DICT(UserTag, std::int32_t, TagId)            \
    DICT(UserRecipe, std::int32_t, RecipeId) DICT(UserTool, std::int32_t, ToolId)                        \
    DICT(UserFBInviteReward, std::int32_t, InviteCount)                                                  \
    DICT(UserPlayerSkill, std::int32_t, PlayerSkillId) DICT(UserFirstOpen, std::string, StatsType)       \
    DICT(UserTriggerEvent, std::int32_t, TriggerEventId) DICT(UserTutorial, std::string, TutorialName)

// These tables are used as one row rather than as a collection: an entry has no key, and callers
// go straight through the pointer, as in UserData()->DinerLevel(). A table that needs several rows
// per player belongs in one of the two macros above.
#define ZUV_PLAYER_ROWS(ROW) ROW(UserData) ROW(UserStats) ROW(UserStarterPack)
