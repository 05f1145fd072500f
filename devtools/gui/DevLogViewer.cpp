/*
 * Collects the engine's log messages into a bounded history and draws them as a filtered,
 * scrollable list with panels for time and settings. Messages enter through HandleDefaultLog,
 * subscribed while the component is enabled, which also keeps one filter entry for each source tag
 * seen. Drawing starts at HandleDebugGUI, which DevManager reaches through the PublicMethods
 * table. Both paths meet in logHistory, logFilter and mUpdateLog, the flag that tells the next
 * pass to scroll to the end. OnEnable must have run before drawing, since it creates the textures
 * and styles the lines use.
 */
#include "devtools/gui/DevLogViewer.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <ctime>

#include "devtools/gui/DevManager.h"
#include "devtools/gui/DevText.h"
#include "platform/Preferences.h"
#include "platform/Screen.h"
#include "platform/Time.h"
#include "platform/devgui/DevGui.h"
#include "platform/input/Input.h"

namespace Kit {

namespace {

constexpr Engine::Color kWhite{1, 1, 1, 1}, kYellow{1, 0.92f, 0.016f, 1}, kRed{1, 0, 0, 1}, kCyan{0, 1, 1, 1},
    kBlack{0, 0, 0, 1}, kGreen{0, 1, 0, 1};

// Exceptions count as errors and asserts as normal lines, for the toggles as well as for the
// colours. Warnings belong to neither group and are tested on their own.
bool IsError(Engine::LogType type) { return type == Engine::LogType::Error || type == Engine::LogType::Exception; }
bool IsNormal(Engine::LogType type) { return type == Engine::LogType::Log || type == Engine::LogType::Assert; }

// "tag @ Time : 16:05 7.42sec": the local time of capture, then its seconds and milliseconds.
std::string CaptureTooltip(const ConsoleMessage& line) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(line.recTime);
    std::tm local{};
    localtime_r(&seconds, &local);
    char shortTime[16];
    std::strftime(shortTime, sizeof shortTime, "%H:%M", &local);
    const auto millis =
        std::chrono::duration_cast<std::chrono::milliseconds>(line.recTime.time_since_epoch()).count() % 1000;
    return line.tag + " @ Time : " + shortTime + " " + std::to_string(local.tm_sec) + "." + std::to_string(millis) +
           "sec";
}

// One entry of the time panel. For a frame-rate entry the value is cut to an int before use.
struct TimeButton {
    float spaceBefore;
    const char* caption;
    bool frameRate;  // sets the frame-rate target, else the time scale
    double value;
};

// The order here is the order on screen. The scale values are absolute, so pressing "Speed x 2"
// twice still leaves a time scale of 2.
constexpr TimeButton kTimeButtons[] = {
    {10, "Pause", false, 0},         {5, "Resume", false, 1},       {20, "Speed x 0.1", false, 0.1},
    {5, "Speed x 0.5", false, 0.5},  {20, "Speed x 2", false, 2},   {5, "Speed x 4", false, 4},
    {20, "FPS Unlimited", true, -1}, {5, "FPS 5", true, 5},         {5, "FPS 10", true, 10},
    {5, "FPS 20", true, 20},         {5, "FPS 30", true, 30},       {5, "FPS 60", true, 60},
};

}  // namespace

DevLogViewer::DevLogViewer()
    : mConfigLabel{"Config", "Config of debug log."},
      mTimeLabel{"Time", "Time control panel."},
      mClearLabel{"Clear", "Clear the contents of the console."},
      mCollapseLabel{"Collapse View", "Hide repeated messages."},
      mAutoScrollLabel{"Auto Scroll", "Auto Scroll to the end."},
      mFilterListLabel{"Filter", "show/hide the process debug log"},
      mWarnLabel{"Warn", "show/hide the warning level debug log"},
      mErrorLabel{"Error", "show/hide the error level debug log"},
      mNormalLabel{"Normal", "show/hide the normal level debug log"} {}

// DevManager uses the label as the window's name and `visible` as its initial state. Another
// component that registers with the label "LogViewer" would draw into the same window.
std::vector<DevMethod> DevLogViewer::PublicMethods() {
    return {{"HandleDebugGUI", [this] { HandleDebugGUI(); }, DevGUICallBack{.Label = "LogViewer", .visible = true}}};
}

// Walks the trace from its last line up to the first one that isn't empty, then cuts it at the
// first '.' or ':'. "A.B:C()\nGame.Main:Run()" gives "Game". A line with neither mark is returned
// whole, and a trace of fewer than two parts gives "Unknow".
std::string DevLogViewer::FindTag(const std::string& stackTrace) {
    const std::vector<std::string> parts = SplitAt(stackTrace, '\n');
    if (parts.size() < 2) return "Unknow";
    for (auto part = parts.rbegin(); part != parts.rend(); ++part)
        if (!part->empty()) return part->substr(0, part->find_first_of(".:"));
    return "Unknow";
}

// Makes a texture of a single pixel, enough for a plain background since every point has the same
// colour.
std::shared_ptr<Engine::Texture2D> DevLogViewer::FillColor(Engine::Color color) {
    auto texture = std::make_shared<Engine::Texture2D>(1, 1);
    texture->SetPixels({Engine::ToColor32(color)});
    texture->Apply();
    return texture;
}

// Undone by OnDisable. The textures must exist before SetUpStyles, because the detail style takes
// mLightImg as its background.
void DevLogViewer::OnEnable() {
    if (DevManager* host = DevManager::Instance()) host->Register(this);
    mBlankImg = FillColor({0, 0, 0, 0});
    mWarnImg = FillColor(kYellow);
    mErrorImg = FillColor(kRed);
    mLightImg = FillColor({0, 0, 0, 0.3f});
    mDarkImg = FillColor(kBlack);
    SetUpStyles();
    subscription_ = Engine::Log::MessageReceived.Subscribe(
        [this](const std::string& condition, const std::string& stackTrace, Engine::LogType type) {
            HandleDefaultLog(condition, stackTrace, type);
        });
}

// The subscribed callback captures `this`, so it has to be removed when the component goes out of
// use. Resetting the id keeps a second call from unsubscribing twice. The host may already be
// gone, hence the null test.
void DevLogViewer::OnDisable() {
    if (DevManager* host = DevManager::Instance()) host->UnRegister(this);
    if (subscription_) Engine::Log::MessageReceived.Unsubscribe(*subscription_);
    subscription_.reset();
}

void DevLogViewer::SetUpStyles() {
    mLineStyle = {};
    mLineStyle.padding = {20, 20, 5, 5};
    mLineStyle.alignment = Engine::UI::TextAnchor::UpperLeft;
    mLineStyle.stretchWidth = true;
    mDetailStyle = {};
    mDetailStyle.padding = {50, 20, 10, 10};
    mDetailStyle.alignment = Engine::UI::TextAnchor::UpperLeft;
    mDetailStyle.normal = {kGreen, mLightImg};
}

// Accepts the text only if all of it reads as a number that fits. "100" gives 100, while "", "12a"
// or an overflowing number gives no limit. "0" is a valid limit and leaves the history empty after
// each message.
std::optional<std::size_t> DevLogViewer::MaxLength() const {
    std::size_t max = 0;
    const char* end = mMaxLogLengthStr.data() + mMaxLogLengthStr.size();
    const auto [stop, error] = std::from_chars(mMaxLogLengthStr.data(), end, max);
    // An empty or unfinished limit keeps every line until it reads as a number again.
    if (error != std::errc() || stop != end) return std::nullopt;
    return max;
}

// Adds one message, makes sure its tag has a filter entry and trims the oldest lines. Messages
// starting with "GUI Error" are dropped before they touch any state.
void DevLogViewer::HandleDefaultLog(const std::string& condition, const std::string& stackTrace, Engine::LogType type) {
    if (condition.starts_with("GUI Error")) return;
    ConsoleMessage line(condition, stackTrace, type);
    mUpdateLog = true;
    // Copied because the line is moved into the history before the tag is looked up.
    const std::string tag = line.tag;
    logHistory.push_back(std::move(line));
    if (std::none_of(logFilter.begin(), logFilter.end(), [&](const FilterFunc& f) { return f.tag == tag; }))
        logFilter.emplace_back(tag);
    // The limit takes effect only when a message arrives. If it is lowered from 100 to 20 with 100
    // lines held, the next message makes 101 and the oldest 81 are erased.
    if (const auto max = MaxLength(); max && logHistory.size() > *max)
        logHistory.erase(logHistory.begin(), logHistory.begin() + static_cast<std::ptrdiff_t>(logHistory.size() - *max));
}

// The order matters: the tool bar may change the toggles that the rest of the pass reads, and
// DrawLog measures mTotalScrollHeight before auto scroll uses it. The new scroll position is
// applied by the next pass's scroll view.
void DevLogViewer::HandleDebugGUI() {
    Engine::DevGui& gui = Engine::DevGui::Current();
    DrawToolBar();
    gui.BeginHorizontal();
    if (mFilterList) drawFilterList();
    DrawLog();
    if (mTimePanel) DrawTimeControl();
    if (mConfigPanel) DrawConfigControl();
    gui.EndHorizontal();
    // Comes after the controls so that it can show the tooltip of the one under the pointer.
    gui.Label(gui.Tooltip());
    if (mAutoScroll && mUpdateLog) mScrollPos = {0, mTotalScrollHeight};
    mUpdateLog = false;
}

void DevLogViewer::DrawToolBar() {
    Engine::DevGui& gui = Engine::DevGui::Current();
    gui.BeginHorizontal();
    mFilterList = gui.Toggle(mFilterList, mFilterListLabel.text, mFilterListLabel.tooltip);
    gui.FlexibleSpace();
    gui.Space(10);
    // Clears the lines only; the tags found so far stay in the filter list with their settings.
    if (gui.Button(mClearLabel.text, mClearLabel.tooltip)) logHistory.clear();
    gui.FlexibleSpace();
    mNormalToggle = gui.Toggle(mNormalToggle, mNormalLabel.text, mNormalLabel.tooltip);
    gui.SetContentColor(kYellow);
    mWarnToggle = gui.Toggle(mWarnToggle, mWarnLabel.text, mWarnLabel.tooltip);
    gui.SetContentColor(kRed);
    mErrorToggle = gui.Toggle(mErrorToggle, mErrorLabel.text, mErrorLabel.tooltip);
    // Puts the content colour back, or the controls that follow would be drawn in red.
    gui.SetContentColor(kWhite);
    mAutoScroll = gui.Toggle(mAutoScroll, mAutoScrollLabel.text, mAutoScrollLabel.tooltip);
    gui.FlexibleSpace();
    mTimePanel = gui.Toggle(mTimePanel, mTimeLabel.text, mTimeLabel.tooltip);
    mConfigPanel = gui.Toggle(mConfigPanel, mConfigLabel.text, mConfigLabel.tooltip);
    gui.EndHorizontal();
}

void DevLogViewer::drawFilterList() {
    Engine::DevGui& gui = Engine::DevGui::Current();
    mFilterPos = gui.BeginScrollView(mFilterPos, {.minWidth = 50, .maxWidth = 150, .reserveHeight = 20});
    for (FilterFunc& filter : logFilter) {
        const bool shown = gui.Toggle(filter.visible, filter.tag);
        // Preferences are written only when a toggle has changed, not on every pass. The tag
        // itself is the key, with 1 for shown and 0 for hidden.
        if (shown == filter.visible) continue;
        filter.visible = shown;
        Engine::Preferences& prefs = Engine::Preferences::Shared();
        prefs.SetInt(filter.tag, shown ? 1 : 0);
        prefs.Save();
    }
    gui.EndScrollView();
}

// Decides whether a line is drawn. It must pass the collapse rule, the toggle of its tag and the
// toggle of its level.
bool DevLogViewer::Shows(std::size_t i) const {
    const ConsoleMessage& line = logHistory[i];
    // Compares with the direct predecessor in the history, so only adjacent repeats are hidden:
    // the messages A, A, B, A are drawn as A, B, A.
    if (mCollapse && i > 0 && line.message == logHistory[i - 1].message) return false;
    const auto filter =
        std::find_if(logFilter.begin(), logFilter.end(), [&](const FilterFunc& f) { return f.tag == line.tag; });
    if (filter == logFilter.end() || !filter->visible) return false;
    if (!mNormalToggle && IsNormal(line.type)) return false;
    if (!mErrorToggle && IsError(line.type)) return false;
    return mWarnToggle || line.type != Engine::LogType::Warning;
}

void DevLogViewer::DrawLog() {
    Engine::DevGui& gui = Engine::DevGui::Current();
    // The panels beside the list keep their 80 units and a little more.
    const float panels = (mTimePanel ? 88.0f : 0) + (mConfigPanel ? 88.0f : 0);
    mScrollPos = gui.BeginScrollView(mScrollPos, {.reserveWidth = panels, .reserveHeight = 20});
    // Summed anew on each pass from the lines actually shown, so it follows the filters, font
    // sizes and opened details.
    mTotalScrollHeight = 0;
    for (std::size_t i = 0; i < logHistory.size(); ++i)
        if (Shows(i)) mTotalScrollHeight += AddNewLine(i);
    gui.EndScrollView();
    MobileFingerDetection();
}

// Lets a moving finger drag the list. It runs after the scroll view has returned its position, so
// the shift adds to that value and shows on the next pass.
void DevLogViewer::MobileFingerDetection() {
    for (int i = 0; i < Engine::Input::touchCount(); ++i) {
        const Engine::Touch touch = Engine::Input::GetTouch(i);
        if (touch.phase != Engine::Touch::Phase::Moved) continue;
        mScrollPos.y += touch.deltaPosition.y;
        mScrollPos.x -= touch.deltaPosition.x;
    }
}

// Draws one line, with its stack trace when opened, and returns the height it takes up for the
// scroll total. All lines share mLineStyle, so everything that depends on the level is set again
// for each.
float DevLogViewer::AddNewLine(std::size_t i) {
    Engine::DevGui& gui = Engine::DevGui::Current();
    ConsoleMessage& line = logHistory[i];
    mLineStyle.fontSize = mFontSize;
    mLineStyle.normal.background = mLineStyle.hover.background = mLineStyle.active.background =
        mLineStyle.focused.background = mBlankImg;
    // Has to follow the assignment above, which gives all four states the blank background. The
    // active state gets its own background from the branch for the level.
    mLineStyle.hover.background = mLightImg;
    if (IsError(line.type)) {
        mLineStyle.normal.textColor = mLineStyle.hover.textColor = kRed;
        mLineStyle.active = {kWhite, mErrorImg};
    } else if (line.type == Engine::LogType::Warning) {
        mLineStyle.normal.textColor = mLineStyle.hover.textColor = kYellow;
        mLineStyle.active = {kBlack, mWarnImg};
    } else {
        mLineStyle.normal.textColor = {1, 1, 1, 0.8f};
        mLineStyle.hover.textColor = kWhite;
        mLineStyle.active = {kCyan, mDarkImg};
    }
    const auto screenWidth = static_cast<float>(Engine::Screen::width);
    const auto spacing = [](const Engine::DevGuiStyle& s) {
        return s.padding.top + s.padding.bottom + s.margin.top + s.margin.bottom;
    };
    // Vertical padding and margin are added to the text height: with a padding of 5 above and 5
    // below, a line adds 10 units plus its margins.
    float height = gui.CalcHeight(mLineStyle, line.message, screenWidth) + spacing(mLineStyle);
    if (gui.Button(line.message, CaptureTooltip(line), {}, &mLineStyle)) {
        // Two clicks closer together than doubleClickTime open or close the detail. Every click
        // restarts the interval, so clicks at 10.0, 10.2 and 10.4 seconds toggle at 10.2 and again
        // at 10.4.
        if (Engine::Time::time - clickTime < doubleClickTime) line.displayDetail = !line.displayDetail;
        clickTime = Engine::Time::time;
    }
    if (line.displayDetail) {
        mDetailStyle.fontSize = mFontSizeDetail;
        gui.Box(line.stackTrace, &mDetailStyle);
        height += gui.CalcHeight(mDetailStyle, line.stackTrace, screenWidth) + spacing(mDetailStyle);
    }
    return height;
}

// Draws kTimeButtons from top to bottom; a pressed button sets either the frame-rate target or the
// time scale, never both.
void DevLogViewer::DrawTimeControl() {
    Engine::DevGui& gui = Engine::DevGui::Current();
    gui.BeginVertical({.width = 80});
    for (const TimeButton& button : kTimeButtons) {
        gui.Space(button.spaceBefore);
        if (!gui.Button(button.caption, {}, {.width = 80})) continue;
        if (button.frameRate) Engine::Time::SetTargetFrameRate(static_cast<int>(button.value));
        else Engine::Time::timeScale = button.value;
    }
    gui.Space(5);
    gui.EndVertical();
}

void DevLogViewer::DrawConfigControl() {
    Engine::DevGui& gui = Engine::DevGui::Current();
    gui.BeginVertical({.width = 80});
    // Strips what isn't a digit from the text left by the previous pass. Until then MaxLength
    // finds no number and nothing is trimmed.
    std::erase_if(mMaxLogLengthStr, [](char c) { return c < '0' || c > '9'; });
    gui.Label("Max Length");
    mMaxLogLengthStr = gui.TextField("DevLog_MaxLength", mMaxLogLengthStr, 5);
    // The name must match the one given to the text field above. Any of these keys ends editing by
    // giving the focus to no named control.
    if (gui.FocusedControl() == "DevLog_MaxLength") {
        for (Engine::KeyCode key : {Engine::KeyCode::Escape, Engine::KeyCode::KeypadEnter, Engine::KeyCode::Return,
                                    Engine::KeyCode::Tab})
            if (gui.KeyPressed(key)) gui.FocusControl("");
    }
    gui.Space(20);
    mCollapse = gui.Toggle(mCollapse, mCollapseLabel.text, mCollapseLabel.tooltip);
    gui.Space(20);
    gui.Label("Normal Font: ");
    // The slider works in floats while the font size is whole, so 12.6 becomes 13.
    mFontSize = static_cast<int>(std::lround(gui.HorizontalSlider(static_cast<float>(mFontSize), 5, 50)));
    gui.Space(10);
    gui.Label("Detail Font: ");
    mFontSizeDetail = static_cast<int>(std::lround(gui.HorizontalSlider(static_cast<float>(mFontSizeDetail), 5, 50)));
    gui.EndVertical();
}

}  // namespace Kit
