/*
 * Checks that a pool creates instances from a named template, takes them back, and hands the same
 * ones out again. The prefab is registered once for the suite, while every test gets a new pool
 * whose template name points to that prefab. Despawned instances are kept as inactive children of
 * the pool's own object until the next Spawn.
 */
#include <gtest/gtest.h>

#include "platform/Transform.h"
#include "platform/pool/SpawnPool.h"
#include "platform/resources/Resources.h"
#include "tests/support/EngineFixture.h"

namespace {

using Engine::GameObject;
using Engine::SpawnPool;
using ZuvTest::EngineFixture;

class SpawnPoolTest : public EngineFixture {
protected:
    // The tests share this registration, since it goes through a static call. It must be in place
    // before a Spawn asks for the path.
    static void SetUpTestSuite() {
        Engine::Resources::RegisterPrefab("Effects/TestGem",
                                          [](GameObject* parent) { return GameObject::Create("Gem", parent); });
    }
    SpawnPoolTest() {
        pool = GameObject::Create("SpawnPool (UI)")->AddComponent<SpawnPool>();
        pool->AddTemplate("EarnGemEffect", "Effects/TestGem");
    }

    SpawnPool* pool;
    GameObject* parent = GameObject::Create("Overlay");
};

TEST_F(SpawnPoolTest, FoundByNameAndSpawnsUnderTheParentAtThePosition) {
    EXPECT_EQ(SpawnPool::Find("SpawnPool (UI)"), pool);
    GameObject* gem = pool->Spawn("EarnGemEffect", Engine::Vector3{5, 6, 0}, parent);
    ASSERT_NE(gem, nullptr);
    EXPECT_EQ(gem->parent(), parent);
    EXPECT_EQ(gem->transform()->position(), (Engine::Vector3{5, 6, 0}));
    EXPECT_TRUE(pool->IsSpawned(gem));
    // An unknown template name gives null.
    EXPECT_EQ(pool->Spawn("Unknown", parent), nullptr);
}

TEST_F(SpawnPoolTest, DespawnedInstancesWaitInactiveAndAreReused) {
    GameObject* gem = pool->Spawn("EarnGemEffect", parent);
    pool->Despawn(gem);
    EXPECT_FALSE(gem->activeSelf());
    EXPECT_EQ(gem->parent(), pool->gameObject());
    // The waiting instance is taken first. The next Spawn finds none waiting, as gem is out again,
    // and has to create another.
    EXPECT_EQ(pool->Spawn("EarnGemEffect", parent), gem);
    EXPECT_TRUE(gem->activeSelf());
    EXPECT_NE(pool->Spawn("EarnGemEffect", parent), gem);
}

TEST_F(SpawnPoolTest, DelayedDespawnLeavesAnInstanceSpawnedAgainInBetween) {
    GameObject* gem = pool->Spawn("EarnGemEffect", parent);
    pool->Despawn(gem, 0.1);
    // 0.1 seconds are 5 frames, so the instance is still active after 4 and goes with the fifth.
    Frames(4);
    EXPECT_TRUE(gem->activeSelf());
    Frame();
    EXPECT_FALSE(gem->activeSelf());

    EXPECT_EQ(pool->Spawn("EarnGemEffect", parent), gem);
    pool->Despawn(gem, 0.1);
    // Despawning at once must cancel the delayed despawn asked for above. Otherwise that one would
    // switch off the respawned instance within the 10 frames below.
    pool->Despawn(gem);
    EXPECT_EQ(pool->Spawn("EarnGemEffect", parent), gem);
    Frames(10);
    EXPECT_TRUE(gem->activeSelf());
}

}  // namespace
