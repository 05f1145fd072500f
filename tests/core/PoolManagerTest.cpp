/*
 * Runs the UI pool manager against a small pool built from test prefabs and checks that instances
 * are reset on reuse and that the effects return to the pool on schedule. Each effect test stops
 * game time, notes a start time, runs to chosen moments and compares what is visible, whether the
 * callback has run and whether the effect is still spawned. Tolerances of about 0.02 s allow for
 * the frame step.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "core/pools/UIPoolManager.h"
#include "core/pools/WorldPoolManager.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/pool/SpawnPool.h"
#include "platform/resources/Resources.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/platform/UIFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using ZUV::Managers::UIPoolManager;

// An effect of `images` images under one root.
Engine::GameObject* BuildEffect(Engine::GameObject* parent, int images) {
    // The root's name "Effect" is what the tests search for. The label is a Text and not an Image,
    // so counting images counts the stars alone.
    Engine::GameObject* root = Engine::UI::CreateUIObject("Effect", parent);
    root->AddComponent<Engine::UI::CanvasGroup>();
    for (int i = 0; i < images; ++i) Engine::UI::CreateUIObject("Star", root)->AddComponent<Engine::UI::Image>();
    Engine::UI::CreateUIObject("Label", root)->AddComponent<Engine::UI::Text>();
    return root;
}

class PoolManagerTest : public ZuvTest::UIFixture {
protected:
    // The pool and the tagged objects are created before Init, because a manager gets its pool
    // there. The rating prefab has six stars, one more than the most that may fly, so the limit
    // shows as an unused star.
    PoolManagerTest() {
        Engine::Resources::RegisterPrefab("Test/EarnRatingEffect", [](Engine::GameObject* p) { return BuildEffect(p, 6); });
        Engine::Resources::RegisterPrefab("Test/EarnGemEffect", [](Engine::GameObject* p) { return BuildEffect(p, 1); });
        auto* pool = Engine::GameObject::Create(UIPoolManager::kPoolName)->AddComponent<Engine::SpawnPool>();
        pool->AddTemplate(UIPoolManager::kEarnRatingEffect, "Test/EarnRatingEffect");
        pool->AddTemplate(UIPoolManager::kEarnGemEffect, "Test/EarnGemEffect");
        spawnPool = pool;
        starIcon = MakeBox("StarIcon", canvas, 300, 800, 64, 64);
        starIcon->SetTag("StarIcon");
        MakeBox("StarParent", canvas, 0, 0, 10, 10, false)->SetTag("StarParent");
        manager = Engine::GameObject::Create("UIPoolManager")->AddComponent<UIPoolManager>();
        manager->Init();
    }
    // The time scale is global and a failed ASSERT leaves a test early, so it is restored here
    // rather than at the end of each test.
    void TearDown() override {
        Engine::Time::timeScale = 1;
        UIFixture::TearDown();
    }

    Engine::SpawnPool* spawnPool;
    Engine::GameObject* starIcon;
    UIPoolManager* manager;
};

TEST_F(PoolManagerTest, SpawnAlwaysGivesAFreshlyPlacedInstance) {
    Engine::GameObject* parent = MakeBox("Parent", canvas, 0, 0, 10, 10, false);
    Engine::GameObject* first = manager->Spawn(UIPoolManager::kEarnGemEffect, parent);
    ASSERT_NE(first, nullptr);
    // Position, scale and rotation are all changed before the return to the pool, so anything
    // Spawn forgot to reset would show up on the reused instance.
    first->transform()->SetLocalPosition({40, 50, 0});
    first->transform()->SetLocalScale({3, 3, 3});
    first->transform()->SetLocalEulerAngles({0, 0, 45});
    manager->Despawn(first, 0);

    Engine::GameObject* again = manager->Spawn(UIPoolManager::kEarnGemEffect, parent);
    EXPECT_EQ(again, first);  // reused
    EXPECT_EQ(again->transform()->parent(), parent->transform());
    EXPECT_EQ(again->transform()->localPosition(), (Engine::Vector3{0, 0, 0}));
    EXPECT_EQ(again->transform()->localScale(), (Engine::Vector3{1, 1, 1}));
    EXPECT_EQ(again->transform()->localEulerAngles(), (Engine::Vector3{0, 0, 0}));

    // A manager whose Init has not run has no pool.
    ZuvTest::LogCapture log;
    auto* world = Engine::GameObject::Create("WorldPoolManager")->AddComponent<ZUV::Managers::WorldPoolManager>();
    EXPECT_EQ(world->Spawn("PlayerView", parent), nullptr);
    EXPECT_TRUE(log.Has(Engine::LogType::Error, "No spawn pool for PlayerView"));
}

struct RatingCase {
    int earnRating;
    int flyingStars;
};

// GoogleTest finds this overload by argument-dependent lookup and names the failing case by its
// rating instead of dumping the struct's bytes.
void PrintTo(const RatingCase& c, std::ostream* os) { *os << "rating " << c.earnRating; }

class RatingEffectTest : public PoolManagerTest, public ::testing::WithParamInterface<RatingCase> {};

TEST_P(RatingEffectTest, FliesAtMostFiveStarsAndCallsBackAtOnePointSix) {
    const RatingCase& c = GetParam();
    Engine::Time::timeScale = 0;  // real time throughout
    const double start = Now();
    // A negative value means the callback has not run yet.
    double calledAt = -1;
    manager->EarnRatingEffect(c.earnRating, {0, 0, 0}, [&] { calledAt = Now() - start; });
    Engine::GameObject* effect = Engine::GameObject::Find("Effect");
    ASSERT_NE(effect, nullptr);

    RunUntil(start, 0.9);  // every star has faded in
    int shown = 0;
    // Adds one for every fully opaque image; stars that do not fly must not be opaque at this
    // point.
    for (auto* image : effect->GetComponentsInChildren<Engine::UI::Image>()) shown += image->color().a == 1;
    EXPECT_EQ(shown, c.flyingStars);

    RunUntil(start, 1.56);
    EXPECT_LT(calledAt, 0);
    EXPECT_TRUE(spawnPool->IsSpawned(effect));
    RunUntil(start, 1.81);  // the icon's first shrink has just ended
    EXPECT_NEAR(calledAt, 1.6, 0.021);
    EXPECT_NEAR(starIcon->transform()->localScale().x, 0.8, 0.025);

    // The return time grows by 0.15 s per star: five stars give 2.35 s, three give 2.05 s and none
    // gives 1.6 s.
    const double back = 0.15 * c.flyingStars + 1.6;
    RunUntil(start, back - 0.04);
    // Without stars the effect went back at 1.6 s, which the run to 1.81 s has already passed, so
    // it is expected to be gone here.
    EXPECT_EQ(spawnPool->IsSpawned(effect), c.flyingStars > 0);
    RunUntil(start, back + 0.04);
    EXPECT_FALSE(spawnPool->IsSpawned(effect));
}

// The cases are a rating above the limit of five, one below it, and zero, where the callback still
// has to come.
INSTANTIATE_TEST_SUITE_P(Stars, RatingEffectTest,
                         ::testing::Values(RatingCase{7, 5}, RatingCase{3, 3}, RatingCase{0, 0}));

TEST_F(PoolManagerTest, GemEffectRisesAndGoesBackWithItsCallback) {
    Engine::Time::timeScale = 0;
    Engine::GameObject* parent = MakeBox("Parent", canvas, 0, 0, 10, 10, false);
    const double start = Now();
    double calledAt = -1;
    manager->UIEarnGemEffect(parent->transform()->position(), 50, parent, [&] { calledAt = Now() - start; });
    Engine::GameObject* effect = Engine::GameObject::Find("Effect");
    ASSERT_NE(effect, nullptr);
    // Read before any frame runs, so the rise of 30 is measured from the effect's own starting
    // height.
    const float startY = effect->transform()->localPosition().y;
    RunUntil(start, 0.7);
    EXPECT_NEAR(effect->transform()->localPosition().y - startY, 30, 1e-3);
    RunUntil(start, 1.9);
    EXPECT_NEAR(calledAt, 1.8, 0.021);
    EXPECT_FALSE(spawnPool->IsSpawned(effect));
}

}  // namespace
