#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

namespace Engine {

struct AnimationData;

// One animation played on a skeleton's track.
class TrackEntry {
public:
    const std::string& animationName() const { return name_; }
    bool loop() const { return loop_; }
    double duration() const { return duration_; }
    // Seconds since it began; negative while an appended entry waits for its delay.
    double trackTime() const { return trackTime_; }
    // The entry before's track time at which this one begins.
    double delay() const { return delay_; }

private:
    friend class AnimationState;
    const AnimationData* animation_ = nullptr;  // none for the empty animation
    std::string name_;
    bool loop_ = false;
    double duration_ = 0;
    double trackTime_ = 0;
    double delay_ = 0;
    std::int64_t loopsDone_ = 0;
    std::size_t nextEvent_ = 0;  // in the current pass
    bool completed_ = false;
};

}  // namespace Engine
