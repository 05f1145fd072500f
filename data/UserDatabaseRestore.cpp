/*
 * Checks, installs, inspects and copies out a user save held as a SQLite file. Problem is the
 * shared judge: Restore and Inspect both write the incoming bytes to a temporary file and run it
 * there, but only Restore lets a good file replace the save. ConsistentCopy goes the other way,
 * from the save to bytes. Standard exceptions from SQLite work are caught here and become a reason
 * text, an empty result or, in HoldsCreatedPlayer, true.
 */
#include "data/UserDatabaseRestore.h"

#include <sqlite3.h>

#include <algorithm>
#include <limits>
#include <set>
#include <system_error>

#include "data/ProjectSQLiteDatabaseService.h"
#include "data/models/db/UserData.h"
#include "data/sqlite/Database.h"
#include "data/sqlite/Statement.h"
#include "platform/Files.h"
#include "platform/Log.h"

namespace Tavlek::Data {

namespace {

namespace fs = std::filesystem;

std::string PlayerTable() { return ZUV::Models::DB::UserData::Descriptor().Name(); }

// Here and in the two checks below, an empty text means that no problem was found.
std::string IntegrityProblem(Sqlite::Database& database) {
    Sqlite::Statement check = database.Prepare("PRAGMA integrity_check");
    if (!check.Step()) return "the integrity check gives no answer";
    const std::string answer = check.Text(0);
    if (answer == "ok") return {};
    // The answer lists every damaged page: its first line says enough for one log line.
    return "the integrity check answers \"" + answer.substr(0, answer.find('\n')) + "\"";
}

std::string MissingTableOrColumn(Sqlite::Database& database) {
    for (const TableSchema* table : ProjectSQLiteDatabaseService::UserTables()) {
        std::set<std::string> columns;
        Sqlite::Statement query = database.Prepare("SELECT name FROM pragma_table_info(?)");
        query.Bind(1, std::string_view(table->Name()));
        while (query.Step()) columns.insert(query.Text(0));
        if (columns.empty()) return "it has no table " + table->Name();
        // Only absent columns count: a save with extra ones still passes.
        for (const ColumnInfo& column : table->Columns())
            if (!columns.contains(column.name)) return "its table " + table->Name() + " has no column " + column.name;
    }
    return {};
}

// A save is one player's: no row is no game, and a second one would be played by nobody.
std::string PlayerRowsProblem(Sqlite::Database& database) {
    Sqlite::Statement count = database.Prepare("SELECT count(*) FROM " + PlayerTable());
    const std::int64_t rows = count.Step() ? count.Int64(0) : 0;
    if (rows == 1) return {};
    return "it holds " + std::to_string(rows) + " player rows";
}

// Limits the value instead of cutting off its high bits: 3000000000 reads as 2147483647.
std::int32_t Figure(const Sqlite::Statement& row, int column) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(row.Int64(column), std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

UserDatabaseRestore::Figures ReadFigures(const fs::path& file) {
    Sqlite::Database database(file, SQLITE_OPEN_READONLY);
    Sqlite::Statement row = database.Prepare("SELECT user_coin, user_gem, diner_level FROM " + PlayerTable());
    if (!row.Step()) return {};
    return {Figure(row, 0), Figure(row, 1), Figure(row, 2)};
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
        // Opening alone does not read the file; this first query makes SQLite notice the journal
        // and roll it back.
        old.Execute("SELECT count(*) FROM sqlite_master");
    } catch (const std::exception& failure) {
        Engine::Log::Warning("the old save's journal cannot be played back: " + std::string(failure.what()));
    }
    // In its default mode SQLite deletes the journal after rolling it back. Then there is nothing
    // left to remove and no line is logged.
    if (fs::remove(journal, error)) Engine::Log::Warning("removed the old save's journal " + journal.string());
}

}  // namespace

std::optional<std::string> UserDatabaseRestore::Problem(const fs::path& file) {
    try {
        Sqlite::Database database(file, SQLITE_OPEN_READONLY);
        std::string problem = IntegrityProblem(database);
        // Each check runs only if the one before found nothing, so a file known to be damaged is
        // not queried further.
        if (problem.empty()) problem = MissingTableOrColumn(database);
        if (problem.empty()) problem = PlayerRowsProblem(database);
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
    // The check runs on the temporary file while the old save is still in place, and its result
    // decides whether the replacement goes ahead.
    const bool written = Engine::Files::WriteAllBytesChecked(userFile, bytes, [&problem](const fs::path& temporary) {
        problem = Problem(temporary);
        return !problem;
    });
    // Stays empty when the write fails before the check, so that case logs no refusal here.
    if (problem) Engine::Log::Warning("restore refused, the save is no user database: " + *problem);
    if (written) Engine::Log::Info("restored the user database " + userFile.string());
    return written;
}

UserDatabaseRestore::Inspection UserDatabaseRestore::Inspect(const fs::path& userFile,
                                                             std::span<const std::uint8_t> bytes) {
    // This reason stands if the callback never runs; without it a failed write would look like a
    // good save with zero figures.
    Inspection inspection{"it cannot be written out to be checked", {}};
    Engine::Files::WriteAllBytesChecked(userFile, bytes, [&inspection](const fs::path& temporary) {
        inspection.problem = Problem(temporary);
        try {
            // Figures are read only from a file that passed, and stay zero otherwise.
            if (!inspection.problem) inspection.figures = ReadFigures(temporary);
        } catch (const std::exception& failure) {
            inspection.problem = std::string("its figures cannot be read: ") + failure.what();
        }
        // Refuses the replacement even for a good file, since this is only an inspection.
        return false;
    });
    return inspection;
}

std::optional<UserDatabaseRestore::Bytes> UserDatabaseRestore::ConsistentCopy(const fs::path& userFile) {
    // Named as a write's temporary file, so that a copy a killed process left is cleared with those.
    const fs::path copy = userFile.parent_path() / ("." + userFile.filename().string() + ".upload");
    std::error_code error;
    // VACUUM INTO fails if its target already holds data, so a copy left by an earlier run has to
    // go first.
    fs::remove(copy, error);
    std::optional<Bytes> bytes;
    try {
        // Opened for writing because rolling back a leftover journal changes the file.
        Sqlite::Database database(userFile, SQLITE_OPEN_READWRITE);
        Sqlite::Statement vacuum = database.Prepare("VACUUM INTO ?");
        vacuum.Bind(1, std::string_view(copy.string()));
        vacuum.Run();
        bytes = Engine::Files::ReadAllBytes(copy);
    } catch (const std::exception& failure) {
        Engine::Log::Warning("the save " + userFile.string() + " cannot be copied: " + failure.what());
    }
    // Runs after success and failure alike. With the error code it reports no exception, and a
    // copy that was never made is no error.
    fs::remove(copy, error);
    return bytes;
}

bool UserDatabaseRestore::HoldsCreatedPlayer(const fs::path& userFile) {
    std::error_code error;
    if (!fs::exists(userFile, error)) return false;
    try {
        Sqlite::Database database(userFile, SQLITE_OPEN_READWRITE);
        // The table is looked up first because querying a missing one would fail and end in the
        // catch below, which answers true: a database without a player table would then count as a
        // game.
        Sqlite::Statement table = database.Prepare("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = ?");
        table.Bind(1, std::string_view(PlayerTable()));
        if (!table.Step() || table.Int64(0) == 0) return false;
        // A NULL name makes the comparison NULL, so that row is not counted.
        Sqlite::Statement named = database.Prepare("SELECT count(*) FROM " + PlayerTable() + " WHERE name <> ''");
        return named.Step() && named.Int64(0) > 0;
    } catch (const std::exception& failure) {
        // A file that cannot be read may hold a game: it is never taken for an empty one.
        // The start-up names the damaged file itself when it opens it.
        Engine::Log::Info("the save " + userFile.string() + " cannot be read: " + failure.what());
        return true;
    }
}

}  // namespace Tavlek::Data
