#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "data/ISQLiteDatabaseService.h"
#include "platform/Event.h"

namespace Tavlek::Data {

// Owns the one connection: the user database opened as main, the configuration database
// attached beside it. Both files are prepared in the data folder from the packaged copies in
// the assets folder.
class SQLiteDatabaseService : public ISQLiteDatabaseService {
public:
    SQLiteDatabaseService(std::filesystem::path dataFolder, std::filesystem::path assetsFolder);
    ~SQLiteDatabaseService() override = default;

    const std::string& UserFileName() const { return userFileName_; }
    const std::string& AppFileName() const { return appFileName_; }
    // The file of the last failure to open, attach or upgrade; empty while none failed.
    const std::filesystem::path& FailedFile() const { return failedFile_; }

    bool IsConnected() const final { return connection_ != nullptr; }
    std::shared_ptr<SQLiteConnection> Connection() const final { return connection_; }

    // Stores the names and connects. False when the connection could not be made.
    bool Init(const std::string& userFileName, const std::string& appFileName) final;
    // Opens, attaches and raises Connected before it returns; does nothing when connected.
    // A file that cannot be opened or attached is logged and left as it is, and the result
    // is false.
    bool Connect() override;
    // Commits an open transaction, closes, and raises Disconnected.
    void Disconnect() override;
    virtual std::shared_ptr<SQLiteConnection> CreateConnection(const std::filesystem::path& path);
    bool Upgrade(const std::vector<int>& previousVersion) override;

    // The file's path in the data folder, copying the packaged file there first when the file
    // is missing or forced is true. The copy goes through a temporary file, so a failed copy
    // never leaves a half-written database; a packaged file that cannot be read is logged and
    // the file in the data folder stays as it was.
    std::filesystem::path GetFilePath(const std::string& fileName, bool forced) const;
    // The schema name for a file name: "app.gamedata" gives "AppGamedata".
    static std::string GetTrimName(const std::string& attachmentName);

    Engine::Event<const std::shared_ptr<SQLiteConnection>&> Connected;
    Engine::Event<> Disconnected;

protected:
    virtual const char* ClassName() const { return "SQLiteDatabaseService"; }
    // Logs "Database Upgrade error: " with the failure and the file concerned, which becomes FailedFile.
    void LogUpgradeError(const std::exception& error, const std::filesystem::path& file);

private:
    std::filesystem::path dataFolder_;
    std::filesystem::path assetsFolder_;
    std::string userFileName_;
    std::string appFileName_;
    std::shared_ptr<SQLiteConnection> connection_;
    std::filesystem::path failedFile_;
};

}  // namespace Tavlek::Data
