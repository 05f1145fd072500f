/*
 * Stands between the game's rules and the scene's Facebook component for login, backend saves,
 * invites and sharing. Where the component or a needed login is missing, a request ends at once
 * and still answers its callback. Two preference flags steer the flow: one remembers a login so
 * that Init can repeat it, the other holds back uploads while a save waits to be restored. An
 * upload commits the game's data, packs the database with its connection closed, reopens it and
 * then sends the result.
 */
#include "core/services/ZUVFacebookService.h"

#include "core/services/ApplicationDetails.h"
#include "core/services/SC.h"
#include "core/services/SceneService.h"
#include "data/ProjectSQLiteDatabaseService.h"
#include "online/AppsFlyerService.h"
#include "online/CloudService.h"
#include "online/FBSaveDataInfo.h"
#include "online/FacebookService.h"
#include "online/MailService.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "rules/UserService.h"

namespace ZUV::Services {

namespace {

bool PreferenceFlag(const char* key) { return Engine::Preferences::Shared().GetInt(key) > 0; }
void SetPreferenceFlag(const char* key, bool value) { Engine::Preferences::Shared().SetInt(key, value ? 1 : 0); }

}  // namespace

void ZUVFacebookService::Init(Component* facebookService, std::function<void(bool)> cb) {
    _facebookService = facebookService;
    if (!facebookService) {
        if (cb) cb(false);
        return;
    }
    // The callback holds the service weakly, so a pending answer does not keep it alive; if it is
    // gone, the caller is still told the result.
    facebookService->Init(GameCode, [weak = weak_from_this(), cb = std::move(cb)](bool initialized) {
        const auto self = weak.lock();
        if (self && initialized && self->IsFBHadLogined()) {
            // The answer is about initialization, so it is true even when this repeated login
            // fails. Login then clears the remembered flag, and the next Init does not try again.
            self->Login([cb](bool) {
                if (cb) cb(true);
            });
            return;
        }
        if (cb) cb(initialized);
    });
}

void ZUVFacebookService::Login(std::function<void(bool)> cb) {
    Component* component = FacebookComponent();
    if (!component) {
        if (cb) cb(false);
        return;
    }
    component->Login([weak = weak_from_this(), cb = std::move(cb)](bool result) {
        if (const auto self = weak.lock()) {
            if (result)
                if (auto* attribution = self->Attribution()) attribution->TrackEvent("facebook_login", {});
            // Follows the latest result in both directions: a failed login also erases the memory
            // of an earlier good one.
            self->SetHadLogined(result);
        }
        if (cb) cb(result);
    });
}

void ZUVFacebookService::Logout(std::function<void(bool)> cb) {
    Component* component = FacebookComponent();
    if (!component) {
        if (cb) cb(false);
        return;
    }
    component->Logout([weak = weak_from_this(), cb = std::move(cb)](bool result) {
        // Cleared whatever the component reports, so the next Init does not log the player in
        // again after a logout.
        if (const auto self = weak.lock()) self->SetHadLogined(false);
        if (cb) cb(result);
    });
}

bool ZUVFacebookService::IsLoggedIn() const {
    const Component* component = FacebookComponent();
    return component && component->IsLoggedIn();
}

bool ZUVFacebookService::IsFBHadLogined() const { return PreferenceFlag(FBHadLoginedKey); }
void ZUVFacebookService::SetHadLogined(bool hadLogined) { SetPreferenceFlag(FBHadLoginedKey, hadLogined); }
bool ZUVFacebookService::HasSaveToRestore() const { return PreferenceFlag(HasSaveToRestoreKey); }
void ZUVFacebookService::SetHasSaveToRestore(bool hasSave) { SetPreferenceFlag(HasSaveToRestoreKey, hasSave); }

void ZUVFacebookService::LogLoginState() const {
    Engine::Log::Info(std::string("IsFBHadLogined: ") + (IsFBHadLogined() ? "True" : "False"));
    Engine::Log::Info(std::string("IsLoggedIn: ") + (IsLoggedIn() ? "True" : "False"));
}

// Uploads the whole save. Without a game-state service or a login, or while a save waits to be
// restored, nothing is committed or sent and the answer is false.
void ZUVFacebookService::SaveData(std::function<void(bool)> cb) {
    const auto service = UserService();
    if (!service || !IsLoggedIn() || HasSaveToRestore()) {
        if (cb) cb(false);
        return;
    }
    // Pending changes must be in the database and the preferences before BuildSave packs them;
    // changes still in memory would be left out of the upload.
    service->CommitUnitOfWork();
    service->CommitDatabase();
    Engine::Preferences::Shared().Save();
    const std::shared_ptr<FBSaveDataInfo> save = BuildSave();
    if (!save) {
        if (cb) cb(false);
        return;
    }
    // The component can be used unchecked because IsLoggedIn is true only when there is one.
    FacebookComponent()->FBSave(save->GetDataString(), [cb = std::move(cb)](bool success, std::int64_t) {
        if (cb) cb(success);
    });
}

// Call it only after the game-state service has been found, as SaveData does; it is used here
// without a check. Null means that a needed service was missing or that the packing gave nothing.
std::shared_ptr<FBSaveDataInfo> ZUVFacebookService::BuildSave() {
    std::shared_ptr<Tavlek::Data::ProjectSQLiteDatabaseService> database;
    const auto cloud = CloudService();
    if (!Tavlek::SC::TryResolve(database) || !database || !cloud) {
        Engine::Log::Warning("backend save: no database or cloud service to build the save from");
        return nullptr;
    }
    const auto& data = UserService()->UserData();
    auto save = std::make_shared<FBSaveDataInfo>();
    save->Coin = data->UserCoin();
    save->Gem = data->UserGem();
    save->DinerLevel = data->DinerLevel();
    save->Version = Tavlek::ApplicationDetails::CurrentVersion();
    // The order matters: the connection is closed and the game-state service lets go of its own
    // before the data is packed, then the database is opened again. The mail client must be handed
    // the new connection, as the one it had belonged to the closed database.
    database->Disconnect();
    UserService()->ResetConnection();
    save->Data = cloud->GetCloudData(false);
    database->Connect();
    Tavlek::MailService::MailService::Instance().SetSQLiteConnection(database->Connection());
    // Tested only after reconnecting, so a failed packing still leaves the database open for the
    // game.
    if (!save->Data) return nullptr;
    return save;
}

// The two arguments tell three cases apart: false with null is a failed request or no login, true
// with null is a good request that found no save, and true with a save is the restored content.
void ZUVFacebookService::GetData(GetDataCallback cb) {
    if (!IsLoggedIn()) {
        if (cb) cb(false, nullptr);
        return;
    }
    FacebookComponent()->FBGetSave(
        [cb = std::move(cb)](bool success, std::int64_t lastUpdate, std::shared_ptr<const nlohmann::json> payload) {
            if (!success) return cb ? cb(false, nullptr) : void();
            if (!payload) return cb ? cb(true, nullptr) : void();
            auto save = std::make_shared<FBSaveDataInfo>();
            save->ImportData(*payload);
            // The time comes from the reply and not from the payload, so it is set after the
            // import.
            save->LastServerUpdatedTime = lastUpdate;
            if (cb) cb(true, save);
        });
}

void ZUVFacebookService::InviteFriend(const std::string& title, const std::string& message,
                                      std::function<void(bool)> cb) {
    // The callback is moved only in the branch that has a component, so the other branch can still
    // call it.
    if (Component* component = FacebookComponent()) component->InviteFriend(title, message, std::move(cb));
    else if (cb) cb(false);
}

void ZUVFacebookService::SharePost(const std::string& link, std::function<void(bool)> cb) {
    if (Component* component = FacebookComponent()) component->SharePost(link, std::move(cb));
    else if (cb) cb(false);
}

// Needs a login and not just a component. Without one the callback still runs, so a caller waiting
// on it goes on.
void ZUVFacebookService::CheckInviteSuccess(std::function<void()> cb) {
    if (IsLoggedIn()) FacebookComponent()->CheckInviteSuccess(std::move(cb));
    else if (cb) cb();
}

int ZUVFacebookService::AcceptedInviteCount() const {
    Component* component = FacebookComponent();
    return component ? component->AcceptedInviteCount() : 0;
}

void ZUVFacebookService::ResetInvite() {
    if (Component* component = FacebookComponent()) component->ResetInviteData();
}

std::string ZUVFacebookService::GetFbId() const { return IsLoggedIn() ? FacebookComponent()->GetFBId() : std::string(); }

// Looked up at each use: the game-state service keeps this one, and a pointer kept back would keep
// both alive for good.
std::shared_ptr<Services::UserService> ZUVFacebookService::UserService() {
    std::shared_ptr<Services::UserService> service;
    Tavlek::SC::TryResolve(service);
    return service;
}

std::shared_ptr<Services::CloudService> ZUVFacebookService::CloudService() {
    return Tavlek::SC::TryResolveKept(_CloudService);
}

::AppsFlyerService* ZUVFacebookService::Attribution() {
    return Tavlek::FindSceneService(_attribution);
}

}  // namespace ZUV::Services
