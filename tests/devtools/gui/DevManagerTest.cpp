/*
 * Checks the host that turns developer components into windows and draws them with a dock. A
 * component offers operations through PublicMethods; registering picks those that qualify and puts
 * them in the window of their label, which is made if none exists yet. A frame then draws the dock
 * and the visible windows into the recorder, where the tests read them back. Clicks, drags and
 * keys are queued first and take effect in the next frame. The host is reached through
 * DevManager::Instance(), so it is made before the components that register themselves.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "devtools/gui/DebugConsoleButton.h"
#include "devtools/gui/DevConsole.h"
#include "devtools/gui/DevDetectLeak.h"
#include "devtools/gui/DevManager.h"
#include "platform/ui/SpriteCaptions.h"
#include "tests/devtools/gui/DevGuiFixture.h"

namespace {

using Engine::DevGuiRecord;
using Kit::DevManager;

// A developer component with one content operation of the given record, drawing `text`.
class Probe : public Engine::Component, public Kit::DevMethodTable {
public:
    // With unregisters false the probe leaves its task in the host when it is destroyed, which is
    // how the clean-up of lost targets is tested.
    explicit Probe(Kit::DevGUICallBack record, std::string text = "probe", bool unregisters = true)
        : record_(std::move(record)), text_(std::move(text)), unregisters_(unregisters) {}
    // The operation captures this, so it may be called only while the probe is alive.
    std::vector<Kit::DevMethod> PublicMethods() override {
        return {{"Draw", [this] { Engine::DevGui::Current().Label(text_); }, record_}};
    }
    void OnEnable() override { DevManager::Instance()->Register(this); }
    void OnDisable() override {
        if (unregisters_) DevManager::Instance()->UnRegister(this);
    }

private:
    Kit::DevGUICallBack record_;
    std::string text_;
    bool unregisters_;
};

// Offers its content under the conventional name only, in capitals.
class NamedProbe : public Engine::Component, public Kit::DevMethodTable {
public:
    // Without a record, only its name can qualify the operation. This component does not register
    // itself; the test does.
    std::vector<Kit::DevMethod> PublicMethods() override { return {{"ONDEVGUI", [] {}, std::nullopt}}; }
};

// Offers nothing the host can draw.
class PlainProbe : public Engine::Component, public Kit::DevMethodTable {
public:
    // Has neither a record nor the expected name, so registering it has to fail.
    std::vector<Kit::DevMethod> PublicMethods() override { return {{"Helper", [] {}, std::nullopt}}; }
};

// Counts the host's announcements.
class Listener : public Engine::Component {
public:
    void Awake() override {
        RegisterMessage("OnVisible", [this] { ++shown; });
        RegisterMessage("OnHidden", [this] { ++hidden; });
    }
    int shown = 0, hidden = 0;
};

class DevManagerTest : public ZuvTest::DevGuiFixture {
protected:
    // Forwards its arguments to the Probe constructor. The window is there on return, because the
    // probe registers as it is enabled; a record without a label gives it the class name, "Probe".
    template <class... Args>
    Probe* PlaceProbe(Args&&... args) {
        return Engine::GameObject::Create("Probe")->AddComponent<Probe>(std::forward<Args>(args)...);
    }
};

TEST_F(DevManagerTest, WindowsTakeIdsFrom1000AndTheDockTheNextOne) {
    DevManager* host = MakeHost();
    Place<Kit::DevConsole>("Console");
    Place<Kit::DevDetectLeak>("Leaks");
    const auto& windows = host->WindowTasks();
    ASSERT_EQ(windows.size(), 2u);
    EXPECT_EQ(windows[0]->windowID, 1000);
    EXPECT_EQ(windows[1]->windowID, 1001);
    EXPECT_EQ(windows[0]->label, "DevConsole");
    EXPECT_EQ(windows[1]->label, "DevDetectLeak");
    EXPECT_FALSE(windows[0]->visible());
    // 1280 x 720 at the default ratio of 0.8: a usable area of 1600 x 900 below the dock.
    EXPECT_EQ(host->deviceWidth(), 1600);
    EXPECT_EQ(host->deviceHeight(), 900);
    // By default a window fills the area below the dock: the dock is 75 high, which leaves 900 -
    // 75 = 825.
    EXPECT_EQ(windows[0]->defaultPos, (Engine::Rect{0, 75, 1600, 825}));
    Frame();
    const auto drawn = gui->Find(DevGuiRecord::Kind::Window);
    ASSERT_EQ(drawn.size(), 1u) << "hidden windows are not drawn";
    // The dock has no fixed id but follows the last window: 1000 and 1001 are taken, so it gets
    // 1002.
    EXPECT_EQ(drawn[0].windowId, 1002);
    EXPECT_EQ(drawn[0].rect, (Engine::Rect{0, 0, 1600, 75}));
    EXPECT_EQ(drawn[0].scale, (Engine::Vector2{0.8f, 0.8f}));
    EXPECT_EQ(gui->Labels(1002).at(0), "DevManager GUI ver 1.3");
    EXPECT_EQ(Engine::Preferences::Shared().GetString("DevManager"), "DevManager GUI ver 1.3");
}

TEST_F(DevManagerTest, AWindowRecordPlacesANewWindow) {
    // A field left out, or set to a value that makes no sense, falls back to the default place, as
    // the last case shows with -5, 0 and -3. For left and top, -1 means centred: (1280 - 400) / 2
    // = 440 and (720 - 300) / 2 = 210. Placing does not clip, so the first window reaches past the
    // right edge, 200 + 1600 = 1800.
    const struct {
        Kit::DevGUICallBack record;
        Engine::Rect expected;
    } kCases[] = {
        {{.left = 200}, {200, 75, 1600, 825}},
        // Centred on the screen's pixels, not on the usable area.
        {{.width = 400, .left = -1}, {440, 75, 400, 825}},
        {{.height = 300, .top = -1}, {0, 210, 1600, 300}},
        {{.width = 300, .height = 200, .top = 100}, {0, 100, 300, 200}},
        {{.width = -5, .height = 0, .top = -3}, {0, 75, 1600, 825}},
    };
    DevManager* host = MakeHost();
    for (const auto& c : kCases) {
        Probe* probe = PlaceProbe(c.record);
        EXPECT_EQ(host->GetWindowTask(probe)->position, c.expected) << c.expected.x << "," << c.expected.y;
        // The probes share the label "Probe". If this one stayed, the next would join its window
        // and the new record would be ignored.
        Engine::DestroyImmediate(probe->gameObject());
    }
    EXPECT_TRUE(host->WindowTasks().empty()) << "a window goes with its last component";
}

TEST_F(DevManagerTest, ComponentsOfOneLabelShareAWindowWithTheLaterDrawnOnTop) {
    DevManager* host = MakeHost();
    PlaceProbe(Kit::DevGUICallBack{.Label = "Shared", .visible = true}, "first");
    PlaceProbe(Kit::DevGUICallBack{.Label = "Shared", .width = 300, .visible = false}, "second");
    ASSERT_EQ(host->WindowTasks().size(), 1u);
    const Kit::DevWindowTask& window = *host->WindowTasks()[0];
    EXPECT_TRUE(window.visible());
    EXPECT_EQ(window.position.width, 1600) << "the second record is ignored";
    Frame();
    // Content is drawn in reverse order of registering, so the later component's label comes
    // first.
    EXPECT_EQ(gui->Labels(1000), (std::vector<std::string>{"second", "first"}));
}

TEST_F(DevManagerTest, OperationsQualifyByTheirRecordAnInheritedOneOrTheirName) {
    DevManager* host = MakeHost();
    auto* console = Place<Kit::DevConsole>("Console");
    EXPECT_EQ(host->GetWindowTask(console)->label, "DevConsole") << "the base's record, labelled by the class";
    auto* named = Place<NamedProbe>("Named");
    // An operation found by name is accepted, with a log line, and its window starts hidden under
    // the class name.
    host->Register(named);
    EXPECT_TRUE(log.Has(Engine::LogType::Log, "Oops"));
    ASSERT_NE(host->GetWindowTask(named), nullptr);
    EXPECT_EQ(host->GetWindowTask(named)->label, "NamedProbe");
    EXPECT_FALSE(host->GetWindowTask(named)->visible());
    auto* plain = Place<PlainProbe>("Plain");
    host->Register(plain);
    EXPECT_EQ(host->GetWindowTask(plain), nullptr);
    EXPECT_TRUE(log.Has(Engine::LogType::Error,
                        "PlainProbe Can't register as DevGUI member, make sure [DevGUICallBack] are public method and "
                        "accessable."));
}

TEST_F(DevManagerTest, DraggedWindowsStayInsideTheUsableArea) {
    // With the dock at the top, y runs from 75 to 900 - 100 = 800; at the bottom, from 0 to 900 -
    // 75 - 100 = 725. x ends at 1600 - 100 = 1500 either way. A window larger than the area is
    // first cut to 1600 x 825 and then placed.
    const struct {
        DevManager::DockAlign dock;
        Engine::Rect dragged, kept;
    } kCases[] = {
        {DevManager::DockAlign::top, {-50, 0, 100, 100}, {0, 75, 100, 100}},
        {DevManager::DockAlign::top, {2000, 5000, 100, 100}, {1500, 800, 100, 100}},
        {DevManager::DockAlign::bottom, {0, 0, 100, 100}, {0, 0, 100, 100}},
        {DevManager::DockAlign::bottom, {0, 5000, 100, 100}, {0, 725, 100, 100}},
        {DevManager::DockAlign::top, {0, 0, 5000, 5000}, {0, 75, 1600, 825}},
    };
    DevManager* host = MakeHost();
    // Made visible because a hidden window is not drawn and so could not be dragged.
    PlaceProbe(Kit::DevGUICallBack{.visible = true});
    for (const auto& c : kCases) {
        // Set before the frame, as the allowed range depends on the edge the dock is at.
        host->devSetting.dockAlign = c.dock;
        gui->Drag(1000, c.dragged);
        Frame();
        EXPECT_EQ(host->WindowTasks()[0]->position, c.kept) << c.dragged.x << "," << c.dragged.y;
    }
}

TEST_F(DevManagerTest, DockTogglesShowWindowsAndKeepTheirPreference) {
    DevManager* host = MakeHost();
    Place<Kit::DevConsole>("Console");
    Kit::DevWindowTask& window = *host->WindowTasks()[0];
    std::vector<bool> announced;
    window.OnShow.Subscribe([&](bool shown) { announced.push_back(shown); });
    gui->Click("DevConsole");
    Frame();
    EXPECT_TRUE(window.visible());
    // The key is "DevGUI_" followed by the window's label. It is read back from the file, so the
    // click itself has to have saved it.
    EXPECT_EQ(Reloaded().GetInt("DevGUI_DevConsole"), 1);
    EXPECT_TRUE(DevManager::CheckLastPrefsVisible("DevConsole"));
    Frame();
    EXPECT_EQ(gui->Find(DevGuiRecord::Kind::Window).size(), 2u) << "the dock and the console";
    gui->Click("DevConsole");
    Frame();
    EXPECT_FALSE(window.visible());
    // Hiding removes the key instead of storing 0, so a missing key stands for hidden.
    EXPECT_FALSE(Reloaded().HasKey("DevGUI_DevConsole"));
    EXPECT_EQ(announced, (std::vector<bool>{true, false}));
}

TEST_F(DevManagerTest, TheDockSwitchesTheSpriteNamesOfTheWindow) {
    MakeHost();
    gui->Click(DevManager::kSpriteNamesLabel);
    Frame();
    EXPECT_TRUE(Engine::SpriteCaptions::Shown());
    // The second click also puts the global setting back to off for the tests that follow.
    gui->Click(DevManager::kSpriteNamesLabel);
    Frame();
    EXPECT_FALSE(Engine::SpriteCaptions::Shown());
}

TEST_F(DevManagerTest, ScrollLockTogglesTheGuiAndTheNextPassAnnouncesItOnce) {
    DevManager* host = MakeHost(false);
    // Placed on the host's own object, where the host's messages arrive.
    auto* listener = host->gameObject()->AddComponent<Listener>();
    Frame();
    EXPECT_TRUE(gui->Records().empty());
    // The fixture's PressKey feeds the engine's input queue and not the recorder, so the key
    // reaches the host even while no GUI is drawn.
    PressKey(Engine::KeyCode::ScrollLock);
    EXPECT_TRUE(host->visible);
    EXPECT_TRUE(log.Has(Engine::LogType::Log, "DevManager Enable"));
    // One pass is enough for the announcement; the others show that it is not repeated.
    Frames(3);
    EXPECT_EQ(listener->shown, 1);
    EXPECT_FALSE(gui->Find(DevGuiRecord::Kind::Window).empty());
    PressKey(Engine::KeyCode::ScrollLock);
    Frames(2);
    EXPECT_FALSE(host->visible);
    EXPECT_TRUE(log.Has(Engine::LogType::Log, "DevManager Disable"));
    EXPECT_EQ(listener->hidden, 1);
    EXPECT_TRUE(gui->Find(DevGuiRecord::Kind::Window).empty());
    // With the key switched off, the press must leave the GUI hidden, as the previous one left it.
    host->devSetting.AllowTriggerByKey = false;
    PressKey(Engine::KeyCode::ScrollLock);
    EXPECT_FALSE(host->visible);
}

TEST_F(DevManagerTest, TheLogoButtonMovesTheDockToTheOtherEdge) {
    DevManager* host = MakeHost();
    host->logoIcon = std::make_shared<Engine::Texture2D>(64, 64);
    host->devSetting.dockAlign = DevManager::DockAlign::bottom;
    Frame();
    // At the bottom edge the dock starts at 900 - 75 = 825. The button's rectangle is measured
    // from the dock's own corner, and the 64 x 64 icon is drawn at 32 x 32.
    EXPECT_EQ(gui->Find(DevGuiRecord::Kind::Window).at(0).rect.y, 825);
    EXPECT_EQ(gui->Find(DevGuiRecord::Kind::ImageButton).at(0).rect, (Engine::Rect{0, 0, 32, 32}));
    gui->PressImage();
    Frame();
    EXPECT_EQ(host->devSetting.dockAlign, DevManager::DockAlign::top);
}

TEST_F(DevManagerTest, TheConsoleButtonStaysOnTheAreaAndShowsTheGui) {
    DevManager* host = MakeHost(false);
    auto* button = Place<Kit::DebugConsoleButton>("Button");
    // The position is a fraction of the usable area and the size is in its units. x is 0.5 * 1600
    // = 800. The height of 5000 is cut to 900, which leaves no room below, so y = 2 is pulled back
    // to 0. The button is drawn although the host is hidden, since it is there to show it.
    button->pos = {0.5f, 2};
    button->size = {100, 5000};
    Frame();
    const auto drawn = gui->Find(DevGuiRecord::Kind::Button);
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].text, "C");
    EXPECT_EQ(drawn[0].rect, (Engine::Rect{800, 0, 100, 900}));
    EXPECT_EQ(drawn[0].style->fontSize, 40);
    gui->Press("C");
    Frame();
    EXPECT_TRUE(host->visible);
}

TEST_F(DevManagerTest, TasksWhoseTargetIsGoneAndWindowsLeftEmptyAreDropped) {
    DevManager* host = MakeHost();
    Probe* probe = PlaceProbe(Kit::DevGUICallBack{.visible = true}, "probe", false);
    // The task outlives its probe, and its operation captured the probe's this, so the host has to
    // drop the task without calling it.
    Engine::DestroyImmediate(probe->gameObject());
    Frame();
    EXPECT_TRUE(log.Has(Engine::LogType::Warning, "something is wrong, target not exist."));
    // Cleaning up takes two frames: the first drops the task whose target is gone, the second
    // drops the window that this left empty.
    Frame();
    EXPECT_TRUE(log.Has(Engine::LogType::Warning, "DevManager winTask[Probe] Empty"));
    EXPECT_TRUE(host->WindowTasks().empty());
}

// The warning carries the name of the second object, and Instance() goes on returning the first
// host, so components keep registering there.
TEST_F(DevManagerTest, ASecondHostIsReportedAndTheFirstStays) {
    DevManager* first = MakeHost();
    Engine::GameObject::Create("Second")->AddComponent<DevManager>();
    EXPECT_TRUE(log.Has(Engine::LogType::Warning, "Mutiple instances of singleton Second"));
    EXPECT_EQ(DevManager::Instance(), first);
}

}  // namespace
