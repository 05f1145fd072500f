/*
 * Implements the tween handles as thin wrappers over a shared TweenState; on an empty handle the
 * options do nothing. Tweener's own options need the state to be a ValueTween of the same type.
 * Sequence's adding calls first pass through Adopt, which checks the timeline and the item before
 * SequenceState places anything.
 */
#include "platform/anim/Tween.h"

#include "platform/Log.h"
#include "platform/anim/SequenceState.h"
#include "platform/anim/ValueTween.h"

namespace Engine {

bool TweenBase::IsActive() const { return state_ && state_->IsActive(); }

void TweenBase::Kill() {
    // Only raises a flag, which GoTo tests between callbacks: killing from on-update keeps
    // on-complete from running. A tween inside a sequence ignores it.
    if (state_ && !state_->nested) state_->killed = true;
}

void TweenBase::Complete() {
    if (state_) state_->Complete();
}

void TweenBase::ApplyDelay(float seconds) {
    if (state_) state_->delay = std::max(0.0f, seconds);
}

void TweenBase::ApplyLoops(int loops) {
    // Any negative count becomes -1 and zero becomes one pass: -5 gives -1, 0 gives 1, 3 stays 3.
    if (state_) state_->loops = loops < 0 ? -1 : std::max(1, loops);
}

void TweenBase::ApplyUnscaled(bool unscaled) {
    if (state_) state_->clock = unscaled ? TimeKind::Unscaled : TimeKind::Scaled;
}

void TweenBase::ApplyEase(Ease ease, float overshoot) {
    if (!state_) return;
    state_->ease = ease;
    state_->overshoot = overshoot;
}

void TweenBase::ApplyTarget(Ref<Object> target) {
    if (!state_) return;
    // Must be read before the move below. It records that a target existed, so one destroyed later
    // can be told from none given.
    state_->hasTarget = target.Get() != nullptr;
    state_->target = std::move(target);
}

void TweenBase::ApplyOnUpdate(std::function<void()> callback) {
    if (state_) state_->onUpdate = std::move(callback);
}

void TweenBase::ApplyOnComplete(std::function<void()> callback) {
    if (state_) state_->onComplete = std::move(callback);
}

template <class T>
Tweener<T>& Tweener<T>::From(T from, bool relative) {
    // Ignored once the tween has run, since the value would jump in mid-flight.
    if (auto* value = dynamic_cast<ValueTween<T>*>(this->state_.get()); value && !value->touched)
        value->SetFrom(from, relative);
    return *this;
}

template <class T>
Tweener<T>& Tweener<T>::SetRelative(bool relative) {
    if (auto* value = dynamic_cast<ValueTween<T>*>(this->state_.get())) value->SetRelative(relative);
    return *this;
}

// The member templates above are defined only in this file, so a new value type needs a line here
// and a matching extern line in the header.
template class Tweener<float>;
template class Tweener<int>;
template class Tweener<Vector2>;
template class Tweener<Vector3>;
template class Tweener<Color>;

SequenceState* Sequence::Adopt(const TweenBase* item) {
    auto* timeline = dynamic_cast<SequenceState*>(state_.get());
    if (!timeline || timeline->touched || !timeline->IsActive()) {
        Log::Error("Items can be added to a sequence only before it starts");
        return nullptr;
    }
    // Intervals and callbacks pass null and need only the timeline check.
    if (!item) return timeline;
    const std::shared_ptr<TweenState>& tween = item->state_;
    // Comparing with the sequence's own state keeps it from containing itself, which would recurse
    // without end.
    if (!tween || tween == state_ || tween->nested || tween->touched || !tween->IsActive()) {
        Log::Error("A tween can join one sequence, and only before it has run");
        return nullptr;
    }
    // From here on another sequence refuses this tween, and Kill and Complete on its handle do
    // nothing.
    tween->nested = true;
    return timeline;
}

Sequence& Sequence::Append(const TweenBase& tween) {
    if (SequenceState* timeline = Adopt(&tween)) timeline->Append(tween.state_);
    return *this;
}

Sequence& Sequence::Join(const TweenBase& tween) {
    if (SequenceState* timeline = Adopt(&tween)) timeline->Join(tween.state_);
    return *this;
}

Sequence& Sequence::Insert(float at, const TweenBase& tween) {
    if (SequenceState* timeline = Adopt(&tween)) timeline->Insert(at, tween.state_);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (SequenceState* timeline = Adopt(nullptr)) timeline->AppendInterval(seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (SequenceState* timeline = Adopt(nullptr)) timeline->AppendCallback(std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(float at, std::function<void()> callback) {
    if (SequenceState* timeline = Adopt(nullptr)) timeline->InsertCallback(at, std::move(callback));
    return *this;
}

}  // namespace Engine
