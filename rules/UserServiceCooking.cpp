#include "rules/KitchenContent.h"
#include "rules/UserService.h"

namespace ZUV::Services {

int UserService::GetRushGem(int remainTime) { return KitchenContent::GetRushGem(RushGemConfigList(), remainTime); }

}  // namespace ZUV::Services
