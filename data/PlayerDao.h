#pragma once
#include <memory>
#include <optional>

#include "data/IDataAccessObjectExtensionMethods.h"
#include "data/MappedSequence.h"
#include "data/RecordCache.h"

namespace Tavlek::Data {

// What Create hands back to the entity once the row is written: one record member through
// one entity setter (the new row id, the caller's own key, or another column).
template <auto RecordMember, auto EntitySetter>
struct CopyBack {
    template <class Record, class Entity>
    static void Apply(const Record& record, Entity& entity) {
        (entity.*EntitySetter)(record.*RecordMember);
    }
};

// A data-access object of a player table, with its static record cache. CachePolicy is KeyedBy<>
// or SingleRow; CreateCopiesBack is a CopyBack<>.
template <class Dao, class Record, class Entity, class CachePolicy, class CreateCopiesBack>
class PlayerDao {
public:
    using RecordType = Record;
    using EntityType = Entity;
    using Storage = typename CachePolicy::template Storage<Record>;

    static std::shared_ptr<Entity> Map(const Record& record) {
        auto entity = std::make_shared<Entity>();
        entity->ReadColumns(record);
        return entity;
    }

    static std::shared_ptr<Record> Map(const Entity& entity) { return cache_.Map(entity); }

    // Reads every row and rebuilds the record cache from them; of rows sharing a cache key only
    // the first is cached and returned.
    static MappedSequence<Record, Entity> GetAll() {
        return MapLazily<Dao, Record, Entity>(cache_.Replace(ReadRows<Record>()));
    }

    // Writes the row at once; for a key that already has a row it fails and changes no cache.
    static void Create(Entity& entity) {
        std::optional<Record> before = cache_.Before(entity);
        const std::shared_ptr<Record> record = Map(entity);
        try {
            IDataAccessObjectExtensionMethods::Create(record);
        } catch (...) {
            // Map put the refused values into the cached record, where the next commit would write them.
            cache_.Restore(record, std::move(before));
            throw;
        }
        cache_.Add(record);
        CreateCopiesBack::Apply(*record, entity);
    }

    static void Save(const Entity& entity) { IDataAccessObjectExtensionMethods::Save(Map(entity)); }

    static void Remove(const Entity& entity) { IDataAccessObjectExtensionMethods::Remove(Map(entity)); }

    static const Storage& Cache() { return cache_; }

private:
    static inline Storage cache_;
};

}  // namespace Tavlek::Data
