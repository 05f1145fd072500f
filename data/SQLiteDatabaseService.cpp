/*
 * Prepares the two database files, opens the user file as main, attaches the configuration file
 * and announces the connection. Connect builds it in a local variable and stores it only after
 * both files have passed, so a failed attempt leaves the service unconnected with the failing file
 * noted. Disconnect goes the other way: commit, close, drop the connection, then raise the event.
 * The copy helpers replace a target by renaming a finished temporary file over it.
 */
#include "data/SQLiteDatabaseService.h"

#include <cctype>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <system_error>

#include "data/sqlite/SQLiteException.h"
#include "platform/Log.h"

namespace Tavlek::Data {

namespace {

bool ReadAll(const std::filesystem::path& path, std::string& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // Reaching the end sets eof but not bad, so only a real read error fails here; an empty file
    // succeeds with no bytes.
    return !in.bad();
}

// A copy takes its packaged file's time, so an untouched copy shows by its size and time.
bool IsUntouchedCopy(const std::filesystem::path& source, const std::filesystem::path& target) {
    std::error_code error;
    const auto size = std::filesystem::file_size(target, error);
    // Each call overwrites the error code, so it is tested after each one. A missing file on
    // either side counts as a difference, and the copy goes ahead.
    if (error || size != std::filesystem::file_size(source, error) || error) return false;
    const auto time = std::filesystem::last_write_time(target, error);
    return !error && time == std::filesystem::last_write_time(source, error) && !error;
}

void CopyPackagedFile(const std::filesystem::path& source, const std::filesystem::path& target) {
    if (IsUntouchedCopy(source, target)) return;
    std::string bytes;
    if (!ReadAll(source, bytes)) {
        Engine::Log::Error("packaged file cannot be read: " + source.string());
        return;
    }
    std::filesystem::path temporary = target;
    temporary += ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Closing before the test brings out errors that appear only when the buffer is flushed,
        // such as a full disk. It also has to precede setting the time, which a later write would
        // change.
        out.close();
        if (!out) {
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            Engine::Log::Error("packaged file cannot be copied to " + target.string());
            return;
        }
    }
    std::error_code error;
    const auto time = std::filesystem::last_write_time(source, error);
    // Set on the temporary file, so the target appears with its final time already in place. If
    // this fails the copy is still used, but the times differ and the next forced call copies
    // again.
    if (!error) std::filesystem::last_write_time(temporary, time, error);
    std::filesystem::rename(temporary, target, error);
    if (error) {
        std::filesystem::remove(temporary, error);
        Engine::Log::Error("packaged file cannot be copied to " + target.string());
    }
}

std::string FullText(const std::exception& error) {
    // SQLite failures get their result code in front: code 5 gives "SQLiteException (5): " and
    // then the message.
    if (const auto* sqlite = dynamic_cast<const SQLiteException*>(&error)) {
        return "SQLiteException (" + std::to_string(sqlite->ResultCode()) + "): " + sqlite->what();
    }
    return error.what();
}

}  // namespace

SQLiteDatabaseService::SQLiteDatabaseService(std::filesystem::path dataFolder, std::filesystem::path assetsFolder)
    : dataFolder_(std::move(dataFolder)), assetsFolder_(std::move(assetsFolder)) {}

bool SQLiteDatabaseService::Init(const std::string& userFileName, const std::string& appFileName) {
    userFileName_ = userFileName;
    appFileName_ = appFileName;
    return Connect();
}

bool SQLiteDatabaseService::Connect() {
    if (connection_) return true;
    // Not forced: an existing user file holds the player's data and must not be replaced by the
    // packaged one.
    const std::filesystem::path userPath = GetFilePath(userFileName_, false);
    std::shared_ptr<SQLiteConnection> connection;
    try {
        connection = CreateConnection(userPath);
        // Reads the schema, so a damaged file fails here and not at the attach, which would
        // name the other file; a page damaged beyond the schema fails the check.
        connection->Execute("SELECT count(*) FROM sqlite_master");
        if (const std::string check = connection->QuickCheck(); check != "ok")
            throw std::runtime_error("database disk image is malformed: " + check);
    } catch (const std::exception& error) {
        LogUpgradeError(error, userPath);
        return false;
    }
    // Forced: the configuration file follows the packaged one, so a changed package replaces the
    // copy from an earlier run.
    const std::filesystem::path appPath = GetFilePath(appFileName_, true);
    try {
        connection->Execute("ATTACH DATABASE ? AS " + QuoteIdentifier(GetTrimName(appFileName_)), {appPath.string()});
    } catch (const std::exception& error) {
        LogUpgradeError(error, appPath);
        return false;
    }
    // Stored before the event is raised, so a handler that asks the service already finds it
    // connected.
    connection_ = std::move(connection);
    Connected.Invoke(connection_);
    return true;
}

void SQLiteDatabaseService::Disconnect() {
    if (!connection_) return;
    // A failed commit is logged and followed by a rollback, and a failed rollback is only logged,
    // so the connection is closed in either case.
    if (connection_->IsInTransaction()) {
        try {
            connection_->Commit();
        } catch (const std::exception& error) {
            Engine::Log::Error(std::string(ClassName()) + "Commit " + error.what() + ", " + FullText(error));
            try {
                connection_->Rollback();
            } catch (const std::exception& rollbackError) {
                Engine::Log::Exception(rollbackError);
            }
        }
    }
    try {
        connection_->Close();
    } catch (const std::exception& error) {
        Engine::Log::Info(std::string(ClassName()) + "When close " + error.what());
    }
    // Dropped even when closing failed, and before the event, so handlers find IsConnected false
    // and a later Connect starts afresh.
    connection_.reset();
    Disconnected.Invoke();
}

std::shared_ptr<SQLiteConnection> SQLiteDatabaseService::CreateConnection(const std::filesystem::path& path) {
    return std::make_shared<SQLiteConnection>(path, SQLiteConnection::DefaultOpenFlags);
}

bool SQLiteDatabaseService::Upgrade(const std::vector<int>&) { return true; }

std::filesystem::path SQLiteDatabaseService::GetFilePath(const std::string& fileName, bool forced) const {
    const std::filesystem::path path = dataFolder_ / fileName;
    if (!forced && std::filesystem::exists(path)) return path;
    // A failed copy is only logged; the path is returned all the same.
    CopyPackagedFile(assetsFolder_ / fileName, path);
    return path;
}

std::string SQLiteDatabaseService::GetTrimName(const std::string& attachmentName) {
    std::string name;
    std::istringstream pieces(attachmentName);
    for (std::string piece; std::getline(pieces, piece, '.');) {
        // Two dots in a row give an empty piece, which has no first letter to raise: "a..b"
        // becomes "AB".
        if (piece.empty()) continue;
        // The cast to unsigned char is needed because toupper is undefined for negative values,
        // which a plain char can hold. Later letters keep their case.
        piece[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(piece[0])));
        name += piece;
    }
    return name;
}

void SQLiteDatabaseService::LogUpgradeError(const std::exception& error, const std::filesystem::path& file) {
    failedFile_ = file;
    Engine::Log::Error(std::string("Database Upgrade error: ") + error.what() + " (" + file.string() + ")");
}

}  // namespace Tavlek::Data
