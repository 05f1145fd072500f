/*
 * Ties a transaction to a scope: the constructor begins it, and the destructor rolls it back
 * unless Commit succeeded.
 */
#include "data/TransactionGuard.h"

#include <exception>

#include "platform/Log.h"

namespace Tavlek::Data {

TransactionGuard::TransactionGuard(SQLiteConnection& connection) : connection_(connection) {
    connection_.BeginTransaction();
}

TransactionGuard::~TransactionGuard() {
    if (committed_) return;
    // An exception that left the destructor would end the program, so it is logged instead.
    try {
        if (connection_.IsOpen()) connection_.Rollback();
    } catch (const std::exception& error) {
        Engine::Log::Exception(error);
    }
}

void TransactionGuard::Commit() {
    connection_.Commit();
    // Set only once the commit has returned, so a commit that throws is still rolled back.
    committed_ = true;
}

}  // namespace Tavlek::Data
