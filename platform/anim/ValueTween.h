#pragma once
#include <cmath>
#include <functional>
#include <utility>

#include "platform/Math.h"
#include "platform/anim/TweenState.h"

namespace Engine {

inline float Interpolate(float a, float b, float t) { return a + (b - a) * t; }
inline int Interpolate(int a, int b, float t) {
    return static_cast<int>(std::lround(static_cast<double>(a) + (static_cast<double>(b) - a) * t));
}
inline Vector2 Interpolate(Vector2 a, Vector2 b, float t) {
    return {Interpolate(a.x, b.x, t), Interpolate(a.y, b.y, t)};
}
inline Vector3 Interpolate(Vector3 a, Vector3 b, float t) {
    return {Interpolate(a.x, b.x, t), Interpolate(a.y, b.y, t), Interpolate(a.z, b.z, t)};
}
inline Color Interpolate(Color a, Color b, float t) {
    return {Interpolate(a.r, b.r, t), Interpolate(a.g, b.g, t), Interpolate(a.b, b.b, t), Interpolate(a.a, b.a, t)};
}
template <class T>
T Offset(T a, T b) {
    return a + b;
}
inline Color Offset(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }

// A tween of one value read and written through a getter and a setter. The start value is
// read when the tween first runs after its delay, so tweens chained in a sequence start
// where the one before left off.
template <class T>
class ValueTween final : public TweenState {
public:
    ValueTween(std::function<T()> get, std::function<void(T)> set, T end, double duration)
        : get_(std::move(get)), set_(std::move(set)), end_(end), duration_(std::max(0.0, duration)) {}

    double CycleDuration() const override { return duration_; }

    // Sets the target to `from` (or to its value plus `from`) now and tweens back to where it was.
    void SetFrom(T from, bool relative) {
        if (!TargetAlive() || !get_) return;
        end_ = get_();
        start_ = relative ? Offset(end_, from) : from;
        captured_ = true;
        set_(start_);
    }
    void SetRelative(bool relative) { relative_ = relative; }

    void Release() override {
        TweenState::Release();
        get_ = nullptr;
        set_ = nullptr;
    }

protected:
    void Render(long, double local, bool final) override {
        if (!set_) return;
        if (!captured_) {
            start_ = get_();
            if (relative_) end_ = Offset(start_, end_);
            captured_ = true;
        }
        if (final) {
            set_(end_);
            return;
        }
        const float p = duration_ > 0 ? static_cast<float>(local / duration_) : 1.0f;
        set_(Interpolate(start_, end_, Evaluate(ease, p, overshoot)));
    }

private:
    std::function<T()> get_;
    std::function<void(T)> set_;
    T start_{};
    T end_;
    double duration_;
    bool captured_ = false;
    bool relative_ = false;
};

}  // namespace Engine
