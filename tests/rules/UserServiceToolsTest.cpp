/*
 * Follows the tools from the first start through unlocking, placing on a spot and being marked as
 * read. The service keeps one spot per tool type, and the tests watch which tool it holds as tools
 * are bought or occupied by cooking. Most state is changed directly in memory through the
 * service's own objects; the cook spots come from rows written before a restart. Tool and
 * ingredient ids refer to the game data.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/rules/UserServiceFixture.h"

namespace {

class UserServiceToolsTest : public ZuvTest::UserServiceFixture {
protected:
    // With free set, the tool is unlocked without any charge. The id must exist, because the
    // result is dereferenced.
    void Unlock(int id, bool free) { service->UnlockUserTool(*service->GetUserTool(id), free); }
    // Keeps the order in which the service offers the spots, so the expectations check that order
    // as well.
    std::vector<std::string> SpotTypes(int ingredient1, int ingredient2) {
        std::vector<std::string> types;
        for (const auto& spot : service->GetUserToolSpotList(*service->GetIngredient(ingredient1),
                                                             *service->GetIngredient(ingredient2)))
            types.push_back(spot->ToolType());
        return types;
    }
    // Starts the game again with the tools already unlocked and cook spots holding the given tools.
    void RestartCooking(const std::vector<int>& busyTools) {
        // Builds the rows for an SQL VALUES list, with spot ids counted from 1. For {101, 102} it
        // gives (1, 101, 101, 301, 'Cook', 30, 0), (2, 102, 101, 301, 'Cook', 30, 0).
        std::string values;
        for (std::size_t i = 0; i < busyTools.size(); ++i)
            values += (i ? ", (" : "(") + std::to_string(i + 1) + ", " + std::to_string(busyTools[i]) +
                      ", 101, 301, 'Cook', 30, 0)";
        RestartWithCookSpots(values);
    }
};

TEST_F(UserServiceToolsTest, FirstStartUnlocksAndPlacesOnlyTheFreeStartTools) {
    struct Case {
        int tool;
        bool unlocked;
        bool isNew;
    };
    // New and unlocked are separate marks: 201 is still locked yet already new, while 303 is
    // neither.
    const Case cases[] = {{101, true, false}, {201, false, true}, {102, false, true}, {303, false, false},
                          {403, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tool);
        const auto& tool = *service->GetUserTool(c.tool);
        EXPECT_EQ(tool.IsUnlocked(), c.unlocked);
        EXPECT_EQ(tool.IsNew(), c.isNew);
        EXPECT_EQ(tool.Level(), 1);
    }
    EXPECT_EQ(service->UserToolSpotList().size(), 6u);
    EXPECT_EQ(service->GetUserToolSpot("Pan")->Tool(), service->GetTool(101));
    // A spot without a tool exists all the same and holds the id 0.
    EXPECT_EQ(service->GetUserToolSpot("Pot")->ToolId(), 0);
    EXPECT_EQ(Stored("SELECT group_concat(tool_type || ':' || tool_id) FROM user_tool_spot"),
              "Pan:101,Pot:0,Oven:0,Grill:0,Fryer:0,Fridge:0");
}

TEST_F(UserServiceToolsTest, UnlockingSpendsOnlyCoinGemOrCash) {
    struct Case {
        int tool;
        bool free;
        int coin;
        int gem;
        int cash;
    };
    auto& data = *service->UserData();
    data.SetUserCoin(1000);
    data.SetUserGem(100);
    data.SetUserCash(10);
    // The balances carry over from case to case, so the order matters. 201 takes 200 coins (1000
    // to 800), 302 takes 40 gems (100 to 60) and 203 takes 5 cash (10 to 5). 303 and 403 unlock
    // without touching any of the three, and 102 is given free.
    const Case cases[] = {{201, false, 800, 100, 10}, {302, false, 800, 60, 10}, {203, false, 800, 60, 5},
                          {303, false, 800, 60, 5},   {403, false, 800, 60, 5},  {102, true, 800, 60, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tool);
        Unlock(c.tool, c.free);
        EXPECT_TRUE(service->GetUserTool(c.tool)->IsUnlocked());
        EXPECT_EQ(data.UserCoin(), c.coin);
        EXPECT_EQ(data.UserGem(), c.gem);
        EXPECT_EQ(data.UserCash(), c.cash);
    }
    // The empty Pot spot took 201 at once, which also ended its being new. The Pan spot already
    // held 101 and keeps it, so 102 stays new until it is looked at.
    EXPECT_EQ(service->GetUserToolSpot("Pot")->ToolId(), 201);
    EXPECT_FALSE(service->GetUserTool(201)->IsNew());
    EXPECT_EQ(service->GetUserToolSpot("Pan")->ToolId(), 101);
    EXPECT_TRUE(service->GetUserTool(102)->IsNew());
    EXPECT_TRUE(service->HasNewUnlockedTool("Pan"));
    EXPECT_FALSE(service->HasNewUnlockedTool("Oven"));
    Commit();
    EXPECT_EQ(Stored("SELECT tool_id FROM user_tool_spot WHERE tool_type = 'Oven'"), "302");
}

TEST_F(UserServiceToolsTest, TheSpotTakesTheBestFreeToolElseTheFirst) {
    Unlock(102, true);
    RestartCooking({101});
    // 101 is cooking, so the better free tool 102 takes the spot.
    auto& pan = *service->GetUserToolSpot("Pan");
    service->UpdateUserToolSpot(pan);
    EXPECT_EQ(pan.ToolId(), 102);
    EXPECT_EQ(pan.Tool(), service->GetTool(102));
    EXPECT_TRUE(service->HasAvailableTool("Pan"));

    RestartCooking({101, 102});
    // Fetched again, because pan refers to a spot from before the restart. With both tools
    // cooking, the choice falls back to the first one, 101, although it is busy.
    auto& busyPan = *service->GetUserToolSpot("Pan");
    service->UpdateUserToolSpot(busyPan);
    EXPECT_EQ(busyPan.ToolId(), 101);
    EXPECT_FALSE(service->HasAvailableTool("Pan"));
    // Shows that 102 was passed over for being busy, not for being locked.
    EXPECT_TRUE(service->GetUserTool(102)->IsUnlocked());
}

TEST_F(UserServiceToolsTest, SpotsOfferedForAPairFollowRecipesLevelsAndEvents) {
    EXPECT_EQ(SpotTypes(101, 301), (std::vector<std::string>{"Pan", "Pot"}));
    EXPECT_EQ(SpotTypes(101, 102), std::vector<std::string>{});
    service->UserData()->SetDinerLevel(3);
    // The pair is given the other way round than above, so this also checks that the order of the
    // ingredients does not matter. Level 3 adds the Grill.
    EXPECT_EQ(SpotTypes(301, 101), (std::vector<std::string>{"Pan", "Pot", "Grill"}));
    service->UserData()->SetDinerLevel(6);
    EXPECT_EQ(SpotTypes(401, 601), (std::vector<std::string>{"Pan", "Oven"}));
    // Without the everyday dishes of that pair, only the festival's own ingredients reach its dishes.
    for (int everyday : {70, 71}) service->GetRecipe(everyday)->SetUnlockDinerLevel(99);
    EXPECT_EQ(SpotTypes(901, 902), (std::vector<std::string>{"Pan", "Oven"}));
    EXPECT_EQ(SpotTypes(401, 601), std::vector<std::string>{});
}

TEST_F(UserServiceToolsTest, LaterToolTypesShowOnceOneOfTheirToolsIsOwned) {
    EXPECT_TRUE(service->CanShowToolSpot("Pot"));
    EXPECT_FALSE(service->CanShowToolSpot("Oven"));
    EXPECT_TRUE(service->HasNewTool(std::nullopt));
    // 102 is already marked new at level 1 but does not count for its type yet; raising the level
    // to 2 is enough to change the answer.
    EXPECT_FALSE(service->HasNewTool("Pan"));
    Unlock(301, true);
    EXPECT_TRUE(service->CanShowToolSpot("Oven"));
    service->UserData()->SetDinerLevel(2);
    EXPECT_TRUE(service->HasNewTool("Pan"));
    service->ReadUserTool(*service->GetUserTool(102));
    EXPECT_FALSE(service->GetUserTool(102)->IsNew());
    // Reading 103 at level 2 leaves its mark in place, whereas 102 lost its mark just above.
    service->ReadUserTool(*service->GetUserTool(103));
    EXPECT_TRUE(service->GetUserTool(103)->IsNew());
}

}  // namespace
