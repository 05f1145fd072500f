/*
 * Routes record writes to the installed unit of work or, without one, straight to the connection.
 * Under a unit of work, Save and Remove only mark the record and leave the write to a later
 * commit, while Create commits by itself.
 */
#include "data/IDataAccessObjectExtensionMethods.h"

namespace Tavlek::Data {

void IDataAccessObjectExtensionMethods::Create(const std::shared_ptr<IDataAccessObject>& record) {
    if (const auto unitOfWork = UnitOfWork()) {
        unitOfWork->MarkNew(record);
        try {
            // Commits the whole unit of work, so records marked earlier go along with the new one.
            unitOfWork->Commit();
        } catch (...) {
            // A row that could not be inserted (a key already present) would otherwise stay
            // pending and fail every later commit with it.
            unitOfWork->MarkDeleted(record);
            // Passed on so that callers can undo their own state, as PlayerDao::Create does with
            // its cache.
            throw;
        }
    } else {
        Insert(*record);
    }
}

void IDataAccessObjectExtensionMethods::Save(const std::shared_ptr<IDataAccessObject>& record) {
    if (const auto unitOfWork = UnitOfWork()) unitOfWork->MarkDirty(record);
    else Update(*record);
}

void IDataAccessObjectExtensionMethods::Remove(const std::shared_ptr<IDataAccessObject>& record) {
    if (const auto unitOfWork = UnitOfWork()) unitOfWork->MarkDeleted(record);
    else Delete(*record);
}

bool IDataAccessObjectExtensionMethods::Insert(IDataAccessObject& record) {
    // The locked pointer keeps the connection alive until the call ends.
    const auto connection = Connection();
    return connection && connection->Insert(record) > 0;
}

bool IDataAccessObjectExtensionMethods::Update(const IDataAccessObject& record) {
    const auto connection = Connection();
    return connection && connection->Update(record) > 0;
}

bool IDataAccessObjectExtensionMethods::Delete(const IDataAccessObject& record) {
    const auto connection = Connection();
    return connection && connection->Delete(record) > 0;
}

}  // namespace Tavlek::Data
