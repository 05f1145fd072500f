/*
 * Times one engine step of 0.02 s, first with 10,000 objects that each hold an empty component,
 * then with 10,000 routines started on one host. Building the scene and shutting down stay outside
 * the timed loop.
 */
#include <benchmark/benchmark.h>

#include "platform/Application.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Routine.h"

namespace {

class Idle : public Engine::Component {};

void BM_FrameWithIdleObjects(benchmark::State& state) {
    Engine::Application::InitVirtual();
    for (int i = 0; i < state.range(0); ++i) Engine::GameObject::Create("Idle")->AddComponent<Idle>();
    for (auto _ : state) Engine::Application::Step(0.02);
    Engine::Application::Shutdown();
}
BENCHMARK(BM_FrameWithIdleObjects)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The endless loop keeps a routine from finishing, so as many wait in the last iteration as in the
// first.
Engine::Routine EveryFrame() {
    for (;;) co_await Engine::NextFrame();
}

void BM_FrameWithWaitingRoutines(benchmark::State& state) {
    Engine::Application::InitVirtual();
    auto* host = Engine::GameObject::Create("Host")->AddComponent<Idle>();
    for (int i = 0; i < state.range(0); ++i) host->StartRoutine(EveryFrame());
    for (auto _ : state) Engine::Application::Step(0.02);
    Engine::Application::Shutdown();
}
BENCHMARK(BM_FrameWithWaitingRoutines)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
