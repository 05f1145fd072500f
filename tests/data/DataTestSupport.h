/*
 * Supports the data tests with direct SQLite access, raw file access, a log recorder and an
 * installed connection. ReadBack and WriteDatabase open connections of their own, so they inspect
 * or prepare a file apart from the code under test, and both throw when the file or the SQL is
 * refused. LogCapture and InstalledConnection tie a shared registration to their lifetime, so what
 * they set up ends with the scope.
 */
#pragma once
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "data/IDataAccessObjectExtensionMethods.h"
#include "data/SQLiteConnection.h"
#include "data/UnitOfWork.h"
#include "platform/Log.h"

namespace ZUV::Testing {

// Reads a database file through a connection of its own, to see what was committed.
inline std::vector<std::vector<std::string>> ReadBack(const std::filesystem::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        // SQLite can hand back a handle even when opening fails, so it is closed here too.
        sqlite3_close(db);
        throw std::runtime_error("cannot open " + file.string());
    }
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
        // The message belongs to the connection, so it is copied before the close.
        const std::string message = sqlite3_errmsg(db);
        sqlite3_close(db);
        throw std::runtime_error(message + ": " + sql);
    }
    std::vector<std::vector<std::string>> rows;
    while (sqlite3_step(statement) == SQLITE_ROW) {
        std::vector<std::string>& row = rows.emplace_back();
        for (int i = 0; i < sqlite3_column_count(statement); ++i) {
            // SQLite turns the value into text, so an integer 1 reads as "1". The pointer is
            // short-lived, and the row takes a copy at once; NULL cells become the word NULL.
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, i));
            row.push_back(text ? text : "NULL");
        }
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return rows;
}

// Runs SQL on a database file of its own, for preparing packaged files.
inline void WriteDatabase(const std::filesystem::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    char* error = nullptr;
    // A missing file is created by the open, and the SQL runs only if the open succeeded.
    const bool ok = sqlite3_open(file.c_str(), &db) == SQLITE_OK &&
                    sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error) == SQLITE_OK;
    // Copied before the free; after a failed open, error is still null and the text stays empty.
    const std::string message = error ? error : "";
    sqlite3_free(error);
    sqlite3_close(db);
    if (!ok) throw std::runtime_error("cannot write " + file.string() + ": " + message);
}

// Binary mode keeps line ends from being translated; an existing file is replaced.
inline void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

inline std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Collects the log lines written while it lives.
class LogCapture {
public:
    LogCapture() {
        id_ = Engine::Log::MessageReceived.Subscribe(
            [this](const std::string& text, const std::string&, Engine::LogType type) { lines_.emplace_back(type, text); });
    }
    ~LogCapture() { Engine::Log::MessageReceived.Unsubscribe(id_); }
    // The subscribed lambda holds this object's address, and a copy would unsubscribe the same id
    // a second time.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    bool Contains(Engine::LogType type, const std::string& part) const { return Count(type, part) > 0; }

    int Count(Engine::LogType type, const std::string& part) const {
        int count = 0;
        for (const auto& [lineType, text] : lines_) {
            // Counts lines, not occurrences: a line holding the part twice adds 1.
            if (lineType == type && text.find(part) != std::string::npos) ++count;
        }
        return count;
    }

private:
    Engine::Event<const std::string&, const std::string&, Engine::LogType>::Id id_ = 0;
    std::vector<std::pair<Engine::LogType, std::string>> lines_;
};

// A connection on a file of its own, installed with a unit of work in the data-access
// extensions for the test's lifetime.
class InstalledConnection {
public:
    explicit InstalledConnection(const std::filesystem::path& file)
        : connection(std::make_shared<Tavlek::Data::SQLiteConnection>(file,
                                                                      Tavlek::Data::SQLiteConnection::DefaultOpenFlags)),
          unitOfWork(std::make_shared<Tavlek::Data::UnitOfWork>()) {
        // The unit of work gets its connection before either is installed for others to use.
        unitOfWork->SetConnection(connection);
        Tavlek::Data::IDataAccessObjectExtensionMethods::SetUnitOfWork(unitOfWork);
        Tavlek::Data::IDataAccessObjectExtensionMethods::SetConnection(connection);
    }

    ~InstalledConnection() {
        // Clears both instead of restoring an earlier pair, so two of these must not overlap in
        // lifetime.
        Tavlek::Data::IDataAccessObjectExtensionMethods::SetUnitOfWork({});
        Tavlek::Data::IDataAccessObjectExtensionMethods::SetConnection({});
    }

    std::shared_ptr<Tavlek::Data::SQLiteConnection> connection;
    std::shared_ptr<Tavlek::Data::UnitOfWork> unitOfWork;
};

}  // namespace ZUV::Testing
