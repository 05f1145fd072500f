/*
 * Sets DB::ServerEvent as the record and Business::ServerEvent as the entity for the inherited
 * ConfigurationDao.
 */
#pragma once
#include "data/ConfigurationDao.h"
#include "data/business/ServerEvent.h"
#include "data/models/db/ServerEvent.h"

namespace ZUV::Models {

class ServerEventDao final
    : public Tavlek::Data::ConfigurationDao<ServerEventDao, DB::ServerEvent, Business::ServerEvent> {};

}  // namespace ZUV::Models
