// The configuration tables the game-state service caches by key.
#include "rules/UserServiceTableReads.h"

#include "data/models/CustomizationDao.h"
#include "data/models/DailyBonusDao.h"
#include "data/models/DinerLevelDao.h"
#include "data/models/FBInviteRewardDao.h"
#include "data/models/GeneralConfigDao.h"
#include "data/models/InventoryLevelDao.h"
#include "data/models/NpcDao.h"
#include "data/models/PlayerSkillDao.h"
#include "data/models/RecipeDao.h"
#include "data/models/StarterPackConfigDao.h"
#include "data/models/TagDao.h"
#include "data/models/TagGroupConfigDao.h"
#include "data/models/ToolDao.h"
#include "data/models/TriggerEventDao.h"
#include "data/models/TutorialTextDao.h"

namespace ZUV::Services {

// The list macro applies ZUV_DEFINE_DICT to the tables it names, so the table list lives in one
// place. A table added to that list also needs its Dao header among the includes above.
ZUV_CONFIGURATION_DICTIONARIES(ZUV_DEFINE_DICT)

}  // namespace ZUV::Services
