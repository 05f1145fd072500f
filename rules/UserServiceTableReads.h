#pragma once
// How the game-state service fills a cache from its table; the table groups define their
// getters with these in files of their own, so no one file instantiates every table.
#include <optional>
#include <string>
#include <utility>

#include "data/RecordCache.h"
#include "rules/UserService.h"

namespace ZUV::Services::TableReads {

template <class Dao>
ContentList<typename Dao::EntityType> ReadList() {
    ContentList<typename Dao::EntityType> rows;
    for (auto&& row : Dao::GetAll()) rows.push_back(row);
    return rows;
}

template <class Dao, class Key, class KeyOf>
ContentDictionary<Key, typename Dao::EntityType> Keyed(const ContentList<typename Dao::EntityType>& rows, KeyOf keyOf) {
    return ContentDictionary<Key, typename Dao::EntityType>::FromRows(rows, keyOf);
}

// Of a player table's rows sharing a key the first is kept, as its data-access object keeps it,
// so that one bad row cannot stop every start.
template <class Dao, class Key, class KeyOf>
ContentDictionary<Key, typename Dao::EntityType> KeyedKeepingFirst(const ContentList<typename Dao::EntityType>& rows,
                                                                   KeyOf keyOf) {
    return ContentDictionary<Key, typename Dao::EntityType>::FromRowsKeepingFirst(
        rows, keyOf, [](const std::string& key) { Tavlek::Data::WarnDuplicateKey(Dao::RecordType::TableName, key); });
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
#define ZUV_DEFINE_DICT_WITH(Fill, Entity, Key, Column)                                                  \
    const ContentDictionary<Key, Business::Entity>& UserService::Entity##Dict() {                        \
        return TableReads::Cached(_##Entity##Dict, [this] {                                              \
            return TableReads::Fill<Models::Entity##Dao, Key>(                                           \
                Loaded(TableReads::ReadList<Models::Entity##Dao>()), &Business::Entity::Column);          \
        });                                                                                              \
    }
#define ZUV_DEFINE_DICT(Entity, Key, Column) ZUV_DEFINE_DICT_WITH(Keyed, Entity, Key, Column)
#define ZUV_DEFINE_PLAYER_DICT(Entity, Key, Column) ZUV_DEFINE_DICT_WITH(KeyedKeepingFirst, Entity, Key, Column)
