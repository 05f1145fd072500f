/*
 * Hosts the developer windows: it gathers the drawing operations of registered components, groups
 * them into windows by label and draws them together with a dock strip of toggles. Register turns
 * each matching operation into a DevDrawTask and hands it to a window in mWinTask; UnRegister
 * takes the tasks out again and drops windows left empty. On each GUI pass OnGUI draws the dock
 * first and then the visible windows, in units scaled by ResizeRatio. A window's shown state is
 * also recorded in the preferences when its dock toggle changes.
 */
#include "devtools/gui/DevManager.h"

#include <algorithm>

#include "devtools/gui/DevText.h"
#include "platform/ui/SpriteCaptions.h"
#include "platform/BuildType.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/Screen.h"
#include "platform/devgui/DevGui.h"
#include "platform/devgui/TypeName.h"
#include "platform/input/Input.h"

namespace Kit {

void DevManager::Awake() {
    DevSingleton<DevManager>::Awake();
    // Starts both flags equal, so the first GUI pass sends no OnVisible or OnHidden message unless
    // `visible` changes before it.
    triggerChange = visible;
    if (autoDisableOnRelease && !Engine::IsDebugBuild()) SetEnabled(false);
    Engine::Preferences::Shared().SetString(kPreferenceKey, kVersion);
}

void DevManager::Start() { mDockPos = {0, 0, static_cast<float>(deviceWidth()), kDockHeight}; }

void DevManager::Update() {
    if (!devSetting.AllowTriggerByKey || !Engine::Input::GetKeyUp(devSetting.TriggerMenuKey)) return;
    Engine::Log::Info(std::string("DevManager ") + (visible ? "Disable" : "Enable"));
    visible = !visible;
}

// Converts screen pixels to GUI units: a width of 1920 at a ratio of 0.8 gives 2400, and a height
// of 1080 gives 1350.
int DevManager::deviceWidth() const { return static_cast<int>(static_cast<float>(Engine::Screen::width) / ResizeRatio.x); }

int DevManager::deviceHeight() const {
    return static_cast<int>(static_cast<float>(Engine::Screen::height) / ResizeRatio.y);
}

// The next id after the windows held. Four windows registered in a row take 1000 to 1003, and the
// dock is then drawn as 1004.
int DevManager::AvaibleWindowID() const { return static_cast<int>(mWinTask.size()) + devSetting.WindowStartAddress; }

// The area left beside the dock. On a 1920 x 1080 screen with the default settings it is 2400 wide
// and 1350 - 75 = 1275 high, starting at y = 75; with the dock at the bottom it starts at 0.
Engine::Rect DevManager::FullScreen() const {
    const int divisor = std::clamp(sizeGUI, 1, 10);
    const auto w = static_cast<float>(deviceWidth() / divisor), h = static_cast<float>(deviceHeight() / divisor);
    const float y = devSetting.dockAlign == DockAlign::top ? kDockHeight : 0;
    return {0, y, w, h - kDockHeight};
}

// Limits the size first, because the position limits depend on it. In an area 2400 wide, a window
// of width 400 at x = 2300 is moved back to 2000. The dock's strip stays free at whichever edge it
// occupies.
Engine::Rect DevManager::ClampToScreen(Engine::Rect r) const {
    const Engine::Rect full = FullScreen();
    const float w = full.width, h = full.height + kDockHeight;
    // std::clamp asks for low <= high, which a window wider than the area would break.
    const auto clamp = [](float v, float low, float high) { return std::max(low, std::min(v, high)); };
    r.width = clamp(r.width, 0, w);
    r.height = clamp(r.height, 0, h - kDockHeight);
    r.x = clamp(r.x, 0, w - r.width);
    r.y = devSetting.dockAlign == DockAlign::top ? clamp(r.y, kDockHeight, h - r.height)
                                                 : clamp(r.y, 0, h - r.height - kDockHeight);
    return r;
}

void DevManager::ApplyScale(Engine::Vector3 ratio) {
    if (ratio == Engine::Vector3{1, 1, 1}) return;
    Engine::DevGui::Current().SetMatrix({ratio.x, ratio.y}, {ratio.x, ratio.y});
}

std::vector<DevMethod> DevManager::SearchForMethods(Engine::Component* component, const std::vector<std::string>& names) {
    std::vector<DevMethod> found;
    auto* table = dynamic_cast<DevMethodTable*>(component);
    // A component without an operation table yields an empty list, which Register reports as an
    // error.
    if (!table) return found;
    const std::string content = Lower(kContentOperation);
    for (DevMethod& method : table->PublicMethods()) {
        const bool named = std::find(names.begin(), names.end(), method.name) != names.end();
        if (method.attributes || Lower(method.name) == content || named) found.push_back(std::move(method));
    }
    return found;
}

std::string DevManager::FindLabelForDrawTask(Engine::Component* component, const DevGUICallBack& attributes) {
    return attributes.Label.empty() ? Engine::ShortTypeName(typeid(*component)) : attributes.Label;
}

// Adds one task for each operation found. Registering a component again without UnRegister adds
// its tasks a second time.
void DevManager::Register(Engine::Component* component) {
    std::vector<DevMethod> methods = SearchForMethods(component, {});
    if (methods.empty()) {
        Engine::Log::Error(Engine::FullTypeName(typeid(*component)) +
                           " Can't register as DevGUI member, make sure [DevGUICallBack] are public method and "
                           "accessable.");
        return;
    }
    for (DevMethod& method : methods) {
        // Copied, because the method is moved into its task below while the attributes are still
        // needed.
        const DevGUICallBack attributes = method.attributes.value_or(DevGUICallBack{});
        if (Lower(method.name) == Lower(kContentOperation)) Engine::Log::Info("Oops");
        const std::string label = FindLabelForDrawTask(component, attributes);
        AssignRelatedWinTask(attributes, label, DevDrawTask(component, label, std::move(method)));
    }
}

// Appends the task to the window with this label or opens a new one. The attributes count only for
// a new window, so the first task decides its size, place and initial visibility.
void DevManager::AssignRelatedWinTask(const DevGUICallBack& attributes, const std::string& label, DevDrawTask task) {
    for (const auto& window : mWinTask)
        if (window->label == label) {
            window->drawTask.push_back(std::move(task));
            return;
        }
    Engine::Rect rect{0, kDockHeight, static_cast<float>(deviceWidth()), static_cast<float>(deviceHeight()) - kDockHeight};
    // Sizes are settled before the place, since centring uses the final width and height.
    if (attributes.width > 0) rect.width = attributes.width;
    if (attributes.height > 0) rect.height = attributes.height;
    // Centring goes by the screen's pixels, not the usable area.
    if (attributes.top > 0) rect.y = attributes.top;
    else if (attributes.top == -1) rect.y = (static_cast<float>(Engine::Screen::height) - rect.height) * 0.5f;
    if (attributes.left > 0) rect.x = attributes.left;
    else if (attributes.left == -1) rect.x = (static_cast<float>(Engine::Screen::width) - rect.width) * 0.5f;
    const int id = AvaibleWindowID();
    // Held by pointer, so a window keeps its address when the list grows.
    mWinTask.push_back(std::make_unique<DevWindowTask>(id, rect, std::move(task), attributes.visible));
}

void DevManager::UnRegister(Engine::Component* component) {
    // Goes backwards so that erasing a window doesn't shift those still to be visited. A window
    // shared with other components stays as long as it has tasks.
    for (std::size_t i = mWinTask.size(); i-- > 0;) {
        std::erase_if(mWinTask[i]->drawTask, [&](const DevDrawTask& task) { return task.target == component; });
        if (mWinTask[i]->IsEmpty()) mWinTask.erase(mWinTask.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

// Returns the first window holding a task of this component, or null when it has none. The pointer
// is good only until that window is erased.
DevWindowTask* DevManager::GetWindowTask(Engine::Component* component) const {
    for (const auto& window : mWinTask)
        for (const DevDrawTask& task : window->drawTask)
            if (task.target == component) return window.get();
    return nullptr;
}

// Only the presence of the key counts, not its value: DockToggle creates it on showing a window
// and deletes it on hiding.
bool DevManager::CheckLastPrefsVisible(const std::string& label) {
    return Engine::Preferences::Shared().HasKey(kWindowPreferencePrefix + label);
}

void DevManager::OnGUI() {
    // Changes of `visible` are noticed here, whoever made them. Two flips between passes cancel
    // out and send nothing. The test precedes the early return, so hiding is announced too.
    if (visible != triggerChange) {
        triggerChange = visible;
        gameObject()->SendMessage(visible ? "OnVisible" : "OnHidden");
    }
    if (!visible) return;
    Engine::DevGui& gui = Engine::DevGui::Current();
    ApplyScale(ResizeRatio);
    mDockPos.width = static_cast<float>(deviceWidth() / std::clamp(sizeGUI, 1, 10));
    mDockPos.y = devSetting.dockAlign == DockAlign::top ? 0 : static_cast<float>(deviceHeight()) - kDockHeight;
    mDockPos = gui.AutomaticWindow(AvaibleWindowID(), mDockPos, [this](int id) { DrawDock(id); }, "");
    DrawWindows();
    gui.ResetMatrix();
}

// The content of the dock window. A click on the logo moves the dock to the other edge, which
// takes effect when OnGUI next computes mDockPos.
void DevManager::DrawDock(int) {
    Engine::DevGui& gui = Engine::DevGui::Current();
    gui.Label(kVersion);
    mDockScroll = gui.BeginScrollView(mDockScroll);
    gui.BeginHorizontal();
    if (logoIcon) {
        if (gui.ImageButton(logoIcon, {kLogoSize, kLogoSize}))
            devSetting.dockAlign = devSetting.dockAlign == DockAlign::top ? DockAlign::bottom : DockAlign::top;
        gui.Space(10);
    }
    for (std::size_t i = 0; i < mWinTask.size(); ++i) {
        DockToggle(*mWinTask[i]);
        gui.Space(10);
    }
    Engine::SpriteCaptions::SetShown(gui.Toggle(Engine::SpriteCaptions::Shown(), kSpriteNamesLabel));
    gui.EndHorizontal();
    gui.EndScrollView();
}

// Draws the toggle of one window and, only when it was changed, applies the new state and saves
// it.
void DevManager::DockToggle(DevWindowTask& window) {
    const bool shown = Engine::DevGui::Current().Toggle(window.visible(), window.label);
    if (shown == window.visible()) return;
    window.SetVisible(shown);
    Engine::Preferences& prefs = Engine::Preferences::Shared();
    const std::string key = kWindowPreferencePrefix + window.label;
    if (shown && !prefs.HasKey(key)) prefs.SetInt(key, 1);
    else if (!shown && prefs.HasKey(key)) prefs.DeleteKey(key);
    prefs.Save();
}

// Draws the visible windows from the last to the first, so an empty one can be erased without
// disturbing the rest of the walk.
void DevManager::DrawWindows() {
    Engine::DevGui& gui = Engine::DevGui::Current();
    ApplyScale(ResizeRatio);
    for (std::size_t i = mWinTask.size(); i-- > 0;) {
        DevWindowTask& window = *mWinTask[i];
        if (!window.visible()) continue;
        if (window.IsEmpty()) {
            // Logged before the erase, which destroys the window that `window` refers to.
            Engine::Log::Warning("DevManager winTask[" + window.label + "] Empty");
            mWinTask.erase(mWinTask.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        // Set on every pass, so such a window follows changes of screen size and dock edge and
        // can't be dragged away.
        if (window.autoFullScreen) window.position = FullScreen();
        const Engine::Rect moved =
            gui.Window(window.windowID, window.position, [&window](int id) { window.UpdateGUI(id); }, "");
        window.position = ClampToScreen(moved);
    }
}

}  // namespace Kit
