/*
 * Keeps game time in step with real time across pauses. Init asks the backend for the time, and
 * the reply starts the tick and applies the time away; from then on a pause stops the tick and
 * commits, and a resume asks for the time again and goes through DoResumeApplication as Init did.
 * The time received at the latest start or resume is kept in _previousServerDateTime, which
 * QuitGame hands to the user service for the sign-out. The update jobs are a separate,
 * lock-guarded list that runs when RunAllUpdateJob is called.
 */
#include "core/UpdateManager.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <exception>
#include <string_view>

#include "core/services/GameTime.h"
#include "core/services/SC.h"
#include "core/services/SceneService.h"
#include "platform/Application.h"
#include "platform/Log.h"
#include "platform/Object.h"
#include "platform/Time.h"
#include "platform/WallClock.h"
#include "platform/http/HttpClient.h"
#include "rules/TrackEventService.h"
#include "rules/UserService.h"

namespace ZUV::Managers {

namespace {

// A signed decimal integer, blanks around it allowed.
std::optional<std::int64_t> ParseUnixTime(std::string_view text) {
    // Takes unsigned char because std::isspace is undefined for negative values other than EOF,
    // which a plain char may hold for bytes above 127.
    const auto blank = [](unsigned char c) { return std::isspace(c) != 0; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    // std::from_chars rejects a leading plus, so one is dropped: "+12" reads as 12. "+-5" keeps
    // its plus and therefore fails, instead of passing as -5.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up: "12a" stops early at the "a" and gives nothing, as does a
    // number too large for 64 bits.
    if (text.empty() || error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

void UpdateManager::Awake() {
    pauseSubscription_ = Engine::Application::PauseChanged.Subscribe([this](bool paused) { OnPauseChanged(paused); });
}

void UpdateManager::Start() {
    Tavlek::GameTime::Time = static_cast<float>(Engine::Time::realtimeSinceStartup);
    Tavlek::GameTime::TimeScale = 1;
}

void UpdateManager::OnDestroy() {
    Engine::Application::PauseChanged.Unsubscribe(pauseSubscription_);
    Tavlek::UnregisterSceneService(this);
}

std::shared_ptr<Services::UserService> UpdateManager::UserService() {
    return Tavlek::SC::TryResolveKept(_UserService);
}

std::shared_ptr<Services::TrackEventService> UpdateManager::TrackEventService() {
    return Tavlek::SC::TryResolveKept(_TrackEventService);
}

void UpdateManager::Init(bool firstLaunch, std::function<void()> callback) {
    // The reply may come after this component is gone; the reference then tests false, and neither
    // the resume nor `callback` runs.
    GetServerDateTime([self = Engine::Ref<UpdateManager>(this), firstLaunch,
                       callback = std::move(callback)](Tavlek::Data::DateTime time) {
        if (!self) return;
        // The resume ends by computing the game time from this same server time.
        self->_inited = true;
        self->_firstLaunch = firstLaunch;
        self->DoResumeApplication(false, time);
        if (callback) callback();
    });
}

void UpdateManager::GetServerDateTime(ServerTimeCallback callback) {
    Engine::HttpRequest request = Engine::HttpRequest::Get(Engine::HttpClient::BackendUrl(kServerTimePath));
    request.connectTimeout = kConnectTimeout;
    request.totalTimeout = kTotalTimeout;
    Engine::HttpClient::Send(std::move(request),
                             [callback = std::move(callback)](const Engine::HttpResponse& response) {
                                 callback(ServerDateTime(response));
                             });
}

Tavlek::Data::DateTime UpdateManager::ServerDateTime(const Engine::HttpResponse& response) {
    switch (response.outcome) {
    case Engine::HttpOutcome::Finished: {
        const auto value = ParseUnixTime(response.body);
        if (!value) return Tavlek::Data::NowLocal();
        Engine::Log::Info("UpdateManager - request UTCTimeStamp finished successfully!\n" + response.body +
                          " UTCTimeStamp:" + std::to_string(*value));
        // An instant that no stored date-time can hold is as useless as no number at all.
        return UnixTimeStampToDateTime(*value).value_or(Tavlek::Data::NowLocal());
    }
    case Engine::HttpOutcome::Error:
        // Without a backend the game plays offline, a normal state: nothing to act on.
        Engine::Log::Write(Engine::HttpClient::BaseUrl().empty() ? Engine::LogType::Log : Engine::LogType::Warning,
                           "UpdateManager - request UTCTimeStamp finished with error! " +
                               (response.error.empty() ? std::string("no exception") : response.error + "\n"));
        return Tavlek::Data::NowLocal();
    default:
        Engine::Log::Warning("UpdateManager - request UTCTimeStamp aborted/timeout");
        return Tavlek::Data::NowLocal();
    }
}

std::optional<Tavlek::Data::DateTime> UpdateManager::UnixTimeStampToDateTime(std::int64_t seconds) {
    const auto local = Engine::WallClock::ToLocal(seconds);
    if (!local || local->year < 1 || local->year > 9999) return std::nullopt;
    return Tavlek::Data::FromCivil(*local);
}

std::int64_t UpdateManager::DateTimeToUnixTimestamp(Tavlek::Data::DateTime dateTime) {
    return Engine::WallClock::FromLocal(Tavlek::Data::ToCivil(dateTime));
}

void UpdateManager::InitTimer() {
    // The guard keeps a single tick routine however often this is called; a second one would count
    // the same time twice.
    if (!_tickTimer.IsRunning()) _tickTimer = StartRoutine(Tick());
}

void UpdateManager::KillTimer() {
    if (_tickTimer.IsRunning()) StopRoutine(_tickTimer);
}

Engine::Routine UpdateManager::Tick() {
    while (true) {
        TickCallback();
        co_await Engine::RealSeconds(_timerInterval);
    }
}

void UpdateManager::TickCallback() {
    // A failing tick is logged; the clock keeps running so later seconds still count.
    try {
        if (const auto service = UserService()) service->UpdateGameProgress(_timerInterval);
    } catch (const std::exception& error) {
        Engine::Log::Exception(error);
    }
}

void UpdateManager::OnPauseChanged(bool paused) {
    // Pauses and resumes before the first server time are ignored, so neither a commit nor a clock
    // start happens here ahead of Init's reply.
    if (!_inited) return;
    if (paused) {
        Engine::Log::Info("pause game");
        DoPauseApplication();
        return;
    }
    Engine::Log::Info("resume game");
    Resuming.Invoke();
    // Say this resume takes number 1: a pause raises the counter to 2, so reply 1 no longer
    // matches and is dropped, and the next resume waits under number 3.
    const std::uint64_t request = ++_resumeRequest;
    GetServerDateTime([self = Engine::Ref<UpdateManager>(this), request](Tavlek::Data::DateTime time) {
        if (self && request == self->_resumeRequest) self->DoResumeApplication(true, time);
    });
    if (const auto track = TrackEventService()) track->Reconnect();
}

void UpdateManager::DoPauseApplication() {
    // A reply still on its way for an earlier resume must not restart the clock while paused.
    ++_resumeRequest;
    QuitGame();
    Paused.Invoke();
}

void UpdateManager::DoResumeApplication(bool fromPause, Tavlek::Data::DateTime serverDateTime) {
    InitTimer();
    const auto service = UserService();
    // The user service and its data must be available by now, since both are dereferenced at once.
    const auto& data = *service->UserData();
    // A first launch has no earlier session to measure from, so the time away is skipped once;
    // later resumes apply it.
    if (_firstLaunch) _firstLaunch = false;
    else service->ResumeUpdateGameTime(data.SignOutTime(), serverDateTime, fromPause);
    _previousServerDateTime = serverDateTime;
    Tavlek::GameTime::Calculate(data.GameTime(), data.SignOutTime(), serverDateTime);
}

bool UpdateManager::QuitGame() {
    KillTimer();
    const auto service = UserService();
    if (!service) return true;
    Saving.Invoke();
    // Before the first server time there is no session to measure: the stored sign-out time stays.
    if (_inited) service->UpdateSignOutTime(_previousServerDateTime);
    const bool written = service->CommitUnitOfWork();
    // CommitDatabase stands first in the expression so that it runs even when the unit of work
    // failed; with the operands swapped, a false `written` would skip it.
    return service->CommitDatabase() && written;
}

void UpdateManager::AddUpdateJob(const Engine::Object& object, Job job) {
    std::lock_guard lock(_updateJobLock);
    const int id = object.GetInstanceID();
    // One job per object: adding again replaces the job in place, so the object keeps its turn in
    // the run order.
    const auto found = std::ranges::find(_updateJobDict, id, &std::pair<int, Job>::first);
    if (found != _updateJobDict.end()) found->second = std::move(job);
    else _updateJobDict.emplace_back(id, std::move(job));
}

void UpdateManager::ClearUpdateJob(const Engine::Object& object) {
    std::lock_guard lock(_updateJobLock);
    const auto found = std::ranges::find(_updateJobDict, object.GetInstanceID(), &std::pair<int, Job>::first);
    // Empties the job but keeps the entry, so the object keeps its turn if it adds a job again,
    // and the list does not shift under RunAllUpdateJob when a job clears another object's.
    if (found != _updateJobDict.end()) found->second = nullptr;
}

void UpdateManager::RunAllUpdateJob() {
    // The lock is held while the jobs run; being recursive, it lets a job call ClearUpdateJob on
    // the same thread without a deadlock.
    std::lock_guard lock(_updateJobLock);
    for (const auto& [id, job] : _updateJobDict)
        if (job) job();
}

}  // namespace ZUV::Managers
