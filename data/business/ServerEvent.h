/*
 * Entity made from the server event columns; UserData points to it.
 */
#pragma once
#include "data/models/db/ServerEvent.h"

namespace ZUV::Business {

class ServerEvent final {
    ZUV_ENTITY(ServerEvent, ZUV_SERVER_EVENT_COLUMNS, ZUV_NO_MEMBERS)
};

}  // namespace ZUV::Business
