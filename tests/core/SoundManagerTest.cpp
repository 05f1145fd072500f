/*
 * Drives the SoundManager against the audio layer's recorded history instead of listening to
 * output. The fixture registers the clips, points the preferences at a temporary folder and
 * creates the manager as a component; the tests then call it and compare the history, the current
 * music or the volumes. A separate parameterized test covers the static choice of a sound for a
 * guest's animation.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "core/SoundManager.h"
#include "platform/DataPaths.h"
#include "platform/Preferences.h"
#include "platform/audio/Audio.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TempDir.h"

namespace {

using Engine::Audio;
using Engine::AudioChannel;
using Engine::AudioRecord;

class SoundManagerTest : public ZuvTest::EngineFixture {
protected:
    // The data folder is set before the shared preferences are dropped, so the next use of them
    // belongs to this test's folder. The clips are added after Audio::Reset.
    SoundManagerTest() {
        Engine::DataPaths::SetDataFolder(data.Path());
        Engine::Preferences::ResetShared();
        Audio::Reset();
        for (const char* music : {"BG_kitchen", "BG_shop"}) Audio::AddClip(music, "Music", 10);
        for (const char* sound : {"SFX_button_general", "SFX_collect", "SFX_character_happy", "SFX_character_sad",
                                  "SFX_eat"})
            Audio::AddClip(sound, "Sound", 0.2);
        sound = Engine::GameObject::Create("SoundManager")->AddComponent<ZUV::Managers::SoundManager>();
    }
    // This body runs before the data member is destroyed, so the shared preferences are let go
    // while their folder still exists.
    ~SoundManagerTest() override { Engine::Preferences::ResetShared(); }

    // Keeps only the music entries, in order. A resume counts as a start here, which lets the
    // tests tell a restart from a request that was ignored.
    std::vector<std::string> Music() const {
        std::vector<std::string> ids;
        for (const AudioRecord& record : Audio::History())
            if (record.channel == AudioChannel::Music) ids.push_back(record.id);
        return ids;
    }

    ZUV::Testing::TempDir data;
    ZUV::Managers::SoundManager* sound;
};

TEST_F(SoundManagerTest, TheCurrentMusicIsNotRestartedEvenAfterAStop) {
    sound->PlayMusic("BG_kitchen");
    sound->PlayMusic("BG_kitchen");
    EXPECT_EQ(Music(), (std::vector<std::string>{"BG_kitchen"}));

    sound->StopMusic();
    EXPECT_EQ(Audio::CurrentMusic(), "");
    // The manager still holds BG_kitchen as its current music after a stop, so asking for it again
    // stays silent and ResumeMusic is what brings it back.
    sound->PlayMusic("BG_kitchen");
    EXPECT_EQ(Audio::CurrentMusic(), "");
    sound->ResumeMusic();
    EXPECT_EQ(Audio::CurrentMusic(), "BG_kitchen");

    sound->PlayMusic("BG_shop");
    sound->ResumeMusic();
    // The four entries are the first play, the resume after the stop, the change to the shop and a
    // resume while the shop music was already playing. The two repeated PlayMusic calls left none.
    EXPECT_EQ(Music(), (std::vector<std::string>{"BG_kitchen", "BG_kitchen", "BG_shop", "BG_shop"}));
}

TEST_F(SoundManagerTest, VolumesComeFromThePreferencesAndPauseKeepsThem) {
    // With nothing stored, both volumes start at full.
    sound->Init();
    EXPECT_FLOAT_EQ(sound->MusicVolume(), 1);
    EXPECT_FLOAT_EQ(sound->SoundVolume(), 1);

    Engine::Preferences::Shared().SetFloat("music_volume", 0.3f);
    Engine::Preferences::Shared().SetFloat("sound_volume", 0.6f);
    sound->Init();
    // A pause lowers both channels to 0.01, not to zero, and Resume has to return to 0.3 and 0.6
    // rather than to the default of 1.
    sound->Pause();
    EXPECT_FLOAT_EQ(sound->MusicVolume(), 0.01f);
    EXPECT_FLOAT_EQ(sound->SoundVolume(), 0.01f);
    sound->Resume();
    EXPECT_FLOAT_EQ(sound->MusicVolume(), 0.3f);
    EXPECT_FLOAT_EQ(sound->SoundVolume(), 0.6f);
    // Setting a volume saves nothing: the settings panel writes the preference itself.
    sound->SetMusicVolume(0.9f);
    EXPECT_FLOAT_EQ(Engine::Preferences::Shared().GetFloat("music_volume"), 0.3f);
}

struct AnimationSoundCase {
    const char* animation;
    int npcId;
    const char* sound;
};

void PrintTo(const AnimationSoundCase& c, std::ostream* os) {
    *os << "\"" << c.animation << "\" of guest " << c.npcId;
}

class AnimationSoundTest : public ::testing::TestWithParam<AnimationSoundCase> {};

TEST_P(AnimationSoundTest, FirstMatchWins) {
    EXPECT_EQ(ZUV::Managers::SoundManager::AnimationSound(GetParam().animation, GetParam().npcId), GetParam().sound);
}

// The guest matters for Eat: guest 0 gets a sound and guest 2 none. Fail and Sad share one clip,
// and an empty or unlisted animation gives an empty id.
INSTANTIATE_TEST_SUITE_P(Cases, AnimationSoundTest,
                         ::testing::Values(AnimationSoundCase{"", 0, ""},
                                           AnimationSoundCase{"Happy", 2, "SFX_character_happy"},
                                           AnimationSoundCase{"Fail", 0, "SFX_character_sad"},
                                           AnimationSoundCase{"Sad", 5, "SFX_character_sad"},
                                           AnimationSoundCase{"Eat", 0, "SFX_eat"}, AnimationSoundCase{"Eat", 2, ""},
                                           AnimationSoundCase{"Walk", 0, ""}));

TEST_F(SoundManagerTest, ButtonSounds) {
    sound->PlayButtonClose();
    sound->PlayButtonCollect();
    sound->PlayAnimationSound("Eat", 1);
    // Closing uses the general button clip. The whole history is compared, so an extra sound or a
    // music start would fail too.
    EXPECT_EQ(Audio::History(), (std::vector<AudioRecord>{{AudioChannel::Sound, "SFX_button_general"},
                                                          {AudioChannel::Sound, "SFX_collect"},
                                                          {AudioChannel::Sound, "SFX_eat"}}));
    EXPECT_TRUE(sound->IsPlaying("SFX_eat"));
}

}  // namespace
