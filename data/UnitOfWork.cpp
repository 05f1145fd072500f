/*
 * Queues record changes in three sets and writes them in one go on Commit. The Mark methods keep a
 * record in at most one set, so it gets a single kind of write, and they throw on a contradictory
 * order such as an update after a delete. One mutex guards the sets and the connection pointer.
 */
#include "data/UnitOfWork.h"

#include <string>

#include "data/DataExceptions.h"
#include "data/TableSchema.h"

namespace Tavlek::Data {

namespace {

[[noreturn]] void Refuse(const char* prefix, const IDataAccessObject& record, const char* suffix) {
    throw InvalidOperationException(std::string(prefix) + record.Schema().ClassName() + suffix);
}

}  // namespace

std::shared_ptr<SQLiteConnection> UnitOfWork::Connection() const {
    std::lock_guard lock(lockObject_);
    return connection_.lock();
}

void UnitOfWork::SetConnection(std::weak_ptr<SQLiteConnection> connection) {
    std::lock_guard lock(lockObject_);
    connection_ = std::move(connection);
}

void UnitOfWork::MarkNew(const std::shared_ptr<IDataAccessObject>& record) {
    std::lock_guard lock(lockObject_);
    if (inserted_.Contains(record) || updated_.Contains(record)) Refuse("attempt to create ", *record, ", already exist");
    if (deleted_.Contains(record)) {
        deleted_.Remove(record);
        Refuse("attempt to re-create ", *record, ", already removed");
    }
    inserted_.Add(record);
}

void UnitOfWork::MarkDirty(const std::shared_ptr<IDataAccessObject>& record) {
    std::lock_guard lock(lockObject_);
    if (deleted_.Contains(record)) Refuse("attempt to update ", *record, " after deleted");
    // A record waiting for its insert is written with its latest values by that insert.
    if (!inserted_.Contains(record)) updated_.Add(record);
}

void UnitOfWork::MarkDeleted(const std::shared_ptr<IDataAccessObject>& record) {
    std::lock_guard lock(lockObject_);
    if (deleted_.Contains(record)) Refuse("attempt to delete ", *record, " after deleted");
    // The row was never written, so dropping the pending insert is enough and no delete is queued.
    if (inserted_.Contains(record)) {
        inserted_.Remove(record);
        return;
    }
    updated_.Remove(record);
    deleted_.Add(record);
}

void UnitOfWork::Commit() {
    // Held until the sets are cleared; otherwise a record marked by another thread during the
    // writes could be cleared without being written.
    std::lock_guard lock(lockObject_);
    // The strong pointer keeps the connection alive for the whole transaction. If it is already
    // gone, the sets stay filled for a later Commit.
    const std::shared_ptr<SQLiteConnection> connection = connection_.lock();
    if (!connection || (inserted_.Empty() && updated_.Empty() && deleted_.Empty())) return;
    connection->RunInTransaction([&] {
        for (const auto& record : inserted_) connection->Insert(*record);
        for (const auto& record : updated_) connection->Update(*record);
        for (const auto& record : deleted_) connection->Delete(*record);
    });
    // Reached only when the transaction did not throw, so after a failure the same changes can be
    // tried again.
    inserted_.Clear();
    updated_.Clear();
    deleted_.Clear();
}

void UnitOfWork::Rollback() { throw std::logic_error("UnitOfWork::Rollback is not implemented"); }

}  // namespace Tavlek::Data
