#pragma once
#include <filesystem>
#include <string>

// The build's backend, from the installed "settings.json": its base address (empty: no
// backend, and every request fails at once) and whether the event function is asked in its
// developer mode.
struct BackendSettings {
    std::string BaseUrl;
    // A release asks the event function's release stage.
    bool EventIsDev = false;

    static BackendSettings Load(const std::filesystem::path& file);
};
