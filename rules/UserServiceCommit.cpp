/*
 * Writes the player's changes to the SQLite database and repairs it after a rollback. The cached
 * entities in memory stay the truth: NoteRollbacks compares the connection's rollback count with
 * the last one seen and raises a flag, and the next CommitUnitOfWork then writes the loaded rows
 * again before it commits. Both commit methods work under _dbLock and report a failure as false,
 * after OnCommitFailed has logged it and tried to roll back.
 */
#include <mutex>

#include "data/IUnitOfWork.h"
#include "data/SQLiteConnection.h"
#include "data/models/UserAchievementDao.h"
#include "data/models/UserBuffDao.h"
#include "data/models/UserChefChallengeRecipeDao.h"
#include "data/models/UserCookSpotDao.h"
#include "data/models/UserCustomizationDao.h"
#include "data/models/UserCustomizationSpotDao.h"
#include "data/models/UserDataDao.h"
#include "data/models/UserEventChallengeRecipeDao.h"
#include "data/models/UserEventRecordDao.h"
#include "data/models/UserEventSeatDao.h"
#include "data/models/UserFBInviteRewardDao.h"
#include "data/models/UserFirstOpenDao.h"
#include "data/models/UserIngredientDao.h"
#include "data/models/UserPlayerSkillDao.h"
#include "data/models/UserRecipeDao.h"
#include "data/models/UserRefundDao.h"
#include "data/models/UserShopGachaDao.h"
#include "data/models/UserShopSlotDao.h"
#include "data/models/UserStarterPackDao.h"
#include "data/models/UserStatsDao.h"
#include "data/models/UserStoreProductDao.h"
#include "data/models/UserTagDao.h"
#include "data/models/UserToolDao.h"
#include "data/models/UserToolSpotDao.h"
#include "data/models/UserTriggerEventDao.h"
#include "data/models/UserTutorialDao.h"
#include "platform/Log.h"
#include "rules/UserService.h"

namespace ZUV::Services {

namespace {

// Writes the row with the entity's current values, inserting it when the file lacks it.
template <class Dao>
void Rewrite(Tavlek::Data::SQLiteConnection& connection, typename Dao::EntityType& entity) {
    // After an insert the record is read back into the entity, so a value that Insert filled in
    // there reaches the cached row.
    typename Dao::RecordType record;
    entity.WriteColumns(record);
    if (connection.Update(record) > 0) return;
    connection.Insert(record);
    entity.ReadColumns(record);
}

}  // namespace

// Walks only caches that have been loaded; a table that was never read has no values in memory
// that could differ from the file.
void UserService::RewriteCachedRows(Tavlek::Data::SQLiteConnection& connection) {
// Builds the member and Dao names from the entity name, so an entry in the player lists must match
// both.
#define ZUV_REWRITE_LIST(Entity) \
    if (_##Entity##List)         \
        for (const auto& row : *_##Entity##List) Rewrite<Models::Entity##Dao>(connection, *row);
// Key and Column are not used here, but the dictionary list passes three arguments to the macro it
// is given.
#define ZUV_REWRITE_DICT(Entity, Key, Column) \
    if (_##Entity##Dict)                      \
        for (const auto& row : _##Entity##Dict->Values()) Rewrite<Models::Entity##Dao>(connection, *row);
    ZUV_PLAYER_LISTS(ZUV_REWRITE_LIST)
    ZUV_PLAYER_DICTIONARIES(ZUV_REWRITE_DICT)
#undef ZUV_REWRITE_LIST
#undef ZUV_REWRITE_DICT
    if (_UserData) Rewrite<Models::UserDataDao>(connection, *_UserData);
    if (_UserStats) Rewrite<Models::UserStatsDao>(connection, *_UserStats);
    // The first test asks whether the starter pack was loaded, the second whether the player has
    // one.
    if (_UserStarterPack && *_UserStarterPack) Rewrite<Models::UserStarterPackDao>(connection, **_UserStarterPack);
}

// The flag is only ever raised here, so a rewrite stays due until CommitUnitOfWork has carried it
// out.
void UserService::NoteRollbacks(const Tavlek::Data::SQLiteConnection& connection) {
    if (connection.RollbackCount() == seenRollbacks_) return;
    seenRollbacks_ = connection.RollbackCount();
    rewriteCachedRows_ = true;
}

void UserService::ResetConnection() {
    // Rows that a rollback on the old connection took back still wait for their rewrite.
    if (connection_) NoteRollbacks(*connection_);
    connection_.reset();
    // The next connection is compared from 0, not with the count of the one just closed.
    seenRollbacks_ = 0;
}

// An exception from the rollback itself is caught and logged, so the commit methods can still
// return false instead of throwing from their handlers. Without a connection the error is only
// logged.
void UserService::OnCommitFailed(Tavlek::Data::SQLiteConnection* connection, const std::exception& error) {
    Engine::Log::Error(std::string("DB exception: ") + error.what());
    if (!connection) return;
    try {
        connection->Rollback();
    } catch (const std::exception& rollbackError) {
        Engine::Log::Exception(rollbackError);
    }
}

bool UserService::CommitUnitOfWork() {
    std::lock_guard lock(_dbLock);
    const auto connection = Connection();
    try {
        if (connection) {
            // Must run before the rewrite check, so rows lost in an earlier rollback are written
            // again in this very commit.
            NoteRollbacks(*connection);
            if (!connection->IsInTransaction()) connection->BeginTransaction();
            if (rewriteCachedRows_) {
                connection->RunInTransaction([&] { RewriteCachedRows(*connection); });
                // Cleared only once the rewrite has gone through; if it throws, the flag stays up
                // and the next commit tries again.
                rewriteCachedRows_ = false;
            }
        }
        if (const auto unitOfWork = UnitOfWork()) unitOfWork->Commit();
        return true;
    } catch (const std::exception& error) {
        // The game goes on: the rollback is noted at the next commit, which writes the rows again.
        OnCommitFailed(connection.get(), error);
        return false;
    }
}

// Commits the connection directly, without the unit of work and without the rewrite of cached
// rows. A transaction is opened first if none is running, so that Commit has one to end.
bool UserService::CommitDatabase() {
    std::lock_guard lock(_dbLock);
    const auto connection = Connection();
    if (!connection) return true;  // nothing open, nothing to write
    try {
        if (!connection->IsInTransaction()) connection->BeginTransaction();
        connection->Commit();
        return true;
    } catch (const std::exception& error) {
        OnCommitFailed(connection.get(), error);
        return false;
    }
}

}  // namespace ZUV::Services
