/*
 * Describes one menu slot held in memory: its number, the recipe placed in it and whether that
 * dish is shiny. The column list is empty, so TableMacros.h is included directly.
 */
#pragma once
#include <cstdint>
#include <memory>

#include "data/TableMacros.h"
#include "data/business/ConfigurationEntities.h"
#include "data/business/NotifyPropertyChanged.h"

// No table stores it.
#define ZUV_USER_MENU_SLOT_MEMBERS(MEMBER)                             \
    MEMBER(Slot, std::int32_t, Plain)                                  \
    MEMBER(RecipeId, std::int32_t, EverySet)                           \
    MEMBER(Shiny, bool, EverySetAs<"IsShiny">)                         \
    MEMBER(Recipe, std::shared_ptr<ZUV::Business::Recipe>, EverySet)

namespace ZUV::Business {

// Shiny is announced to observers as "IsShiny", so a subscriber comparing names must look for that
// string.
class UserMenuSlot final : public NotifyPropertyChanged {
    ZUV_ENTITY(UserMenuSlot, ZUV_NO_MEMBERS, ZUV_USER_MENU_SLOT_MEMBERS)
};

}  // namespace ZUV::Business
