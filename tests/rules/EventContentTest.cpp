/*
 * Checks the lookups and draws over the event tables: sequences, quests, tag pools, challenge
 * ranks, quizzes and trigger events. The tests build their rows in memory, pass them to
 * EventContent or TriggerEventContent, and compare the answer by id or by identity with the row
 * that went in. For the draws, scripted bytes settle the winner. As a draw takes one key per
 * candidate, the bytes left over also show how many rows passed the filters.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "rules/EventContent.h"
#include "rules/TriggerEventContent.h"
#include "tests/rules/RulesTestSupport.h"

namespace {

using namespace ZUV::Business;
using ZUV::Services::ContentDictionary;
using ZUV::Services::ContentList;
using ZUV::Services::EventContent;
using ZUV::Testing::Row;
using ZUV::Testing::ScriptedRandom;

TEST(EventContentTest, SequencePastItsLastPositionUsesPositionOne) {
    ContentList<EventSequence> sequences;
    // The fields are id, seat, festival and position. Seat 2 has a position 2 but no position 1,
    // which leaves it nothing to fall back on.
    for (const auto& [id, seat, festival, position] :
         {std::tuple{1, 1, 1, 1}, std::tuple{2, 1, 1, 2}, std::tuple{3, 2, 1, 2}, std::tuple{4, 1, 2, 1}}) {
        sequences.push_back(Row<EventSequence>([&](EventSequence& row) {
            row.SetEventSequenceId(id);
            row.SetSeat(seat);
            row.SetFestivalType(festival);
            row.SetSequence(position);
        }));
    }
    // The last number is the expected id, 0 for no row. Position 40 shows that the fallback does
    // not count round: over two positions that would give position 2, but position 1 is wanted.
    // Seat 2 at position 3 finds no row at all, as its position 1 is missing.
    const struct {
        int seat, festival, position, row;
    } cases[] = {{1, 1, 2, 2}, {1, 1, 3, 1}, {1, 1, 40, 1}, {1, 2, 2, 4}, {2, 1, 2, 3}, {2, 1, 3, 0}, {3, 1, 1, 0}};
    for (const auto& c : cases) {
        const auto row = EventContent::GetEventSequence(sequences, c.seat, c.festival, c.position);
        EXPECT_EQ(row ? row->EventSequenceId() : 0, c.row)
            << "seat " << c.seat << ", festival " << c.festival << ", position " << c.position;
    }
}

TEST(EventContentTest, NextQuestIsAUniformDrawAmongTheSeatsUnlockedQuestsButTheHeldOne) {
    ContentList<EventQuest> quests;
    // The fields are id, seat, festival, difficulty and unlock level. Quests 2 to 5 each differ
    // from quest 1 in a single field, so each one tests one filter: level, difficulty, seat and
    // festival in turn.
    for (const auto& [id, seat, festival, difficulty, unlock] :
         {std::tuple{1, 1, 1, 1, 1}, std::tuple{2, 1, 1, 1, 5}, std::tuple{3, 1, 1, 2, 1}, std::tuple{4, 2, 1, 1, 1},
          std::tuple{5, 1, 2, 1, 1}, std::tuple{6, 1, 1, 1, 1}, std::tuple{7, 1, 1, 1, 1}}) {
        quests.push_back(Row<EventQuest>([&](EventQuest& row) {
            row.SetEventQuestId(id);
            row.SetSeat(seat);
            row.SetFestivalType(festival);
            row.SetDifficulty(difficulty);
            row.SetUnlockDinerLevel(unlock);
            // In a weighted draw quest 7 would beat the others, whose weights are 0. Quest 6
            // winning below shows that the weight is not used.
            row.SetWeight(id == 7 ? 1000 : 0);
        }));
    }
    {
        // Candidates 1, 6, 7: one key each, the weight playing no part.
        ScriptedRandom random{90, 30, 60};
        // The last two arguments are the diner level and the id of the held quest, 0 for none. The
        // keys 90, 30 and 60 go to quests 1, 6 and 7 in table order, and the smallest wins.
        EXPECT_EQ(EventContent::GetRandomEventQuest(quests, 1, 1, 1, 4, 0)->EventQuestId(), 6);
        EXPECT_EQ(random.Remaining(), 0u);
    }
    {
        // At level 5 quest 2 joins; the held quest 1 stays out.
        ScriptedRandom random{10, 10, 10};
        // All keys are equal, so the earliest candidate wins. Were the held quest 1 let in, it
        // would be chosen instead of quest 2, and three bytes would not be enough for four
        // candidates.
        EXPECT_EQ(EventContent::GetRandomEventQuest(quests, 1, 1, 1, 5, 1)->EventQuestId(), 2);
        EXPECT_EQ(random.Remaining(), 0u);
    }
    EXPECT_EQ(EventContent::GetRandomEventQuest(quests, 2, 1, 2, 9, 0), nullptr);
}

TEST(EventContentTest, TagPoolDrawKeepsTheEventsUnlockedTagsOfTheType) {
    ContentList<Tag> tagRows;
    for (const auto& [id, type] : {std::pair{101, "Region"}, std::pair{201, "Ingredient"}, std::pair{103, "Region"}}) {
        tagRows.push_back(Row<Tag>([&](Tag& row) {
            row.SetTagId(id);
            row.SetTagType(type);
        }));
    }
    // A pool row names its tag by id only; the type that the draw filters on comes from this
    // dictionary.
    const auto tags = ContentDictionary<int, Tag>::FromRows(tagRows, &Tag::TagId);
    ContentList<EventTagPool> pools;
    // The fields are event, tag and unlock level. For event 1, type Region and level 5 only the
    // first row is left: 201 is an Ingredient, 103 needs level 6 for this event, and 999 has no
    // tag row and so no type.
    for (const auto& [eventId, tag, unlock] : {std::tuple{1, 101, 1}, std::tuple{1, 201, 1}, std::tuple{2, 103, 1},
                                               std::tuple{1, 103, 6}, std::tuple{1, 999, 1}}) {
        pools.push_back(Row<EventTagPool>([&](EventTagPool& row) {
            row.SetEventId(eventId);
            row.SetTagId(tag);
            row.SetUnlockDinerLevel(unlock);
        }));
    }
    {
        ScriptedRandom random{200};
        EXPECT_EQ(EventContent::GetRandomEventTagPool(pools, tags, 1, "Region", 5), pools[0]);
        EXPECT_EQ(random.Remaining(), 0u) << "the only candidate";
    }
    {
        // At level 6 the fourth row joins, and its key 100 beats the 200 of the first.
        ScriptedRandom random{200, 100};
        EXPECT_EQ(EventContent::GetRandomEventTagPool(pools, tags, 1, "Region", 6), pools[3]);
    }
    EXPECT_EQ(EventContent::GetRandomEventTagPool(pools, tags, 3, "Region", 6), nullptr);
}

TEST(EventContentTest, EventContentNeedsARowInEachOfItsFourTables) {
    const auto recipes = ContentDictionary<int, Recipe>::FromRows(
        {Row<Recipe>([](Recipe& row) {
             row.SetRecipeId(1);
             row.SetEventId(0);
         }),
         Row<Recipe>([](Recipe& row) {
             row.SetRecipeId(5);
             row.SetEventId(1);
         })},
        &Recipe::RecipeId);
    // Only the event id is set on these rows, since the check asks whether a row exists and not
    // what else it holds.
    const ContentList<EventRecipePool> recipePools = {Row<EventRecipePool>([](EventRecipePool& row) { row.SetEventId(1); })};
    const ContentList<EventTagPool> tagPools = {Row<EventTagPool>([](EventTagPool& row) { row.SetEventId(1); })};
    // The list is not empty, but its row belongs to event 2. Testing for an empty table would
    // wrongly let event 1 pass.
    ContentList<EventReward> rewards = {Row<EventReward>([](EventReward& row) { row.SetEventId(2); })};
    EXPECT_FALSE(EventContent::HasEventContent(recipes, recipePools, tagPools, rewards, 1)) << "no reward row";
    rewards.push_back(Row<EventReward>([](EventReward& row) { row.SetEventId(1); }));
    EXPECT_TRUE(EventContent::HasEventContent(recipes, recipePools, tagPools, rewards, 1));
    // Event 2 has its reward row but nothing in the other three tables.
    EXPECT_FALSE(EventContent::HasEventContent(recipes, recipePools, tagPools, rewards, 2));
}

// The two functions rank the same type names on separate scales, so their numbers must not be
// compared with each other. ShinyDish is 10 for an event and 11 for a chef, EventDish leads the
// first scale with 12 and is 0 on the second, and NewDish is the other way round. A type that a
// scale does not know, or an empty one, ranks 0 and raises no error.
TEST(EventContentTest, ChallengeRanks) {
    const struct {
        const char* type;
        int eventRank;
    } eventCases[] = {{"EventDish", 12},      {"EventPoolDish", 11},      {"ShinyDish", 10}, {"MagicPowderDish", 9},
                      {"EventRegionDish", 8}, {"EventIngredientDish", 7}, {"NewDish", 0},    {"", 0}};
    for (const auto& c : eventCases) {
        EventChallengeRecipe challenge;
        challenge.SetChefChallengeType(c.type);
        challenge.SetRating(4);
        EXPECT_EQ(EventContent::GetEventChallengeRank(challenge), c.eventRank) << c.type;
    }
    const struct {
        const char* type;
        int rating, chefRank;
    } chefCases[] = {{"NewDish", 3, 12},      {"ShinyDish", 3, 11},         {"MagicPowderDish", 3, 10},
                     {"SpecificDish", 3, 5},  {"RandomOwnedDish", 1, 3},    {"Dish", 3, 1},
                     {"EventDish", 3, 0}};
    for (const auto& c : chefCases) {
        ChefChallengeRecipe challenge;
        challenge.SetChefChallengeType(c.type);
        challenge.SetRating(c.rating);
        EXPECT_EQ(EventContent::GetChefChallengeRank(challenge), c.chefRank) << c.type << " rating " << c.rating;
    }
}

TEST(EventContentTest, LookupsByTwoKeysAndWindows) {
    ContentList<ChefChallengeRecipe> challenges;
    for (const auto& [id, level, slot] : {std::tuple{1, 2, 1}, std::tuple{2, 2, 2}, std::tuple{3, 3, 1}}) {
        challenges.push_back(Row<ChefChallengeRecipe>([&](ChefChallengeRecipe& row) {
            row.SetChefChallengeRecipeId(id);
            row.SetDinerLevel(level);
            row.SetSlot(slot);
        }));
    }
    // The level comes before the slot. Swapped, level 1 and slot 3 would match no row.
    EXPECT_EQ(EventContent::GetChefChallengeRecipe(challenges, 3, 1), challenges[2]);
    EXPECT_EQ(EventContent::GetChefChallengeRecipe(challenges, 2, 5), nullptr) << "a slot without a challenge";

    // The first window, 5 to 5, lies within the second, 1 to 10. Level 5 fits both and the earlier
    // row wins, so a narrow window has to stand before a wide one in the table. Both ends belong
    // to the window, or 5 to 5 would match nothing.
    const ContentList<FoodQuizConfig> quizzes = {Row<FoodQuizConfig>([](FoodQuizConfig& row) {
                                                     row.SetNpcId(2);
                                                     row.SetStartDinerLevel(5);
                                                     row.SetEndDinerLevel(5);
                                                 }),
                                                 Row<FoodQuizConfig>([](FoodQuizConfig& row) {
                                                     row.SetNpcId(2);
                                                     row.SetStartDinerLevel(1);
                                                     row.SetEndDinerLevel(10);
                                                 })};
    EXPECT_EQ(EventContent::GetFoodQuizConfig(quizzes, 2, 5), quizzes[0]);
    EXPECT_EQ(EventContent::GetFoodQuizConfig(quizzes, 2, 6), quizzes[1]);
    EXPECT_EQ(EventContent::GetFoodQuizConfig(quizzes, 2, 11), nullptr);
    EXPECT_EQ(EventContent::GetFoodQuizConfig(quizzes, 1, 5), nullptr);
}

TEST(TriggerEventContentTest, OptionsScenesAndCharactersOfAnEvent) {
    using ZUV::Services::TriggerEventContent;
    ContentList<TriggerEventOption> options;
    // The second and fourth rows are alike and the earlier one is returned. The first row has the
    // right type but another event, so both keys must be compared.
    for (const auto& [event, type] : {std::pair{1, "Yes1"}, std::pair{2, "Yes1"}, std::pair{2, "No"}, std::pair{2, "Yes1"}}) {
        options.push_back(Row<TriggerEventOption>([&](TriggerEventOption& row) {
            row.SetTriggerEventId(event);
            row.SetOptionType(type);
        }));
    }
    EXPECT_EQ(TriggerEventContent::GetTriggerEventOption(options, "Yes1", 2), options[1]);
    EXPECT_EQ(TriggerEventContent::GetTriggerEventOption(options, "YesReward", 2), nullptr);

    ContentList<TriggerEventScene> scenes;
    for (const int event : {2, 1, 2}) {
        scenes.push_back(Row<TriggerEventScene>([&](TriggerEventScene& row) { row.SetTriggerEventId(event); }));
    }
    // Every matching scene is returned, in table order and as the same row objects, not only the
    // first.
    EXPECT_EQ(TriggerEventContent::GetTriggerEventSceneList(scenes, 2), (ContentList<TriggerEventScene>{scenes[0], scenes[2]}));
    EXPECT_TRUE(TriggerEventContent::GetTriggerEventCharacterList({}, 2).empty());
}

}  // namespace
