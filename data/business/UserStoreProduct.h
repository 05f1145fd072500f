/*
 * Builds the entity from the shared column list alone, with change notification inherited and no
 * entity-only members.
 */
#pragma once
#include "data/business/NotifyPropertyChanged.h"
#include "data/models/db/UserStoreProduct.h"

namespace ZUV::Business {

class UserStoreProduct final : public NotifyPropertyChanged {
    ZUV_ENTITY(UserStoreProduct, ZUV_USER_STORE_PRODUCT_COLUMNS, ZUV_NO_MEMBERS)
};

}  // namespace ZUV::Business
