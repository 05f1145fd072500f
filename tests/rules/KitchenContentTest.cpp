/*
 * Checks the kitchen's lookups and sums: ingredient groups, the rush price, dish counts, tag
 * lists, tools and the magic powder draw. Small helpers turn short lists of values into table
 * rows, which the tests hand to KitchenContent together with the values asked for. Where several
 * rows fit, the earlier one is expected, so the order of the rows is part of the test data and
 * should not be tidied up.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/KitchenContent.h"
#include "tests/rules/RulesTestSupport.h"

namespace {

using namespace ZUV::Business;
using ZUV::Services::ContentDictionary;
using ZUV::Services::ContentList;
using ZUV::Services::KitchenContent;
using ZUV::Testing::Row;

std::shared_ptr<Ingredient> MakeIngredient(int id, const std::string& type, int rarity) {
    return Row<Ingredient>([&](Ingredient& row) {
        row.SetIngredientId(id);
        row.SetIngredientType(type);
        row.SetRarity(rarity);
    });
}

// One pair makes one row, and a row holds one member of a group, so a group of two kinds takes two
// pairs with the same number.
ContentList<IngredientGroupConfig> Groups(std::initializer_list<std::pair<int, const char*>> rows) {
    ContentList<IngredientGroupConfig> groups;
    for (const auto& [group, type] : rows) {
        groups.push_back(Row<IngredientGroupConfig>([&](IngredientGroupConfig& row) {
            row.SetIngredientGroup(group);
            row.SetIngredientType(type);
        }));
    }
    return groups;
}

TEST(KitchenContentTest, IngredientGroupPairsTwoKindsInEitherOrder) {
    // Meat sits in two groups; Fruit has a group with Meat only, and Dairy one of its own.
    const auto groups = Groups({{1, "Meat"}, {1, "Vege"}, {2, "Seafood"}, {2, "Vege"}, {3, "Meat"}, {3, "Fruit"},
                                {4, "DairyEgg"}, {4, "DairyEgg"}});
    // Meat's first group is 1, yet Meat with Fruit must give 3, the group that holds both. Two of
    // one kind give 0, even for DairyEgg, which fills both rows of group 4. Kinds without a common
    // group, or in no group at all, give 0 as well.
    const struct {
        const char *first, *second;
        int group;
    } cases[] = {{"Meat", "Vege", 1},   {"Vege", "Meat", 1},         {"Meat", "Fruit", 3},
                 {"Fruit", "Meat", 3},  {"Vege", "Seafood", 2},      {"Seafood", "Fruit", 0},
                 {"Meat", "Meat", 0},   {"DairyEgg", "DairyEgg", 0}, {"Poultry", "Vege", 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(KitchenContent::GetIngredientGroup(groups, *MakeIngredient(1, c.first, 1),
                                                     *MakeIngredient(2, c.second, 2)),
                  c.group)
            << c.first << " + " << c.second;
    }
}

TEST(KitchenContentTest, ShownIngredientsNeedAGroupOfExactlyTwoRows) {
    const auto groups = Groups({{1, "Meat"}, {1, "Vege"}, {2, "Fruit"}, {2, "Vege"}, {2, "Meat"}});
    // 102 stands first but has rarity 2, so 101 with rarity 1 is shown for Meat. 201 and 202 both
    // have rarity 1, and there the earlier one is taken.
    const ContentList<Ingredient> ingredients = {MakeIngredient(102, "Meat", 2), MakeIngredient(101, "Meat", 1),
                                                 MakeIngredient(201, "Vege", 1), MakeIngredient(202, "Vege", 1)};
    const auto [first, second] = KitchenContent::GetShownIngredients(groups, ingredients, 1);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->IngredientId(), 101);
    EXPECT_EQ(second->IngredientId(), 201);
    // Group 2 has three rows and group 9 has none. Both give a null ingredient, so a caller must
    // test for it before use.
    EXPECT_EQ(KitchenContent::GetShownIngredients(groups, ingredients, 2).first, nullptr);
    EXPECT_EQ(KitchenContent::GetShownIngredients(groups, ingredients, 9).first, nullptr);
}

// A pair is the length of a band in seconds and the seconds that one gem buys within it. The first
// number is a length and not a point in time: 60 and 3600 together reach to 3660.
ContentList<RushGemConfig> Bands(std::initializer_list<std::pair<int, int>> bands) {
    ContentList<RushGemConfig> rows;
    for (const auto& [remain, perGem] : bands) {
        rows.push_back(Row<RushGemConfig>([&](RushGemConfig& row) {
            row.SetRemainTime(remain);
            row.SetSecondPerGem(perGem);
        }));
    }
    return rows;
}

TEST(KitchenContentTest, RushPriceWalksTheBandsAndRoundsUpInTheLastOne) {
    const auto bands = Bands({{60, 10}, {3600, 60}});
    // For 130 s the first band takes 60 s for 6 gems, and the other 70 s at 60 per gem round up to
    // 2, so 8. 3660 s fill both bands, 6 + 60 = 66, and time past the last band costs nothing
    // more, which is why 100000 s is still 66.
    const struct {
        int remainTime, gems;
    } cases[] = {{0, 0}, {1, 1}, {59, 6}, {60, 6}, {61, 7}, {130, 8}, {3660, 66}, {3661, 66}, {100000, 66}};
    for (const auto& c : cases) EXPECT_EQ(KitchenContent::GetRushGem(bands, c.remainTime), c.gems) << c.remainTime << " s";
    // A shorter last band does not change the price of times that end inside it: 61 s is still 6 +
    // 1 = 7.
    const auto shortBands = Bands({{60, 10}, {600, 60}});
    EXPECT_EQ(KitchenContent::GetRushGem(shortBands, 30), 3);
    EXPECT_EQ(KitchenContent::GetRushGem(shortBands, 61), 7);
    EXPECT_EQ(KitchenContent::GetRushGem({}, 500), 0);
}

TEST(KitchenContentTest, DishCountByToolTypeAndFirstRarityWithTheBonusTruncated) {
    ContentList<ToolConfig> configs;
    // The fields are tool type, ingredient rarity and dish count. Pan with rarity 2 appears twice,
    // and the later 9 must never be used.
    for (const auto& [type, rarity, count] : {std::tuple{"Pot", 1, 5}, std::tuple{"Pan", 1, 1}, std::tuple{"Pan", 2, 2},
                                              std::tuple{"Pan", 2, 9}}) {
        configs.push_back(Row<ToolConfig>([&](ToolConfig& row) {
            row.SetToolType(type);
            row.SetIngredientRarity(rarity);
            row.SetDishCount(count);
        }));
    }
    const auto tool = [](const std::string& skill, float amount) {
        return Row<Tool>([&](Tool& row) {
            row.SetToolType("Pan");
            row.SetToolSkillType(skill);
            row.SetToolSkillAmount(amount);
        });
    };
    // A bonus of 1.9 counts as 1, so rarity 2 gives 2 + 1 = 3. An amount of 3 without the skill
    // type adds nothing. Rarity 3 has no row and starts from 0, so only the bonus of 1 is left.
    const struct {
        std::shared_ptr<Tool> tool;
        int rarity, dishes;
    } cases[] = {{tool("", 0), 1, 1},
                 {tool("", 0), 2, 2},
                 {tool("", 3), 2, 2},
                 {tool("BonusDishCount", 1.9f), 2, 3},
                 {tool("BonusDishCount", 1.9f), 3, 1}};
    for (const auto& c : cases) {
        EXPECT_EQ(KitchenContent::GetDishCount(configs, *c.tool, c.rarity), c.dishes)
            << c.tool->ToolSkillType() << " " << c.tool->ToolSkillAmount() << ", rarity " << c.rarity;
    }
}

TEST(KitchenContentTest, TagListFollowsTheGroupsOrder) {
    ContentList<Tag> tagRows;
    for (const int id : {101, 201, 203}) tagRows.push_back(Row<Tag>([&](Tag& row) { row.SetTagId(id); }));
    const auto tags = ContentDictionary<int, Tag>::FromRows(tagRows, &Tag::TagId);
    const auto tagGroups = ContentDictionary<int, TagGroupConfig>::FromRows(
        {Row<TagGroupConfig>([](TagGroupConfig& row) {
             row.SetTagGroup(1);
             row.SetTagId1(203);
             row.SetTagId2(101);
             row.SetTagId3(201);
         }),
         Row<TagGroupConfig>([](TagGroupConfig& row) {
             row.SetTagGroup(2);
             row.SetTagId1(101);
             row.SetTagId2(999);
             row.SetTagId3(203);
         })},
        &TagGroupConfig::TagGroup);
    // The result follows the group's three fields, 203, 101 and 201, and not the order of the tag
    // table.
    EXPECT_EQ(KitchenContent::GetTagList(tagGroups, tags, 1), (ContentList<Tag>{tagRows[2], tagRows[0], tagRows[1]}));
    // Tag 999 has no row and leaves a null in its place, so the other tags keep their positions.
    // Callers must expect null elements.
    EXPECT_EQ(KitchenContent::GetTagList(tagGroups, tags, 2), (ContentList<Tag>{tagRows[0], nullptr, tagRows[2]}));
    EXPECT_TRUE(KitchenContent::GetTagList(tagGroups, tags, 3).empty());
}

TEST(KitchenContentTest, LookupsTakeTheFirstMatchInTableOrder) {
    // Two rows share the id 7. A plain list allows that, where building a ContentDictionary would
    // throw.
    const ContentList<Ingredient> ingredients = {MakeIngredient(7, "Meat", 2), MakeIngredient(7, "Vege", 1),
                                                 MakeIngredient(8, "Vege", 1)};
    EXPECT_EQ(KitchenContent::GetIngredient(ingredients, 7), ingredients[0]);
    EXPECT_EQ(KitchenContent::GetIngredient(ingredients, "Vege", 1), ingredients[1]);
    EXPECT_EQ(KitchenContent::GetIngredient(ingredients, "Meat", 1), nullptr);

    ContentList<Tool> toolRows;
    // The ids are out of order on purpose of the lookup: Pan with rarity 0, which stands for any
    // rarity, must give id 4, the first in the table, and not id 1, the smallest. The dictionary
    // therefore has to keep table order.
    for (const auto& [id, type, rarity] : {std::tuple{4, "Pan", 2}, std::tuple{1, "Pan", 1}, std::tuple{2, "Pot", 1}}) {
        toolRows.push_back(Row<Tool>([&](Tool& row) {
            row.SetToolId(id);
            row.SetToolType(type);
            row.SetRarity(rarity);
        }));
    }
    const auto tools = ContentDictionary<int, Tool>::FromRows(toolRows, &Tool::ToolId);
    EXPECT_EQ(KitchenContent::GetTool(tools, "Pan", 0), toolRows[0]);
    EXPECT_EQ(KitchenContent::GetTool(tools, "Pan", 1), toolRows[1]);
    EXPECT_EQ(KitchenContent::GetTool(tools, "Oven", 0), nullptr);
}

TEST(KitchenContentTest, MagicPowderDrawGivesNothingWithoutEffects) {
    ZUV::Testing::ScriptedRandom random{255, 0};
    EXPECT_EQ(KitchenContent::GetRandomMagicPowderEffect({}), nullptr);
    const ContentList<MagicPowderEffect> effects = {Row<MagicPowderEffect>([](MagicPowderEffect& row) { row.SetWeight(0); }),
                                                    Row<MagicPowderEffect>([](MagicPowderEffect& row) { row.SetWeight(0); })};
    // With both weights 0 the drawn value is 0 whichever byte is used, so the first effect is
    // given and not null.
    EXPECT_EQ(KitchenContent::GetRandomMagicPowderEffect(effects), effects[0]);
}

}  // namespace
