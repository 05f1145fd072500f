#include "data/UserDatabaseRestore.h"

#include <sqlite3.h>

#include <set>
#include <system_error>

#include "data/ProjectSQLiteDatabaseService.h"
#include "data/sqlite/Database.h"
#include "data/sqlite/Statement.h"
#include "platform/Files.h"
#include "platform/Log.h"

namespace Tavlek::Data {

namespace {

namespace fs = std::filesystem;

std::string IntegrityProblem(Sqlite::Database& database) {
    Sqlite::Statement check = database.Prepare("PRAGMA integrity_check");
    if (!check.Step()) return "the integrity check gives no answer";
    const std::string answer = check.Text(0);
    if (answer == "ok") return {};
    // The answer lists every damaged page: its first line says enough for one log line.
    return "the integrity check answers \"" + answer.substr(0, answer.find('\n')) + "\"";
}

std::string MissingTable(Sqlite::Database& database) {
    std::set<std::string> tables;
    Sqlite::Statement query = database.Prepare("SELECT name FROM sqlite_master WHERE type = 'table'");
    while (query.Step()) tables.insert(query.Text(0));
    for (const std::string& name : ProjectSQLiteDatabaseService::UserTableNames())
        if (!tables.contains(name)) return "it has no table " + name;
    return {};
}

// A journal left beside the old file by a killed commit would be played back into the new one:
// opening the old file rolls it back first. One that cannot be played back belongs to a file
// that is broken already.
void SettleJournal(const fs::path& userFile) {
    const fs::path journal = userFile.string() + "-journal";
    std::error_code error;
    if (!fs::exists(journal, error)) return;
    try {
        Sqlite::Database old(userFile, SQLITE_OPEN_READWRITE);
        old.Execute("SELECT count(*) FROM sqlite_master");
    } catch (const std::exception& failure) {
        Engine::Log::Warning("the old save's journal cannot be played back: " + std::string(failure.what()));
    }
    if (fs::remove(journal, error)) Engine::Log::Warning("removed the old save's journal " + journal.string());
}

}  // namespace

std::optional<std::string> UserDatabaseRestore::Problem(const fs::path& file) {
    try {
        Sqlite::Database database(file, SQLITE_OPEN_READONLY);
        std::string problem = IntegrityProblem(database);
        if (problem.empty()) problem = MissingTable(database);
        if (problem.empty()) return std::nullopt;
        return problem;
    } catch (const std::exception& error) {
        return std::string("it does not open: ") + error.what();
    }
}

bool UserDatabaseRestore::Restore(const fs::path& userFile, std::span<const std::uint8_t> bytes) {
    Engine::Files::RemoveLeftovers(userFile);
    SettleJournal(userFile);
    std::optional<std::string> problem;
    const bool written = Engine::Files::WriteAllBytesChecked(userFile, bytes, [&problem](const fs::path& temporary) {
        problem = Problem(temporary);
        return !problem;
    });
    if (problem) Engine::Log::Warning("restore refused, the save is no user database: " + *problem);
    if (written) Engine::Log::Info("restored the user database " + userFile.string());
    return written;
}

}  // namespace Tavlek::Data
