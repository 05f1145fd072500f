#pragma once
#include "data/PlayerDao.h"
#include "data/business/UserTool.h"
#include "data/models/db/UserTool.h"

namespace ZUV::Models {

// Cache keyed by ToolId; Create hands the caller's key back.
class UserToolDao final
    : public Tavlek::Data::PlayerDao<UserToolDao, DB::UserTool, Business::UserTool,
                                     Tavlek::Data::KeyedBy<&DB::UserTool::ToolId>,
                                     Tavlek::Data::CopyBack<&DB::UserTool::ToolId,
                                                            &Business::UserTool::SetToolId>> {};

}  // namespace ZUV::Models
