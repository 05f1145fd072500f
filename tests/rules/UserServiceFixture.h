#pragma once
#include <sqlite3.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "core/SC.h"
#include "rules/UserService.h"
#include "tests/data/DataTestSupport.h"
#include "tests/support/StartupFixture.h"

namespace ZuvTest {

// A started game whose game-state service has finished loading.
class UserServiceFixture : public StartupFixture {
protected:
    void SetUp() override {
        StartGame();
        for (int i = 0; i < 200 && !log.Has(Engine::LogType::Log, "complete loading!"); ++i) Frame();
        ASSERT_TRUE(log.Has(Engine::LogType::Log, "complete loading!"));
        service = Tavlek::SC::Resolve<ZUV::Services::UserService>();
    }
    std::string Stored(const std::string& sql) { return ZUV::Testing::ReadBack(UserFile(), sql).at(0).at(0); }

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
