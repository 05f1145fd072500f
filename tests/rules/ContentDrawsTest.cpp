/*
 * Pins the exact outcome of the random draws and of the keyed dictionary. A ScriptedRandom feeds
 * its bytes to the draws without being passed to them, so it has to exist before the draw is made.
 * Its Remaining count then shows how many bytes were taken, which the tests check along with the
 * chosen item.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/business/MagicPowderEffect.h"
#include "rules/ContentDictionary.h"
#include "rules/ContentDraws.h"
#include "tests/rules/RulesTestSupport.h"

namespace {

using ZUV::Business::MagicPowderEffect;
using ZUV::Services::ContentDraws;
using ZUV::Services::ContentList;
using ZUV::Testing::ScriptedRandom;

// Numbers the rows from 1 in the order of the weights, so an expected id names a place in the
// list.
ContentList<MagicPowderEffect> Weighted(std::initializer_list<float> weights) {
    ContentList<MagicPowderEffect> rows;
    int id = 0;
    for (const float weight : weights) {
        rows.push_back(ZUV::Testing::Row<MagicPowderEffect>([&](MagicPowderEffect& row) {
            row.SetMagicPowderEffectId(++id);
            row.SetWeight(weight);
        }));
    }
    return rows;
}

// Gives 0 when nothing is drawn, an id that no row of Weighted has. The byte must be used up even
// when the list is empty.
int DrawnId(const ContentList<MagicPowderEffect>& candidates, std::uint8_t byte) {
    ScriptedRandom random{byte};
    const auto drawn = ContentDraws::WeightedDraw(candidates);
    EXPECT_EQ(random.Remaining(), 0u);
    return drawn ? drawn->MagicPowderEffectId() : 0;
}

TEST(ContentDrawsTest, WeightedDrawTakesTheFirstCandidateWhoseWeightHoldsWhatIsLeft) {
    // With a total of 255, r is the random byte itself.
    const auto candidates = Weighted({51, 102, 102});
    // Byte 153 is more than 51, which leaves 102, and the second weight just holds it. Byte 154
    // leaves 103, then 1, and so reaches the third.
    const struct {
        std::uint8_t byte;
        int drawn;
    } cases[] = {{0, 1}, {51, 1}, {52, 2}, {153, 2}, {154, 3}, {255, 3}};
    for (const auto& c : cases) EXPECT_EQ(DrawnId(candidates, c.byte), c.drawn) << "byte " << int(c.byte);
}

// The byte is scaled to the total weight: 255 over {2, 0} gives 2, which the first weight holds,
// and a total of 0 turns every byte into 0.
TEST(ContentDrawsTest, WeightedDrawEdgesOfItsWeights) {
    EXPECT_EQ(DrawnId(Weighted({0, 5}), 0), 1) << "a value of 0 takes the first even at weight 0";
    EXPECT_EQ(DrawnId(Weighted({0, 0, 0}), 255), 1) << "all weights 0 take the first";
    EXPECT_EQ(DrawnId(Weighted({2, 0}), 255), 1) << "a trailing weight of 0 is never reached";
    EXPECT_EQ(DrawnId(Weighted({}), 128), 0) << "no candidate draws nothing";
}

TEST(ContentDrawsTest, RandomChoiceTakesTheSmallestKeyAndTheEarlierOnATie) {
    const std::vector<std::string> candidates = {"a", "b", "c"};
    const struct {
        std::uint8_t first, second, third;
        const char* chosen;
    } cases[] = {{200, 50, 50, "b"}, {0, 0, 0, "a"}, {9, 8, 7, "c"}, {255, 255, 254, "c"}};
    // In the first row b and c share the key 50 and b is kept, because only a smaller key
    // displaces an earlier one.
    for (const auto& c : cases) {
        ScriptedRandom random{c.first, c.second, c.third};
        EXPECT_EQ(ContentDraws::RandomChoice(candidates), c.chosen);
        EXPECT_EQ(random.Remaining(), 0u) << "one key per candidate";
    }
}

TEST(ContentDrawsTest, RandomChoiceWithoutCandidatesDrawsNoKey) {
    ScriptedRandom random{7};
    EXPECT_EQ(ContentDraws::RandomChoice(ContentList<MagicPowderEffect>{}), nullptr);
    EXPECT_EQ(random.Remaining(), 1u);
}

TEST(ContentDictionaryTest, KeepsTableOrderAndFailsOnARepeatedKey) {
    using Dictionary = ZUV::Services::ContentDictionary<int, MagicPowderEffect>;
    const auto rows = Weighted({1, 2, 3});
    // The list is const but its rows are shared objects, so the id can still change. It must do so
    // before FromRows reads the keys.
    rows[0]->SetMagicPowderEffectId(30);
    const auto dictionary = Dictionary::FromRows(rows, &MagicPowderEffect::MagicPowderEffectId);
    EXPECT_EQ(dictionary.Values(), rows);
    EXPECT_EQ(dictionary.Find(30), rows[0]);
    EXPECT_EQ(dictionary.Find(1), nullptr);

    // The ids are now 30, 2 and 2, and building must throw instead of letting one row hide the
    // other.
    rows[2]->SetMagicPowderEffectId(2);
    EXPECT_THROW(Dictionary::FromRows(rows, &MagicPowderEffect::MagicPowderEffectId),
                 Tavlek::Data::DuplicateKeyException);
}

}  // namespace
