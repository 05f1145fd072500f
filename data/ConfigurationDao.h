#pragma once
#include <memory>

#include "data/MappedSequence.h"

namespace Tavlek::Data {

// A data-access object of a configuration table: reads only, keeps nothing. Dao may hide
// Map to do more than copy the columns.
template <class Dao, class Record, class Entity>
class ConfigurationDao {
public:
    using RecordType = Record;
    using EntityType = Entity;

    static std::shared_ptr<Entity> Map(const Record& record) {
        auto entity = std::make_shared<Entity>();
        entity->ReadColumns(record);
        return entity;
    }

    static MappedSequence<Record, Entity> GetAll() { return MapLazily<Dao, Record, Entity>(ReadRows<Record>()); }
};

}  // namespace Tavlek::Data
