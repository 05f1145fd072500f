#pragma once
#include <memory>
#include <mutex>

#include "data/IUnitOfWork.h"
#include "data/RecordSet.h"
#include "data/SQLiteConnection.h"

namespace Tavlek::Data {

// Collects changed records and writes them together inside one savepoint of the connection.
class UnitOfWork final : public IUnitOfWork {
public:
    // Non-owning: reads as nothing once the connection is gone.
    std::shared_ptr<SQLiteConnection> Connection() const;
    void SetConnection(std::weak_ptr<SQLiteConnection> connection);

    void MarkDirty(const std::shared_ptr<IDataAccessObject>& record) override;
    void MarkNew(const std::shared_ptr<IDataAccessObject>& record) override;
    void MarkDeleted(const std::shared_ptr<IDataAccessObject>& record) override;
    // Inserts, then updates, then deletes. A failed write leaves all three sets as they were
    // before the call, since the open transaction has taken back every write of it.
    void Commit() override;
    void Rollback() override;

    const RecordSet& Inserted() const { return inserted_; }
    const RecordSet& Updated() const { return updated_; }
    const RecordSet& Deleted() const { return deleted_; }

private:
    mutable std::recursive_mutex lockObject_;
    std::weak_ptr<SQLiteConnection> connection_;
    RecordSet inserted_;
    RecordSet updated_;
    RecordSet deleted_;
};

}  // namespace Tavlek::Data
