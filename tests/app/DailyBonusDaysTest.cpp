#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameRunner.h"
#include "tests/data/DataTestSupport.h"
#include "tests/support/TempDir.h"

namespace {

// The game started as a player would, on given days, by `--now`: the daily bonus across days.
class DailyBonusDaysTest : public ::testing::Test {
protected:
    // One start of the game at local time `now`, playing `script`; what it printed on failing.
    std::string StartOn(const std::string& now, const std::string& script) {
        const auto file = dir.Path() / "script.txt";
        std::ofstream(file) << script << "quit\n";
        std::ostringstream out, errors;
        const int status = ZuvApp::Main({"--headless", "--script", file.string(), "--data-dir", Data().string(),
                                         "--assets-dir", ZUV_ASSETS_DIR, "--now", now, "--seed", "3"},
                                        out, errors);
        return status == 0 ? std::string() : now + ": status " + std::to_string(status) + " " + errors.str();
    }
    // A start on which the calendar opens, pays a day and is closed through its popup.
    std::string CollectOn(const std::string& now) {
        return StartOn(now, "wait 10\nexpect Canvas/DailyBonusPanelView active\n"
                            "tap Canvas/EarnPanelView/Content/ConfirmButton\nwait 1\n"
                            "expect Canvas/DailyBonusPanelView inactive\n");
    }
    // A start on which nothing is due.
    std::string WaitOn(const std::string& now) {
        return StartOn(now, "wait 8\nexpect Canvas/DailyBonusPanelView inactive\nexpect Canvas/EarnPanelView inactive\n");
    }
    std::filesystem::path Data() const { return dir.Path() / "data"; }
    // The last day paid, with the coins, gems and magic powder it left.
    std::string Stored() {
        return ZUV::Testing::ReadBack(Data() / "user.gamedata",
                                      "SELECT daily_bonus_last_collect_day || ' ' || user_coin || ' ' || user_gem || ' ' || "
                                      "user_magic_powder FROM user_data")
            .at(0)
            .at(0);
    }

    ZUV::Testing::TempDir dir;
};

// Three following days pay three days, one each; a second start on a day and a clock set back a day pay nothing
// more and hold nothing back.
TEST_F(DailyBonusDaysTest, EachDayPaysOnceWhateverTheClockDoes) {
    ASSERT_EQ(StartOn("2027-03-01 09:00:00", "wait 5\n"), "");
    ZUV::Testing::WriteDatabase(Data() / "user.gamedata",
                                "UPDATE user_tutorial SET action_type = 'Finished'; "
                                "UPDATE user_data SET name = 'Ana', gender = 'Female', user_coin = 1000, user_gem = 10, "
                                "user_magic_powder = 0;");
    ASSERT_EQ(CollectOn("2027-03-01 10:00:00"), "");
    EXPECT_EQ(Stored(), "1 1200 10 0");
    ASSERT_EQ(WaitOn("2027-03-01 18:00:00"), "");
    EXPECT_EQ(Stored(), "1 1200 10 0");
    ASSERT_EQ(CollectOn("2027-03-02 10:00:30"), "");
    EXPECT_EQ(Stored(), "2 1200 10 2");
    ASSERT_EQ(WaitOn("2027-03-01 10:00:30"), "");
    EXPECT_EQ(Stored(), "2 1200 10 2");
    ASSERT_EQ(CollectOn("2027-03-03 10:01:00"), "");
    EXPECT_EQ(Stored(), "3 1200 15 2");
}

}  // namespace
