#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Application.h"
#include "platform/GameObject.h"
#include "platform/Time.h"

namespace ZuvTest {

// A fresh engine on a virtual clock for each test.
class EngineFixture : public ::testing::Test {
protected:
    // In the constructor, so members of derived fixtures may create objects.
    EngineFixture() : clock(&Engine::Application::InitVirtual()) {}
    // Before the derived fixture's members go, since teardown runs OnDisable and OnDestroy.
    void TearDown() override { Engine::Application::Shutdown(); }

    // One frame of 1/50 s.
    void Frame(double dt = 0.02) { Engine::Application::Step(dt); }
    void Frames(int n, double dt = 0.02) {
        for (int i = 0; i < n; ++i) Frame(dt);
    }
    // Real time, which runs on whatever the time scale.
    static double Now() { return Engine::Time::unscaledTime; }
    // Frames until `seconds` of real time have passed since `start`.
    void RunUntil(double start, double seconds) {
        while (Now() - start < seconds - 1e-9) Frame();
    }

    Engine::VirtualClock* clock;
};

// Records its lifecycle calls into a shared journal.
class Recorder : public Engine::Component {
public:
    explicit Recorder(std::vector<std::string>* journal, std::string label = "R") : journal_(journal), label_(std::move(label)) {}
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void Note(const std::string& what) { journal_->push_back(label_ + "." + what); }

private:
    std::vector<std::string>* journal_;
    std::string label_;
};

}  // namespace ZuvTest
