/*
 * Checks the audio registry through what it reports: the history, the current music and what is
 * playing. Time advances only with the fixture's frames, and the expected counts fit frames of
 * 0.02 seconds.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/audio/Audio.h"
#include "tests/support/EngineFixture.h"

namespace {

using Engine::Audio;
using Engine::AudioChannel;
using Engine::AudioRecord;
using ZuvTest::EngineFixture;

class AudioTest : public EngineFixture {
protected:
    AudioTest() {
        // The last argument is the clip's length in seconds, on which the frame counts below rest.
        Audio::AddClip("BG_kitchen", "Music", 1.0);
        Audio::AddClip("BG_shop", "Music", 0.5);
        Audio::AddClip("SFX_collect", "Sound", 0.1);
    }
};

TEST_F(AudioTest, RecordsWhatPlaysAndUnknownIdentifiersPlayNothing) {
    Audio::PlayMusic("BG_kitchen");
    Audio::Play("SFX_collect");
    Audio::Play("SFX_unknown");
    Audio::PlayMusic("BG_unknown");
    EXPECT_EQ(Audio::History(),
              (std::vector<AudioRecord>{{AudioChannel::Music, "BG_kitchen"}, {AudioChannel::Sound, "SFX_collect"}}));
    EXPECT_EQ(Audio::CurrentMusic(), "BG_kitchen");
    Audio::StopMusic();
    EXPECT_EQ(Audio::CurrentMusic(), "");
}

TEST_F(AudioTest, AnEffectPlaysForItsLengthUnlessStopped) {
    Audio::Play("SFX_collect");
    EXPECT_TRUE(Audio::IsPlaying("SFX_collect"));
    // The effect lasts 0.1 seconds: after four frames 0.08 have passed, and the fifth ends it.
    Frames(4);
    EXPECT_TRUE(Audio::IsPlaying("SFX_collect"));
    Frame();
    EXPECT_FALSE(Audio::IsPlaying("SFX_collect"));
    Audio::Play("SFX_collect");
    Audio::Stop("SFX_collect");
    EXPECT_FALSE(Audio::IsPlaying("SFX_collect"));
}

TEST_F(AudioTest, PlaylistMovesOnWhenATrackEndsAndStartsOver) {
    Audio::SetPlaylist({"BG_shop", "BG_missing", "BG_kitchen"});
    Audio::PlayMusicPlaylist();
    // 25 frames make the 0.5 seconds of BG_shop; the unknown BG_missing is skipped without taking
    // time.
    Frames(25);
    EXPECT_EQ(Audio::CurrentMusic(), "BG_kitchen");
    Frames(50);
    EXPECT_EQ(Audio::CurrentMusic(), "BG_shop");
    // Shop, kitchen and shop again; the missing track leaves no record.
    EXPECT_EQ(Audio::History().size(), 3u);
}

TEST_F(AudioTest, CategoryVolumesStayWithinZeroAndOne) {
    EXPECT_EQ(Audio::CategoryVolume("Music"), 1.0f);
    Audio::SetCategoryVolume("Music", 0.01f);
    // 3 is cut to 1, while the small 0.01 above stays as it is.
    Audio::SetCategoryVolume("Sound", 3);
    EXPECT_EQ(Audio::CategoryVolume("Music"), 0.01f);
    EXPECT_EQ(Audio::CategoryVolume("Sound"), 1.0f);
}

}  // namespace
