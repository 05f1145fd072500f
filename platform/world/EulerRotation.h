#pragma once
#include <cmath>
#include <numbers>

#include "platform/Math.h"

namespace Engine {

// Rotations by Euler angles in degrees, applied about Z, then X, then Y.
inline Vector3 RotateByEuler(Vector3 v, Vector3 euler, bool inverse = false) {
    auto turn = [](float& p, float& q, float degrees) {
        if (degrees == 0) return;
        const float r = degrees * std::numbers::pi_v<float> / 180.0f;
        const float c = std::cos(r), s = std::sin(r);
        const float np = p * c - q * s, nq = p * s + q * c;
        p = np;
        q = nq;
    };
    if (!inverse) {
        turn(v.x, v.y, euler.z);
        turn(v.y, v.z, euler.x);
        turn(v.z, v.x, euler.y);
    } else {
        turn(v.z, v.x, -euler.y);
        turn(v.y, v.z, -euler.x);
        turn(v.x, v.y, -euler.z);
    }
    return v;
}

}  // namespace Engine
