#pragma once
#include <filesystem>
#include <string>

// The build's backend, from the installed "settings.json": its base address (empty: no
// backend, and every request fails at once), whether the event function is asked in its
// developer mode, and the save functions' gateway with its stage.
struct BackendSettings {
    std::string BaseUrl;
    // A release asks the event function's release stage.
    bool EventIsDev = false;
    // The save and leaderboard functions' gateway, ending in "/fbFunction"; empty: none.
    std::string SaveUrl;
    bool SaveIsDev = false;

    static BackendSettings Load(const std::filesystem::path& file);
};
