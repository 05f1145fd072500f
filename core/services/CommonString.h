#pragma once

// Names of preference entries and of the cloud backup's entries.
struct CommonString {
    static constexpr const char* CloudDB = "cloud_db";
    static constexpr const char* CheatEnabled = "cheat_enabled";
    static constexpr const char* AppVersion = "zuv_app_version";
    static constexpr const char* Language = "language";
    static constexpr const char* LastCloudSaveDate = "last_cloud_save_date";
};
