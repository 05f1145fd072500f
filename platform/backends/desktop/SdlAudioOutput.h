#pragma once
#include <cstdint>
#include <vector>

#include "platform/audio/AudioMixer.h"

namespace Engine::Desktop {

// The window's sound: the mixer's samples queued on SDL's default audio device from the main
// thread, a little ahead of the real clock. Without a device the game plays on in silence.
class SdlAudioOutput {
public:
    static constexpr int kSampleRate = 22050;

    SdlAudioOutput() = default;
    ~SdlAudioOutput();
    SdlAudioOutput(const SdlAudioOutput&) = delete;
    SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

    // False, with one warning, when no device opens.
    bool Open();
    // Queues what the voices sound up to a little after `now` (real seconds).
    void Pump(double now);
    bool IsOpen() const { return device_ != 0; }
    const Engine::AudioMixer& Mixer() const { return mixer_; }

private:
    // SDL's device id; 0 while none is open.
    std::uint32_t device_ = 0;
    bool started_ = false;
    Engine::AudioMixer mixer_{kSampleRate};
    std::vector<std::int16_t> block_;
};

}  // namespace Engine::Desktop
