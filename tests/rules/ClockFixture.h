#pragma once
#include <string>

#include "tests/rules/UserServiceFixture.h"

namespace ZuvTest {

// A started game whose own tick is stopped, so a test drives the game clock by hand. Rows are
// written into the file between two starts; the stored sign-out time lies in the future, so
// the start applies no time away.
class ClockFixture : public UserServiceFixture {
protected:
    void SetUp() override {
        UserServiceFixture::SetUp();
        StopTheTick();
    }

    void StartWith(const std::string& sql) {
        RestartWith(sql + "; UPDATE user_data SET sign_out_time = '9999-01-01 00:00:00'");
        StopTheTick();
    }

    void StopTheTick() { WaitForServerTime().KillTimer(); }

    void Tick(int times = 1, float seconds = 0.2f) {
        for (int i = 0; i < times; ++i) service->UpdateGameProgress(seconds);
    }
};

}  // namespace ZuvTest
