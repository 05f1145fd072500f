#include "core/SoundManager.h"

#include "core/services/SceneService.h"
#include "platform/Preferences.h"
#include "platform/audio/Audio.h"

namespace ZUV::Managers {

namespace {

constexpr float kPausedVolume = 0.01f;
constexpr const char* kButtonGeneral = "SFX_button_general";

}  // namespace

void SoundManager::OnDestroy() { Tavlek::UnregisterSceneService(this); }

void SoundManager::Init() {
    const Engine::Preferences& preferences = Engine::Preferences::Shared();
    SetMusicVolume(preferences.GetFloat("music_volume", 1.0f));
    SetSoundVolume(preferences.GetFloat("sound_volume", 1.0f));
}

float SoundManager::MusicVolume() const { return Engine::Audio::CategoryVolume(kMusicCategory); }
void SoundManager::SetMusicVolume(float volume) { Engine::Audio::SetCategoryVolume(kMusicCategory, volume); }
float SoundManager::SoundVolume() const { return Engine::Audio::CategoryVolume(kSoundCategory); }
void SoundManager::SetSoundVolume(float volume) { Engine::Audio::SetCategoryVolume(kSoundCategory, volume); }

void SoundManager::PlayMusic(const std::string& audioID) {
    if (audioID == _currentMusic) return;
    _currentMusic = audioID;
    Engine::Audio::PlayMusic(audioID);
}

void SoundManager::ResumeMusic() { Engine::Audio::PlayMusic(_currentMusic); }
void SoundManager::StopMusic() { Engine::Audio::StopMusic(); }
void SoundManager::PlayMusicPlaylist() { Engine::Audio::PlayMusicPlaylist(); }

void SoundManager::Play(const std::string& audioID) { Engine::Audio::Play(audioID); }
void SoundManager::Stop(const std::string& audioID) { Engine::Audio::Stop(audioID); }
bool SoundManager::IsPlaying(const std::string& audioID) const { return Engine::Audio::IsPlaying(audioID); }

void SoundManager::Pause() {
    _orgMusicVolume = MusicVolume();
    _orgSFXVolume = SoundVolume();
    SetMusicVolume(kPausedVolume);
    SetSoundVolume(kPausedVolume);
}

void SoundManager::Resume() {
    SetMusicVolume(_orgMusicVolume);
    SetSoundVolume(_orgSFXVolume);
}

void SoundManager::PlayButtonGeneral() { Play(kButtonGeneral); }
void SoundManager::PlayButtonCollect() { Play("SFX_collect"); }
void SoundManager::PlayButtonClose() { Play(kButtonGeneral); }

std::string SoundManager::AnimationSound(const std::string& animationName, int npcId) {
    if (animationName == "Happy") return "SFX_character_happy";
    if (animationName == "Fail" || animationName == "Sad") return "SFX_character_sad";
    if (animationName == "Eat" && npcId != 2) return "SFX_eat";
    return {};
}

void SoundManager::PlayAnimationSound(const std::string& animationName, int npcId) {
    const std::string sound = AnimationSound(animationName, npcId);
    if (!sound.empty()) Play(sound);
}

}  // namespace ZUV::Managers
