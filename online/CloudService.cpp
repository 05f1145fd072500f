/*
 * Packs the user database and a few preferences into one container, sends it to the iCloud client
 * or fetches it back, and writes a fetched container to the device. Uploading goes from the
 * client's Init through CloudSave and BuildSave to the store, and the answer returns through the
 * callback. Restoring writes the database first and touches the preferences only if that worked.
 * The version checks and InspectSave let a caller judge a save before restoring it.
 */
#include "online/CloudService.h"

#include "core/services/ApplicationDetails.h"
#include "core/services/CommonString.h"
#include "core/services/CommonUIFunction.h"
#include "data/UserDatabaseRestore.h"
#include "online/iCloudService.h"
#include "online/iCloudStoreData.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/WallClock.h"

namespace ZUV::Services {

namespace {

using Tavlek::iCloudService::iCloudStoreData;

// The database that BuildSave copies and InspectSave checks against. RestoreDatabaseFromCloud
// takes its file name from the caller instead.
constexpr const char* kUserFileName = "user.gamedata";
// These keys name both the preference on the device and the entry in the save, so changing one
// would leave the value in existing saves unread.
constexpr const char* kAcceptedKey = "fbAcceptedKey";
constexpr const char* kRequestKey = "fbRequestKey";

// A preference that is not set adds no entry, and a later restore then leaves the device's own
// value alone.
void CopyStringPreference(iCloudStoreData& data, const char* key) {
    const Engine::Preferences& preferences = Engine::Preferences::Shared();
    if (preferences.HasKey(key)) data.AddStringValue(key, preferences.GetString(key));
}

// The longest text a restored preference may carry: the invite lists hold a few hundred ids.
constexpr std::size_t kMaxAttributeLength = 16 * 1024;

// A restored preference is written only as the text it must be; anything else is left out.
void RestoreStringPreference(const iCloudStoreData& data, const char* key,
                             const std::function<bool(const std::string&)>& valid = {}) {
    const auto found = data.AttValueDictionary().find(key);
    if (found == data.AttValueDictionary().end()) return;
    const std::string* text = std::get_if<std::string>(&found->second);
    // The tests run from cheap to specific: the entry must hold text, then fit the limit, then
    // pass the optional check. The limit is 16 * 1024 = 16384 bytes, so a text of 16384 is
    // accepted and one of 16385 is left out.
    if (!text || text->size() > kMaxAttributeLength || (valid && !valid(*text))) {
        Engine::Log::Warning(std::string("restore leaves out the preference ") + key + ", which is not of its kind");
        return;
    }
    Engine::Preferences::Shared().SetString(key, *text);
}

bool IsVersion(const std::string& text) { return Tavlek::ApplicationDetails::TryGetApplicationVersion(text).has_value(); }

}  // namespace

void CloudService::Init(std::function<void(bool)> cb) {
    _cloudService = std::make_shared<Tavlek::iCloudService::iCloudService>();
    _cloudService->Init(std::move(cb));
}

// Initialises the client before each upload, even an existing one, so availability is asked afresh
// each time. An unavailable store answers false without a save being built.
void CloudService::UploadDatabaseToCloud(std::function<void(bool)> cb) {
    if (!_cloudService) _cloudService = std::make_shared<Tavlek::iCloudService::iCloudService>();
    _cloudService->Init([this, cb = std::move(cb)](bool available) {
        if (available) CloudSave(true, cb);
        else if (cb) cb(false);
    });
}

CloudService::Container CloudService::CloudSave(bool save, std::function<void(bool)> cb) {
    Container data = BuildSave();
    if (!data) {
        if (cb) cb(false);
        return nullptr;
    }
    // Taken once, so the date inside the save and the one kept in the preferences are the same
    // text.
    const std::string now = LocalDateText();
    if (save) data->AddStringValue(CommonString::LastCloudSaveDate, now);
    if (!_cloudService) _cloudService = std::make_shared<Tavlek::iCloudService::iCloudService>();
    // The preference is written before cb runs, because the upload panel reads the date back while
    // it shows the result.
    _cloudService->AddDataToCloud(*data, [save, now, cb = std::move(cb)](bool result) {
        if (save) Engine::Preferences::Shared().SetString(CommonString::LastCloudSaveDate, now);
        if (cb) cb(result);
    });
    return data;
}

CloudService::Container CloudService::GetCloudData(bool iCloudSave) {
    Container data = BuildSave();
    if (!data) return nullptr;
    if (iCloudSave) data->AddStringValue(CommonString::LastCloudSaveDate, LocalDateText());
    else CopyStringPreference(*data, CommonString::LastCloudSaveDate);
    return data;
}

void CloudService::GetDatabaseFromCloud(std::function<void(Container)> cb) {
    // Reading does not create a client on demand as uploading does. The caller still gets its
    // answer, an empty container, and is not left waiting.
    if (!_cloudService) {
        Engine::Log::Warning("cloud service: read before Init");
        if (cb) cb(nullptr);
        return;
    }
    _cloudService->GetFileFromCloud(std::move(cb));
}

bool CloudService::RestoreDatabaseFromCloud(const iCloudStoreData& data, const std::string& fileName) {
    const iCloudStoreData::Bytes* database = data.GetFileByKey(CommonString::CloudDB);
    if (!database) {
        Engine::Log::Warning(std::string("restore refused, the save holds no ") + CommonString::CloudDB);
        return false;
    }
    // The database goes first, so a refused one returns before any preference has changed.
    if (!Tavlek::Data::UserDatabaseRestore::Restore(CommonUIFunction::GetFilePath(fileName), *database)) return false;
    RestoreStringPreference(data, CommonString::AppVersion, IsVersion);
    RestoreStringPreference(data, CommonString::Language, CommonUIFunction::IsLanguage);
    // These three are checked for being text within the length limit, but not for their content.
    for (const char* key : {CommonString::LastCloudSaveDate, kAcceptedKey, kRequestKey}) RestoreStringPreference(data, key);
    Engine::Preferences::Shared().Save();
    return true;
}

Tavlek::Data::UserDatabaseRestore::Inspection CloudService::InspectSave(const iCloudStoreData* data) {
    // A null container is treated like a save without a database, so both give the same message.
    const iCloudStoreData::Bytes* database = data ? data->GetFileByKey(CommonString::CloudDB) : nullptr;
    if (!database) return {std::string("the save holds no ") + CommonString::CloudDB, {}};
    return Tavlek::Data::UserDatabaseRestore::Inspect(CommonUIFunction::GetFilePath(kUserFileName), *database);
}

// With app 1.4.0, saves 1.3.9 and 1.4.7 pass and 1.5.0 is refused; app 2.0 takes 1.9, as the
// higher major number decides alone. The size tests come first because both numbers are read by
// index.
bool CloudService::CanRestore(const std::vector<int>& app, const std::optional<std::vector<int>>& save) {
    if (!save || save->size() < 2 || app.size() < 2) return false;
    return app[0] > (*save)[0] || (app[0] == (*save)[0] && app[1] >= (*save)[1]);
}

bool CloudService::CanRestoreVersion(const std::string& saveVersion) {
    const auto details = Tavlek::ApplicationDetails::FindCurrent();
    // Without application details the app counts as 0.0.0, so a save from 1.0.0 is refused.
    const std::vector<int> app = details ? details->GetApplicationVersion() : std::vector<int>{0, 0, 0};
    return CanRestore(app, Tavlek::ApplicationDetails::TryGetApplicationVersion(saveVersion));
}

std::string CloudService::LocalDateText() { return Engine::WallClock::DeviceText(Engine::WallClock::NowLocal()); }

CloudService::Container CloudService::BuildSave() const {
    std::optional<iCloudStoreData::Bytes> database =
        Tavlek::Data::UserDatabaseRestore::ConsistentCopy(CommonUIFunction::GetFilePath(kUserFileName));
    if (!database) return nullptr;
    auto data = std::make_shared<iCloudStoreData>();
    data->AddFileBytes(CommonString::CloudDB, std::move(*database));
    const Engine::Preferences& preferences = Engine::Preferences::Shared();
    CopyStringPreference(*data, CommonString::AppVersion);
    // Stored as an integer, unlike the other preferences; RestoreDatabaseFromCloud does not read
    // it back.
    if (preferences.HasKey(CommonString::CheatEnabled))
        data->AddIntValue(CommonString::CheatEnabled, preferences.GetInt(CommonString::CheatEnabled));
    for (const char* key : {CommonString::Language, kAcceptedKey, kRequestKey}) CopyStringPreference(*data, key);
    return data;
}

}  // namespace ZUV::Services
