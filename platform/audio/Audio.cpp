/*
 * Keeps the books on what sounds and since when, without producing any samples itself. Starting a
 * clip notes its time in one shared state and adds to the history; a hook in the Clocks phase then
 * drops ended effects and moves the playlist on. Voices turns that state into a list from which
 * the mixer makes the sound.
 */
#include "platform/audio/Audio.h"

#include <algorithm>
#include <map>
#include <set>

#include "platform/Application.h"
#include "platform/Log.h"
#include "platform/Time.h"

namespace Engine {

namespace {

struct Clip {
    std::string category;
    double length;
};

struct Playing {
    std::string id;
    double startedAt;
    double endsAt;
};

// An empty `music` means that none plays. `trackEndsAt` counts only while `playingList` is set;
// otherwise the music loops until it is replaced or stopped.
struct State {
    std::map<std::string, Clip> clips;
    std::map<std::string, float> volumes;
    std::string music;
    double musicStartedAt = 0;
    std::vector<std::string> playlist;
    bool playingList = false;
    std::size_t listIndex = 0;
    double trackEndsAt = 0;
    std::vector<Playing> effects;
    std::vector<AudioRecord> history;
    bool outputAttached = false;
    std::set<std::string> warned;
};

State& S() {
    static State state;
    return state;
}

double Now() { return Time::realtimeSinceStartup; }

void StartMusic(const std::string& id) {
    S().music = id;
    S().musicStartedAt = Now();
    S().trackEndsAt = Now() + S().clips.at(id).length;
    S().history.push_back({AudioChannel::Music, id});
}

// Moves the playlist on past every track that has ended; skips clips nobody knows.
void AdvancePlaylist() {
    State& s = S();
    if (!s.playingList || Now() < s.trackEndsAt) return;
    // One round at most, wrapping at the end: in a list of 3, index 2 leads to (2 + 1) % 3 = 0. An
    // empty list never reaches the modulo, and a list without a known clip changes nothing and is
    // tried again next frame.
    for (std::size_t tried = 0; tried < s.playlist.size(); ++tried) {
        s.listIndex = (s.listIndex + 1) % s.playlist.size();
        if (Audio::HasClip(s.playlist[s.listIndex])) {
            StartMusic(s.playlist[s.listIndex]);
            return;
        }
    }
}

// With a device attached a sound that is not installed stays silent, with one warning for it.
bool Known(const std::string& id) {
    if (Audio::HasClip(id)) return true;
    State& s = S();
    // While no output is attached the insert is not reached, so the identifier can still get its
    // warning later.
    if (s.outputAttached && s.warned.insert(id).second) Log::Warning("no sound is installed for " + id);
    return false;
}

void DropEndedEffects() {
    std::erase_if(S().effects, [](const Playing& p) { return Now() >= p.endsAt; });
}

[[maybe_unused]] const bool installed = [] {
    Application::RegisterModule([] {
        Audio::Reset();
        Application::AddPhaseHook(Phase::Clocks, [] {
            DropEndedEffects();
            AdvancePlaylist();
        });
    });
    return true;
}();

}  // namespace

void Audio::AddClip(const std::string& id, const std::string& category, double length) {
    S().clips[id] = {category, std::max(0.0, length)};
}

bool Audio::HasClip(const std::string& id) { return S().clips.contains(id); }

void Audio::SetCategoryVolume(const std::string& category, float volume) {
    S().volumes[category] = std::clamp(volume, 0.0f, 1.0f);
}

float Audio::CategoryVolume(const std::string& category) {
    auto it = S().volumes.find(category);
    return it != S().volumes.end() ? it->second : 1.0f;
}

void Audio::PlayMusic(const std::string& id) {
    if (!Known(id)) return;
    S().playingList = false;
    StartMusic(id);
}

// The playlist flag must go too, or AdvancePlaylist would start the next track once this one's
// time was up. The list itself is kept.
void Audio::StopMusic() {
    S().music.clear();
    S().playingList = false;
}

const std::string& Audio::CurrentMusic() { return S().music; }

// The track now playing is left alone. The old index carries over into the new list: from index 4,
// a new list of 3 goes on at (4 + 1) % 3 = 2.
void Audio::SetPlaylist(std::vector<std::string> ids) { S().playlist = std::move(ids); }

void Audio::PlayMusicPlaylist() {
    State& s = S();
    auto first = std::find_if(s.playlist.begin(), s.playlist.end(), [](const std::string& id) { return HasClip(id); });
    if (first == s.playlist.end()) return;
    s.playingList = true;
    s.listIndex = static_cast<std::size_t>(first - s.playlist.begin());
    StartMusic(*first);
}

// Every call adds its own entry, so one effect can overlap itself; Stop removes all entries with
// that identifier.
void Audio::Play(const std::string& id) {
    if (!Known(id)) return;
    S().effects.push_back({id, Now(), Now() + S().clips.at(id).length});
    S().history.push_back({AudioChannel::Sound, id});
}

void Audio::Stop(const std::string& id) {
    std::erase_if(S().effects, [&](const Playing& p) { return p.id == id; });
}

// The clock is compared here as well, because an ended effect stays listed until the next Clocks
// phase.
bool Audio::IsPlaying(const std::string& id) {
    return std::any_of(S().effects.begin(), S().effects.end(),
                       [&](const Playing& p) { return p.id == id && Now() < p.endsAt; });
}

const std::vector<AudioRecord>& Audio::History() { return S().history; }

void Audio::ClearHistory() { S().history.clear(); }

// The lookups with `at` rely on clips being removed by Reset alone, which empties the music and
// the effects along with them.
std::vector<AudioVoice> Audio::Voices() {
    const State& s = S();
    std::vector<AudioVoice> voices;
    if (!s.music.empty()) {
        const Clip& clip = s.clips.at(s.music);
        voices.push_back({AudioChannel::Music, s.music, clip.category, s.musicStartedAt, clip.length});
    }
    for (const Playing& p : s.effects) {
        const Clip& clip = s.clips.at(p.id);
        voices.push_back({AudioChannel::Sound, p.id, clip.category, p.startedAt, clip.length});
    }
    return voices;
}

void Audio::SetOutputAttached(bool attached) { S().outputAttached = attached; }

bool Audio::OutputAttached() { return S().outputAttached; }

// A device stays attached across a restart of the engine.
void Audio::Reset() {
    const bool attached = S().outputAttached;
    S() = State();
    S().outputAttached = attached;
}

}  // namespace Engine
