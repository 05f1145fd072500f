/*
 * Maps a tween's linear progress to eased progress. Only the in-curves are written out: an
 * out-curve is its in-curve turned about, 1 - in(1 - t), and an in-out curve joins two half-size
 * copies.
 */
#include "platform/anim/Ease.h"

#include <cmath>

namespace Engine {

namespace {

// Negative for t between 0 and s / (s + 1), which gives the pull back before the move.
float InBack(float t, float s) { return t * t * ((s + 1) * t - s); }

// The second half of an in-out curve is the in-curve turned upside down.
template <class In>
float InOut(float t, In in) {
    // With the quad curve, t = 0.75 gives in(0.5) = 0.25, so 1 - 0.125 = 0.875.
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

}  // namespace

float Evaluate(Ease ease, float t, float overshoot) {
    const auto quad = [](float x) { return x * x; };
    const auto cubic = [](float x) { return x * x * x; };
    // Past 1 the root's argument turns negative and the result is NaN, so t must stay in range.
    const auto circ = [](float x) { return 1 - std::sqrt(1 - x * x); };
    const auto inOutBack = [s = overshoot * 1.525f](float x) { return InBack(x, s); };
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return quad(t);
        case Ease::OutQuad: return 1 - quad(1 - t);
        case Ease::InOutQuad: return InOut(t, quad);
        case Ease::InCubic: return cubic(t);
        case Ease::OutCubic: return 1 - cubic(1 - t);
        case Ease::InOutCubic: return InOut(t, cubic);
        case Ease::InCirc: return circ(t);
        case Ease::OutCirc: return 1 - circ(1 - t);
        case Ease::InOutCirc: return InOut(t, circ);
        case Ease::InBack: return InBack(t, overshoot);
        case Ease::OutBack: return 1 - InBack(1 - t, overshoot);
        case Ease::InOutBack: return InOut(t, inOutBack);
    }
    return t;
}

}  // namespace Engine
