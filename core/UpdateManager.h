#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/DateTime.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Routine.h"

namespace Engine {
class Object;
struct HttpResponse;
}  // namespace Engine

namespace ZUV::Services {
class TrackEventService;
class UserService;
}  // namespace ZUV::Services

namespace ZUV::Managers {

// Drives the game clock: a tick every 0.2 s of real time, the sign-out and commit at pause and
// quit, and the server time that every start and resume measures the time away against.
class UpdateManager : public Engine::Component {
public:
    static constexpr const char* kObjectName = "UpdateManager";
    static constexpr const char* kServerTimePath = "/1_0_0/";
    static constexpr double kConnectTimeout = 5;
    static constexpr double kTotalTimeout = 10;

    using ServerTimeCallback = std::function<void(Tavlek::Data::DateTime)>;
    using Job = std::function<void()>;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Asks for the server time; once it is in, applies the time away and calls `callback`.
    void Init(bool firstLaunch, std::function<void()> callback);
    bool Inited() const { return _inited; }
    // The callback runs exactly once, on the main thread; every failure gives the device clock.
    static void GetServerDateTime(ServerTimeCallback callback);

    void InitTimer();
    void KillTimer();
    bool IsTicking() const { return _tickTimer.IsRunning(); }
    void TickCallback();

    void DoPauseApplication();
    void DoResumeApplication(bool fromPause, Tavlek::Data::DateTime serverDateTime);
    // False when the session could not be written (a full disk); the next pause or quit tries again.
    bool QuitGame();
    // Raised at the start of the commit of a pause or a quit: a screen holding something half done
    // that the player paid for settles it here, so that the commit keeps both halves.
    Engine::Event<> Saving;

    // The services above this floor hang their pause steps on `Paused`, raised at every pause
    // once the state is committed, in the order they subscribed; and their resume steps on
    // `Resuming`, raised at every resume before the server time is asked for.
    Engine::Event<> Paused;
    Engine::Event<> Resuming;

    // Nothing for an instant whose local date-time lies outside the years 1 to 9999.
    static std::optional<Tavlek::Data::DateTime> UnixTimeStampToDateTime(std::int64_t seconds);
    static std::int64_t DateTimeToUnixTimestamp(Tavlek::Data::DateTime dateTime);

    void AddUpdateJob(const Engine::Object& object, Job job);
    void ClearUpdateJob(const Engine::Object& object);
    void RunAllUpdateJob();

private:
    Engine::Routine Tick();
    void OnPauseChanged(bool paused);
    std::shared_ptr<Services::UserService> UserService();
    std::shared_ptr<Services::TrackEventService> TrackEventService();
    static Tavlek::Data::DateTime ServerDateTime(const Engine::HttpResponse& response);

    std::shared_ptr<Services::UserService> _UserService;
    std::shared_ptr<Services::TrackEventService> _TrackEventService;
    bool _inited = false;
    Engine::RoutineHandle _tickTimer;
    bool _firstLaunch = false;
    Tavlek::Data::DateTime _previousServerDateTime = Tavlek::Data::ZeroDateTime;
    float _timerInterval = 0.2f;
    std::recursive_mutex _updateJobLock;
    // Keyed by instance id, in the order the keys came.
    std::vector<std::pair<int, Job>> _updateJobDict;
    // Names the latest resume; a reply to an earlier one, or one that a pause overtook, is dropped.
    std::uint64_t _resumeRequest = 0;
    Engine::Event<bool>::Id pauseSubscription_ = 0;
};

}  // namespace ZUV::Managers
