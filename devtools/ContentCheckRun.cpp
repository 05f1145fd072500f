#include "devtools/ContentCheckRun.h"

#include <sqlite3.h>

#include <cstdlib>
#include <memory>
#include <ostream>
#include <string>
#include <system_error>

#include "core/services/SC.h"
#include "data/IDataAccessObjectExtensionMethods.h"
#include "data/IUnitOfWork.h"
#include "data/ProjectSQLiteDatabaseService.h"
#include "data/SQLiteConnection.h"
#include "data/UnitOfWork.h"
#include "data/sqlite/Database.h"
#include "data/sqlite/Statement.h"
#include "platform/Log.h"
#include "rules/UserService.h"

namespace ZUV::DevTools {

namespace {

// The tables every check reads; a file without them is not a configuration database.
constexpr const char* kContentTables[] = {"recipe", "tool", "reward", "ui_text", "event_challenge_recipe"};

// Why the file cannot be checked, or nothing. Opens it read-only, so it is never changed.
std::string Unreadable(const std::filesystem::path& content) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(content, error)) return "no such file";
    try {
        Tavlek::Data::Sqlite::Database database(content, SQLITE_OPEN_READONLY);
        Tavlek::Data::Sqlite::Statement check = database.Prepare("PRAGMA quick_check");
        const std::string answer = check.Step() ? check.Text(0) : std::string();
        if (answer != "ok") return "damaged (" + answer.substr(0, answer.find('\n')) + ")";
        Tavlek::Data::Sqlite::Statement table =
            database.Prepare("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?");
        for (const char* name : kContentTables) {
            table.Reset();
            table.Bind(1, std::string_view(name));
            if (!table.Step()) return std::string("no table ") + name;
        }
    } catch (const std::exception& failure) {
        return failure.what();
    }
    return {};
}

// A scratch folder for the copies the database service works on, removed at the end.
class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "zuv-check-XXXXXX").string();
        if (mkdtemp(pattern.data())) path_ = pattern;
    }
    ~ScratchFolder() {
        std::error_code ignored;
        if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

// Copies the content and the packaged empty user database where the database service takes them from.
bool PrepareAssets(const std::filesystem::path& content, const std::filesystem::path& assetsFolder,
                   const std::filesystem::path& scratch) {
    std::error_code error;
    std::filesystem::create_directories(scratch / "assets", error);
    std::filesystem::create_directories(scratch / "data", error);
    std::filesystem::copy_file(content, scratch / "assets" / "app.gamedata", error);
    if (error) return false;
    if (std::filesystem::exists(assetsFolder / "user.gamedata"))
        std::filesystem::copy_file(assetsFolder / "user.gamedata", scratch / "assets" / "user.gamedata", error);
    return !error;
}

void RunChecks(Services::UserService& service, const std::filesystem::path& reportFolder) {
    // The checks that read the player's recipes need one row per recipe, as a first start seeds them.
    service.InitUserRecipe();
    service.CheckEventDish();
    service.CheckEventRecipePool();
    service.CheckEventQuest();
    service.CheckEventPack();
    service.CheckTranslation(reportFolder);
    service.CheckStarterPack();
    service.CheckReward();
    service.CheckChefChallenge();
    service.CheckRecipe();
    service.CheckCustomization();
    service.CheckShopMatchReward();
}

}  // namespace

int RunContentChecks(const std::filesystem::path& content, const std::filesystem::path& assetsFolder,
                     const std::filesystem::path& reportFolder, std::ostream& out, std::ostream& errors) {
    if (const std::string why = Unreadable(content); !why.empty()) {
        errors << "zuv: " << content.string() << ": the configuration database cannot be read: " << why << '\n';
        return 2;
    }
    std::error_code error;
    std::filesystem::create_directories(reportFolder, error);
    ScratchFolder scratch;
    if (scratch.Path().empty() || !PrepareAssets(content, assetsFolder, scratch.Path())) {
        errors << "zuv: " << content.string() << ": the configuration database cannot be copied for checking\n";
        return 2;
    }
    auto unitOfWork = std::make_shared<Tavlek::Data::UnitOfWork>();
    auto database = std::make_shared<Tavlek::Data::ProjectSQLiteDatabaseService>(scratch.Path() / "data",
                                                                                 scratch.Path() / "assets");
    if (!database->Init("user.gamedata", "app.gamedata") || !database->Upgrade({})) {
        errors << "zuv: " << content.string() << ": the configuration database cannot be opened\n";
        return 2;
    }
    Tavlek::SC::RegisterSingleton<Tavlek::Data::IUnitOfWork>(unitOfWork);
    Tavlek::SC::RegisterSingleton<Tavlek::Data::ProjectSQLiteDatabaseService>(database);
    const auto connection = database->Connection();
    Tavlek::Data::IDataAccessObjectExtensionMethods::SetUnitOfWork(unitOfWork);
    Tavlek::Data::IDataAccessObjectExtensionMethods::SetConnection(connection);
    unitOfWork->SetConnection(connection);

    int findings = 0;
    const auto id = Engine::Log::MessageReceived.Subscribe(
        [&](const std::string& text, const std::string&, Engine::LogType type) {
            if (type == Engine::LogType::Log) return;
            out << text << '\n';
            ++findings;
        });
    Engine::Log::SetEchoToStderr(false);
    {
        Services::UserService service;
        RunChecks(service, reportFolder);
    }
    Engine::Log::SetEchoToStderr(true);
    Engine::Log::MessageReceived.Unsubscribe(id);
    database->Disconnect();
    out.flush();
    return findings == 0 ? 0 : 1;
}

}  // namespace ZUV::DevTools
