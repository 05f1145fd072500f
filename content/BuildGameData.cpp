// Executes SQL files, in the order given, into a fresh SQLite file. Fails on any error,
// so a broken content source breaks the build instead of the game.
#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

namespace {

// Binary mode passes the bytes on unchanged. `text` is left alone when the file cannot be opened.
bool ReadFile(const char* path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    text = buffer.str();
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: zuv_build_gamedata OUTPUT [SQL...]\n";
        return 2;
    }
    const std::filesystem::path output = argv[1];
    // The work goes into a file beside the output and is renamed only at the end, so a failing SQL
    // file leaves an earlier output as it was.
    const std::filesystem::path temporary = output.string() + ".tmp";
    // A leftover from an interrupted run would be opened with its old tables in it; a missing file
    // is no error here.
    std::filesystem::remove(temporary);
    sqlite3* db = nullptr;
    if (sqlite3_open(temporary.c_str(), &db) != SQLITE_OK) {
        std::cerr << "cannot create " << temporary << ": " << sqlite3_errmsg(db) << "\n";
        // SQLite usually hands out a handle even when opening fails; it carries the message and
        // must still be closed.
        sqlite3_close(db);
        return 1;
    }
    int status = 0;
    for (int i = 2; i < argc && status == 0; ++i) {
        std::string sql;
        char* error = nullptr;
        if (!ReadFile(argv[i], sql)) {
            std::cerr << argv[i] << ": cannot be read\n";
            status = 1;
        } else if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
            std::cerr << argv[i] << ": " << (error ? error : "error") << "\n";
            sqlite3_free(error);
            status = 1;
        }
    }
    // Closed before the file is removed or renamed.
    sqlite3_close(db);
    if (status != 0) {
        std::filesystem::remove(temporary);
        return status;
    }
    std::filesystem::rename(temporary, output);
    return 0;
}
