#pragma once
#include <memory>
#include <ranges>
#include <vector>

#include "data/DataExceptions.h"
#include "data/IDataAccessObjectExtensionMethods.h"

namespace Tavlek::Data {

// Rows read at once, mapped to new entities each time the sequence is walked.
template <class Record, class Entity>
using MappedSequence = std::ranges::transform_view<std::ranges::owning_view<std::vector<std::shared_ptr<Record>>>,
                                                   std::shared_ptr<Entity> (*)(const std::shared_ptr<Record>&)>;

// All rows of the record's table, on the installed connection, which must be there.
template <class Record>
std::vector<std::shared_ptr<Record>> ReadRows() {
    const auto connection = IDataAccessObjectExtensionMethods::Connection();
    if (!connection) throw InvalidOperationException("no database connection is installed");
    return connection->template Table<Record>();
}

template <class Dao, class Record, class Entity>
MappedSequence<Record, Entity> MapLazily(std::vector<std::shared_ptr<Record>> rows) {
    return MappedSequence<Record, Entity>(std::ranges::owning_view(std::move(rows)),
                                          [](const std::shared_ptr<Record>& record) { return Dao::Map(*record); });
}

}  // namespace Tavlek::Data
