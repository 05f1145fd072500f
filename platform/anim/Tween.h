#pragma once
#include <functional>
#include <memory>
#include <string>
#include <type_traits>

#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/anim/Ease.h"

namespace Engine {

class TweenState;
class SequenceState;
class Sequence;

// What every tween handle offers. A handle is a cheap value; once its tween has ended or was
// killed, the handle reads as inactive and its calls do nothing.
class TweenBase {
public:
    TweenBase() = default;
    explicit TweenBase(std::shared_ptr<TweenState> state) : state_(std::move(state)) {}

    bool IsActive() const;
    // Stops the tween where it is; runs no callback.
    void Kill();
    // Jumps to the end: sets the end values, then on-update, then on-complete. An endless
    // tween and a tween inside a sequence ignore it.
    void Complete();

protected:
    friend class Sequence;
    void ApplyDelay(float seconds);
    void ApplyLoops(int loops);
    void ApplyUnscaled(bool unscaled);
    void ApplyEase(Ease ease, float overshoot);
    void ApplyTarget(Ref<Object> target);
    void ApplyOnUpdate(std::function<void()> callback);
    void ApplyOnComplete(std::function<void()> callback);

    std::shared_ptr<TweenState> state_;
};

// The chainable options of every tween: `Tweens::To(...).SetDelay(1).OnComplete(fn)`.
// Options of a tween inside a sequence apply within the sequence, except its clock: the
// sequence's clock drives it.
template <class Self>
class TweenHandle : public TweenBase {
public:
    using TweenBase::TweenBase;

    Self& SetDelay(float seconds) {
        ApplyDelay(seconds);
        return self();
    }
    // -1 loops forever; each loop restarts from the start values.
    Self& SetLoops(int loops) {
        ApplyLoops(loops);
        return self();
    }
    // True: runs on real time, going on at time scale 0 (as real-time routine waits do).
    Self& SetUnscaled(bool unscaled = true) {
        ApplyUnscaled(unscaled);
        return self();
    }
    // Kill(target) also kills this tween; a destroyed target kills it silently.
    Self& SetTarget(Ref<Object> target) {
        ApplyTarget(std::move(target));
        return self();
    }
    Self& OnUpdate(std::function<void()> callback) {
        ApplyOnUpdate(std::move(callback));
        return self();
    }
    Self& OnComplete(std::function<void()> callback) {
        ApplyOnComplete(std::move(callback));
        return self();
    }

private:
    Self& self() { return static_cast<Self&>(*this); }
};

// A handle of any kind of tween, for keeping in a field.
class Tween : public TweenHandle<Tween> {
public:
    using TweenHandle::TweenHandle;
    Tween& SetEase(Ease ease, float overshoot = kDefaultOvershoot) {
        ApplyEase(ease, overshoot);
        return *this;
    }
};

// A tween of one value of type T.
template <class T>
class Tweener : public TweenHandle<Tweener<T>> {
public:
    using TweenHandle<Tweener<T>>::TweenHandle;
    Tweener& SetEase(Ease ease, float overshoot = kDefaultOvershoot) {
        this->ApplyEase(ease, overshoot);
        return *this;
    }
    // Sets the value to `from` now (to the current value plus `from` when relative) and
    // tweens to the value it had.
    Tweener& From(T from, bool relative = false);
    // The end value is an offset from the start value.
    Tweener& SetRelative(bool relative = true);
    operator Tween() const { return Tween(this->state_); }
};

// A timeline of tweens, intervals and callbacks.
class Sequence : public TweenHandle<Sequence> {
public:
    using TweenHandle::TweenHandle;
    Sequence& Append(const TweenBase& tween);
    // Starts together with the item appended last.
    Sequence& Join(const TweenBase& tween);
    Sequence& Insert(float at, const TweenBase& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float at, std::function<void()> callback);
    operator Tween() const { return Tween(state_); }

private:
    // The timeline, when items may still be added, and the item adopted by it.
    SequenceState* Adopt(const TweenBase* item);
};

extern template class Tweener<float>;
extern template class Tweener<int>;
extern template class Tweener<Vector2>;
extern template class Tweener<Vector3>;
extern template class Tweener<Color>;

}  // namespace Engine
