/*
 * Feeds log lines to the log viewer and checks how it tags, limits, filters and draws them. A line
 * reaches the viewer's history when it is logged; its tag is cut from the last frame of its stack
 * trace, and the first line of a tag creates a filter whose state comes from the preference store.
 * Limits act on the history at capture, while collapse, level and tag filters act when the list is
 * drawn. Panels such as Filter, Time and Config have to be opened, and a frame run, before their
 * controls are used.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "devtools/gui/DevLogViewer.h"
#include "platform/Time.h"
#include "platform/devgui/StackTrace.h"
#include "tests/devtools/gui/DevGuiFixture.h"

// Two sources of log lines, with names the stack trace can find.
namespace ZuvLogSources {
struct Kitchen {
    static void Cook();
};
struct Shop {
    static void Sell();
};
void Kitchen::Cook() { Engine::Log::Info("cooked"); }
void Shop::Sell() { Engine::Log::Warning("sold"); }
}  // namespace ZuvLogSources

namespace {

using Engine::DevGuiRecord;
using Engine::LogType;
using Kit::DevLogViewer;

// FrameText keeps the innermost named scope and what follows it. An anonymous namespace is passed
// over, so BuildRow comes out under Views; a "::" inside template arguments or parameters does not
// count as a scope; a lambda stays with the method that holds it. The tag then ends at the first
// colon, which is why the templated Table gives "Table<ZUV".
TEST(DevLogViewerTagTest, AFrameOfATraceIsItsInnermostScopeAndOperation) {
    const struct {
        const char* demangled;
        const char* frame;
        const char* tag;
    } kCases[] = {
        {"ZUV::Services::UserService::StartCook(int)", "UserService::StartCook(int)", "UserService"},
        {"ZUV::Views::HomeView::Start()::{lambda()#1}::operator()() const",
         "HomeView::Start()::{lambda()#1}::operator()() const", "HomeView"},
        {"ZUV::Views::(anonymous namespace)::BuildRow(Engine::GameObject*)", "Views::BuildRow(Engine::GameObject*)",
         "Views"},
        {"Tavlek::Data::Table<ZUV::Models::DB::Recipe>::Read(std::vector<int> const&) const",
         "Table<ZUV::Models::DB::Recipe>::Read(std::vector<int> const&) const", "Table<ZUV"},
        {"Kit::DevConsole::operator()(std::string const&)", "DevConsole::operator()(std::string const&)", "DevConsole"},
        {"ZuvApp::Main(std::vector<std::string> const&)", "ZuvApp::Main(std::vector<std::string> const&)", "ZuvApp"},
    };
    for (const auto& c : kCases) {
        EXPECT_EQ(Engine::FrameText(c.demangled), c.frame);
        // A different frame goes ahead in all but the last case, so the tag has to come from the
        // last line of the trace.
        EXPECT_EQ(DevLogViewer::FindTag("ZuvApp::Main()\n" + Engine::FrameText(c.demangled) + "\n"), c.tag);
    }
}

// The last line that is not empty is cut at its first dot or colon:
// "ZUV.Services.UserService:StartCook()" gives "ZUV" and "GlobalClass:Method()" gives
// "GlobalClass". A last line with neither is taken whole, but a trace of one bare line, or of no
// text, gives "Unknow".
TEST(DevLogViewerTagTest, TheTagIsTheLastFramesNamespaceOrClass) {
    const struct {
        const char* trace;
        const char* tag;
    } kCases[] = {
        {"UnityLike.Debug:Log(Object)\nZUV.Services.UserService:StartCook()\n", "ZUV"},
        {"Inner:Call()\nGlobalClass:Method()\n", "GlobalClass"},
        {"Kit::DevConsole::Eval()\nZUV::Managers::UpdateManager::Tick()\n", "ZUV"},
        {"first\nlast frame without end", "last frame without end"},
        {"a single line", "Unknow"},
        {"", "Unknow"},
        {"\n\n\n", "Unknow"},
    };
    for (const auto& c : kCases) EXPECT_EQ(DevLogViewer::FindTag(c.trace), c.tag) << c.trace;
}

class DevLogViewerTest : public ZuvTest::DevGuiFixture {
protected:
    DevLogViewerTest() : host(MakeHost()), viewer(Place<DevLogViewer>("LogViewer")) {}

    // Passes a trace of its own instead of the real call stack; the default one ends in
    // "Tag:Run()", so its lines get the tag "Tag".
    void Write(const std::string& text, LogType type = LogType::Log, const std::string& trace = "A:B()\nTag:Run()\n") {
        Engine::Log::Write(type, text, trace);
    }
    // The lines the list draws, in order.
    std::vector<std::string> Shown() {
        Frame();
        std::vector<std::string> lines;
        // Log lines are drawn as buttons with a style. The window's other buttons, such as Clear,
        // carry none and are left out by this check.
        for (const DevGuiRecord& r : gui->Find(DevGuiRecord::Kind::Button))
            if (r.style) lines.push_back(r.text);
        return lines;
    }

    // Stays declared before viewer: members are initialised in declaration order, and the viewer
    // needs a host to give it a window.
    Kit::DevManager* host;
    DevLogViewer* viewer;
};

TEST_F(DevLogViewerTest, TheViewerIsAWindowShownAtFirstThatCapturesTheLog) {
    ASSERT_EQ(host->WindowTasks().size(), 1u);
    EXPECT_EQ(host->WindowTasks()[0]->label, "LogViewer");
    EXPECT_TRUE(host->WindowTasks()[0]->visible());
    Write("hello", LogType::Warning);
    ASSERT_EQ(viewer->History().size(), 1u);
    const Kit::ConsoleMessage& line = viewer->History()[0];
    EXPECT_EQ(line.tag, "Tag");
    EXPECT_EQ(line.type, LogType::Warning);
    EXPECT_FALSE(line.displayDetail);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"hello"}));
    Write("GUI Error: a layout mismatch");
    EXPECT_EQ(viewer->History().size(), 1u) << "the GUI's own errors are never captured";
}

TEST_F(DevLogViewerTest, TheHistoryKeepsTheNewestLinesUpToItsLimit) {
    for (int i = 1; i <= 101; ++i) Write("line " + std::to_string(i));
    ASSERT_EQ(viewer->History().size(), 100u);
    EXPECT_EQ(viewer->History().front().message, "line 2");
    viewer->mMaxLogLengthStr = "10";
    EXPECT_EQ(viewer->History().size(), 100u) << "a lower limit waits for the next line";
    Write("line 102");
    ASSERT_EQ(viewer->History().size(), 10u);
    EXPECT_EQ(viewer->History().front().message, "line 93");
}

TEST_F(DevLogViewerTest, AnEmptyLimitKeepsEveryLineWithoutLoggingAboutIt) {
    viewer->mMaxLogLengthStr = "";
    // Emptied so that the count below covers the 150 writes alone; a complaint about the
    // unreadable limit would push it above 150.
    log.Clear();
    for (int i = 0; i < 150; ++i) Write("line");
    EXPECT_EQ(viewer->History().size(), 150u);
    EXPECT_EQ(log.Lines().size(), 150u) << "capture writes nothing of its own";
}

TEST_F(DevLogViewerTest, CollapseHidesALineEqualToTheOneBefore) {
    for (const char* text : {"a", "a", "b", "a", "a"}) Write(text);
    EXPECT_EQ(Shown().size(), 5u);
    // Collapse works on lines already captured and compares neighbours only, so the "a" after "b"
    // is drawn again.
    viewer->mCollapse = true;
    EXPECT_EQ(Shown(), (std::vector<std::string>{"a", "b", "a"}));
}

TEST_F(DevLogViewerTest, LevelTogglesHideTheirLines) {
    Write("normal", LogType::Log);
    Write("assert", LogType::Assert);
    Write("warning", LogType::Warning);
    Write("error", LogType::Error);
    Write("exception", LogType::Exception);
    // Three toggles cover five types: Normal hides Log and Assert, Error hides Error and
    // Exception, and Warn hides Warning. No frame is needed after a click, because Shown runs one.
    gui->Click("Normal");
    EXPECT_EQ(Shown(), (std::vector<std::string>{"warning", "error", "exception"}));
    gui->Click("Error");
    EXPECT_EQ(Shown(), (std::vector<std::string>{"warning"}));
    gui->Click("Warn");
    EXPECT_TRUE(Shown().empty());
}

TEST_F(DevLogViewerTest, AHiddenTagStaysHiddenAfterARestartAndClearKeepsTheFilters) {
    Write("kept");
    Write("hidden", LogType::Log, "X:Y()\nNoisy:Run()\n");
    gui->Click("Filter");
    Frame();
    gui->Click("Noisy");
    EXPECT_EQ(Shown(), (std::vector<std::string>{"kept"}));
    // The tag itself is the preference key and 0 means hidden; the fallback of -1 tells a stored 0
    // from a missing key.
    EXPECT_EQ(Reloaded().GetInt("Noisy", -1), 0);
    gui->Press("Clear");
    Frame();
    EXPECT_TRUE(viewer->History().empty());
    EXPECT_EQ(viewer->Filters().size(), 2u);

    // A new process: the store is read again from its file.
    Engine::DestroyImmediate(viewer->gameObject());
    // Drops the store held in memory, so the new viewer can know about Noisy only from the file.
    Engine::Preferences::ResetShared();
    viewer = Place<DevLogViewer>("LogViewer");
    Write("hidden again", LogType::Log, "X:Y()\nNoisy:Run()\n");
    // Filters are made as tags turn up: the new viewer has seen one line, hence one filter, and it
    // starts hidden from the stored 0.
    ASSERT_EQ(viewer->Filters().size(), 1u);
    EXPECT_FALSE(viewer->Filters()[0].visible);
    EXPECT_TRUE(Shown().empty());
}

TEST_F(DevLogViewerTest, TwoPressesWithinTheDoubleClickTimeOpenTheStackTrace) {
    Frames(20);  // the first press of a game younger than 0.3 s already counts as a second one
    Write("line", LogType::Log, "Inner:Call()\nOuter:Run()\n");
    gui->Press("line");
    Frame();
    EXPECT_FALSE(viewer->History()[0].displayDetail);
    gui->Press("line");
    Frame();
    EXPECT_TRUE(viewer->History()[0].displayDetail);
    // The press opens the detail in one frame; the box with the trace is looked for in the frame
    // after it.
    Frame();
    const auto boxes = gui->Find(DevGuiRecord::Kind::Box);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Inner:Call()\nOuter:Run()\n");
    // Lets the double click time run out, so the next press counts as a first one.
    Frames(20);
    gui->Press("line");
    Frame();
    EXPECT_TRUE(viewer->History()[0].displayDetail) << "a single press later changes nothing";
}

TEST_F(DevLogViewerTest, AnEngineLineCarriesTheGamesFramesOrNone) {
    Engine::Log::Info("from the engine");
    ASSERT_EQ(viewer->History().size(), 1u);
    // Called from a test: no frame of the game's own.
    EXPECT_EQ(viewer->History()[0].tag, "Unknow");
    EXPECT_EQ(viewer->History()[0].stackTrace.find("Engine::"), std::string::npos);
}

TEST_F(DevLogViewerTest, EachSourceThatLogsGetsATagAndAToggleOfItsOwn) {
    ZuvLogSources::Kitchen::Cook();
    ZuvLogSources::Shop::Sell();
    ZuvLogSources::Kitchen::Cook();
    ASSERT_EQ(viewer->History().size(), 3u);
    EXPECT_EQ(viewer->History()[0].tag, "Kitchen");
    EXPECT_EQ(viewer->History()[1].tag, "Shop");
    // The frames of the test that called Sell are left out, which makes Sell the last frame and
    // Shop the tag.
    EXPECT_TRUE(viewer->History()[1].stackTrace.ends_with("Shop::Sell()\n")) << viewer->History()[1].stackTrace;
    ASSERT_EQ(viewer->Filters().size(), 2u);
    gui->Click("Filter");
    Frame();
    gui->Click("Kitchen");
    EXPECT_EQ(Shown(), (std::vector<std::string>{"sold"}));
}

TEST_F(DevLogViewerTest, TheTimePanelSetsTheTimeScaleAndTheFrameRateTarget) {
    gui->Click("Time");
    Frame();
    // The rows run in order and build on each other: a speed button leaves the frame rate alone
    // and an FPS button leaves the speed alone, so the FPS rows expect the 1 set by Resume. A
    // target of -1 means no limit.
    const struct {
        const char* caption;
        double timeScale;
        int frameRate;
    } kCases[] = {
        {"Speed x 0.1", 0.1, 50}, {"Pause", 0, 50}, {"Speed x 4", 4, 50}, {"Resume", 1, 50},
        {"FPS 30", 1, 30},        {"FPS Unlimited", 1, -1}, {"FPS 5", 1, 5},
    };
    // None of the pressed buttons sets 50, so the first four rows prove that the rate was not
    // touched.
    Engine::Time::SetTargetFrameRate(50);
    for (const auto& c : kCases) {
        gui->Press(c.caption);
        Frame();
        EXPECT_DOUBLE_EQ(Engine::Time::timeScale, c.timeScale) << c.caption;
        EXPECT_EQ(Engine::Time::TargetFrameRate(), c.frameRate) << c.caption;
    }
    // The time scale is global, and a failed EXPECT above lets the test run on with some other
    // speed.
    Engine::Time::timeScale = 1;
}

TEST_F(DevLogViewerTest, TheLimitFieldTakesDigitsOnlyAndAtMostFive) {
    gui->Click("Config");
    Frame();
    gui->Type("DevLog_MaxLength", "4a2");
    Frame();
    EXPECT_EQ(viewer->mMaxLogLengthStr, "4a2");
    Frame();
    EXPECT_EQ(viewer->mMaxLogLengthStr, "42") << "reduced to its digits from the next pass on";
    // Unlike the letters, which stay for one pass, the sixth character is cut off in the same
    // pass.
    gui->Type("DevLog_MaxLength", "123456");
    Frame();
    EXPECT_EQ(viewer->mMaxLogLengthStr, "12345");
    gui->FocusControl("DevLog_MaxLength");
    gui->PressKey(Engine::KeyCode::Return);
    Frame();
    EXPECT_EQ(gui->FocusedControl(), "") << "Return releases the field";
    // Sliders are addressed by index, 0 for the list's font and 1 for the detail's. Values round
    // to the nearest whole size: 30.4 to 30 and 7.6 to 8.
    gui->Slide(0, 30.4f);
    gui->Slide(1, 7.6f);
    Frame();
    EXPECT_EQ(viewer->mFontSize, 30);
    EXPECT_EQ(viewer->mFontSizeDetail, 8);
}

}  // namespace
