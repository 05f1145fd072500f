#pragma once
#include <filesystem>
#include <string>

// The build's backend, from the installed "settings.json": its base address (empty: no
// backend, and every request fails at once) and whether the event function is asked in its
// developer mode; the two mail endpoints' base addresses (empty: no mail is fetched) and their
// stage.
struct BackendSettings {
    std::string BaseUrl;
    // A release asks the event function's release stage, and the mail endpoints' too.
    bool EventIsDev = false;
    std::string MailGetUrl;
    std::string MailRemoveUrl;
    bool MailIsDev = false;

    static BackendSettings Load(const std::filesystem::path& file);
};
