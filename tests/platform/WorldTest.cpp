/*
 * Checks camera conversions, the choice of the main camera, rigidbody motion, particle playback
 * and sprite order in an engine that is stepped frame by frame. The fixture fixes the screen at
 * 1080 by 1920, and the expected pixel values follow from that size. Time scale and sorting layers
 * are static state, so the tests that change them set a plain value again at their end.
 */
#include <gtest/gtest.h>

#include "platform/Screen.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/world/Camera.h"
#include "platform/world/ParticleSystem.h"
#include "platform/world/Rigidbody.h"
#include "platform/world/SortingLayer.h"
#include "platform/world/SpriteRenderer.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace Engine;

class WorldTest : public ZuvTest::EngineFixture {
protected:
    WorldTest() { Screen::SetSize(1080, 1920); }

    // The tag doubles as the object's name. The size is half the height of the view in world
    // units.
    static Camera* MakeCamera(const std::string& tag, float size) {
        GameObject* object = GameObject::Create(tag);
        object->SetTag(tag);
        auto* camera = object->AddComponent<Camera>();
        camera->SetOrthographicSize(size);
        return camera;
    }
};

void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-3);
    EXPECT_NEAR(a.y, b.y, 1e-3);
    EXPECT_NEAR(a.z, b.z, 1e-3);
}

TEST_F(WorldTest, CameraConvertsBetweenWorldViewportAndScreen) {
    Camera* camera = MakeCamera("MainCamera", 10);
    camera->transform()->SetLocalPosition({4, 2, -10});
    EXPECT_EQ(Camera::Main(), camera);
    EXPECT_EQ(camera->pixelWidth(), 1080);
    EXPECT_FLOAT_EQ(camera->aspect(), 1080.0f / 1920.0f);
    // The camera stands at y 2 with half height 10, so y 12 is the top edge, viewport 1. The z
    // result is the distance from the camera: 0 - (-10) = 10.
    ExpectNear(camera->WorldToViewportPoint({4, 12, 0}), {0.5f, 1, 10});
    // Half the view's width is 10 * 1080 / 1920 = 5.625, so this x lies on the right edge, pixel
    // 1080.
    ExpectNear(camera->WorldToScreenPoint({4 + 10 * 0.5625f, 2, 0}), {1080, 960, 10});
    ExpectNear(camera->ScreenToWorldPoint({0, 0, 10}), {4 - 5.625f, -8, 0});

    // Turned a quarter about Z, the camera's up is the world's left.
    camera->transform()->SetLocalEulerAngles({0, 0, 90});
    ExpectNear(camera->WorldToViewportPoint({4 - 10, 2, 0}), {0.5f, 1, 10});
    for (Vector3 p : {Vector3{1, 2, 0}, Vector3{-7, 3.5f, 4}})
        ExpectNear(camera->ScreenToWorldPoint(camera->WorldToScreenPoint(p)), p);

    // A viewport rect in the lower right quarter.
    camera->SetRect({0.5f, 0, 0.5f, 0.5f});
    EXPECT_EQ(camera->pixelWidth(), 540);
    // The rect begins at pixel 540 and is 540 wide, so its middle is 540 + 270 = 810; its height
    // of 960 from the bottom gives 480.
    ExpectNear(camera->ViewportToScreenPoint({0.5f, 0.5f, 0}), {810, 480, 0});
}

TEST_F(WorldTest, MainIsTheEnabledCameraTaggedMainCamera) {
    MakeCamera("UICamera", 5);
    EXPECT_EQ(Camera::Main(), nullptr);
    Camera* main = MakeCamera("MainCamera", 5);
    EXPECT_EQ(Camera::Main(), main);
    main->SetEnabled(false);
    EXPECT_EQ(Camera::Main(), nullptr);
    // The disabled camera has left the list too, so only UICamera is counted.
    EXPECT_EQ(Camera::allCameras().size(), 1u);
}

TEST_F(WorldTest, RigidbodyMovesEachFixedStepByItsVelocity) {
    GameObject* body = GameObject::Create("DevCamera");
    body->transform()->SetLocalEulerAngles({0, 0, 90});
    auto* rb = body->AddComponent<Rigidbody>();
    rb->SetFreezeRotation(true);
    rb->AddRelativeForce({5, 0, 0}, ForceMode::VelocityChange);  // local right is world up
    Frames(10);  // ten fixed steps of 0.02 s
    ExpectNear(body->transform()->position(), {0, 1, 0});
    ExpectNear(body->transform()->localEulerAngles(), {0, 0, 90});
    // 50 * 0.02 s = 1, the whole of the speed.
    rb->SetDrag(50);  // loses all speed in a step
    Frames(2);
    ExpectNear(rb->velocity(), {0, 0, 0});
    rb->AddForce({0, 0, 100}, ForceMode::Force);  // mass 1: 100 * 0.02 = 2 per second, then drag
    // At time scale 0 the frames go by without a fixed step, so the force just added must not move
    // the body.
    Time::timeScale = 0;
    Frames(3);
    ExpectNear(body->transform()->position(), {0, 1, 0});
    Time::timeScale = 1;
}

TEST_F(WorldTest, ParticleSystemRecordsPlayStopAndSimulate) {
    GameObject* effect = GameObject::Create("Sparkle");
    auto* parent = effect->AddComponent<ParticleSystem>();
    auto* child = GameObject::Create("Glow", effect)->AddComponent<ParticleSystem>();
    child->SetPlayOnAwake(false);
    Frame();
    EXPECT_TRUE(parent->isPlaying());
    EXPECT_FALSE(child->isPlaying());
    Frames(5);
    // Six frames have run by now, the single one and the five: 6 * 0.02 = 0.12.
    EXPECT_NEAR(parent->time(), 0.12f, 1e-4);  // it plays from its first frame
    parent->Simulate(0.5f, true, true);
    EXPECT_FALSE(parent->isPlaying());
    EXPECT_TRUE(child->isPaused());
    EXPECT_FLOAT_EQ(child->time(), 0.5f);
    // Without a restart the time is added to what was simulated before: 0.5 + 0.25 = 0.75.
    parent->Simulate(0.25f, true, false);
    EXPECT_FLOAT_EQ(child->time(), 0.75f);
    parent->Play();
    EXPECT_TRUE(child->isPlaying());
    EXPECT_FLOAT_EQ(child->time(), 0.75f);  // resumes from the pause
    // The false leaves the children out, so the child plays on.
    parent->Stop(false);
    EXPECT_FALSE(parent->isPlaying());
    EXPECT_TRUE(child->isPlaying());
}

TEST_F(WorldTest, SpritesSortByLayerThenOrderThenDistance) {
    SortingLayer::SetLayers({"Back", "Default", "Front"});
    auto make = [](const char* layer, int order, float z) {
        GameObject* o = GameObject::Create("S");
        o->transform()->SetLocalPosition({0, 0, z});
        auto* r = o->AddComponent<SpriteRenderer>();
        r->SetSortingLayerName(layer);
        r->SetSortingOrder(order);
        return r;
    };
    // The layer outweighs the order: Front at -5 still draws after Back at 3. With layer and order
    // equal, the sprite at z 2 draws before the one at z -1, so the nearer one covers it.
    SpriteRenderer* front = make("Front", -5, 0);
    SpriteRenderer* backHigh = make("Back", 3, 0);
    SpriteRenderer* backNear = make("Back", 1, -1);
    SpriteRenderer* backFar = make("Back", 1, 2);
    EXPECT_TRUE(SpriteRenderer::DrawsBefore(*backHigh, *front));
    EXPECT_TRUE(SpriteRenderer::DrawsBefore(*backNear, *backHigh));
    EXPECT_TRUE(SpriteRenderer::DrawsBefore(*backFar, *backNear));
    EXPECT_EQ(SortingLayer::GetLayerValue("Unknown"), 0);
    SortingLayer::SetLayers({"Default"});
}

}  // namespace
