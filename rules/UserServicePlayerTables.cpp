// The player's tables the game-state service caches.
#include "rules/UserServiceTableReads.h"

#include "data/models/UserAchievementDao.h"
#include "data/models/UserBuffDao.h"
#include "data/models/UserChefChallengeRecipeDao.h"
#include "data/models/UserCookSpotDao.h"
#include "data/models/UserCustomizationDao.h"
#include "data/models/UserCustomizationSpotDao.h"
#include "data/models/UserEventChallengeRecipeDao.h"
#include "data/models/UserEventRecordDao.h"
#include "data/models/UserEventSeatDao.h"
#include "data/models/UserFBInviteRewardDao.h"
#include "data/models/UserFirstOpenDao.h"
#include "data/models/UserIngredientDao.h"
#include "data/models/UserPlayerSkillDao.h"
#include "data/models/UserRecipeDao.h"
#include "data/models/UserRefundDao.h"
#include "data/models/UserShopGachaDao.h"
#include "data/models/UserShopSlotDao.h"
#include "data/models/UserStoreProductDao.h"
#include "data/models/UserTagDao.h"
#include "data/models/UserToolDao.h"
#include "data/models/UserToolSpotDao.h"
#include "data/models/UserTriggerEventDao.h"
#include "data/models/UserTutorialDao.h"

namespace ZUV::Services {

// Each of these two lines hands a defining macro to a macro that holds a list of tables, so the
// definitions come out of the expansion and a text search for one by name will not find it here.
// The DAO headers above are included for these expansions, as no other code here uses them.
ZUV_PLAYER_LISTS(ZUV_DEFINE_LIST)
ZUV_PLAYER_DICTIONARIES(ZUV_DEFINE_PLAYER_DICT)

}  // namespace ZUV::Services
