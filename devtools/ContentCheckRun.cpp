/*
 * Checks a content database for mistakes and reports them through an exit code. The file is first
 * inspected read-only, then copied with the empty user database into a scratch folder, where the
 * database service opens the copies. The connection and unit of work are installed globally before
 * a UserService runs the checks. The checks report by logging, so a log subscription turns their
 * messages into printed findings and a count.
 */
#include "devtools/ContentCheckRun.h"

#include <sqlite3.h>

#include <cstdlib>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <system_error>
#include <vector>

#include "core/services/SC.h"
#include "data/IDataAccessObjectExtensionMethods.h"
#include "data/IUnitOfWork.h"
#include "data/ProjectSQLiteDatabaseService.h"
#include "data/SQLiteConnection.h"
#include "data/UnitOfWork.h"
#include "data/models/db/Buff.h"
#include "data/models/db/ChefChallengeRecipe.h"
#include "data/models/db/Customization.h"
#include "data/models/db/DinerLevel.h"
#include "data/models/db/EventChallengeRecipe.h"
#include "data/models/db/EventQuest.h"
#include "data/models/db/EventRecipePool.h"
#include "data/models/db/EventTagPool.h"
#include "data/models/db/Ingredient.h"
#include "data/models/db/IngredientGroupConfig.h"
#include "data/models/db/OtherText.h"
#include "data/models/db/Recipe.h"
#include "data/models/db/RecipeRating.h"
#include "data/models/db/RecipeText.h"
#include "data/models/db/Reward.h"
#include "data/models/db/ScheduleNotificationText.h"
#include "data/models/db/ServerEvent.h"
#include "data/models/db/ShopMatch.h"
#include "data/models/db/ShopMatchReward.h"
#include "data/models/db/StarterPackConfig.h"
#include "data/models/db/StoreProduct.h"
#include "data/models/db/Tag.h"
#include "data/models/db/TagGroupConfig.h"
#include "data/models/db/Tool.h"
#include "data/models/db/TriggerEventText.h"
#include "data/models/db/TutorialText.h"
#include "data/models/db/UIText.h"
#include "data/sqlite/Database.h"
#include "data/sqlite/Statement.h"
#include "platform/Log.h"
#include "rules/UserService.h"

namespace ZUV::DevTools {

namespace {

using Tavlek::Data::TableSchema;

// The tables the checks read. Each is read through a cache that reads every column of its
// descriptor: a missing table would stop the checks midway, and a missing column would read as
// zero and give false findings.
std::vector<const TableSchema*> CheckedTables() {
    using namespace Models::DB;
    return {&Buff::Descriptor(), &ChefChallengeRecipe::Descriptor(), &Customization::Descriptor(),
            &DinerLevel::Descriptor(), &EventChallengeRecipe::Descriptor(), &EventQuest::Descriptor(),
            &EventRecipePool::Descriptor(), &EventTagPool::Descriptor(), &Ingredient::Descriptor(),
            &IngredientGroupConfig::Descriptor(), &OtherText::Descriptor(), &Recipe::Descriptor(),
            &RecipeRating::Descriptor(), &RecipeText::Descriptor(), &Reward::Descriptor(),
            &ScheduleNotificationText::Descriptor(), &ServerEvent::Descriptor(), &ShopMatch::Descriptor(),
            &ShopMatchReward::Descriptor(), &StarterPackConfig::Descriptor(), &StoreProduct::Descriptor(),
            &Tag::Descriptor(), &TagGroupConfig::Descriptor(), &Tool::Descriptor(), &TriggerEventText::Descriptor(),
            &TutorialText::Descriptor(), &UIText::Descriptor()};
}

// Why the file cannot be checked, or nothing. Opens it read-only, so it is never changed.
std::string Unreadable(const std::filesystem::path& content) {
    // The overload with an error code returns false instead of throwing, so an inaccessible path
    // also ends as a plain reason.
    std::error_code error;
    if (!std::filesystem::is_regular_file(content, error)) return "no such file";
    try {
        Tavlek::Data::Sqlite::Database database(content, SQLITE_OPEN_READONLY);
        if (const std::string answer = database.QuickCheck(); answer != "ok") return "damaged (" + answer + ")";
        Tavlek::Data::Sqlite::Statement columns = database.Prepare("SELECT name FROM pragma_table_info(?)");
        for (const TableSchema* table : CheckedTables()) {
            // Needed on each round: SQLite rejects a bind on a statement that has been stepped and
            // not reset.
            columns.Reset();
            columns.Bind(1, std::string_view(table->Name()));
            std::set<std::string> present;
            while (columns.Step()) present.insert(columns.Text(0));
            // SQLite gives no rows rather than an error for an unknown table, so an empty set
            // means the table is missing.
            if (present.empty()) return "no table " + table->Name();
            for (const Tavlek::Data::ColumnInfo& column : table->Columns())
                if (!present.contains(column.name)) return "no column " + table->Name() + "." + column.name;
        }
    } catch (const std::exception& failure) {
        // Failures to open, prepare or step arrive as exceptions and become the reason shown to
        // the user.
        return failure.what();
    }
    return {};
}

// A scratch folder for the copies the database service works on, removed at the end.
class ScratchFolder {
public:
    ScratchFolder() {
        // mkdtemp creates the folder and replaces the X characters in this string in place. If it
        // fails, path_ stays empty, which the caller treats as a failed copy.
        std::string pattern = (std::filesystem::temp_directory_path() / "zuv-check-XXXXXX").string();
        if (mkdtemp(pattern.data())) path_ = pattern;
    }
    ~ScratchFolder() {
        // Removal errors are dropped, because a destructor must not throw and a leftover folder
        // does not change the result.
        std::error_code ignored;
        if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
    }
    // A copy would remove the same folder when the first of the two ends, while the other still
    // uses it.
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
    // Tested before the next copy, which would overwrite the error code. A failure to create the
    // assets folder also shows here, since the copy into it fails.
    if (error) return false;
    // A missing packaged user database is not an error at this point; the copy is simply left out.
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
    // The only check that is handed the report folder.
    service.CheckTranslation(reportFolder);
    service.CheckStarterPack();
    service.CheckReward();
    service.CheckChefChallenge();
    service.CheckRecipe();
    service.CheckCustomization();
    service.CheckShopMatchReward();
}

}  // namespace

// Returns 0 without findings, 1 with at least one, and 2 when the checks could not be started.
// Reasons for 2 go to `errors`, findings to `out`.
int RunContentChecks(const std::filesystem::path& content, const std::filesystem::path& assetsFolder,
                     const std::filesystem::path& reportFolder, std::ostream& out, std::ostream& errors) {
    // Comes before any folder is created, so an unreadable file leaves nothing behind.
    if (const std::string why = Unreadable(content); !why.empty()) {
        errors << "zuv: " << content.string() << ": the configuration database cannot be read: " << why << '\n';
        return 2;
    }
    std::error_code error;
    std::filesystem::create_directories(reportFolder, error);
    // Declared before the database objects, so it is destroyed after these locals and the folder
    // outlives their use of it.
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
    // The data access helpers use this global unit of work and connection, so both are set before
    // the UserService below is constructed.
    Tavlek::Data::IDataAccessObjectExtensionMethods::SetUnitOfWork(unitOfWork);
    Tavlek::Data::IDataAccessObjectExtensionMethods::SetConnection(connection);
    unitOfWork->SetConnection(connection);

    int findings = 0;
    // The handler holds references to `out` and `findings`, so it must be unsubscribed before this
    // function returns.
    const auto id = Engine::Log::MessageReceived.Subscribe(
        [&](const std::string& text, const std::string&, Engine::LogType type) {
            // Plain log lines are neither printed nor counted. Three messages of other types give
            // three lines, a count of 3 and the result 1.
            if (type == Engine::LogType::Log) return;
            out << text << '\n';
            ++findings;
        });
    // Otherwise each finding would appear on stderr as well as in `out`. The echo is switched back
    // on after the checks.
    Engine::Log::SetEchoToStderr(false);
    {
        // The inner block ends the service while the connection is still open and the handler
        // still listens.
        Services::UserService service;
        RunChecks(service, reportFolder);
    }
    Engine::Log::SetEchoToStderr(true);
    Engine::Log::MessageReceived.Unsubscribe(id);
    // Done explicitly because the registered singleton also holds the database, so leaving this
    // function need not destroy it, while the scratch folder is removed here.
    database->Disconnect();
    out.flush();
    return findings == 0 ? 0 : 1;
}

}  // namespace ZUV::DevTools
