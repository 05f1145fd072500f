#pragma once
#include <string>
#include <vector>

#include "data/SQLiteDatabaseService.h"
#include "data/TableSchema.h"

namespace Tavlek::Data {

// The game's database service: the upgrade creates or widens every user table.
class ProjectSQLiteDatabaseService : public SQLiteDatabaseService {
public:
    using SQLiteDatabaseService::SQLiteDatabaseService;

    // The previous version is not used: every connection runs the same steps, in one
    // transaction. A failure is logged as "Database Upgrade error: ", rolled back, and
    // reported as false; the user file is left as it was.
    bool Upgrade(const std::vector<int>& previousVersion) override;

    // The tables the upgrade creates in the user database.
    static const std::vector<std::string>& UserTableNames();
    // Their descriptors, in the same order.
    static const std::vector<const TableSchema*>& UserTables();

protected:
    const char* ClassName() const override { return "ProjectSQLiteDatabaseService"; }
};

}  // namespace Tavlek::Data
