/*
 * Gives a test an open user database by subscribing to the service's connect and disconnect events
 * and only then calling Init, so the handlers are in place for the first connection. They capture
 * `this`, so the object cannot be copied.
 */
#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "data/IDataAccessObjectExtensionMethods.h"
#include "data/ProjectSQLiteDatabaseService.h"
#include "data/UnitOfWork.h"

namespace ZUV::Testing {

// The game's database in a data folder, wired as start-up wires it: every connect upgrades
// the tables and installs the unit of work and the connection in the data-access layer.
class UserDatabase {
public:
    explicit UserDatabase(const std::filesystem::path& dataFolder, const std::filesystem::path& assetsFolder = ZUV_ASSETS_DIR)
        : service(dataFolder, assetsFolder), unitOfWork(std::make_shared<Tavlek::Data::UnitOfWork>()),
          file(dataFolder / "user.gamedata") {
        using Extensions = Tavlek::Data::IDataAccessObjectExtensionMethods;
        service.Connected.Subscribe([this](const std::shared_ptr<Tavlek::Data::SQLiteConnection>& connection) {
            // Upgraded before the data-access layer gets the connection, so nothing reaches the
            // tables through that layer until they are up to date.
            upgraded = service.Upgrade({2, 0, 0});
            Extensions::SetUnitOfWork(unitOfWork);
            Extensions::SetConnection(connection);
            unitOfWork->SetConnection(connection);
        });
        service.Disconnected.Subscribe([this] {
            Extensions::SetUnitOfWork({});
            Extensions::SetConnection({});
            unitOfWork->SetConnection({});
        });
        connected = service.Init("user.gamedata", "app.gamedata");
    }

    // Members die in reverse order, `unitOfWork` before `service`; disconnecting here lets the
    // handler still find it alive.
    ~UserDatabase() { service.Disconnect(); }

    UserDatabase(const UserDatabase&) = delete;
    UserDatabase& operator=(const UserDatabase&) = delete;

    Tavlek::Data::SQLiteConnection& Connection() { return *service.Connection(); }

    Tavlek::Data::ProjectSQLiteDatabaseService service;
    std::shared_ptr<Tavlek::Data::UnitOfWork> unitOfWork;
    std::filesystem::path file;
    bool connected = false;
    // Set to false before the constructor body runs, so the result the handler stores during Init
    // is kept.
    bool upgraded = false;
};

}  // namespace ZUV::Testing
