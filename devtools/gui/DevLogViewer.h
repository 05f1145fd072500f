#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "devtools/gui/ConsoleMessage.h"
#include "devtools/gui/DevGUICallBack.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/devgui/DevGuiStyle.h"

namespace Kit {

// The developer window "LogViewer": the newest lines of the engine's log with their stack
// traces, filtered by level and by source tag, with panels for the game's speed and the
// frame-rate target and for the viewer's own settings.
class DevLogViewer : public Engine::Component, public DevMethodTable {
public:
    static constexpr double kDoubleClickTime = 0.30000001192092896;

    // A caption and the tooltip that explains it.
    struct Caption {
        std::string text, tooltip;
    };

    DevLogViewer();

    void HandleDefaultLog(const std::string& condition, const std::string& stackTrace, Engine::LogType type);
    void HandleDebugGUI();
    // The source of a line: the namespace or class of the outermost frame of its trace.
    static std::string FindTag(const std::string& stackTrace);
    static std::shared_ptr<Engine::Texture2D> FillColor(Engine::Color color);

    std::vector<DevMethod> PublicMethods() override;
    void OnEnable() override;
    void OnDisable() override;

    const std::vector<ConsoleMessage>& History() const { return logHistory; }
    const std::vector<FilterFunc>& Filters() const { return logFilter; }

    int mFontSize = 12;
    int mFontSizeDetail = 12;
    std::string mMaxLogLengthStr = "100";
    Engine::Vector2 mScrollPos{};
    Engine::Vector2 mFilterPos{};
    bool mCollapse = false;
    bool mAutoScroll = true;
    bool mFilterList = false;
    bool mTimePanel = false;
    bool mConfigPanel = false;
    bool mNormalToggle = true;
    bool mWarnToggle = true;
    bool mErrorToggle = true;
    float mTotalScrollHeight = 0;
    bool mUpdateLog = false;
    double clickTime = 0;
    double doubleClickTime = kDoubleClickTime;

private:
    void DrawToolBar();
    void drawFilterList();
    void DrawLog();
    bool Shows(std::size_t index) const;
    float AddNewLine(std::size_t index);
    void DrawTimeControl();
    void DrawConfigControl();
    void MobileFingerDetection();
    void SetUpStyles();
    // The history limit, when its text is a number.
    std::optional<std::size_t> MaxLength() const;

    std::vector<ConsoleMessage> logHistory;
    std::vector<FilterFunc> logFilter;
    Engine::DevGuiStyle mLineStyle, mDetailStyle;
    std::shared_ptr<Engine::Texture2D> mBlankImg, mWarnImg, mErrorImg, mLightImg, mDarkImg;
    Caption mConfigLabel, mTimeLabel, mClearLabel, mCollapseLabel, mAutoScrollLabel, mFilterListLabel, mWarnLabel,
        mErrorLabel, mNormalLabel;
    std::optional<Engine::Event<const std::string&, const std::string&, Engine::LogType>::Id> subscription_;
};

}  // namespace Kit
