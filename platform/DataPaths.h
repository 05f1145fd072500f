#pragma once
#include <filesystem>
#include <string_view>

namespace Engine {

// Where the engine keeps the player's files and finds the packaged ones.
class DataPaths {
public:
    // `--data-dir` when given, else $ZUV_DATA_DIR, else $XDG_DATA_HOME/zuv, else ~/.local/share/zuv.
    static std::filesystem::path ResolveDataFolder(std::string_view dataDirArg);
    // `--assets-dir` when given, else <folder of the executable>/../share/zuv.
    static std::filesystem::path ResolveAssetsFolder(std::string_view assetsDirArg);

    // Resolves and sets both folders, creating the data folder when missing.
    // Empty arguments mean "not given". False when the data folder cannot be created.
    static bool Init(std::string_view dataDirArg, std::string_view assetsDirArg);

    static const std::filesystem::path& DataFolder();
    static const std::filesystem::path& AssetsFolder();
    static void SetDataFolder(const std::filesystem::path& folder);
    static void SetAssetsFolder(const std::filesystem::path& folder);
};

}  // namespace Engine
