/*
 * Takes the game from the first scene object to a running session, and closes its database at quit
 * or reset. Start-up is a chain in which a stage calls the next, at times from a panel's or
 * service's callback: tracking consent, cloud restore, opening and upgrading the database,
 * preloading, seeding the player, then the views. A path that forgets to call on leaves the player
 * at the loading screen. Consent sets _useNormalFlow before the ad and Facebook services read it,
 * and the previous version is known before the database is upgraded. A database failure ends the
 * chain with an alert and the DatabaseFailed event.
 */
#include "app/ProjectRoot.h"

#include "core/DatabaseFailureAlert.h"
#include "core/services/CommonString.h"
#include "core/services/InstalledSettings.h"
#include "core/services/SC.h"
#include "core/services/SceneService.h"
#include "core/SoundManager.h"
#include "core/UpdateManager.h"
#include "core/views/ViewManager.h"
#include "data/IDataAccessObjectExtensionMethods.h"
#include "data/ProjectSQLiteDatabaseService.h"
#include "data/UnitOfWork.h"
#include "data/UserDatabaseRestore.h"
#include "events/ServerEventService.h"
#include "platform/Application.h"
#include "platform/DataPaths.h"
#include "platform/GameObject.h"
#include "platform/Hierarchy.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/SceneManager.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/services/LocalGameService.h"
#include "platform/services/InAppStore.h"
#include "platform/anim/Tweens.h"
#include "rules/TrackEventService.h"
#include "menus/SocialService.h"
#include "online/AppsFlyerService.h"
#include "online/AppTrackingPanelView.h"
#include "online/AppTrackingService.h"
#include "online/CloudActionPanelView.h"
#include "online/CloudService.h"
#include "online/FacebookService.h"
#include "core/services/ZUVFacebookService.h"
#include "online/NotificationService.h"
#include "online/iCloudStoreData.h"
#include "online/ServerMailService.h"
#include "rules/UserService.h"
#include "shop/MediationAdsService.h"

namespace ZUV {

namespace {

using Tavlek::AppTrackingService::AppTrackingStatus;
using Extensions = Tavlek::Data::IDataAccessObjectExtensionMethods;

// StepD and ResetGame spell the same name out as a literal; the three must stay equal, or the
// restore would write a file that the database does not open.
constexpr const char* kUserFileName = "user.gamedata";

// The version that last ran here, defaulting to `current`; a text that is no version (a hand-edited
// or foreign file) reads as absent rather than stopping every start.
std::string StoredVersion(const std::string& current) {
    // With the key absent this gives `current`, so the previous and current versions are then
    // equal. Example: a stored text "abc" that does not parse gives `current` as well, with a
    // warning in the log.
    const std::string stored = Engine::Preferences::Shared().GetString(CommonString::AppVersion, current);
    if (Tavlek::ApplicationDetails::TryGetApplicationVersion(stored)) return stored;
    Engine::Log::Warning(std::string("preference ") + CommonString::AppVersion + " is no version, read as absent: \"" +
                         stored + "\"");
    return current;
}

// A rollback that fails too leaves the transaction to the journal at the next open.
void RollBack(Tavlek::Data::SQLiteConnection& connection) {
    // The exception is logged and kept in here, so that SeedPlayer goes on to report the failure
    // that led to the rollback.
    try {
        connection.Rollback();
    } catch (const std::exception& error) {
        Engine::Log::Exception(error);
    }
}

// The "localGameService" block of the installed settings; defaults where it says nothing.
Engine::LocalGameService::Settings LocalGameServiceSettings() {
    Engine::LocalGameService::Settings settings;
    const InstalledSettings block =
        InstalledSettings::Load(Engine::DataPaths::AssetsFolder() / "settings.json").Section("localGameService");
    // The default already in `settings` is handed in as the fallback, so a missing flag keeps it.
    settings.signIn = block.Flag("signIn", settings.signIn);
    settings.confirmLater = block.Flag("confirmLater", settings.confirmLater);
    return settings;
}

}  // namespace

// Static, so a listener can subscribe before any root exists: the runner's session does so before
// it loads the first scene, and turns the event into exit status 1.
Engine::Event<const std::filesystem::path&> ProjectRoot::DatabaseFailed;

// The skin's numeric value is the index into the settings list. A skin beyond the list gives null,
// which callers test for.
std::shared_ptr<ProjectApplicationDetails> ProjectRoot::CurrentApplicationDetails() const {
    const auto index = static_cast<std::size_t>(ApplicationSkin);
    return index < ApplicationDetailsSettings.size() ? ApplicationDetailsSettings[index] : nullptr;
}

void ProjectRoot::Awake() {
    // The options menu's reset reaches the root by its object, as it cannot see this class.
    RegisterMessage("ResetGame", [this] { ResetGame(); });
    // Subscribed before the start-up begins, so a quit midway also closes what is open by then.
    // The handler holds a bare `this` in an event that outlives the scene, which is why OnDestroy
    // must remove it.
    quitSubscription_ = Engine::Application::Quitting.Subscribe([this] { ShutDownServices(); });
    StepA();
}

void ProjectRoot::OnDestroy() { Engine::Application::Quitting.Unsubscribe(quitSubscription_); }

void ProjectRoot::StepA() {
    Engine::Time::SetTargetFrameRate(50);
    for (Tavlek::ApplicationSkin skin : Tavlek::kApplicationSkins) {
        const auto index = static_cast<std::size_t>(skin);
        // A skin already added is skipped, since a reset or a restored save loads the scene again
        // and may come through here a second time. The index test passes over skins without
        // settings.
        if (!Tavlek::ApplicationDetails::Has(skin) && index < ApplicationDetailsSettings.size())
            Tavlek::ApplicationDetails::Add(skin, ApplicationDetailsSettings[index]);
    }
    Tavlek::ApplicationDetails::CurrentSkin = ApplicationSkin;
    if (ViewManager) ViewManager->InitLoadingScreen();
    if (SoundManager) {
        Tavlek::RegisterSceneService(SoundManager.Get());
        SoundManager->Init();
    }
    RegisterAppTrackingService();
}

// Decides the flow when the player is not asked. An undetermined status counts as normal only on a
// version for which isSuitableVersion is false; with it true, the answer is no. Restricted and
// Denied leave the switch and give false.
bool ProjectRoot::UseNormalFlowFor(AppTrackingStatus status, bool isSuitableVersion) {
    switch (status) {
        case AppTrackingStatus::Authorized:
        case AppTrackingStatus::Unavailable: return true;
        case AppTrackingStatus::NotDetermined: return !isSuitableVersion;
        case AppTrackingStatus::Restricted:
        case AppTrackingStatus::Denied: break;
    }
    return false;
}

// The first step of the start-up: whether tracking is allowed decides the normal flow.
void ProjectRoot::RegisterAppTrackingService() {
    Engine::GameObject* object = Engine::GameObject::Find(Tavlek::AppTrackingService::AppTrackingService::kObjectName);
    auto* service = object ? object->GetComponent<Tavlek::AppTrackingService::AppTrackingService>() : nullptr;
    if (!service) {
        Engine::Log::Warning("start-up: no tracking-consent service, normal flow");
        // _useNormalFlow keeps the value it had, as there is no status to derive it from.
        return RegisterCloudService();
    }
    Tavlek::RegisterSceneService(service);
    service->Init();
    Views::AppTrackingPanelView* panel = ViewManager ? ViewManager->AppTrackingPanelView.Get() : nullptr;
    // The player is asked only when there is a panel, the service can ask and the popup has not
    // been shown before; otherwise the present status decides at once.
    if (panel && service->CanAskForAppTracking() && Views::AppTrackingPanelView::IsFirstTimePopup()) {
        panel->Show(true);
        // From here the answer carries the start-up on. A "no" goes straight to the cloud step
        // without the service's request; a "yes" waits for its result, of which only Authorized
        // gives the normal flow.
        panel->Init([this, service](bool yes) {
            if (!yes) {
                _useNormalFlow = false;
                return RegisterCloudService();
            }
            service->RequestAppTracking([this](AppTrackingStatus status) {
                _useNormalFlow = status == AppTrackingStatus::Authorized;
                RegisterCloudService();
            });
        });
        // Without this return the cloud step would run now and again after the answer.
        return;
    }
    _useNormalFlow = UseNormalFlowFor(service->AppTrackingStatus(), service->IsSuitableVersion());
    RegisterCloudService();
}

void ProjectRoot::RegisterCloudService() {
    _CloudService = std::make_shared<Services::CloudService>();
    Tavlek::SC::RegisterSingleton<Services::CloudService>(_CloudService);
    const Engine::Preferences& preferences = Engine::Preferences::Shared();
    // Preferences can be lost or damaged beside a played save: the save decides, never they alone.
    if (!preferences.HasKey(CommonString::AppVersion) &&
        !Tavlek::Data::UserDatabaseRestore::HoldsCreatedPlayer(Engine::DataPaths::DataFolder() / kUserFileName)) {
        OfferCloudRestore();
        return;
    }
    // A recorded cloud save date means that this player has backed up before. The upload is
    // started ahead of StepD, so before this root opens the user database, and the start-up does
    // not act on its outcome.
    if (preferences.HasKey(CommonString::LastCloudSaveDate)) {
        _CloudService->UploadDatabaseToCloud({});
    }
    StepD();
}

// A fresh install: a save found in the cloud is offered before the database opens; restoring
// it starts the scene again on the restored save.
void ProjectRoot::OfferCloudRestore() {
    _CloudService->Init([this](bool available) {
        // With no cloud store to ask, the start-up goes on with an empty device rather than
        // waiting.
        if (!available) return StepD();
        _CloudService->GetDatabaseFromCloud(
            [self = Engine::Ref<ProjectRoot>(this)](Services::CloudService::Container data) {
                if (self) self->AskCloudRestore(std::move(data));
            });
    });
}

void ProjectRoot::AskCloudRestore(Services::CloudService::Container data) {
    Views::CloudActionPanelView* panel = ViewManager ? ViewManager->CloudActionPanelView.Get() : nullptr;
    // No reply, a reply without the database entry, or no panel to ask with: each goes on with the
    // device's own data.
    if (!data || !data->HasFileKey(CommonString::CloudDB) || !panel) return StepD();
    panel->Show(true);
    // The callback captures `data`, so the save is still there when the player answers.
    panel->Init(true, [this, panel, data](bool restore) {
        panel->Close();
        if (restore) return RestoreFromCloud(*data);
        StepD();
    });
}

// A refused save is told to the player before the start-up goes on with the device's.
void ProjectRoot::RestoreFromCloud(const Tavlek::iCloudService::iCloudStoreData& data) {
    const std::string version = data.GetStringByKey(CommonString::AppVersion);
    // Doubles as the outcome: null means restored, otherwise it is the key of the text to show.
    // The version is tested first, so a save from an unsuitable version is never written over the
    // device's file.
    const char* refusal = nullptr;
    if (!Services::CloudService::CanRestoreVersion(version)) {
        Engine::Log::Warning("restore refused, the cloud save was made by the version \"" + version + "\"");
        refusal = "SaveVersionNotMatchText";
    } else if (!_CloudService->RestoreDatabaseFromCloud(data, kUserFileName)) {
        refusal = "FBRestoreFailText";
    }
    // A restore ends this root's chain without StepD. The database has not been opened yet, and
    // the newly loaded scene goes through the start-up on the restored file.
    if (!refusal) return Engine::SceneManager::LoadScene("MainScene");
    // With no view to show the refusal in, the start-up goes on at once; otherwise the alert's
    // callback continues it.
    if (!ViewManager) return StepD();
    ShowPackagedTextAlert(*ViewManager, refusal, [self = Engine::Ref<ProjectRoot>(this)] {
        if (self) self->StepD();
    });
}

// Opens the database. The callback, the previous version and both subscriptions are set before
// Init, because OnConnected uses the first two and a connection made during Init has to find its
// handler in place.
void ProjectRoot::StepD() {
    unitOfWork_ = std::make_shared<Tavlek::Data::UnitOfWork>();
    Tavlek::SC::RegisterSingleton<Tavlek::Data::IUnitOfWork>(unitOfWork_);
    database_ = std::make_shared<Tavlek::Data::ProjectSQLiteDatabaseService>(Engine::DataPaths::DataFolder(),
                                                                             Engine::DataPaths::AssetsFolder());
    _connectedCallback = [this] { StepE(); };

    const auto details = CurrentApplicationDetails();
    const std::string current = details ? details->ApplicationVersion : std::string(BuildVersion());
    _previousVersionString = StoredVersion(current);
    Engine::Log::Info("previous version: " + _previousVersionString + ", current version: " + current);
    _previousVersion = Tavlek::ApplicationDetails::GetApplicationVersion(_previousVersionString);

    database_->Connected.Subscribe([this](const auto&) { OnConnected(); });
    // The connection is taken back from the three places that OnConnected gave it to, so that data
    // access after a disconnect does not use a closed one.
    database_->Disconnected.Subscribe([this] {
        Extensions::SetUnitOfWork({});
        Extensions::SetConnection({});
        unitOfWork_->SetConnection({});
    });
    // Init's own failure is reported here; a failed upgrade is reported by OnConnected.
    if (!database_->Init("user.gamedata", "app.gamedata")) ReportDatabaseFailure(database_->FailedFile());
    Tavlek::SC::RegisterSingleton<Tavlek::Data::ProjectSQLiteDatabaseService>(database_);
}

void ProjectRoot::OnConnected() {
    // A user database that cannot be upgraded stops start-up here; the file stays as it is. A
    // reconnection (after the backend save read the closed file) finds the tables upgraded.
    if (_connectedCallback && !database_->Upgrade(_previousVersion)) {
        ReportDatabaseFailure(database_->FailedFile());
        return;
    }
    const auto connection = database_->Connection();
    // The connection is handed out only after the upgrade, so data objects never work on tables of
    // the old version.
    Extensions::SetUnitOfWork(unitOfWork_);
    Extensions::SetConnection(connection);
    unitOfWork_->SetConnection(connection);
    if (_connectedCallback) {
        // Moved out and cleared before the call, so that StepE runs once and a reconnection raised
        // during it counts as one. The explicit null is needed because a moved-from std::function
        // may hold anything.
        auto callback = std::move(_connectedCallback);
        _connectedCallback = nullptr;
        callback();
    }
}

void ProjectRoot::ReportDatabaseFailure(const std::filesystem::path& file) {
    // The game-state service (this scene's, or one an earlier scene left before a reset) cannot
    // be trusted with the file: the alert's labels must not ask it.
    Tavlek::SC::RegisterSingleton<Services::UserService>(nullptr);
    // The alert goes up before the event, whose listener may quit the application: a headless
    // session does so at once.
    if (ViewManager) ShowDatabaseFailureAlert(*ViewManager, file);
    DatabaseFailed.Invoke(file);
}

// The user service is created and registered before the routine starts, as Preload and the steps
// after it use userService_ without testing it.
void ProjectRoot::StepE() {
    userService_ = std::make_shared<Services::UserService>();
    Tavlek::SC::RegisterSingleton<Services::UserService>(userService_);
    StartRoutine(Preload());
}

// A coroutine that runs the rest of the start-up over several frames. Services that need no seeded
// player come first, then the preload, then the seeding, and only then those that work on the
// player's rows. StepF is reached through the update manager's callback, not from here.
Engine::Routine ProjectRoot::Preload() {
    RegisterAdService();
    RegisterInAppStore();
    RegisterFacebookService();
    RegisterAppsFlyerService();
    _TrackEventService = std::make_shared<Services::TrackEventService>();
    _TrackEventService->Init();
    Tavlek::SC::RegisterSingleton<Services::TrackEventService>(_TrackEventService);

    Engine::Log::Info("start loading!");
    // Suspends until the preload routine has finished; the seeding must not begin earlier.
    co_await StartRoutine(userService_->PreloadAsync());
    co_await Engine::NextFrame();

    // SeedPlayer has already reported its failure, so the routine just ends: no further service is
    // registered and StepF does not run.
    if (!SeedPlayer()) co_return;
    Engine::Log::Info("complete loading!");
    Engine::Tweens::SetCapacity(50, 10);
    RegisterServerMailService();
    RegisterServerEventService();
    RegisterNotificationService();
    RegisterSocialService();
    userService_->UpdateHasUserRefund();
    userService_->UpdateHasServerMail(false, true);
    if (!UpdateManager) co_return;
    Tavlek::RegisterSceneService(UpdateManager.Get());
    // _firstLaunch was set by the first seeding step, so this call must stay after SeedPlayer.
    UpdateManager->Init(_firstLaunch, [this] { StepF(); });
}

void ProjectRoot::RegisterServerMailService() {
    _ServerMailService = std::make_shared<Services::ServerMailService>();
    Tavlek::SC::RegisterSingleton<Services::ServerMailService>(_ServerMailService);
    _ServerMailService->Init(database_->Connection());
}

void ProjectRoot::RegisterFacebookService() {
    using Tavlek::SocialPlatformService::FacebookService;
    Engine::GameObject* object = Engine::GameObject::Find(FacebookService::kObjectName);
    FacebookService* component = object ? object->GetComponent<FacebookService>() : nullptr;
    _FacebookService = std::make_shared<Services::ZUVFacebookService>();
    // The flow is set on the component before Init receives it. The component may be null when the
    // scene has no such object; the service is then still created and registered.
    if (component) component->SetUseNormalFlow(_useNormalFlow);
    Tavlek::SC::RegisterSingleton<Services::ZUVFacebookService>(_FacebookService);
    // A weak pointer, so that a callback kept for long does not keep the service alive; once the
    // service is gone, only the result is logged.
    _FacebookService->Init(component, [facebook = std::weak_ptr<Services::ZUVFacebookService>(_FacebookService)](
                                          bool success) {
        Engine::Log::Info(success ? "facebook service init success!" : "failed to init facebook service");
        if (const auto service = facebook.lock()) service->LogLoginState();
    });
    if (!UpdateManager) return;
    // The whole save goes to the backend at every pause, after the pause's commit.
    UpdateManager->Paused.Subscribe([service = _FacebookService] {
        service->SaveData([](bool success) {
            Engine::Log::Info(std::string("save facebook in pause game success:") + (success ? "True" : "False"));
        });
    });
}

void ProjectRoot::RegisterServerEventService() {
    _ServerEventService = std::make_shared<Services::ServerEventService>();
    Tavlek::SC::RegisterSingleton<Services::ServerEventService>(_ServerEventService);
    _ServerEventService->Init();
}

// Reminders are scheduled at every pause and cancelled at every resume.
void ProjectRoot::RegisterNotificationService() {
    _NotificationService = std::make_shared<Services::NotificationService>();
    Tavlek::SC::RegisterSingleton<Services::NotificationService>(_NotificationService);
    _NotificationService->Init(userService_);
    // Without an update manager there are no pause and resume events, so no reminder is scheduled
    // from here.
    if (!UpdateManager) return;
    UpdateManager->Paused.Subscribe([service = _NotificationService] { service->ScheduleLocalNotifications(); });
    UpdateManager->Resuming.Subscribe([service = _NotificationService] { service->CancelAllScheduledNotifications(); });
}

// Signs in at start only while the player has neither declined nor signed out.
void ProjectRoot::RegisterSocialService() {
    const auto platform = std::make_shared<Engine::LocalGameService>(LocalGameServiceSettings());
    _SocialService = std::make_shared<Services::SocialService>(platform);
    Tavlek::SC::RegisterSingleton<Services::SocialService>(_SocialService);
    Engine::Log::Info("try login google play.");
    platform->Activate();
    // Used by both paths below. It runs after the platform's reply whether that was a success or
    // not, and CanInitAtBegin alone decides whether the service starts.
    const auto signIn = [social = std::weak_ptr<Services::SocialService>(_SocialService)] {
        const auto service = social.lock();
        if (service && service->CanInitAtBegin()) service->Init(nullptr);
    };
    if (platform->IsAuthenticated()) {
        Engine::Log::Info("We're already signed in play services");
        // An already authenticated platform needs no request, so the service is started directly.
        signIn();
        return;
    }
    platform->Authenticate(
        [signIn](bool success) {
            Engine::Log::Info(success ? "sign in play services" : "not sign in play services");
            signIn();
        },
        true);
}

void ProjectRoot::RegisterAppsFlyerService() {
    if (!AppsFlyerService) return;
    Tavlek::RegisterSceneService(AppsFlyerService.Get());
    AppsFlyerService->Init();
}

void ProjectRoot::RegisterAdService() {
    if (!AdsService) return;
    Tavlek::AdsService::MediationAdsConfig config;
    const auto details = CurrentApplicationDetails();
    // Without details for the skin the configuration keeps its default key and unit and the
    // default debug flag.
    if (details) {
        config.sdkKey = details->MediationAdsSettings().SdkKey;
        config.rewardedAdUnitId = details->MediationAdsSettings().AdUnitId;
        config.isDebug = details->EnableCheat;
    }
    config.isAgeRestrictedUser = false;
    // Registered under the interface, so lookups ask for IAdsService and not for the concrete
    // class.
    Tavlek::RegisterSceneService<Tavlek::AdsService::IAdsService>(AdsService.Get());
    AdsService->Init(config, _useNormalFlow);
    Engine::Log::Info("init adsservice");
    // Ads are requested only after Init has received the configuration and the consent result.
    AdsService->RequestAds();
}

// Products priced in real money are bought only with the build's developer switch on.
void ProjectRoot::RegisterInAppStore() {
    const auto details = CurrentApplicationDetails();
    Tavlek::SC::RegisterSingleton<Engine::IInAppStore>(
        std::make_shared<Engine::LocalInAppStore>(details && details->EnableCheat));
}

// The last stage: refreshes the server event, then registers the view manager and hands it the
// previous version, both as text and parsed, to start the game's views.
void ProjectRoot::StepF() {
    userService_->UpdateServerEvent();
    if (!ViewManager) return;
    Tavlek::RegisterSceneService(ViewManager.Get());
    ViewManager->ShowSpawnPoolParentViews();
    ViewManager->Init(_previousVersionString, _previousVersion);
}

// One transaction: a step that fails takes back every row seeded before it, and start-up stops
// with the database alert, the file as it was, so that the next start seeds again.
bool ProjectRoot::SeedPlayer() {
    const auto connection = database_->Connection();
    Services::UserService& service = *userService_;
    // Run from top to bottom; the names serve the log. Both commits are steps too, so their
    // failure is handled like that of any other. If InitUserRecipe throws, for example, the log
    // names it, the rows of the steps before it are rolled back, and neither the later steps nor
    // the commits run.
    const std::pair<const char*, std::function<void()>> steps[] = {
        {"CheckFirstLaunch", [&] { _firstLaunch = service.CheckFirstLaunch(); }},
        {"InitUpdateConstraints", [&] { service.InitUpdateConstraints(); }},
        {"InitUserBuff", [&] { service.InitUserBuff(); }},
        {"InitUserPlayerSkill", [&] { service.InitUserPlayerSkill(); }},
        {"InitUserCookSpot", [&] { service.InitUserCookSpot(); }},
        {"InitUserCustomization", [&] { service.InitUserCustomization(); }},
        {"InitUserCustomizationSpot", [&] { service.InitUserCustomizationSpot(); }},
        {"InitUserIngredient", [&] { service.InitUserIngredient(); }},
        {"InitUserRecipe", [&] { service.InitUserRecipe(); }},
        {"InitUserTag", [&] { service.InitUserTag(); }},
        {"InitUserShopSlot", [&] { service.InitUserShopSlot(); }},
        {"InitUserShopGacha", [&] { service.InitUserShopGacha(); }},
        {"InitUserFirstOpen", [&] { service.InitUserFirstOpen(); }},
        {"InitUserTool", [&] { service.InitUserTool(); }},
        {"InitUserToolSpot", [&] { service.InitUserToolSpot(); }},
        {"InitUserTriggerEvent", [&] { service.InitUserTriggerEvent(); }},
        {"InitUserTutorial", [&] { service.InitUserTutorial(); }},
        {"InitUserAchievement", [&] { service.InitUserAchievement(); }},
        {"InitUserChefChallengeRecipe", [&] { service.InitUserChefChallengeRecipe(); }},
        {"InitUserEventChallengeRecipe", [&] { service.InitUserEventChallengeRecipe(); }},
        {"InitUserEventSeat", [&] { service.InitUserEventSeat(); }},
        {"InitUserStoreProduct", [&] { service.InitUserStoreProduct(); }},
        {"InitUserStarterPack", [&] { service.InitUserStarterPack(); }},
        {"InitUserFBInviteReward", [&] { service.InitUserFBInviteReward(); }},
        {"InitLanguage", [&] { service.InitLanguage(); }},
        {"UpdateHasAchievementReward", [&] { service.UpdateHasAchievementReward(); }},
        // The seeded counts are saved rows: they go into the transaction before it commits.
        {"CommitUnitOfWork", [&] { service.CommitUnitOfWork(); }},
        {"Commit", [&] { connection->Commit(); }},
    };
    connection->BeginTransaction();
    for (const auto& [name, step] : steps) {
        try {
            step();
        } catch (const std::exception& error) {
            Engine::Log::Error(std::string("start-up: seeding step ") + name + " failed: " + error.what());
            RollBack(*connection);
            // The failure is reported after the rollback, so the alert and the quit that may
            // follow find no open transaction from a rollback that worked.
            ReportDatabaseFailure(connection->Path());
            return false;
        }
    }
    return true;
}

void ProjectRoot::DisconnectDatabase() {
    // Null when a quit comes before StepD, for instance while a consent or restore panel is open.
    if (database_) database_->Disconnect();
}

bool ProjectRoot::QuitUpdateManager() {
    auto* updateManager = Tavlek::SceneService<Managers::UpdateManager>();
    // With no update manager registered there is no session to write, which counts as success and
    // lets the caller disconnect.
    return !updateManager || updateManager->QuitGame();
}

void ProjectRoot::ShutDownServices() {
    // The database is closed only after the session has been written, since QuitGame needs the
    // connection for its commit.
    if (QuitUpdateManager()) return DisconnectDatabase();
    // The commit's failure is logged already. The database stays open, so that a quit after the
    // alert (or the next pause) writes the session again.
    const auto connection = database_ ? database_->Connection() : nullptr;
    const std::filesystem::path file = connection ? connection->Path() : std::filesystem::path();
    // ReportDatabaseFailure is not used here: it would put null in place of the registered user
    // service, while this session goes on and is to be written again. In a window the event's
    // listener cancels the quit.
    if (ViewManager) ShowDatabaseFailureAlert(*ViewManager, file);
    DatabaseFailed.Invoke(file);
}

void ProjectRoot::ResetGame() {
    // Scaled time stands still while the scene is taken apart; it is set back to 1 before the
    // load, as the value is static and would carry over into the new scene.
    Engine::Time::timeScale = 0;
    // The result is not looked at: the reset goes on whether or not the session could be written.
    QuitUpdateManager();
    DisconnectDatabase();
    // Comes after the disconnect, so the user file is no longer held open by this connection.
    if (database_) database_->GetFilePath("user.gamedata", true);
    // The active roots are gathered first and destroyed afterwards, so the walk over the hierarchy
    // does not change under its own feet. Inactive roots are left out.
    std::vector<Engine::GameObject*> active;
    Engine::Hierarchy::ForEachRoot([&](Engine::GameObject& root) {
        if (root.activeInHierarchy()) active.push_back(&root);
        return true;
    });
    for (Engine::GameObject* object : active) {
        for (const auto& component : object->components())
            if (component.get() != object->transform()) {
                component->StopAllRoutines();
                break;
            }
        Engine::Destroy(object);
    }
    // Tweens are kept outside the scene's objects, so they are ended here, before the new scene
    // starts its own.
    Engine::Tweens::KillAll();
    Engine::Time::timeScale = 1;
    Engine::SceneManager::LoadScene("MainScene");
}

}  // namespace ZUV
