#pragma once
#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>

#include "core/services/SC.h"
#include "core/UpdateManager.h"
#include "events/ServerEventService.h"
#include "rules/UserService.h"
#include "tests/data/DataTestSupport.h"
#include "tests/support/StartupFixture.h"

namespace ZuvTest {

// A started game whose game-state service has finished loading.
class UserServiceFixture : public StartupFixture {
protected:
    void SetUp() override {
        StartGame();
        WaitForLoading();
    }
    // Steps frames until start-up has seeded the player's state, then takes its service.
    void WaitForLoading() {
        for (int i = 0; i < 200 && !log.Has(Engine::LogType::Log, "complete loading!"); ++i) Frame();
        ASSERT_TRUE(log.Has(Engine::LogType::Log, "complete loading!"));
        service = Tavlek::SC::Resolve<ZUV::Services::UserService>();
    }
    // Steps frames until the update loop has its first server time. The answer comes from the HTTP
    // client's thread, so a loaded machine needs more frames: the bound is wall time, not a count.
    ZUV::Managers::UpdateManager& WaitForServerTime() {
        auto updates = Tavlek::SC::Resolve<ZUV::Managers::UpdateManager>();
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!updates->Inited() && std::chrono::steady_clock::now() < deadline) {
            Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        EXPECT_TRUE(updates->Inited());
        return *updates;
    }
    // The same, until the event service also has the backend's event.
    void WaitForServerTimeAndEvent() {
        const auto updates = Tavlek::SC::Resolve<ZUV::Managers::UpdateManager>();
        for (int i = 0; i < 5000 && !(updates->Inited() && service->ServerEventService()->ActiveEventInfo()); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            Frame();
        }
        ASSERT_TRUE(service->ServerEventService()->ActiveEventInfo());
    }
    // The unit of work, then the open transaction.
    void Commit() {
        service->CommitUnitOfWork();
        service->CommitDatabase();
    }
    // A second start of the process on the same files, loaded.
    void RestartLoaded() {
        Restart();
        log.Clear();
        WaitForLoading();
    }
    // The same, with `sql` written into the user database between the two starts. The daily bonus counts as
    // collected a moment ago, so that no start-up opens its calendar unless `sql` sets the cooldown itself.
    void RestartWith(const std::string& sql) {
        Engine::Application::Quit();
        ZUV::Testing::WriteDatabase(UserFile(), "UPDATE user_data SET daily_bonus_cooldown_time = 86400;" + sql);
        RestartLoaded();
    }
    // Commits, then starts again with the cook spots replaced by `values`, one "(spot, tool, ingredient 1,
    // ingredient 2, action, remaining time, with magic powder)" row each.
    void RestartWithCookSpots(const std::string& values) {
        Commit();
        RestartWith("DELETE FROM user_cook_spot; INSERT INTO user_cook_spot (spot, tool_id, ingredient_1_id, "
                    "ingredient_2_id, action_type, remain_time, with_magic_powder) VALUES " + values + ";");
    }

    std::shared_ptr<ZUV::Services::UserService> service;
};

// A reader on a connection of its own: while it lives, no other connection can commit.
class ReadLock {
public:
    explicit ReadLock(const std::filesystem::path& file) {
        if (sqlite3_open(file.c_str(), &db_) != SQLITE_OK ||
            sqlite3_exec(db_, "BEGIN; SELECT COUNT(*) FROM sqlite_master;", nullptr, nullptr, nullptr) != SQLITE_OK)
            throw std::runtime_error("cannot hold a read lock on " + file.string());
    }
    ~ReadLock() {
        sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(db_);
    }
    ReadLock(const ReadLock&) = delete;
    ReadLock& operator=(const ReadLock&) = delete;

private:
    sqlite3* db_ = nullptr;
};

}  // namespace ZuvTest
