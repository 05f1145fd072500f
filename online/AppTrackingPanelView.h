#pragma once
#include <functional>
#include <string>

#include "core/views/BasePanelView.h"
#include "platform/Object.h"

namespace Engine::UI {
class Text;
}

namespace ZUV::Views {

// The game's own word before the platform's tracking prompt, shown once per installation. It
// carries its own texts: it opens before the content database does.
class AppTrackingPanelView : public BasePanelView {
public:
    static constexpr const char* kResourcePath = "Views/UI/AppTrackingPanelView";
    static constexpr const char* IsFirstTimePopupKey = "is_first_time_app_tracking_popup_key";

    Engine::Ref<Engine::UI::Text> YesPleaseText;
    Engine::Ref<Engine::UI::Text> NoThanksText;
    Engine::Ref<Engine::UI::Text> OptInTitleText;
    Engine::Ref<Engine::UI::Text> OptInDescText;

    static bool IsFirstTimePopup();
    // `cb` gets the answer: true for yes.
    void Init(std::function<void(bool)> cb);
    void OnBtnYesClick();
    void OnBtnNoClick();
    void OnCloseButtonClick() override;

    const std::string& Language() const { return _language; }

    static Engine::GameObject* Build(Engine::GameObject* parent);

private:
    static std::string GetOptInTitle(const std::string& language);
    static std::string GetOptInDesc(const std::string& language);
    static std::string GetYesPlease(const std::string& language);
    static std::string GetNoThanksText(const std::string& language);
    void Answer(bool yes);

    std::function<void(bool)> _cb;
    std::string _language = "EN";
};

}  // namespace ZUV::Views
