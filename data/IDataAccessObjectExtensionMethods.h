#pragma once
#include <memory>

#include "data/IDataAccessObject.h"
#include "data/IUnitOfWork.h"
#include "data/SQLiteConnection.h"

namespace Tavlek::Data {

// The one path from the data-access objects to the database: through the installed unit of
// work, or straight on the installed connection when there is none. Both references are
// non-owning and read as nothing when not installed or gone.
class IDataAccessObjectExtensionMethods {
public:
    static std::shared_ptr<IUnitOfWork> UnitOfWork() { return unitOfWork_.lock(); }
    static void SetUnitOfWork(std::weak_ptr<IUnitOfWork> unitOfWork) { unitOfWork_ = std::move(unitOfWork); }
    static std::shared_ptr<SQLiteConnection> Connection() { return connection_.lock(); }
    static void SetConnection(std::weak_ptr<SQLiteConnection> connection) { connection_ = std::move(connection); }

    // Marks new and commits the unit of work at once, so the row (and an auto-increment key
    // in the record) exists when this returns. When the commit fails, the record no longer
    // waits for its insert; the other pending records stay pending.
    static void Create(const std::shared_ptr<IDataAccessObject>& record);
    static void Save(const std::shared_ptr<IDataAccessObject>& record);
    static void Remove(const std::shared_ptr<IDataAccessObject>& record);

    // At once on the connection; false when nothing was written or no connection is installed.
    static bool Insert(IDataAccessObject& record);
    static bool Update(const IDataAccessObject& record);
    static bool Delete(const IDataAccessObject& record);

private:
    static inline std::weak_ptr<IUnitOfWork> unitOfWork_;
    static inline std::weak_ptr<SQLiteConnection> connection_;
};

}  // namespace Tavlek::Data
