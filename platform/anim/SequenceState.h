#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "platform/anim/TweenState.h"

namespace Engine {

// A timeline of tweens and callbacks placed at times. Its own time runs linearly; each
// nested tween keeps its own ease, delay and loops.
class SequenceState final : public TweenState {
public:
    double CycleDuration() const override { return duration_; }

    void Append(std::shared_ptr<TweenState> tween);
    // At the start of the last appended item.
    void Join(std::shared_ptr<TweenState> tween);
    void Insert(double at, std::shared_ptr<TweenState> tween);
    void AppendInterval(double seconds);
    void AppendCallback(std::function<void()> callback);
    void InsertCallback(double at, std::function<void()> callback);

    void Release() override;
    void Rewind() override;

protected:
    void Render(long cycle, double local, bool final) override;

private:
    struct Item {
        double at;
        std::shared_ptr<TweenState> tween;
        std::function<void()> callback;
    };
    void Place(Item item);
    // Runs what lies in (from, to] of the current pass; from < 0 means nothing ran yet.
    void Play(double from, double to);

    std::vector<Item> items_;
    double duration_ = 0;
    double lastAppendAt_ = 0;
    long cycle_ = 0;
    double position_ = -1;
};

}  // namespace Engine
