#pragma once

namespace Tavlek {

// The random source of every game rule: one byte of the engine's random source per draw.
class SecureRandom {
public:
    // 0 to 1, both included, in 256 steps.
    static float value();
    // minValue to maxValue, both included.
    static int Range(int minValue, int maxValue);
};

}  // namespace Tavlek
