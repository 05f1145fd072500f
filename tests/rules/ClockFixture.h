#pragma once
#include <string>

#include "core/SC.h"
#include "core/UpdateManager.h"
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
        Engine::Application::Quit();
        ZUV::Testing::WriteDatabase(UserFile(), sql + "; UPDATE user_data SET sign_out_time = '9999-01-01 00:00:00'");
        Restart();
        log.Clear();
        for (int i = 0; i < 200 && !log.Has(Engine::LogType::Log, "complete loading!"); ++i) Frame();
        ASSERT_TRUE(log.Has(Engine::LogType::Log, "complete loading!"));
        service = Tavlek::SC::Resolve<ZUV::Services::UserService>();
        StopTheTick();
    }

    void StopTheTick() {
        auto updates = Tavlek::SC::Resolve<ZUV::Managers::UpdateManager>();
        for (int i = 0; i < 10 && !updates->Inited(); ++i) Frame();
        ASSERT_TRUE(updates->Inited());
        updates->KillTimer();
    }

    void Tick(int times = 1, float seconds = 0.2f) {
        for (int i = 0; i < times; ++i) service->UpdateGameProgress(seconds);
    }
    void Commit() {
        service->CommitUnitOfWork();
        service->CommitDatabase();
    }
};

}  // namespace ZuvTest
