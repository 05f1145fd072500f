/*
 * Pins down the order in which the engine calls components and applies changes to objects: waking,
 * starting, updating, destroying, loading scenes, pausing and running posted callbacks. Most tests
 * attach recording components that write to a shared journal, step whole frames and compare the
 * journal with an exact sequence. Changes made during a frame are the main concern, since some act
 * at once and others wait for a later phase or the next frame. Look-ups by name, tag, path and
 * type are tested alongside.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/Application.h"
#include "platform/GameObject.h"
#include "platform/Hierarchy.h"
#include "platform/SceneManager.h"
#include "platform/TypeRegistry.h"
#include "tests/support/EngineFixture.h"

namespace {

using Engine::GameObject;
using Journal = std::vector<std::string>;
using ZuvTest::EngineFixture;
using ZuvTest::Recorder;

// Recorder components write entries such as "R.Awake" to the journal: a label, "R" unless one is
// given, and the callback's name.
class LifecycleTest : public EngineFixture {
protected:
    Journal journal;
};

TEST_F(LifecycleTest, AddComponentAwakensAtOnceAndStartsBeforeTheFirstUpdate) {
    GameObject::Create("A")->AddComponent<Recorder>(&journal);
    EXPECT_EQ(journal, (Journal{"R.Awake", "R.OnEnable"}));
    Frame();
    EXPECT_EQ(journal, (Journal{"R.Awake", "R.OnEnable", "R.Start", "R.Update"}));
}

TEST_F(LifecycleTest, ComponentOnAnInactiveObjectAwakensOnActivation) {
    GameObject* parent = GameObject::Create("P");
    parent->SetActive(false);
    // The child is itself active, but its inactive parent holds back Awake.
    GameObject::Create("C", parent)->AddComponent<Recorder>(&journal);
    EXPECT_TRUE(journal.empty());
    parent->SetActive(true);
    parent->SetActive(false);
    // No frame ran between the two switches, so there is neither a Start nor an Update.
    EXPECT_EQ(journal, (Journal{"R.Awake", "R.OnEnable", "R.OnDisable"}));
}

TEST_F(LifecycleTest, BuildScopeDefersAwakeUntilTheTreeIsComplete) {
    struct FindsChild : Engine::Component {
        bool sawChild = false;
        void Awake() override { sawChild = gameObject()->FindChild("Child") != nullptr; }
    };
    // Outside a build scope AddComponent calls Awake at once, which here would be before the child
    // exists. Inside it, Awake waits for EndBuild.
    Engine::Hierarchy::BeginBuild();
    GameObject* root = GameObject::Create("Root");
    auto* finder = root->AddComponent<FindsChild>();
    GameObject::Create("Child", root);
    Engine::Hierarchy::EndBuild();
    EXPECT_TRUE(finder->sawChild);
}

TEST_F(LifecycleTest, ObjectDestroyedInItsOwnCallbackLivesUntilTheDestroyPhase) {
    struct SelfDestroyer : Engine::Component {
        bool foundAfterDestroy = false;
        int updates = 0;
        void Update() override {
            ++updates;
            Engine::Destroy(gameObject());
            Engine::Destroy(gameObject());  // a second call changes nothing
            foundAfterDestroy = GameObject::Find("Doomed") == gameObject() && gameObject()->activeSelf();
        }
    };
    GameObject* doomed = GameObject::Create("Doomed");
    doomed->AddComponent<Recorder>(&journal);
    auto* destroyer = doomed->AddComponent<SelfDestroyer>();
    // These references turn false once their target is destroyed, so they can be tested
    // afterwards, when a plain pointer could not be used.
    Engine::Ref<GameObject> ref(doomed);
    Engine::Ref<Recorder> componentRef(doomed->GetComponent<Recorder>());
    Frame();
    EXPECT_FALSE(ref);
    EXPECT_FALSE(componentRef);
    EXPECT_EQ(GameObject::Find("Doomed"), nullptr);
    (void)destroyer;
    // Two Destroy calls in one Update still give a single OnDisable and a single OnDestroy, both
    // after the Update has finished.
    EXPECT_EQ(journal, (Journal{"R.Awake", "R.OnEnable", "R.Start", "R.Update", "R.OnDisable", "R.OnDestroy"}));
}

TEST_F(LifecycleTest, DestroyReachesTheSubtreeInOrderAndImmediateDestroyAtOnce) {
    GameObject* root = GameObject::Create("Root");
    root->AddComponent<Recorder>(&journal, "root");
    GameObject* child = GameObject::Create("Child", root);
    child->AddComponent<Recorder>(&journal, "child");
    Engine::Ref<GameObject> childRef(child);
    // Drops the entries from waking, so that only the destruction is compared.
    journal.clear();
    Engine::DestroyImmediate(root);
    // The parent is finished completely, with OnDisable and then OnDestroy, before the child
    // begins. No frame is needed.
    EXPECT_EQ(journal, (Journal{"root.OnDisable", "root.OnDestroy", "child.OnDisable", "child.OnDestroy"}));
    EXPECT_FALSE(childRef);
    EXPECT_EQ(Engine::Hierarchy::ObjectCount(), 0u);
}

TEST_F(LifecycleTest, LookUpsSkipInactiveObjectsAndPathsFindAnyObject) {
    GameObject* a = GameObject::Create("A");
    a->SetTag("Player");
    // Created first and given the same tag as the visible object, so a look-up that ignored
    // activity would find this one.
    GameObject* hidden = GameObject::Create("Hidden", a);
    hidden->SetTag("MainCamera");
    hidden->SetActive(false);
    GameObject* visible = GameObject::Create("Visible", a);
    visible->SetTag("MainCamera");
    EXPECT_EQ(GameObject::FindWithTag("MainCamera"), visible);
    EXPECT_EQ(GameObject::Find("Hidden"), nullptr);
    // A full path reaches the inactive object that Find by name has just missed.
    EXPECT_EQ(GameObject::FindByPath("A/Hidden"), hidden);
    EXPECT_EQ(a->FindChild("Visible"), visible);
    EXPECT_EQ(visible->Path(), "A/Visible");
}

TEST_F(LifecycleTest, FindFirstActiveAndSendMessageFollowComponentOrder) {
    struct Receiver : Engine::Component {
        Journal* journal = nullptr;
        std::string label;
        void Register(Journal* j, std::string l, bool listens) {
            journal = j;
            label = std::move(l);
            // Listening is chosen for each component: one that registers no handler is passed over
            // when the message is sent.
            if (listens) RegisterMessage("Ping", [this] { journal->push_back(label); });
        }
    };
    GameObject* o = GameObject::Create("O");
    o->AddComponent<Receiver>()->Register(&journal, "first", true);
    o->AddComponent<Receiver>()->Register(&journal, "deaf", false);
    o->AddComponent<Receiver>()->Register(&journal, "third", true);
    o->SendMessage("Ping");
    EXPECT_EQ(journal, (Journal{"first", "third"}));
    EXPECT_EQ(GameObject::FindFirstActive<Receiver>()->label, "first");
    // The component that does not listen still counts as active.
    EXPECT_EQ(GameObject::FindAllActive<Receiver>().size(), 3u);
}

TEST_F(LifecycleTest, SceneLoadWaitsForTheEndOfTheFrameAndKeepsPersistentObjects) {
    // The function builds the scene's objects and runs when the scene is loaded, not here.
    Engine::SceneManager::Register("Next", [] { GameObject::Create("Built"); });
    GameObject* keep = GameObject::Create("Keep");
    Engine::DontDestroyOnLoad(keep);
    Engine::Ref<GameObject> old(GameObject::Create("Old"));
    Engine::SceneManager::LoadScene("Next");
    // LoadScene only makes a request; the old objects stay until the frame ends.
    EXPECT_TRUE(old);
    Frame();
    EXPECT_FALSE(old);
    EXPECT_NE(GameObject::Find("Built"), nullptr);
    EXPECT_NE(GameObject::Find("Keep"), nullptr);
    EXPECT_EQ(Engine::SceneManager::ActiveSceneName(), "Next");
}

TEST_F(LifecycleTest, NoFrameRunsWhilePaused) {
    GameObject::Create("A")->AddComponent<Recorder>(&journal);
    Frame();
    Engine::Application::SetPaused(true);
    const auto frames = Engine::Time::frameCount;
    Frames(10);
    EXPECT_EQ(Engine::Time::frameCount, frames);
    Engine::Application::SetPaused(false);
    Frame();
    EXPECT_EQ(Engine::Time::frameCount, frames + 1);
    // Twelve frame steps of 0.02 s give 0.24 s: one before the pause, ten during it and one after.
    // Real time therefore goes on during a pause while frameCount stands still.
    EXPECT_DOUBLE_EQ(Engine::Time::realtimeSinceStartup, 0.24);
}

TEST_F(LifecycleTest, PlatformCallbackQueuedDuringAFrameRunsOnceInTheNextFramesSecondPhase) {
    struct Poster : Engine::Component {
        std::vector<std::int64_t>* ranIn = nullptr;
        bool posted = false;
        void Update() override {
            if (posted) return;
            posted = true;
            // Posted during the Update of frame 1, which is too late for that frame's callbacks,
            // so it runs in frame 2.
            Engine::Application::Post([this] { ranIn->push_back(Engine::Time::frameCount); });
        }
    };
    struct UpdateSeesCallback : Engine::Component {
        std::vector<std::int64_t>* ranIn = nullptr;
        // -1 means that no callback has been seen yet; the first frame that sees one is kept.
        std::int64_t sawAtUpdate = -1;
        void Update() override {
            if (!ranIn->empty() && sawAtUpdate < 0) sawAtUpdate = Engine::Time::frameCount;
        }
    };
    std::vector<std::int64_t> ranIn;
    auto* poster = GameObject::Create("P")->AddComponent<Poster>();
    poster->ranIn = &ranIn;
    auto* watcher = GameObject::Create("W")->AddComponent<UpdateSeesCallback>();
    watcher->ranIn = &ranIn;
    // A third frame would reveal a callback that ran twice.
    Frames(3);
    EXPECT_EQ(ranIn, (std::vector<std::int64_t>{2}));
    // The watcher sees the callback in frame 2 itself, so callbacks run before that frame's
    // updates.
    EXPECT_EQ(watcher->sawAtUpdate, 2);
}

}  // namespace

namespace {

// Updates go in attach order and see the list as it is when their turn comes: one switched off
// earlier in the frame is skipped, one switched back on later in the order runs, and one added
// during the walk waits for the next frame.
TEST_F(LifecycleTest, UpdatesSeeComponentsThatComeAndGoDuringTheFrame) {
    struct Acting : Recorder {
        using Recorder::Recorder;
        std::function<void()> act;
        void Update() override {
            Recorder::Update();
            // Takes the action out of the member before calling it, so it runs in one frame only.
            if (auto once = std::exchange(act, nullptr)) once();
        }
    };
    auto* a = GameObject::Create("A")->AddComponent<Acting>(&journal, "A");
    auto* b = GameObject::Create("B")->AddComponent<Recorder>(&journal, "B");
    auto* d = GameObject::Create("D")->AddComponent<Recorder>(&journal, "D");
    // Gets the Start calls over with, so that the next frame's journal holds only what the test
    // causes.
    Frame();
    d->SetEnabled(false);
    journal.clear();
    // Runs inside A's Update, before the turns of B and D. B is switched off and loses its update,
    // D is switched on in time for its own, and E wakes at once but has to wait for the next frame
    // to start.
    a->act = [&] {
        b->SetEnabled(false);
        d->SetEnabled(true);
        GameObject::Create("E")->AddComponent<Recorder>(&journal, "E");
    };
    Frame();
    EXPECT_EQ(journal, (Journal{"A.Update", "B.OnDisable", "D.OnEnable", "E.Awake", "E.OnEnable", "D.Update"}));
    journal.clear();
    Frame();
    // E starts before any component updates. D keeps its place in the attach order although it was
    // off for a while.
    EXPECT_EQ(journal, (Journal{"E.Start", "A.Update", "D.Update", "E.Update"}));
}

// Needs no content: it only gives the registry a type to find by name.
struct Named : Engine::Component {};

TEST_F(LifecycleTest, TypesRegisteredByNameAreFoundOnActiveObjectsOnly) {
    Engine::TypeRegistry::Register<Named>("Named");
    GameObject::Create("A")->AddComponent<Named>();
    GameObject* hidden = GameObject::Create("B");
    hidden->AddComponent<Named>();
    hidden->SetActive(false);
    EXPECT_EQ(Engine::TypeRegistry::FindAllActive("Named").size(), 1u);
    // An unregistered name gives an empty list, not an error.
    EXPECT_TRUE(Engine::TypeRegistry::FindAllActive("Unknown").empty());
}

}  // namespace

namespace {

TEST_F(LifecycleTest, ReplyCollectedInTheClockPhaseRunsInThatFramesSecondPhase) {
    std::vector<std::int64_t> ranIn;
    bool posted = false;
    Engine::Application::AddPhaseHook(Engine::Phase::Clocks, [&] {
        // The hook is called in each frame; the exchange lets it post only the first time.
        if (std::exchange(posted, true)) return;
        Engine::Application::Post([&] { ranIn.push_back(Engine::Time::frameCount); });
    });
    Frames(3);
    // Posted in the clock phase of frame 1, the callback still runs in frame 1, because that phase
    // comes before the one that runs callbacks. One posted from an Update waits until the next
    // frame.
    EXPECT_EQ(ranIn, (std::vector<std::int64_t>{1}));
}

}  // namespace
