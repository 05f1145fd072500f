#pragma once
#include "platform/Component.h"

namespace Engine {

// A particle effect kept as its playing state and time only; nothing is drawn.
class ParticleSystem : public Component {
public:
    bool isPlaying() const { return playing_; }
    bool isPaused() const { return paused_; }
    // Seconds simulated since the last restart.
    float time() const { return time_; }
    bool playOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool value) { playOnAwake_ = value; }
    bool useUnscaledTime() const { return unscaled_; }
    void SetUseUnscaledTime(bool value) { unscaled_ = value; }

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true);
    // Advances by `seconds` (from zero with `restart`) and leaves the system paused.
    void Simulate(float seconds, bool withChildren = true, bool restart = true);

    void Start() override;
    void Update() override;

private:
    template <class Fn>
    void ForEach(bool withChildren, Fn fn);

    bool playing_ = false;
    bool paused_ = false;
    bool playOnAwake_ = true;
    bool unscaled_ = false;
    float time_ = 0;
};

}  // namespace Engine
