/*
 * Creates the player's tables and lists their schemas. One type list, UserRecords, drives both: it
 * expands into the CreateTable calls of Upgrade and into the schema pointers of UserTables, from
 * which UserTableNames takes its names. A record type left out of the list gets no table here and
 * appears in neither result. Upgrade needs an open, writable connection.
 */
#include "data/ProjectSQLiteDatabaseService.h"

#include <sqlite3.h>

#include "data/TransactionGuard.h"
#include "data/models/db/UserAchievement.h"
#include "data/models/db/UserBuff.h"
#include "data/models/db/UserChefChallengeRecipe.h"
#include "data/models/db/UserCookSpot.h"
#include "data/models/db/UserCustomization.h"
#include "data/models/db/UserCustomizationSpot.h"
#include "data/models/db/UserData.h"
#include "data/models/db/UserEventChallengeRecipe.h"
#include "data/models/db/UserEventRecord.h"
#include "data/models/db/UserEventSeat.h"
#include "data/models/db/UserFBInviteReward.h"
#include "data/models/db/UserFirstOpen.h"
#include "data/models/db/UserIngredient.h"
#include "data/models/db/UserPlayerSkill.h"
#include "data/models/db/UserRecipe.h"
#include "data/models/db/UserRefund.h"
#include "data/models/db/UserShopGacha.h"
#include "data/models/db/UserShopSlot.h"
#include "data/models/db/UserStarterPack.h"
#include "data/models/db/UserStats.h"
#include "data/models/db/UserStoreProduct.h"
#include "data/models/db/UserTag.h"
#include "data/models/db/UserTool.h"
#include "data/models/db/UserToolSpot.h"
#include "data/models/db/UserTriggerEvent.h"
#include "data/models/db/UserTutorial.h"
#include "data/sqlite/SQLiteException.h"

namespace Tavlek::Data {

namespace {

// Carries its types in the template arguments alone, so passing an empty UserRecords{} lets the
// functions below deduce the whole pack.
template <class... Records>
struct RecordList {};

using namespace ZUV::Models;
using UserRecords =
    RecordList<DB::UserAchievement, DB::UserBuff, DB::UserChefChallengeRecipe, DB::UserCookSpot, DB::UserCustomization,
               DB::UserCustomizationSpot, DB::UserData, DB::UserEventChallengeRecipe, DB::UserEventRecord,
               DB::UserEventSeat, DB::UserFBInviteReward, DB::UserFirstOpen, DB::UserIngredient, DB::UserPlayerSkill,
               DB::UserRecipe, DB::UserRefund, DB::UserShopGacha, DB::UserShopSlot, DB::UserStats, DB::UserStarterPack,
               DB::UserStoreProduct, DB::UserTool, DB::UserToolSpot, DB::UserTag, DB::UserTriggerEvent,
               DB::UserTutorial>;

// The comma fold runs in list order, and an exception from one table skips the rest.
template <class... Records>
void CreateTables(SQLiteConnection& connection, RecordList<Records...>) {
    (connection.CreateTable<Records>(), ...);
}

template <class... Records>
std::vector<const TableSchema*> Schemas(RecordList<Records...>) {
    // UserTables keeps these addresses until the program ends, so each Descriptor() must refer to
    // an object that lives as long.
    return {&Records::Descriptor()...};
}

}  // namespace

// The previous version is ignored: the same table creation runs whichever version came before. The
// two checks throw instead of returning, so that they share the handler that logs the error and
// answers false.
bool ProjectSQLiteDatabaseService::Upgrade(const std::vector<int>&) {
    const auto connection = Connection();
    try {
        if (!connection) throw SQLiteException(SQLITE_MISUSE, "not connected");
        // A read-only file would pass when every table exists already, and fail at the first save.
        if (connection->IsReadOnly()) throw SQLiteException(SQLITE_READONLY, "attempt to write a readonly database");
        TransactionGuard transaction(*connection);
        CreateTables(*connection, UserRecords{});
        // Reached only when no CreateTable call has thrown.
        transaction.Commit();
        return true;
    } catch (const std::exception& error) {
        // The connection is null here when the first check threw, so the user file name is logged
        // in place of its path.
        LogUpgradeError(error, connection ? connection->Path() : std::filesystem::path(UserFileName()));
        return false;
    }
}

const std::vector<std::string>& ProjectSQLiteDatabaseService::UserTableNames() {
    // Built once, on the first call, and shared by later ones; the returned reference stays valid
    // until the program ends.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> list;
        for (const TableSchema* table : UserTables()) list.push_back(table->Name());
        return list;
    }();
    return names;
}

const std::vector<const TableSchema*>& ProjectSQLiteDatabaseService::UserTables() {
    static const std::vector<const TableSchema*> tables = Schemas(UserRecords{});
    return tables;
}

}  // namespace Tavlek::Data
