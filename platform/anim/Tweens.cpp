/*
 * Creates tweens and drives them from one list shared by the whole engine. Each creator builds a
 * timeline, adds it to that list and returns a handle to the same object. Once a frame the list is
 * walked: live tweens move to the time on their own clock, then finished and killed ones are
 * dropped. Kill and KillAll only mark a tween, and the sweep removes it.
 */
#include "platform/anim/Tweens.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "platform/Application.h"
#include "platform/anim/RichText.h"
#include "platform/anim/SequenceState.h"
#include "platform/anim/ValueTween.h"

namespace Engine {

namespace {

struct Runner {
    std::vector<std::shared_ptr<TweenState>> tweens;

    void Add(std::shared_ptr<TweenState> tween, const Ref<Object>& target) {
        tween->hasTarget = target.Get() != nullptr;
        tween->target = target;
        tweens.push_back(std::move(tween));
    }

    // Tweens made by callbacks during the pass run in it too, at their start.
    void Update() {
        for (std::size_t i = 0; i < tweens.size(); ++i) {
            // Callbacks run by GoTo may add tweens and so reallocate the vector: the loop goes by
            // index and holds its own copy of the pointer.
            const std::shared_ptr<TweenState> tween = tweens[i];
            if (!tween->IsActive() || tween->nested) continue;
            if (!tween->TargetAlive()) tween->killed = true;
            else tween->GoTo(tween->Elapsed());
        }
        Compact();
    }

    void Compact() {
        std::erase_if(tweens, [](const std::shared_ptr<TweenState>& tween) {
            // A nested tween leaves the list without Release, which would empty its getter and
            // setter and turn its Render into a no-op.
            if (tween->nested) return true;
            if (tween->IsActive()) return false;
            tween->Release();
            return true;
        });
    }

    void Clear() {
        for (const auto& tween : tweens) tween->killed = true;
        Compact();
    }
};

Runner& R() {
    static Runner runner;
    return runner;
}

[[maybe_unused]] const bool installed = [] {
    Application::RegisterModule([] {
        R().Clear();
        Application::AddPhaseHook(Phase::Tweens, [] { R().Update(); });
    });
    return true;
}();

}  // namespace

template <class T>
Tweener<T> Tweens::To(Ref<Object> target, Getter<T> get, Setter<T> set, T end, float duration) {
    auto tween = std::make_shared<ValueTween<T>>(std::move(get), std::move(set), end, duration);
    R().Add(tween, target);
    return Tweener<T>(std::move(tween));
}

// The template's body is in this file alone, so a new value type needs a line here and its extern
// twin in the header.
template Tweener<float> Tweens::To<float>(Ref<Object>, Getter<float>, Setter<float>, float, float);
template Tweener<int> Tweens::To<int>(Ref<Object>, Getter<int>, Setter<int>, int, float);
template Tweener<Vector2> Tweens::To<Vector2>(Ref<Object>, Getter<Vector2>, Setter<Vector2>, Vector2, float);
template Tweener<Vector3> Tweens::To<Vector3>(Ref<Object>, Getter<Vector3>, Setter<Vector3>, Vector3, float);
template Tweener<Color> Tweens::To<Color>(Ref<Object>, Getter<Color>, Setter<Color>, Color, float);

Tween Tweens::Count(Ref<Object> target, int from, int to, float duration, std::function<void(int)> onValue) {
    return To<int>(
        std::move(target), [from] { return from; }, std::move(onValue), to, duration);
}

Tween Tweens::Typewriter(Ref<Object> target, std::string text, float duration,
                         std::function<void(const std::string&)> show) {
    const std::size_t visible = RichText::CountVisible(text);
    // `shown` starts at a count no text reaches, so the first call shows even an empty prefix;
    // later calls reach `show` only when the count changes.
    auto reveal = [text = std::move(text), visible, show = std::move(show), shown = std::size_t(-1)](float p) mutable {
        // Easing can push p outside 0 to 1, and a negative float must not be cast to an unsigned
        // type. With 5 visible characters, p = 0.5 gives floor(2.5) = 2.
        const auto count = static_cast<std::size_t>(
            std::clamp(std::floor(p * static_cast<float>(visible)), 0.0f, static_cast<float>(visible)));
        if (count == shown) return;
        shown = count;
        show(RichText::VisiblePrefix(text, count));
    };
    return To<float>(
        std::move(target), [] { return 0.0f; }, std::move(reveal), 1.0f, duration);
}

Sequence Tweens::NewSequence() {
    auto sequence = std::make_shared<SequenceState>();
    R().Add(sequence, nullptr);
    return Sequence(std::move(sequence));
}

int Tweens::Kill(const Object* target) {
    if (!target) return 0;
    int killed = 0;
    for (const auto& tween : R().tweens)
        if (tween->IsActive() && !tween->nested && tween->hasTarget && tween->target.Get() == target) {
            tween->killed = true;
            ++killed;
        }
    return killed;
}

// Erases nothing, since a callback may call it while Update is walking the list.
void Tweens::KillAll() {
    for (const auto& tween : R().tweens) tween->killed = true;
}

void Tweens::SetCapacity(int tweens, int sequences) {
    R().tweens.reserve(static_cast<std::size_t>(std::max(0, tweens) + std::max(0, sequences)));
}

std::size_t Tweens::ActiveCount() {
    return static_cast<std::size_t>(std::count_if(
        R().tweens.begin(), R().tweens.end(), [](const auto& tween) { return tween->IsActive() && !tween->nested; }));
}

}  // namespace Engine
