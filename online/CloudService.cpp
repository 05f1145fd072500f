#include "online/CloudService.h"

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

constexpr const char* kUserFileName = "user.gamedata";
constexpr const char* kAcceptedKey = "fbAcceptedKey";
constexpr const char* kRequestKey = "fbRequestKey";

void CopyStringPreference(iCloudStoreData& data, const char* key) {
    const Engine::Preferences& preferences = Engine::Preferences::Shared();
    if (preferences.HasKey(key)) data.AddStringValue(key, preferences.GetString(key));
}

void RestoreStringPreference(const iCloudStoreData& data, const char* key) {
    if (data.HasAttKey(key)) Engine::Preferences::Shared().SetString(key, data.GetStringByKey(key));
}

}  // namespace

void CloudService::Init(std::function<void(bool)> cb) {
    _cloudService = std::make_shared<Tavlek::iCloudService::iCloudService>();
    _cloudService->Init(std::move(cb));
}

void CloudService::UploadDatabaseToCloud(std::function<void(bool)> cb) {
    if (!_cloudService) _cloudService = std::make_shared<Tavlek::iCloudService::iCloudService>();
    _cloudService->Init([this, cb = std::move(cb)](bool available) {
        if (available) CloudSave(true, cb);
        else if (cb) cb(false);
    });
}

CloudService::Container CloudService::CloudSave(bool save, std::function<void(bool)> cb) {
    Container data = BuildSave();
    const std::string now = LocalDateText();
    if (save) data->AddStringValue(CommonString::LastCloudSaveDate, now);
    if (!_cloudService) _cloudService = std::make_shared<Tavlek::iCloudService::iCloudService>();
    _cloudService->AddDataToCloud(*data, [save, now, cb = std::move(cb)](bool result) {
        if (save) Engine::Preferences::Shared().SetString(CommonString::LastCloudSaveDate, now);
        if (cb) cb(result);
    });
    return data;
}

CloudService::Container CloudService::GetCloudData(bool iCloudSave) {
    Container data = BuildSave();
    if (iCloudSave) data->AddStringValue(CommonString::LastCloudSaveDate, LocalDateText());
    else CopyStringPreference(*data, CommonString::LastCloudSaveDate);
    return data;
}

void CloudService::GetDatabaseFromCloud(std::function<void(Container)> cb) {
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
    if (!Tavlek::Data::UserDatabaseRestore::Restore(CommonUIFunction::GetFilePath(fileName), *database)) return false;
    Engine::Preferences& preferences = Engine::Preferences::Shared();
    RestoreStringPreference(data, CommonString::AppVersion);
    if (data.HasAttKey(CommonString::CheatEnabled))
        preferences.SetInt(CommonString::CheatEnabled, data.GetIntByKey(CommonString::CheatEnabled));
    for (const char* key : {CommonString::Language, CommonString::LastCloudSaveDate, kAcceptedKey, kRequestKey})
        RestoreStringPreference(data, key);
    preferences.Save();
    return true;
}

std::string CloudService::LocalDateText() { return Engine::WallClock::DeviceText(Engine::WallClock::NowLocal()); }

CloudService::Container CloudService::BuildSave() const {
    auto data = std::make_shared<iCloudStoreData>();
    data->AddFileValue(CommonString::CloudDB, CommonUIFunction::GetFilePath(kUserFileName));
    const Engine::Preferences& preferences = Engine::Preferences::Shared();
    CopyStringPreference(*data, CommonString::AppVersion);
    if (preferences.HasKey(CommonString::CheatEnabled))
        data->AddIntValue(CommonString::CheatEnabled, preferences.GetInt(CommonString::CheatEnabled));
    for (const char* key : {CommonString::Language, kAcceptedKey, kRequestKey}) CopyStringPreference(*data, key);
    return data;
}

}  // namespace ZUV::Services
