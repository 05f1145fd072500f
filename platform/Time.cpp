/*
 * Holds the storage for the shared frame-time values and puts them all back to their starting
 * state, with the times at zero and the scale at 1.
 */
#include "platform/Time.h"

namespace Engine {

double Time::time = 0;
double Time::unscaledTime = 0;
double Time::realtimeSinceStartup = 0;
double Time::deltaTime = 0;
double Time::unscaledDeltaTime = 0;
double Time::fixedTime = 0;
std::int64_t Time::frameCount = 0;
double Time::timeScale = 1;
int Time::targetFrameRate_ = -1;

void Time::Reset() {
    time = unscaledTime = realtimeSinceStartup = deltaTime = unscaledDeltaTime = fixedTime = 0;
    frameCount = 0;
    timeScale = 1;
    targetFrameRate_ = -1;
}

}  // namespace Engine
