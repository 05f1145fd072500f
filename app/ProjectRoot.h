#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/services/ApplicationDetails.h"
#include "core/services/ProjectApplicationDetails.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Routine.h"
#include "platform/Object.h"

namespace Tavlek::Data {
class ProjectSQLiteDatabaseService;
class UnitOfWork;
}  // namespace Tavlek::Data

namespace Tavlek::iCloudService {
class iCloudStoreData;
}

namespace ZUV::Services {
class CloudService;
class NotificationService;
class ServerEventService;
class ServerMailService;
class SocialService;
class TrackEventService;
class UserService;
class ZUVFacebookService;
}  // namespace ZUV::Services

namespace ZUV::Managers {
class SoundManager;
class UpdateManager;
class ViewManager;
}  // namespace ZUV::Managers

class AppsFlyerService;

namespace Tavlek::AdsService {
class MediationAdsService;
}

namespace Tavlek::AppTrackingService {
enum class AppTrackingStatus;
}

namespace ZUV {

// The composition root of the main scene: builds and registers the services in order, opens
// the databases, and runs the quit sequence and the game reset.
class ProjectRoot : public Engine::Component {
public:
    static constexpr const char* kObjectName = "ProjectRoot";

    // A database file could not be opened or upgraded, or the quit could not write the session:
    // an alert names it, then this is raised with the file.
    static Engine::Event<const std::filesystem::path&> DatabaseFailed;

    Tavlek::ApplicationSkin ApplicationSkin = Tavlek::ApplicationSkin::E0_ZUV;
    std::vector<std::shared_ptr<ProjectApplicationDetails>> ApplicationDetailsSettings;
    Engine::Ref<Managers::ViewManager> ViewManager;
    Engine::Ref<Managers::UpdateManager> UpdateManager;
    Engine::Ref<Managers::SoundManager> SoundManager;
    Engine::Ref<Tavlek::AdsService::MediationAdsService> AdsService;
    Engine::Ref<::AppsFlyerService> AppsFlyerService;

    std::shared_ptr<ProjectApplicationDetails> CurrentApplicationDetails() const;
    const std::shared_ptr<Tavlek::Data::ProjectSQLiteDatabaseService>& Database() const { return database_; }
    const std::string& PreviousVersionString() const { return _previousVersionString; }
    const std::vector<int>& PreviousVersion() const { return _previousVersion; }
    bool UseNormalFlow() const { return _useNormalFlow; }
    // The normal flow for a tracking status that nothing asks about.
    static bool UseNormalFlowFor(Tavlek::AppTrackingService::AppTrackingStatus status, bool isSuitableVersion);
    const std::shared_ptr<Services::UserService>& UserService() const { return userService_; }
    bool FirstLaunch() const { return _firstLaunch; }

    // The quit sequence.
    void ShutDownServices();
    // Overwrites the player's database with the packaged one and builds the scene again.
    void ResetGame();

    void Awake() override;
    void OnDestroy() override;

private:
    void StepA();
    void RegisterAppTrackingService();
    void RegisterCloudService();
    void OfferCloudRestore();
    void AskCloudRestore(std::shared_ptr<Tavlek::iCloudService::iCloudStoreData> data);
    void RestoreFromCloud(const Tavlek::iCloudService::iCloudStoreData& data);
    void StepD();
    void StepE();
    void OnConnected();
    void ReportDatabaseFailure(const std::filesystem::path& file);
    Engine::Routine Preload();
    void RegisterAdService();
    void RegisterAppsFlyerService();
    void RegisterInAppStore();
    bool SeedPlayer();
    void RegisterServerMailService();
    void RegisterFacebookService();
    void RegisterServerEventService();
    void RegisterNotificationService();
    void RegisterSocialService();
    void StepF();
    // The registered update manager's quit step, when start-up got that far; false when the
    // session could not be written.
    bool QuitUpdateManager();
    void DisconnectDatabase();

    std::shared_ptr<Tavlek::Data::ProjectSQLiteDatabaseService> database_;
    std::shared_ptr<Tavlek::Data::UnitOfWork> unitOfWork_;
    std::shared_ptr<Services::UserService> userService_;
    std::shared_ptr<Services::TrackEventService> _TrackEventService;
    std::shared_ptr<Services::ServerEventService> _ServerEventService;
    std::shared_ptr<Services::ServerMailService> _ServerMailService;
    std::shared_ptr<Services::CloudService> _CloudService;
    std::shared_ptr<Services::NotificationService> _NotificationService;
    std::shared_ptr<Services::SocialService> _SocialService;
    std::shared_ptr<Services::ZUVFacebookService> _FacebookService;
    std::string _previousVersionString;
    std::vector<int> _previousVersion;
    bool _useNormalFlow = true;
    bool _firstLaunch = false;
    std::function<void()> _connectedCallback;
    Engine::Event<>::Id quitSubscription_ = 0;
};

}  // namespace ZUV
