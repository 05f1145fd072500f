#include "platform/backends/desktop/SdlAudioOutput.h"

#include <SDL.h>

#include <string>

#include "platform/Log.h"
#include "platform/audio/Audio.h"

namespace Engine::Desktop {

namespace {

// Rendered ahead of the clock, so a late frame does not starve the device.
constexpr double kLeadSeconds = 0.1;
// A device that stopped taking samples (a stalled sink) is emptied rather than left to fill memory.
constexpr Uint32 kMaxQueuedBytes = SdlAudioOutput::kSampleRate * sizeof(std::int16_t);

}  // namespace

SdlAudioOutput::~SdlAudioOutput() {
    if (device_) {
        Audio::SetOutputAttached(false);
        SDL_CloseAudioDevice(device_);
    }
    if (started_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudioOutput::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("no sound: ") + SDL_GetError());
        return false;
    }
    started_ = true;
    SDL_AudioSpec wanted{};
    wanted.freq = kSampleRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 1;
    wanted.samples = 1024;
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (!device_) {
        Log::Warning(std::string("no sound: ") + SDL_GetError());
        return false;
    }
    SDL_PauseAudioDevice(device_, 0);
    Audio::SetOutputAttached(true);
    return true;
}

void SdlAudioOutput::Pump(double now) {
    if (!device_) return;
    block_.clear();
    mixer_.Render(now, now + kLeadSeconds, block_);
    if (block_.empty()) return;
    if (SDL_GetQueuedAudioSize(device_) > kMaxQueuedBytes) SDL_ClearQueuedAudio(device_);
    SDL_QueueAudio(device_, block_.data(), static_cast<Uint32>(block_.size() * sizeof(std::int16_t)));
}

}  // namespace Engine::Desktop
