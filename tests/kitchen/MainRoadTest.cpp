#include <gtest/gtest.h>

#include <memory>

#include "platform/Application.h"
#include "platform/Random.h"
#include "platform/WallClock.h"
#include "tests/rules/UserServiceFixture.h"
#include "tests/support/MainRoadPlayer.h"

namespace {

// The calendar runs on the game's clock, from a Monday morning, as a scripted session's does; the
// random stream is the first play's.
class MainRoadTest : public ZuvTest::UserServiceFixture {
protected:
    MainRoadTest() {
        Engine::Random::SetSource(std::make_shared<Engine::SeededRandomSource>(7));
        Engine::WallClock::Follow(&Engine::Application::Clock(), Engine::WallClock::FromLocal({2027, 3, 1, 9, 0, 0}));
    }
    void TearDown() override {
        UserServiceFixture::TearDown();
        Engine::WallClock::UseSystemTime();
        Engine::Random::ResetSource();
    }
};

// The shipped content lets a new player reach diner level 3 in under two hours of play, and both
// level-up boards are collected.
TEST_F(MainRoadTest, ANewPlayerReachesDinerLevelThreeByPlayAlone) {
    ZuvTest::MainRoadPlayer player(service);
    ASSERT_TRUE(player.PlayFirstPlay());
    ASSERT_TRUE(player.PlayToLevelThree());
    EXPECT_LT(player.GameTime(), ZuvTest::MainRoadPlayer::kTwoHours) << player.Trace();
    EXPECT_EQ(player.BoardsConfirmed(), 2);
    Commit();
    EXPECT_EQ(Stored("SELECT diner_level || ':' || show_diner_level_up FROM user_data"), "3:0");
    EXPECT_EQ(Stored("SELECT count(*) FROM user_tool WHERE tool_id = 201 AND is_unlocked = 1"), "1");
}

}  // namespace
