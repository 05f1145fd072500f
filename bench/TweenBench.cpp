/*
 * Times one engine step of 0.02 s while 1,000 scale tweens run, each on an object of its own.
 */
#include <benchmark/benchmark.h>

#include "platform/Application.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/anim/TargetTweens.h"

namespace {

// One frame while 1,000 tweens run (target: under 0.5 ms).
void BM_FrameWithRunningTweens(benchmark::State& state) {
    Engine::Application::InitVirtual();
    for (int i = 0; i < state.range(0); ++i) {
        Engine::Transform* t = Engine::GameObject::Create("Tweened")->transform();
        // Looping without end keeps the load constant: a single 0.5 s pass would be over after 25
        // steps.
        Engine::TweenScale(t, 1.2f, 0.5f).SetEase(Engine::Ease::OutBack, 5).SetLoops(-1);
    }
    for (auto _ : state) Engine::Application::Step(0.02);
    Engine::Application::Shutdown();
}
BENCHMARK(BM_FrameWithRunningTweens)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
