#pragma once
#include <string>

#include "core/subscriptions/IDisposable.h"
#include "platform/Component.h"

namespace ZUV::Managers {

// The game's one sound interface over the audio toolkit: music and effects by identifier, the
// two category volumes, and a near-silence around rewarded videos.
class SoundManager : public Engine::Component, public Tavlek::IDisposable {
public:
    static constexpr const char* kMusicCategory = "Music";
    static constexpr const char* kSoundCategory = "Sound";

    void Dispose() override {}
    void OnDestroy() override;

    // The player's volumes from the preferences ("music_volume", "sound_volume"; 1 when missing).
    void Init();

    float MusicVolume() const;
    void SetMusicVolume(float volume);
    float SoundVolume() const;
    void SetSoundVolume(float volume);

    // Nothing when `audioID` is the music started last, even after StopMusic.
    void PlayMusic(const std::string& audioID);
    void ResumeMusic();
    void StopMusic();
    void PlayMusicPlaylist();

    void Play(const std::string& audioID);
    void Stop(const std::string& audioID);
    bool IsPlaying(const std::string& audioID) const;

    // Not counted: callers pair them one to one.
    void Pause();
    void Resume();

    void PlayButtonGeneral();
    void PlayButtonCollect();
    void PlayButtonClose();
    void PlayAnimationSound(const std::string& animationName, int npcId);

    // The effect a character animation plays, empty for none.
    static std::string AnimationSound(const std::string& animationName, int npcId);

private:
    std::string _currentMusic;
    float _orgMusicVolume = 1;
    float _orgSFXVolume = 1;
};

}  // namespace ZUV::Managers
