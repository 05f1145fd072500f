/*
 * Opens a named savepoint on construction and, unless Release succeeded, rolls back on
 * destruction.
 */
#include "data/sqlite/SavepointScope.h"

#include <exception>
#include <utility>

#include "data/sqlite/Database.h"
#include "platform/Log.h"

namespace Tavlek::Data::Sqlite {

SavepointScope::SavepointScope(Database& database, std::string name)
    : database_(database), name_(std::move(name)) {
    database_.Execute("SAVEPOINT " + name_);
}

SavepointScope::~SavepointScope() {
    if (released_) return;
    try {
        // SQLite may have ended the transaction itself after an error, and ROLLBACK would then
        // fail.
        if (database_.IsOpen() && database_.InTransaction()) database_.Execute("ROLLBACK");
    } catch (const std::exception& error) {
        Engine::Log::Exception(error);
    }
}

void SavepointScope::Release() {
    database_.Execute("RELEASE " + name_);
    released_ = true;
}

}  // namespace Tavlek::Data::Sqlite
