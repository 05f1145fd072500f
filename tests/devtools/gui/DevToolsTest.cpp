/*
 * Drives the debug camera, the prefab loader window and the object watcher through simulated keys
 * and clicks, then checks what they drew and what they changed in the scene. A click or press in a
 * window is followed by a frame before its result is read from the recorded labels and boxes.
 * DevToolsTest supplies the cameras and held keys, and DevComponentLoaderTest builds on it with
 * one loader whose window is already open. Some checks depend on exactly which frame was drawn
 * last, so an added or dropped frame can change their outcome.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "devtools/gui/CursorLock.h"
#include "devtools/gui/DevCamera.h"
#include "devtools/gui/DevComponentLoader.h"
#include "devtools/gui/DevDetectLeak.h"
#include "platform/Transform.h"
#include "platform/resources/Resources.h"
#include "platform/world/Camera.h"
#include "tests/devtools/gui/DevGuiFixture.h"

namespace {

using Engine::DevGuiRecord;

class DevToolsTest : public ZuvTest::DevGuiFixture {
protected:
    Engine::Camera* MakeCamera(const std::string& name, Engine::Vector3 position, float size) {
        Engine::GameObject* object = Engine::GameObject::Create(name);
        object->transform()->SetLocalPosition(position);
        auto* camera = object->AddComponent<Engine::Camera>();
        camera->SetOrthographicSize(size);
        return camera;
    }
    Kit::DevCamera* MakeDevCamera() {
        Engine::GameObject* object = Engine::GameObject::Create("DevCamera");
        object->AddComponent<Engine::Camera>();
        object->AddComponent<Kit::CursorLock>();
        return object->AddComponent<Kit::DevCamera>();
    }
    // Queues a key-down with no matching key-up, so the key counts as held over the following
    // frames until Release is called for it.
    void Hold(Engine::KeyCode key) { Engine::InputQueue::KeyDown(key); }
    void Release(Engine::KeyCode key) { Engine::InputQueue::KeyUp(key); }
};

// No frame runs between creating the debug camera and the first checks, so it must take its
// corner, position and size at once. The corner spans x from 0.75 to 0.75 + 0.25 = 1, the right
// edge.
TEST_F(DevToolsTest, TheDebugCameraStartsInTheCornerOverTheFirstOtherCamera) {
    MakeCamera("Main", {1, 2, -10}, 9);
    Kit::DevCamera* camera = MakeDevCamera();
    EXPECT_EQ(camera->GetComponent<Engine::Camera>()->rect(), (Engine::Rect{0.75f, 0, 0.25f, 0.25f}));
    EXPECT_EQ(camera->transform()->position(), (Engine::Vector3{1, 2, -10}));
    EXPECT_EQ(camera->GetComponent<Engine::Camera>()->orthographicSize(), 9);
    PressKey(Engine::KeyCode::F3);
    EXPECT_EQ(camera->GetComponent<Engine::Camera>()->rect(), (Engine::Rect{0, 0, 1, 1}));
    EXPECT_TRUE(camera->IsFull);
    Frame();
    EXPECT_EQ(gui->Labels().front(), "DevCamera Hits :");
    EXPECT_EQ(gui->Labels().size(), 9u);
    PressKey(Engine::KeyCode::F1);
    EXPECT_TRUE(gui->Labels().empty());
}

// The debug camera starts over Main at x = 1, so the first press leads to Second at x = 2 and the
// next wraps round. Second is created after the debug camera, so the cycle must include cameras
// that appear later.
TEST_F(DevToolsTest, F4CyclesThroughTheOtherCameras) {
    MakeCamera("Main", {1, 0, -10}, 5);
    Kit::DevCamera* camera = MakeDevCamera();
    MakeCamera("Second", {2, 0, -10}, 6);
    std::vector<float> visited;
    for (int i = 0; i < 4; ++i) {
        PressKey(Engine::KeyCode::F4);
        visited.push_back(camera->transform()->position().x);
    }
    EXPECT_EQ(visited, (std::vector<float>{2, 1, 2, 1}));
}

TEST_F(DevToolsTest, ShiftMultipliesTheMovesOfACameraUnderControl) {
    MakeCamera("Main", {0, 0, -10}, 9);
    Kit::DevCamera* camera = MakeDevCamera();
    Hold(Engine::KeyCode::D);
    Frame();
    EXPECT_EQ(camera->transform()->position().x, 0) << "no control yet";
    PressKey(Engine::KeyCode::F2);
    EXPECT_TRUE(camera->takeControl);
    // Read after F2 because D is already held and the camera may have moved during that key press.
    const float start = camera->transform()->position().x;
    Frame();
    const float step = camera->transform()->position().x - start;
    EXPECT_NEAR(step, 5 * 0.02f, 1e-4);
    // D stays down, so this frame adds 50 * 0.02 = 1 where the one before added 5 * 0.02 = 0.1.
    Hold(Engine::KeyCode::LeftShift);
    Frame();
    EXPECT_NEAR(camera->transform()->position().x - start - step, 50 * 0.02f, 1e-4);
    Release(Engine::KeyCode::D);
    Release(Engine::KeyCode::LeftShift);
    Hold(Engine::KeyCode::W);
    Frame();
    EXPECT_NEAR(camera->GetComponent<Engine::Camera>()->orthographicSize(), 9 - 0.1f, 1e-4) << "forward zooms in";
}

class DevComponentLoaderTest : public DevToolsTest {
protected:
    DevComponentLoaderTest() {
        Engine::Resources::RegisterPrefab("Test/Crate", [](Engine::GameObject* parent) {
            return Engine::GameObject::Create("Crate", parent);
        });
        MakeHost();
        loader = Place<Kit::DevComponentLoader>("Loader");
        loader->templateLoader.push_back({.templatePath = "Test/Crate"});
        // An entry with no template path, present so that a test can check that the window draws
        // one box for two entries.
        loader->templateLoader.push_back({});
        gui->Click("DevComponentLoader");
        Frame();
    }
    // Runs a frame before reading, so a press made just before the call has taken effect. Two
    // calls in a row read two different frames.
    std::vector<std::string> Listed() {
        Frame();
        return gui->Labels(1000);
    }
    Kit::DevComponentLoader::ScriptSetting& Entry() { return loader->templateLoader[0]; }

    Kit::DevComponentLoader* loader = nullptr;
};

TEST_F(DevComponentLoaderTest, CreateMakesNumberedClonesUpToTheLimit) {
    EXPECT_EQ(gui->Find(DevGuiRecord::Kind::Box).size(), 1u) << "an entry without template is not shown";
    gui->Press("Create");
    Frame();
    gui->Press("Create");
    EXPECT_EQ(Listed(), (std::vector<std::string>{"Crate(Clone 001)"})) << "one clone at a time by default";
    // Zero lifts the limit on clones, so the two further presses bring the total to three.
    Entry().AllowCloned = 0;
    for (int i = 0; i < 2; ++i) {
        gui->Press("Create");
        Frame();
    }
    EXPECT_EQ(Listed(), (std::vector<std::string>{"Crate(Clone 003)", "Crate(Clone 002)", "Crate(Clone 001)"}));
    EXPECT_EQ(gui->Find(DevGuiRecord::Kind::ScrollView).back().layout.maxHeight, 60);
    // Index 1 is the second row, clone 002. Its label is already drawn when its button acts, so
    // that frame still shows it and stops there; the next frame lists 003 and 001.
    gui->Press("Delete", 1);
    EXPECT_EQ(Listed(), (std::vector<std::string>{"Crate(Clone 003)", "Crate(Clone 002)"}))
        << "the list ends at the deleted row";
    EXPECT_EQ(Listed(), (std::vector<std::string>{"Crate(Clone 003)", "Crate(Clone 001)"}));
    for (int i = 0; i < 4; ++i) {
        gui->Press("Create");
        Frame();
    }
    Frame();
    // Three clones gave a height of 60, or 20 each. The six present now would need 120, but the
    // height stops at 100.
    EXPECT_EQ(gui->Find(DevGuiRecord::Kind::ScrollView).back().layout.maxHeight, 100);
    gui->Press("Delete All");
    EXPECT_TRUE(Listed().empty());
    EXPECT_EQ(Engine::GameObject::Find("Crate(Clone 003)"), nullptr);
}

TEST_F(DevComponentLoaderTest, ClonesGoWhenTheLoaderIsDisabled) {
    Engine::GameObject* parent = Engine::GameObject::Create("Shelf");
    Entry().parent = parent;
    gui->Press("Create");
    Frame();
    ASSERT_EQ(parent->childCount(), 1u);
    loader->SetEnabled(false);
    // The loader's list is emptied at once, while the clones are looked for under their parent
    // after one more frame.
    EXPECT_TRUE(Entry().createdObject.empty());
    Frame();
    EXPECT_EQ(parent->childCount(), 0u);
}

TEST_F(DevToolsTest, TheLeakWatcherCountsObjectsByTypeAndSortsOnRequest) {
    MakeHost();
    Place<Kit::DevDetectLeak>("Leaks");
    for (int i = 0; i < 30; ++i) Engine::GameObject::Create("Crowd");
    Engine::GameObject* hidden = Engine::GameObject::Create("Hidden");
    // Were it counted, the total would be 33 and not 30 + 2 = 32.
    hidden->SetActive(false);
    // Met after the game objects, and more of them.
    std::vector<std::shared_ptr<Engine::Texture2D>> textures;
    for (int i = 0; i < 40; ++i) textures.push_back(std::make_shared<Engine::Texture2D>(1, 1));
    gui->Click("DevDetectLeak");
    Frame();
    const std::vector<std::string> unsorted = gui->Labels(1000);
    ASSERT_FALSE(unsorted.empty());
    EXPECT_EQ(gui->Find(DevGuiRecord::Kind::Box).at(0).text, "Object Watcher :");
    gui->Click("Sorting");
    Frame();
    const std::vector<std::string> sorted = gui->Labels(1000);
    EXPECT_EQ(sorted.size(), unsorted.size());
    // The crowd, the host and the watcher, each with its transform; the inactive one is not counted.
    EXPECT_EQ(unsorted[0], "Engine::GameObject: 32");
    EXPECT_EQ(unsorted[1], "Engine::Transform: 32");
    EXPECT_EQ(sorted[0], "Engine::Texture2D: 40");
    // Game objects and transforms tie at 32, and the game objects still come first after sorting.
    EXPECT_EQ(sorted[1], "Engine::GameObject: 32");
}

}  // namespace
