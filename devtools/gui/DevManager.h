#pragma once
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "devtools/gui/DevGUICallBack.h"
#include "devtools/gui/DevSingleton.h"
#include "devtools/gui/DevWindowTask.h"
#include "platform/Math.h"
#include "platform/devgui/Texture2D.h"
#include "platform/input/KeyCode.h"

namespace Kit {

// The host of the developer GUI: movable developer windows over the game and a dock strip with
// one toggle per window. Developer components register their content operations with it.
class DevManager : public DevSingleton<DevManager> {
public:
    static constexpr float kDockHeight = 75;
    static constexpr float kLogoSize = 32;
    static constexpr const char* kVersion = "DevManager GUI ver 1.3";
    static constexpr const char* kContentOperation = "OnDevGUI";
    static constexpr const char* kPreferenceKey = "DevManager";
    static constexpr const char* kWindowPreferencePrefix = "DevGUI_";
    // The dock's switch for the placeholders' names in the window.
    static constexpr const char* kSpriteNamesLabel = "Sprite names";

    enum class DockAlign { top = 0, bottom = 1 };

    struct DevSetting {
        bool AllowTriggerByKey = true;
        Engine::KeyCode TriggerMenuKey = Engine::KeyCode::ScrollLock;
        DockAlign dockAlign = DockAlign::top;
        int WindowStartAddress = 1000;
    };

    void Register(Engine::Component* component);
    void UnRegister(Engine::Component* component);
    // The component's public operations that carry a window record, are named "OnDevGUI" in any
    // letter case, or are named in `names`.
    static std::vector<DevMethod> SearchForMethods(Engine::Component* component, const std::vector<std::string>& names);
    static std::string FindLabelForDrawTask(Engine::Component* component, const DevGUICallBack& attributes);
    void AssignRelatedWinTask(const DevGUICallBack& attributes, const std::string& label, DevDrawTask task);
    DevWindowTask* GetWindowTask(Engine::Component* component) const;
    static bool CheckLastPrefsVisible(const std::string& label);

    void Show() { visible = true; }
    void Hide() { visible = false; }
    void Toggle() { visible = !visible; }

    // The usable area in GUI units.
    int deviceWidth() const;
    int deviceHeight() const;
    int AvaibleWindowID() const;
    Engine::Rect FullScreen() const;
    Engine::Rect ClampToScreen(Engine::Rect rect) const;
    // Scales the GUI's drawing by `ratio` unless it is (1, 1, 1).
    static void ApplyScale(Engine::Vector3 ratio);

    const std::vector<std::unique_ptr<DevWindowTask>>& WindowTasks() const { return mWinTask; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnGUI() override;
    void OnDisable() override { mWinTask.clear(); }

    std::shared_ptr<Engine::Texture2D> logoIcon;
    bool visible = false;
    bool triggerChange = false;
    bool autoDisableOnRelease = true;
    DevSetting devSetting;
    Engine::Rect mDockPos{};
    Engine::Vector2 mDockScroll{};
    int sizeGUI = 1;
    Engine::Vector3 ResizeRatio{0.8f, 0.8f, 1};

private:
    void DrawDock(int id);
    void DrawWindows();
    void DockToggle(DevWindowTask& window);

    std::vector<std::unique_ptr<DevWindowTask>> mWinTask;
};

}  // namespace Kit
