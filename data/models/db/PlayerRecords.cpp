// The table descriptors of the player records.
#include "data/Table.h"
#include "data/models/db/UserAchievement.h"
#include "data/models/db/UserBuff.h"
#include "data/models/db/UserChefChallengeRecipe.h"
#include "data/models/db/UserCookSpot.h"
#include "data/models/db/UserCustomization.h"
#include "data/models/db/UserCustomizationSpot.h"
#include "data/models/db/UserData.h"
#include "data/models/db/UserEventChallengeRecipe.h"
#include "data/models/db/UserEventRecord.h"
#include "data/models/db/UserEventSeat.h"
#include "data/models/db/UserFBInviteReward.h"
#include "data/models/db/UserFirstOpen.h"
#include "data/models/db/UserIngredient.h"
#include "data/models/db/UserPlayerSkill.h"
#include "data/models/db/UserRecipe.h"
#include "data/models/db/UserRefund.h"
#include "data/models/db/UserShopGacha.h"
#include "data/models/db/UserShopSlot.h"
#include "data/models/db/UserStarterPack.h"
#include "data/models/db/UserStats.h"
#include "data/models/db/UserStoreProduct.h"
#include "data/models/db/UserTag.h"
#include "data/models/db/UserTool.h"
#include "data/models/db/UserToolSpot.h"
#include "data/models/db/UserTriggerEvent.h"
#include "data/models/db/UserTutorial.h"

namespace ZUV::Models::DB {

// Each line pairs a record type with the column list that describes it, and the two are separate
// arguments, so they have to be kept in step by hand: UserTag goes with ZUV_USER_TAG_COLUMNS, not
// with the list of a neighbour such as UserTool. A new player record needs both its header among
// the includes above and a line here, because the list macro must be defined before the line that
// expands it. The lines stand inside the namespace since the types are named without
// qualification, and they follow the order of the includes, which makes a missing entry easy to
// spot.
ZUV_RECORD_DESCRIPTOR(UserAchievement, ZUV_USER_ACHIEVEMENT_COLUMNS)
ZUV_RECORD_DESCRIPTOR(UserBuff, ZUV_USER_BUFF_COLUMNS)
ZUV_RECORD_DESCRIPTOR(UserChefChallengeRecipe, ZUV_USER_CHEF_CHALLENGE_RECIPE_COLUMNS)
ZUV_RECORD_DESCRIPTOR(UserCookSpot, ZUV_USER_COOK_SPOT_COLUMNS)
ZUV_RECORD_DESCRIPTOR(UserCustomization, ZUV_USER_CUSTOMIZATION_COLUMNS)
ZUV_RECORD_DESCRIPTOR(UserCustomizationSpot, ZUV_USER_CUSTOMIZATION_SPOT_COLUMNS)
ZUV_RECORD_DESCRIPTOR(UserData, ZUV_USER_DATA_COLUMNS)
ZUV_RECORD_DESCRIPTOR(UserEventChallengeRecipe, ZUV_USER_EVENT_CHALLENGE_RECIPE_COLUMNS)
ZUV_RECORD_DESCRIPTOR(UserEventRecord, ZUV_USER_EVENT_RECORD_COLUMNS)
ZUV_RECORD_DESCRIPTOR(UserEventSeat, ZUV_USER_EVENT_SEAT_COLUMNS)
ZUV_RECORD_DESCRIPTOR(UserFBInviteReward, ZUV_USER_FB_INVITE_REWARD_COLUMNS)
ZUV_RECORD_DESCRIPTOR(UserFirstOpen, ZUV_USER_FIRST_OPEN_COLUMNS)
ZUV_RECORD_DESCRIPTOR(UserIngredient, ZUV_USER_INGREDIENT_COLUMNS)
ZUV_RECORD_DESCRIPTOR(UserPlayerSkill, ZUV_USER_PLAYER_SKILL_COLUMNS)
ZUV_RECORD_DESCRIPTOR(UserRecipe, ZUV_USER_RECIPE_COLUMNS)
ZUV_RECORD_DESCRIPTOR(UserRefund, ZUV_USER_REFUND_COLUMNS)
ZUV_RECORD_DESCRIPTOR(UserShopGacha, ZUV_USER_SHOP_GACHA_COLUMNS)
ZUV_RECORD_DESCRIPTOR(UserShopSlot, ZUV_USER_SHOP_SLOT_COLUMNS)
ZUV_RECORD_DESCRIPTOR(UserStarterPack, ZUV_USER_STARTER_PACK_COLUMNS)
ZUV_RECORD_DESCRIPTOR(UserStats, ZUV_USER_STATS_COLUMNS)
ZUV_RECORD_DESCRIPTOR(UserStoreProduct, ZUV_USER_STORE_PRODUCT_COLUMNS)
ZUV_RECORD_DESCRIPTOR(UserTag, ZUV_USER_TAG_COLUMNS)
ZUV_RECORD_DESCRIPTOR(UserTool, ZUV_USER_TOOL_COLUMNS)
ZUV_RECORD_DESCRIPTOR(UserToolSpot, ZUV_USER_TOOL_SPOT_COLUMNS)
ZUV_RECORD_DESCRIPTOR(UserTriggerEvent, ZUV_USER_TRIGGER_EVENT_COLUMNS)
ZUV_RECORD_DESCRIPTOR(UserTutorial, ZUV_USER_TUTORIAL_COLUMNS)

}  // namespace ZUV::Models::DB
