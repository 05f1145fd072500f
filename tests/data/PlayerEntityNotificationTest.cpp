/*
 * Finds out by experiment how the property setters of the player entities notify, then compares
 * that with a written list of exceptions. Macros expand an entity's column and member tables into
 * one Observe call per property, which sets the same value twice on a new entity and turns the
 * names raised into a short text. ExpectPolicies works out the text it wants for a property and
 * compares the two. Separate tests cover entities without notification and comparison by value.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <type_traits>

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
#include "data/business/UserMenuSlot.h"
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

namespace {

using namespace ZUV::Business;

// A value unlike a new entity's; navigation members get a pointer that is never followed.
template <class T>
T OtherValue() {
    // Supplies a non-null address for pointer members. Being static, it gives the same pointer on
    // repeated calls, so the second set in Observe really is a set to an equal value. The
    // shared_ptr is built with an empty owner and therefore never tries to delete the int.
    static int anchor = 0;
    // The order of the branches matters: bool is arithmetic too and has to be caught first. Types
    // that match none of the tests, such as enums, fall through to T(1).
    if constexpr (std::is_same_v<T, bool>) return true;
    else if constexpr (std::is_arithmetic_v<T>) return T(7);
    else if constexpr (std::is_same_v<T, std::string>) return "other";
    else if constexpr (std::is_same_v<T, Tavlek::Data::DateTime>) return Tavlek::Data::ParseDateTime("2024-01-01 10:00:00");
    else if constexpr (requires { typename T::element_type; })
        return T(std::shared_ptr<int>(), static_cast<typename T::element_type*>(static_cast<void*>(&anchor)));
    else return T(1);
}

// How a setter behaved: "plain", "change:Name" or "every:Name", with every name raised by one
// set, so that a setter raising two names shows both.
template <class Entity, class Value>
std::string Observe(void (Entity::*setter)(Value)) {
    // A new entity per setter keeps properties from affecting each other. For a property Level
    // that notifies on change, the first set raises Level and the second raises nothing, giving
    // "change:Level"; if the second set raises as well, the result is "every:Level".
    Entity entity;
    std::string raised;
    // Names are joined with commas, so a setter that raises A and then B yields "A,B" and can't
    // match an expectation for a single name.
    entity.PropertyChanged.Subscribe([&](const std::string& name) { raised += (raised.empty() ? "" : ",") + name; });
    (entity.*setter)(OtherValue<Value>());
    // Silence on the first set is read as no notification at all. This only holds because
    // OtherValue differs from the value a new entity starts with.
    if (raised.empty()) return "plain";
    const std::string onChange = raised;
    // Without clearing, the names from the first set would make every setter look as if it raised
    // again.
    raised.clear();
    (entity.*setter)(OtherValue<Value>());
    return raised.empty() ? "change:" + onChange : "every:" + raised;
}

using Observed = std::map<std::string, std::string>;

// Entity and observed are the local names inside the OBSERVE lambda, so this only expands there.
// Naming Type explicitly means that the setter must return void and take exactly that type; one
// taking a const reference wouldn't match Observe's parameter. Further table arguments are
// swallowed by the ellipsis.
#define OBSERVE_COLUMN(Name, Type, ...) observed[#Name] = Observe<Entity, Type>(&Entity::Set##Name);
#define OBSERVE_MEMBER(Name, Type, ...) observed[#Name] = Observe<Entity, Type>(&Entity::Set##Name);
// COLUMNS and MEMBERS are themselves macros that apply the macro passed to them to their entries.
// A property added to one of those tables is thus observed without any change here, and is
// expected to notify on change until it is listed otherwise.
#define OBSERVE(Class, COLUMNS, MEMBERS)       \
    [] {                                       \
        using Entity = Class;                  \
        Observed observed;                     \
        COLUMNS(OBSERVE_COLUMN)                \
        MEMBERS(OBSERVE_MEMBER)                \
        return observed;                       \
    }()

// Filled by position as plain, everySet, renamed. Trailing groups may be left out, but an empty {}
// is needed to reach renamed when everySet has no names.
struct Expected {
    std::set<std::string> plain = {};
    std::set<std::string> everySet = {};
    std::map<std::string, std::string> renamed = {};  // property -> the name it raises under
};

// Properties not listed notify on change under their own name.
void ExpectPolicies(const char* entity, const Observed& observed, const Expected& expected) {
    SCOPED_TRACE(entity);
    // Catches a misspelt or removed property in the expectations. The loop below only visits
    // observed names, so it would pass over such an entry without a word.
    for (const auto& names : {expected.plain, expected.everySet}) {
        for (const auto& name : names) EXPECT_TRUE(observed.contains(name)) << "no property " << name;
    }
    // Starts from the default and lets the lists replace it, so a table entry is needed only for
    // an exception.
    for (const auto& [name, behaviour] : observed) {
        std::string want = "change:" + name;
        if (expected.plain.contains(name)) want = "plain";
        else if (expected.everySet.contains(name)) want = "every:" + name;
        // Renaming changes the name but keeps the policy. UserMenuSlot's Shiny is in both lists
        // and so wants "every:IsShiny", while UserData's NextShinyRemainCount is only renamed and
        // wants "change:ShinyRemainCount".
        if (const auto renamed = expected.renamed.find(name); renamed != expected.renamed.end()) {
            want = (expected.everySet.contains(name) ? "every:" : "change:") + renamed->second;
        }
        EXPECT_EQ(behaviour, want) << name;
    }
}

// The property lists come from the entity headers, while the exceptions are spelled out here. A
// changed policy in a header therefore fails until the matching list is changed too.
TEST(PlayerEntityNotificationTest, EachPropertyNotifiesAsItsTableSays) {
    ExpectPolicies("UserData", OBSERVE(UserData, ZUV_USER_DATA_COLUMNS, ZUV_USER_DATA_MEMBERS),
                   {{"UserId", "Name", "Gender", "ChefChallengeBubbleShown", "EventPackShown", "EventPackOneDayLeftShown",
                     "Inited", "LaunchTime", "LaunchVersion", "GameTime", "SignOutTime", "ShowDinerLevelUp",
                     "DailyBonusLastCollectDay", "ShowRateUsPanel", "CurrentDinerLevel", "NextDinerLevel",
                     "CurrentInventoryLevel", "NextInventoryLevel", "NextEventReward", "LastUpdateTime", "ServerEvent"},
                    {"EventPackEventId"},
                    {{"NextShinyRemainCount", "ShinyRemainCount"}}});
    ExpectPolicies("UserRecipe", OBSERVE(UserRecipe, ZUV_USER_RECIPE_COLUMNS, ZUV_USER_RECIPE_MEMBERS),
                   {{"RecipeId", "GachaCount", "RecipePoolGachaCount", "Recipe", "Ingredient1", "Ingredient2",
                     "CurrentRecipeRating", "NextRecipeRating", "TagList"}});
    ExpectPolicies("UserCookSpot", OBSERVE(UserCookSpot, ZUV_USER_COOK_SPOT_COLUMNS, ZUV_USER_COOK_SPOT_MEMBERS),
                   {{"Spot", "Ingredient1Id", "Ingredient2Id", "WithMagicPowder", "LastUpdateTime", "CookSpot"}});
    ExpectPolicies("UserTool", OBSERVE(UserTool, ZUV_USER_TOOL_COLUMNS, ZUV_USER_TOOL_MEMBERS), {{"ToolId", "Tool"}});
    ExpectPolicies("UserToolSpot", OBSERVE(UserToolSpot, ZUV_USER_TOOL_SPOT_COLUMNS, ZUV_USER_TOOL_SPOT_MEMBERS),
                   {{"UserToolSpotId", "ToolType"}});
    ExpectPolicies("UserIngredient", OBSERVE(UserIngredient, ZUV_USER_INGREDIENT_COLUMNS, ZUV_USER_INGREDIENT_MEMBERS),
                   {{"IngredientId", "PatternDiscovered", "Ingredient"}});
    ExpectPolicies("UserPlayerSkill", OBSERVE(UserPlayerSkill, ZUV_USER_PLAYER_SKILL_COLUMNS, ZUV_USER_PLAYER_SKILL_MEMBERS),
                   {{"PlayerSkillId", "PlayerSkill", "CurrentPlayerSkillLevel", "NextPlayerSkillLevel"}});
    ExpectPolicies("UserBuff", OBSERVE(UserBuff, ZUV_USER_BUFF_COLUMNS, ZUV_USER_BUFF_MEMBERS),
                   {{"BuffId", "LastUpdateTime", "Buff"}});
    ExpectPolicies("UserChefChallengeRecipe",
                   OBSERVE(UserChefChallengeRecipe, ZUV_USER_CHEF_CHALLENGE_RECIPE_COLUMNS,
                           ZUV_USER_CHEF_CHALLENGE_RECIPE_MEMBERS),
                   {{"Slot", "LastUpdateTime", "ChefChallengeRecipe"},
                    {"RecipeId", "Shiny", "Completed", "ShowHintRemainTime", "Recipe"}});
    ExpectPolicies("UserEventChallengeRecipe",
                   OBSERVE(UserEventChallengeRecipe, ZUV_USER_EVENT_CHALLENGE_RECIPE_COLUMNS,
                           ZUV_USER_EVENT_CHALLENGE_RECIPE_MEMBERS),
                   {{"UserEventChallengeRecipeId", "Seat", "Slot", "LastUpdateTime", "EventChallengeRecipe"},
                    {"EventQuestId", "RecipeId", "ToolType", "TagId", "Shiny", "Completed", "ShowHintRemainTime", "Recipe"}});
    ExpectPolicies("UserEventSeat", OBSERVE(UserEventSeat, ZUV_USER_EVENT_SEAT_COLUMNS, ZUV_USER_EVENT_SEAT_MEMBERS),
                   {{"Seat", "Sequence", "EventId", "LastUpdateTime", "EventSeat", "EventQuest"}, {"ActionType"}});
    ExpectPolicies("UserTriggerEvent",
                   OBSERVE(UserTriggerEvent, ZUV_USER_TRIGGER_EVENT_COLUMNS, ZUV_USER_TRIGGER_EVENT_MEMBERS),
                   {{"TriggerEventId", "TriggerEvent"}});
    ExpectPolicies("UserShopGacha", OBSERVE(UserShopGacha, ZUV_USER_SHOP_GACHA_COLUMNS, ZUV_USER_SHOP_GACHA_MEMBERS),
                   {{"ShopGachaId", "LastUpdateTime", "ShopGacha", "MaxEnergy"}});
    // The empty middle group says that no property raises on every set. Purchased still notifies
    // on change, but under the name IsPurchased.
    ExpectPolicies("UserShopSlot", OBSERVE(UserShopSlot, ZUV_USER_SHOP_SLOT_COLUMNS, ZUV_USER_SHOP_SLOT_MEMBERS),
                   {{"UserShopSlotId", "Slot", "ShopSlot"}, {}, {{"Purchased", "IsPurchased"}}});
    ExpectPolicies("UserStarterPack", OBSERVE(UserStarterPack, ZUV_USER_STARTER_PACK_COLUMNS, ZUV_USER_STARTER_PACK_MEMBERS),
                   {{"UserStarterPackId", "StarterPackConfigId", "Purchased", "AutoPopupShown", "LastUpdateTime",
                     "StoreProduct"}});
    // ZUV_NO_MEMBERS fills the place of a table the entity doesn't have, since OBSERVE expects
    // both.
    ExpectPolicies("UserStoreProduct", OBSERVE(UserStoreProduct, ZUV_USER_STORE_PRODUCT_COLUMNS, ZUV_NO_MEMBERS),
                   {{"StoreProductId"}});
    ExpectPolicies("UserFBInviteReward",
                   OBSERVE(UserFBInviteReward, ZUV_USER_FB_INVITE_REWARD_COLUMNS, ZUV_USER_FB_INVITE_REWARD_MEMBERS),
                   {{"InviteCount", "FBInviteReward"}, {"InviteState"}});
    ExpectPolicies("UserAchievement", OBSERVE(UserAchievement, ZUV_USER_ACHIEVEMENT_COLUMNS, ZUV_USER_ACHIEVEMENT_MEMBERS),
                   {{"AchievementId", "AchievementType", "SocialAchievementSubmitted"}});
    ExpectPolicies("UserTutorial", OBSERVE(UserTutorial, ZUV_USER_TUTORIAL_COLUMNS, ZUV_NO_MEMBERS),
                   {{"UserTutorialId", "TutorialName", "RequireTutorialName", "Recorded"}});
    ExpectPolicies("UserCustomization",
                   OBSERVE(UserCustomization, ZUV_USER_CUSTOMIZATION_COLUMNS, ZUV_USER_CUSTOMIZATION_MEMBERS),
                   {{"CustomizationId", "Customization"}});
    ExpectPolicies("UserCustomizationSpot",
                   OBSERVE(UserCustomizationSpot, ZUV_USER_CUSTOMIZATION_SPOT_COLUMNS, ZUV_USER_CUSTOMIZATION_SPOT_MEMBERS),
                   {{"UserCustomizationSpotId", "CustomizationType", "LastUpdateTime", "Customization"}});
    // The reverse case: this entity has members but no columns, so the empty list goes first.
    ExpectPolicies("UserMenuSlot", OBSERVE(UserMenuSlot, ZUV_NO_MEMBERS, ZUV_USER_MENU_SLOT_MEMBERS),
                   {{"Slot"}, {"RecipeId", "Shiny", "Recipe"}, {{"Shiny", "IsShiny"}}});
}

TEST(PlayerEntityNotificationTest, BookkeepingEntitiesHaveNoNotification) {
    // The extra parentheses are needed because the preprocessor would otherwise split the macro
    // argument at the comma between the template arguments.
    EXPECT_FALSE((std::is_base_of_v<NotifyPropertyChanged, UserStats>));
    EXPECT_FALSE((std::is_base_of_v<NotifyPropertyChanged, UserTag>));
    EXPECT_FALSE((std::is_base_of_v<NotifyPropertyChanged, UserFirstOpen>));
    EXPECT_FALSE((std::is_base_of_v<NotifyPropertyChanged, UserRefund>));
    EXPECT_FALSE((std::is_base_of_v<NotifyPropertyChanged, UserEventRecord>));
}

TEST(PlayerEntityNotificationTest, TextAndRealComparisonsAreByValue) {
    UserCookSpot spot;
    // Both values are set before anyone subscribes, so the counter below sees only the repeated
    // sets.
    spot.SetActionType(std::string("Cook"));
    UserBuff buff;
    buff.SetBuffAmount(0.5f);
    int raised = 0;
    spot.PropertyChanged.Subscribe([&](const std::string&) { ++raised; });
    buff.PropertyChanged.Subscribe([&](const std::string&) { ++raised; });
    // The text is put together at run time, so it is equal in content but is a separate string
    // object. A comparison by address would treat it as new and raise.
    spot.SetActionType(std::string("Co") + "ok");
    // 0.25 and 0.5 are exact in binary floating point, so the sum equals the stored value exactly
    // and no tolerance is involved.
    buff.SetBuffAmount(0.25f + 0.25f);
    EXPECT_EQ(raised, 0);
}

}  // namespace
