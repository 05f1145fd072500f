#pragma once
// How the game-state service fills a cache from its table; the table groups define their
// getters with these in files of their own, so no one file instantiates every table.
#include <optional>
#include <utility>

#include "rules/UserService.h"

namespace ZUV::Services::TableReads {

template <class Dao>
ContentList<typename Dao::EntityType> ReadList() {
    ContentList<typename Dao::EntityType> rows;
    for (auto&& row : Dao::GetAll()) rows.push_back(row);
    return rows;
}

template <class Value, class Fill>
const Value& Cached(std::optional<Value>& cache, Fill fill) {
    if (!cache) cache = fill();
    return *cache;
}

}  // namespace ZUV::Services::TableReads

#define ZUV_DEFINE_LIST(Entity)                                                                          \
    const ContentList<Business::Entity>& UserService::Entity##List() {                                   \
        return TableReads::Cached(_##Entity##List,                                                       \
                                  [this] { return Loaded(TableReads::ReadList<Models::Entity##Dao>()); }); \
    }
#define ZUV_DEFINE_DICT(Entity, Key, Column)                                                             \
    const ContentDictionary<Key, Business::Entity>& UserService::Entity##Dict() {                        \
        return TableReads::Cached(_##Entity##Dict, [this] {                                              \
            return ContentDictionary<Key, Business::Entity>::FromRows(                                   \
                Loaded(TableReads::ReadList<Models::Entity##Dao>()), &Business::Entity::Column);          \
        });                                                                                              \
    }
