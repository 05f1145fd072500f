#pragma once
#include <functional>
#include <memory>
#include <string>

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
    // A whole save with the moment of this save, when the store can be used; cb(result).
    void UploadDatabaseToCloud(std::function<void(bool)> cb);
    // Hands a whole save to the store and returns it; with `save` it carries the moment, which
    // the preferences keep once the store answers.
    Container CloudSave(bool save, std::function<void(bool)> cb);
    // A whole save, not stored; with `iCloudSave` it carries the moment, else the last cloud
    // save's date when there was one. The database must be closed or committed.
    Container GetCloudData(bool iCloudSave);
    // cb(the stored save, or none); after Init.
    void GetDatabaseFromCloud(std::function<void(Container)> cb);
    // Writes the save's database over `fileName` in the data folder, then its preferences. The
    // database must be closed. False, with the device's save untouched, for a container without
    // a sound user database.
    bool RestoreDatabaseFromCloud(const Tavlek::iCloudService::iCloudStoreData& data, const std::string& fileName);

    // The device's local date and time in its short-date and long-time form.
    static std::string LocalDateText();

private:
    // The database file and the preferences a whole save carries, without a date.
    Container BuildSave() const;

    std::shared_ptr<Tavlek::iCloudService::iCloudService> _cloudService;
};

}  // namespace ZUV::Services
