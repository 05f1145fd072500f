/*
 * Checks the scripted byte source, the replaceable process-wide source and the system source. The
 * fixture resets the process-wide source after each test, so a script cannot leak into the next
 * one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "UtilityTestSupport.h"
#include "platform/Random.h"

namespace {

class RandomTest : public ::testing::Test {
protected:
    void TearDown() override { Engine::Random::ResetSource(); }
};

TEST_F(RandomTest, ScriptedSourceGivesItsBytesInOrderThenLogsAndGivesZero) {
    Engine::ScriptedRandomSource source{7, 255};
    source.Push(0);
    source.Push(9);
    EXPECT_EQ(source.Remaining(), 4u);
    EXPECT_EQ(source.NextByte(), 7);
    EXPECT_EQ(source.NextByte(), 255);
    EXPECT_EQ(source.NextByte(), 0);
    EXPECT_EQ(source.NextByte(), 9);
    ZuvTest::LogCapture log;
    // The script is used up. Since 0 is also a valid byte, as the third draw showed, the logged
    // error is what marks the difference.
    EXPECT_EQ(source.NextByte(), 0);
    EXPECT_EQ(log.Count(Engine::LogType::Error), 1u);
}

TEST_F(RandomTest, TheProcessSourceCanBeReplacedAndReset) {
    auto scripted = std::make_shared<Engine::ScriptedRandomSource>(std::initializer_list<std::uint8_t>{1, 2, 3});
    Engine::Random::SetSource(scripted);
    EXPECT_EQ(Engine::Random::Bytes(2), (std::vector<std::uint8_t>{1, 2}));
    // Bytes(2) drew 1 and 2 from this same source, so the next draw continues with 3.
    EXPECT_EQ(Engine::Random::Source().NextByte(), 3);

    Engine::Random::ResetSource();
    EXPECT_NE(dynamic_cast<Engine::SystemRandomSource*>(&Engine::Random::Source()), nullptr);
    Engine::Random::SetSource(scripted);
    // Setting null brings the system source back, just as ResetSource does.
    Engine::Random::SetSource(nullptr);
    EXPECT_NE(dynamic_cast<Engine::SystemRandomSource*>(&Engine::Random::Source()), nullptr);
}

TEST_F(RandomTest, SystemSourceGivesVaryingBytes) {
    Engine::SystemRandomSource source;
    std::set<std::uint8_t> seen;
    for (int i = 0; i < 64; ++i) seen.insert(source.NextByte());
    // 64 draws of one value happen with probability 256^-63.
    EXPECT_GT(seen.size(), 1u);
}

}  // namespace
