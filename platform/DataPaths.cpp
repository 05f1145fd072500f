/*
 * Picks the folders for the player's files and the packaged assets, and keeps the choice in one
 * function-local static that the getters and setters share. The Resolve functions compute a path
 * without storing it; Init stores both and creates the data folder. Until Init or a setter has
 * run, the getters return empty paths.
 */
#include "platform/DataPaths.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <system_error>

#include "platform/Log.h"

namespace Engine {

namespace fs = std::filesystem;

namespace {

struct Folders {
    fs::path data;
    fs::path assets;
};

// Built on first use, so it is ready even for callers that run during static initialization.
Folders& State() {
    static Folders folders;
    return folders;
}

// Unset and empty variables count as not set.
std::string_view Env(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string_view(value) : std::string_view();
}

fs::path HomeFolder() {
    if (const std::string_view home = Env("HOME"); !home.empty()) return fs::path(home);
    if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir) return fs::path(entry->pw_dir);
    return fs::current_path();
}

fs::path ExecutableFolder() {
    std::error_code error;
    // Linux keeps a link to the running program here, so the result depends neither on the working
    // folder nor on argv[0].
    const fs::path exe = fs::read_symlink("/proc/self/exe", error);
    if (error) {
        Log::Warning("executable path unknown (" + error.message() + "), assets looked up from the working folder");
        return fs::current_path();
    }
    return exe.parent_path();
}

}  // namespace

fs::path DataPaths::ResolveDataFolder(std::string_view dataDirArg) {
    // A relative argument is tied to the working folder of this moment, so a later change of that
    // folder does not move the result.
    if (!dataDirArg.empty()) return fs::absolute(fs::path(dataDirArg)).lexically_normal();
    if (const std::string_view own = Env("ZUV_DATA_DIR"); !own.empty()) {
        return fs::absolute(fs::path(own)).lexically_normal();
    }
    // A relative XDG_DATA_HOME is invalid and ignored, as the XDG base directory rules say.
    if (const fs::path xdg(Env("XDG_DATA_HOME")); xdg.is_absolute()) return (xdg / "zuv").lexically_normal();
    return (HomeFolder() / ".local" / "share" / "zuv").lexically_normal();
}

fs::path DataPaths::ResolveAssetsFolder(std::string_view assetsDirArg) {
    if (!assetsDirArg.empty()) return fs::absolute(fs::path(assetsDirArg)).lexically_normal();
    // The ".." is folded by text alone: a program in /opt/zuv/bin gives /opt/zuv/share/zuv.
    return (ExecutableFolder() / ".." / "share" / "zuv").lexically_normal();
}

bool DataPaths::Init(std::string_view dataDirArg, std::string_view assetsDirArg) {
    const fs::path data = ResolveDataFolder(dataDirArg);
    // Both folders are set before the creation is tried, so they stay set even when this returns
    // false.
    SetDataFolder(data);
    SetAssetsFolder(ResolveAssetsFolder(assetsDirArg));
    std::error_code error;
    fs::create_directories(data, error);
    if (error || !fs::is_directory(data)) {
        Log::Error("data folder cannot be created: " + data.string() + (error ? " (" + error.message() + ")" : ""));
        return false;
    }
    return true;
}

const fs::path& DataPaths::DataFolder() { return State().data; }
const fs::path& DataPaths::AssetsFolder() { return State().assets; }
void DataPaths::SetDataFolder(const fs::path& folder) { State().data = folder; }
void DataPaths::SetAssetsFolder(const fs::path& folder) { State().assets = folder; }

}  // namespace Engine
