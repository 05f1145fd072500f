#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/UserDatabaseRestore.h"

namespace Tavlek::iCloudService {
class iCloudService;
class iCloudStoreData;
}  // namespace Tavlek::iCloudService

namespace ZUV::Services {

// Builds a whole save (the user database and a few preferences), hands it to the platform's
// cloud store, and writes one back to the device.
class CloudService {
public:
    using Container = std::shared_ptr<Tavlek::iCloudService::iCloudStoreData>;

    // Makes a new platform client; cb(whether its store can be used).
    void Init(std::function<void(bool)> cb);
    // A whole save with the moment of this save, when the store can be used; cb(result). Each
    // whole save carries a copy of the committed database, never the file's raw bytes.
    void UploadDatabaseToCloud(std::function<void(bool)> cb);
    // Hands a whole save to the store and returns it; with `save` it carries the moment, which
    // the preferences keep once the store answers.
    // None, and cb(false), when the database cannot be copied.
    Container CloudSave(bool save, std::function<void(bool)> cb);
    // A whole save, not stored; with `iCloudSave` it carries the moment, else the last cloud
    // save's date when there was one. The database must be closed or committed. None when it
    // cannot be copied.
    Container GetCloudData(bool iCloudSave);
    // cb(the stored save, or none); after Init.
    void GetDatabaseFromCloud(std::function<void(Container)> cb);
    // Writes the save's database over `fileName` in the data folder, then those of its
    // preferences that are of their kind and size; the cheat switch never comes from a save. The
    // database must be closed. False, with the device's save untouched, for a container without
    // a sound user database.
    bool RestoreDatabaseFromCloud(const Tavlek::iCloudService::iCloudStoreData& data, const std::string& fileName);
    // What the save's database holds, checked without touching the device's; the database may
    // be open.
    static Tavlek::Data::UserDatabaseRestore::Inspection InspectSave(const Tavlek::iCloudService::iCloudStoreData* data);

    // A save made by the same or an older major and minor version; the patch is not compared. A
    // version text that is no version cannot be checked, and is refused.
    static bool CanRestore(const std::vector<int>& app, const std::optional<std::vector<int>>& save);
    // The same for this build and a save's version text.
    static bool CanRestoreVersion(const std::string& saveVersion);

    // The device's local date and time in its short-date and long-time form.
    static std::string LocalDateText();

private:
    // The database file and the preferences a whole save carries, without a date.
    Container BuildSave() const;

    std::shared_ptr<Tavlek::iCloudService::iCloudService> _cloudService;
};

}  // namespace ZUV::Services
