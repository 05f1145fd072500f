#pragma once
#include <string>
#include <vector>

namespace Engine {

enum class AudioChannel { Music, Sound };

// One start of a clip, as the audio toolkit recorded it.
struct AudioRecord {
    AudioChannel channel;
    std::string id;
    bool operator==(const AudioRecord&) const = default;
};

// A clip sounding now: the music (looping) or an effect, from `startedAt` in real seconds.
struct AudioVoice {
    AudioChannel channel;
    std::string id;
    std::string category;
    double startedAt;
    double length;
};

// The audio toolkit: clips by identifier, each in a category with a volume; one music
// channel that loops its clip or walks the playlist; effects played once. It records what
// plays; an identifier it does not know plays nothing. Clips run on real time.
class Audio {
public:
    // Makes `id` known; `length` in seconds decides how long an effect plays and when the
    // playlist moves on.
    static void AddClip(const std::string& id, const std::string& category, double length);
    static bool HasClip(const std::string& id);

    // 0 (silent) to 1 (full); a category nobody set is at 1.
    static void SetCategoryVolume(const std::string& category, float volume);
    static float CategoryVolume(const std::string& category);

    // Plays `id` from its beginning in place of the music before, looping it.
    static void PlayMusic(const std::string& id);
    static void StopMusic();
    // Empty when no music plays.
    static const std::string& CurrentMusic();
    // The default music playlist, played in order and over again.
    static void SetPlaylist(std::vector<std::string> ids);
    static void PlayMusicPlaylist();

    static void Play(const std::string& id);
    static void Stop(const std::string& id);
    static bool IsPlaying(const std::string& id);

    static const std::vector<AudioRecord>& History();
    static void ClearHistory();

    // The music, then the effects, that sound now.
    static std::vector<AudioVoice> Voices();
    // Set while a device plays the voices: an unknown identifier is then one warning.
    static void SetOutputAttached(bool attached);
    static bool OutputAttached();

    // Forgets clips, volumes, the playlist and the history (also when the engine starts over).
    static void Reset();
};

}  // namespace Engine
