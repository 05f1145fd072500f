/*
 * Passes the game's sound requests on to the engine's audio functions and keeps a little state of
 * its own: the identifier of the music started last, and the two volumes saved by Pause. Init
 * installs the clip table and applies the stored volumes, so it belongs before the first sound.
 * The button and animation helpers only choose an identifier and go through Play.
 */
#include "core/SoundManager.h"

#include "core/services/SceneService.h"
#include "platform/Preferences.h"
#include "platform/audio/Audio.h"

namespace ZUV::Managers {

namespace {

// Near silence rather than zero; the same value serves both categories during a pause.
constexpr float kPausedVolume = 0.01f;
constexpr const char* kButtonGeneral = "SFX_button_general";

// One row of the clip table; `category` ties the clip to the music or the sound volume.
struct Clip {
    const char* id;
    const char* category;
    double length;
};

constexpr const char* kMusic = SoundManager::kMusicCategory;
constexpr const char* kSound = SoundManager::kSoundCategory;

// Every sound the game plays, with placeholder lengths: the musics loop, the effects are short.
constexpr Clip kClips[] = {
    {"BG_kitchen", kMusic, 8}, {"BG_restaurant", kMusic, 8}, {"BG_shop", kMusic, 8}, {"BG_ui", kMusic, 8},
    {"BG_serving", kMusic, 8}, {"BG_event", kMusic, 8}, {"SFX_button_general", kSound, 0.08},
    {"SFX_collect", kSound, 0.25}, {"SFX_reward", kSound, 0.5}, {"SFX_speech_bubble", kSound, 0.15},
    {"SFX_eat", kSound, 0.3}, {"SFX_character_happy", kSound, 0.4}, {"SFX_character_sad", kSound, 0.4},
    {"SFX_level_board_item", kSound, 0.2}, {"SFX_level_board", kSound, 0.4}, {"SFX_level_top_banner", kSound, 0.4},
    {"SFX_level_star", kSound, 0.2}, {"SFX_card_select", kSound, 0.1}, {"SFX_select_ingredient", kSound, 0.1},
    {"SFX_exp_ticker", kSound, 0.05}, {"SFX_card_incorrect", kSound, 0.3}, {"SFX_switch_scene_1", kSound, 0.3},
    {"SFX_switch_scene_2", kSound, 0.3}, {"SFX_serve_start", kSound, 0.3}, {"SFX_serve_complete", kSound, 0.4},
    {"SFX_magic_powder", kSound, 0.6}, {"SFX_gacha_top_banner", kSound, 0.4}, {"SFX_gacha_ticker", kSound, 0.05},
    {"SFX_gacha_table_runner", kSound, 0.4}, {"SFX_gacha_star", kSound, 0.2}, {"SFX_gacha_recipe", kSound, 0.4},
    {"SFX_gacha_plate", kSound, 0.3}, {"SFX_dog_bark", kSound, 0.3}, {"SFX_card_transition_out", kSound, 0.2},
    {"SFX_card_transition_in", kSound, 0.2}, {"SFX_camera", kSound, 0.2}, {"SFX_page_flip", kSound, 0.2},
    {"sfx_pan_cook", kSound, 0.5},
    {"sfx_pot_cook", kSound, 0.5}, {"sfx_oven_cook", kSound, 0.5}, {"sfx_grill_cook", kSound, 0.5},
    {"sfx_fryer_cook", kSound, 0.5}, {"sfx_fridge_cook", kSound, 0.5}, {"sfx_rush", kSound, 0.3},
    {"sfx_ready", kSound, 0.3}, {"sfx_collect", kSound, 0.25},
};

}  // namespace

// Undoes the scene service registration, so that it does not outlast the component.
void SoundManager::OnDestroy() { Tavlek::UnregisterSceneService(this); }

void SoundManager::Init() {
    // Headless nothing sounds, so nothing is installed and every sound stays a silent record.
    if (Engine::Audio::OutputAttached())
        for (const Clip& clip : kClips) Engine::Audio::AddClip(clip.id, clip.category, clip.length);
    // The preferences are only read here: the volume setters change the audio category and store
    // nothing, so keeping a new volume for the next start is up to the caller.
    const Engine::Preferences& preferences = Engine::Preferences::Shared();
    SetMusicVolume(preferences.GetFloat("music_volume", 1.0f));
    SetSoundVolume(preferences.GetFloat("sound_volume", 1.0f));
}

float SoundManager::MusicVolume() const { return Engine::Audio::CategoryVolume(kMusicCategory); }
void SoundManager::SetMusicVolume(float volume) { Engine::Audio::SetCategoryVolume(kMusicCategory, volume); }
float SoundManager::SoundVolume() const { return Engine::Audio::CategoryVolume(kSoundCategory); }
void SoundManager::SetSoundVolume(float volume) { Engine::Audio::SetCategoryVolume(kSoundCategory, volume); }

void SoundManager::PlayMusic(const std::string& audioID) {
    // Keeps a running track from restarting when it is asked for again. After StopMusic the
    // identifier is still held, so the same track comes back through ResumeMusic, not through
    // here.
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
    // The volumes are read before they are lowered. With music at 0.8, Pause saves 0.8 and sets
    // 0.01; a second Pause before Resume would save 0.01, and Resume would then leave the music
    // near silent.
    _orgMusicVolume = MusicVolume();
    _orgSFXVolume = SoundVolume();
    SetMusicVolume(kPausedVolume);
    SetSoundVolume(kPausedVolume);
}

void SoundManager::Resume() {
    // Overwrites a volume set since Pause; without an earlier Pause both fields still hold their
    // initial 1.
    SetMusicVolume(_orgMusicVolume);
    SetSoundVolume(_orgSFXVolume);
}

void SoundManager::PlayButtonGeneral() { Play(kButtonGeneral); }
void SoundManager::PlayButtonCollect() { Play("SFX_collect"); }
void SoundManager::PlayButtonClose() { Play(kButtonGeneral); }

std::string SoundManager::AnimationSound(const std::string& animationName, int npcId) {
    if (animationName == "Happy") return "SFX_character_happy";
    if (animationName == "Fail" || animationName == "Sad") return "SFX_character_sad";
    // "Eat" with npcId 2 falls through to the empty result, while npcId 3 gives SFX_eat; the other
    // names ignore npcId.
    if (animationName == "Eat" && npcId != 2) return "SFX_eat";
    return {};
}

void SoundManager::PlayAnimationSound(const std::string& animationName, int npcId) {
    const std::string sound = AnimationSound(animationName, npcId);
    if (!sound.empty()) Play(sound);
}

}  // namespace ZUV::Managers
