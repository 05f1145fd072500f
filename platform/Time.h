#pragma once
#include <cstdint>

namespace Engine {

// Frame time as the game reads it; written only by the frame loop.
class Time {
public:
    static constexpr double fixedDeltaTime = 0.02;
    static constexpr double maximumDeltaTime = 1.0 / 3.0;

    static double time;                 // scaled
    static double unscaledTime;
    static double realtimeSinceStartup;
    static double deltaTime;            // scaled, capped
    static double unscaledDeltaTime;
    static double fixedTime;
    static std::int64_t frameCount;
    static double timeScale;

    static void SetTargetFrameRate(int framesPerSecond) { targetFrameRate_ = framesPerSecond; }
    static int TargetFrameRate() { return targetFrameRate_; }
    static void Reset();

private:
    static int targetFrameRate_;
};

}  // namespace Engine
