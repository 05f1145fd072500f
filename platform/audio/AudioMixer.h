#pragma once
#include <cstdint>
#include <vector>

#include "platform/audio/Audio.h"

namespace Engine {

// Mixes the voices of the audio toolkit into mono 16-bit samples at their category volumes. There
// are no sound files: each clip is a placeholder made from its identifier, a short falling tone for
// an effect and a looping run of notes for a music.
class AudioMixer {
public:
    explicit AudioMixer(int sampleRate) : sampleRate_(sampleRate) {}

    int SampleRate() const { return sampleRate_; }
    // Appends the samples from the end of the last call (or `from` on the first) up to `to`, both in real
    // seconds.
    void Render(double from, double to, std::vector<std::int16_t>& out);

    // The loudest sample of the music and of the effects in the last rendered block, 0 to 1.
    float MusicLevel() const { return musicLevel_; }
    float SoundLevel() const { return soundLevel_; }

    // The placeholder's sample of `voice` at `t` seconds into it, -1 to 1.
    static float Placeholder(const AudioVoice& voice, double t);

private:
    int sampleRate_;
    double renderedUntil_ = -1;
    float musicLevel_ = 0;
    float soundLevel_ = 0;
};

}  // namespace Engine
