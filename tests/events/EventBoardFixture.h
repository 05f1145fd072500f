#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <sstream>
#include <string>
#include <thread>

#include "app/ProjectRoot.h"
#include "core/services/SC.h"
#include "core/views/GameOverlayView.h"
#include "core/views/ViewManager.h"
#include "events/EventPanelView.h"
#include "events/EventRewardPanelView.h"
#include "platform/Application.h"
#include "platform/ScriptDriver.h"
#include "platform/http/HttpClient.h"
#include "data/business/UserChefChallengeRecipe.h"
#include "data/business/UserData.h"
#include "data/business/UserEventChallengeRecipe.h"
#include "rules/UserService.h"
#include "tests/support/StartupFixture.h"
#include "tests/support/TestBackend.h"

namespace ZuvTest {

// The real start-up against the test backend with its running event, at diner level 5 (two seats open)
// after the tutorial, up to the kitchen, with 25 event points. In the shipped content every first quest
// asks for an event dish; here it asks for any dish of rating 1 and the chef challenge is done, so that a
// cooking fills a slot whatever it draws.
class EventBoardFixture : public StartupFixture {
protected:
    static constexpr const char* kBoard = "Canvas/EventPanelView/Content/";

    EventBoardFixture() {
        for (const auto& entry :
             std::filesystem::directory_iterator(std::filesystem::path(ZUV_SOURCE_DIR) / "tests/support/replies"))
            std::filesystem::copy_file(entry.path(), replies.Path() / entry.path().filename());
        UseBackend(backend.BaseUrl());
    }
    ~EventBoardFixture() override { Engine::HttpClient::SetBaseUrl(""); }

    void SetUp() override {
        StartAndWaitForEvent();
        Engine::Application::Quit();
        AddContent("UPDATE event_challenge_recipe SET chef_challenge_type = 'EventRegionDish', tool_type = '' "
                   "WHERE event_quest_id IN (1, 2, 7, 8);" + MoreContent());
        // The first days behind: the tutorial done, but for the event's own guide.
        ZUV::Testing::WriteDatabase(UserFile(), "UPDATE user_data SET diner_level = 5, daily_bonus_cooldown_time = 86400; "
                                                "UPDATE user_tool SET is_unlocked = 1 WHERE tool_id = 301; "
                                                "UPDATE user_tutorial SET action_type = 'Finished' "
                                                "WHERE tutorial_name <> 'EventGuidePanel'");
        Relaunch();
        StartAndWaitForEvent();
        for (const auto& slot : service->UserEventChallengeRecipeList()) {
            slot->SetTagId(0);
            slot->SetToolType("");
        }
        // The chef challenge takes no dish: each goes to the event.
        for (const auto& slot : service->UserChefChallengeRecipeList()) slot->SetCompleted(true);
        service->UserData()->SetUserEventPoint(25);
    }

    // What a test changes further in the content, as SQL.
    virtual std::string MoreContent() const { return ""; }

    // Frames, with a little real time for the sockets, until the event reply has been handled and the
    // loading screen has gone.
    void StartAndWaitForEvent() {
        log.Clear();
        StartGame();
        for (int i = 0; i < 3000 && !log.Has(Engine::LogType::Log, "Request Finished"); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            Frame();
        }
        ASSERT_TRUE(log.Has(Engine::LogType::Log, "Request Finished Successfully!"));
        for (int i = 0; i < 300 && Views()->LoadingScreenView; ++i) Frame();
        ASSERT_FALSE(Views()->LoadingScreenView) << "the loading screen stays";
        NamePlayer();
        service = Tavlek::SC::Resolve<ZUV::Services::UserService>();
    }
    void AddContent(const std::string& sql) {
        const auto file = *assets / "app.gamedata";
        std::filesystem::remove(file);
        std::filesystem::copy_file(std::filesystem::path(ZUV_ASSETS_DIR) / "app.gamedata", file);
        ZUV::Testing::WriteDatabase(file, sql);
    }

    static ZUV::Managers::ViewManager* Views() { return Root()->ViewManager.Get(); }
    static ZUV::Views::EventPanelView* Board() { return Views()->EventPanelView.Get(); }
    static ZUV::Views::EventRewardPanelView* Track() { return Views()->EventRewardPanelView.Get(); }
    static bool Blocked() { return Views()->GameOverlayView->UIBlockerOverlay->activeSelf(); }
    static std::string SeatPath(int seat) {
        return std::string(kBoard) + "SeatElementGrid/EventSeatElement" + std::to_string(seat) + "/Content/";
    }
    // The board as the event button opens it.
    void OpenBoard() {
        Board()->Show(true);
        Board()->Init();
    }

    std::string Run(const std::string& script) {
        Engine::ScriptDriver driver;
        std::ostringstream errors;
        driver.RunText(script, "events", errors);
        return errors.str();
    }
    bool Active(const std::string& path) {
        const Engine::GameObject* object = Engine::ScriptDriver::Resolve(path);
        return object && object->activeInHierarchy();
    }

    ZUV::Testing::TempDir replies;
    TestBackend backend{replies.Path()};
    std::shared_ptr<ZUV::Services::UserService> service;
};

}  // namespace ZuvTest
