#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <type_traits>

#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/anim/Tween.h"

namespace Engine {

// The tween engine: creates tweens and runs them once a frame (phase 6). Each tween reads
// one clock; a tween whose target is destroyed is killed without callbacks.
class Tweens {
public:
    template <class T>
    using Getter = std::type_identity_t<std::function<T()>>;
    template <class T>
    using Setter = std::type_identity_t<std::function<void(T)>>;

    // Tweens the value behind get and set from where it is when the tween starts to `end`.
    // The target is the engine object that owns the value; get and set run only while it
    // lives. A null target makes a tween that nothing kills but Kill and KillAll.
    // Shortcuts for a target kind are one line each:
    //   return Tweens::To<float>(group, [group] { return group->alpha(); },
    //                            [group](float a) { group->SetAlpha(a); }, alpha, duration);
    template <class T>
    static Tweener<T> To(Ref<Object> target, Getter<T> get, Setter<T> set, T end, float duration);

    // Counts from `from` to `to`; `onValue` gets the value of every update and last exactly `to`.
    static Tween Count(Ref<Object> target, int from, int to, float duration, std::function<void(int)> onValue);

    // Shows `text` through `show` a little more at a time: the first floor(p * n) of its n
    // visible characters, rich-text tags never split nor counted. Complete() shows all of it.
    static Tween Typewriter(Ref<Object> target, std::string text, float duration,
                            std::function<void(const std::string&)> show);

    static Sequence NewSequence();

    // Kill without callbacks; returns how many were killed.
    static int Kill(const Object* target);
    static void KillAll();
    // A pre-allocation hint, never a limit.
    static void SetCapacity(int tweens, int sequences);
    // Tweens and sequences that are running or waiting, nested ones not counted.
    static std::size_t ActiveCount();
};

extern template Tweener<float> Tweens::To<float>(Ref<Object>, Getter<float>, Setter<float>, float, float);
extern template Tweener<int> Tweens::To<int>(Ref<Object>, Getter<int>, Setter<int>, int, float);
extern template Tweener<Vector2> Tweens::To<Vector2>(Ref<Object>, Getter<Vector2>, Setter<Vector2>, Vector2, float);
extern template Tweener<Vector3> Tweens::To<Vector3>(Ref<Object>, Getter<Vector3>, Setter<Vector3>, Vector3, float);
extern template Tweener<Color> Tweens::To<Color>(Ref<Object>, Getter<Color>, Setter<Color>, Color, float);

}  // namespace Engine
