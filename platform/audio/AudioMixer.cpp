/*
 * Turns the current voices into samples, one block per call. Each block starts where the last one
 * ended, and each sample is worked out from its time and the voice's identifier, so no state is
 * kept per voice.
 */
#include "platform/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

namespace Engine {

namespace {

constexpr float kEffectAmplitude = 0.35f;
constexpr float kMusicAmplitude = 0.2f;
constexpr double kNoteSeconds = 0.25;
// A pentatonic run, as ratios of the clip's root.
constexpr double kScale[] = {1.0, 9.0 / 8, 5.0 / 4, 3.0 / 2, 5.0 / 3, 2.0};
constexpr int kScaleSize = static_cast<int>(std::size(kScale));

// The hash is stable within a run, so a clip keeps its pitch and melody; another standard library
// may give others.
std::size_t Seed(const std::string& id) { return std::hash<std::string>{}(id); }

}  // namespace

float AudioMixer::Placeholder(const AudioVoice& voice, double t) {
    if (t < 0) return 0;
    const std::size_t seed = Seed(voice.id);
    if (voice.channel == AudioChannel::Sound) {
        if (t >= voice.length) return 0;
        const double root = 440.0 + static_cast<double>(seed % 800);
        // Falls an octave over the clip and fades out with it.
        const double frequency = root * (1.0 - 0.5 * t / std::max(voice.length, 1e-3));
        const double fade = 1.0 - t / std::max(voice.length, 1e-3);
        return kEffectAmplitude * static_cast<float>(fade * std::sin(2 * std::numbers::pi * frequency * t));
    }
    const double root = 220.0 + static_cast<double>(seed % 110);
    const auto note = static_cast<std::size_t>(t / kNoteSeconds);
    // The seed picks the first note and a step of 1 to 3 through the scale. Seed 14 starts at 14 /
    // 7 = 2 with step 1 + 14 % 3 = 3, so its ratios alternate between 5/4 (index 2) and 2 (index
    // 5).
    const double ratio = kScale[(seed / 7 + note * (1 + seed % 3)) % kScaleSize];
    const double within = std::fmod(t, kNoteSeconds) / kNoteSeconds;
    const double wave = std::sin(2 * std::numbers::pi * root * ratio * t);
    return kMusicAmplitude * static_cast<float>((1.0 - 0.6 * within) * wave);
}

void AudioMixer::Render(double from, double to, std::vector<std::int16_t>& out) {
    const double start = renderedUntil_ < 0 ? from : renderedUntil_;
    // Only whole samples are made, and the rest carries over: at 1000 Hz, 0 to 0.0165 gives 16
    // samples and the next block starts at 0.016.
    const auto count = static_cast<long>(std::floor((to - start) * sampleRate_));
    if (count <= 0) return;
    const std::vector<AudioVoice> voices = Audio::Voices();
    musicLevel_ = 0;
    soundLevel_ = 0;
    out.reserve(out.size() + static_cast<std::size_t>(count));
    for (long i = 0; i < count; ++i) {
        const double time = start + static_cast<double>(i) / sampleRate_;
        float mixed = 0;
        for (const AudioVoice& voice : voices) {
            double offset = time - voice.startedAt;
            // Music wraps into its clip: with a length of 2, offset 5 becomes 1. A zero length is
            // left out, as fmod by zero gives NaN.
            if (voice.channel == AudioChannel::Music && voice.length > 0)
                offset = std::fmod(std::max(0.0, offset), voice.length);
            const float sample = Placeholder(voice, offset) * Audio::CategoryVolume(voice.category);
            float& level = voice.channel == AudioChannel::Music ? musicLevel_ : soundLevel_;
            level = std::max(level, std::abs(sample));
            mixed += sample;
        }
        // Voices add up, so four effects at 0.35 could reach 1.4; without the clamp that would not
        // fit 16 bits.
        out.push_back(static_cast<std::int16_t>(std::clamp(mixed, -1.0f, 1.0f) * 32767));
    }
    renderedUntil_ = start + static_cast<double>(count) / sampleRate_;
}

}  // namespace Engine
