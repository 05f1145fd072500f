#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "core/views/BasePanelView.h"
#include "platform/Object.h"

namespace Engine {
class GameObject;
namespace UI {
class Image;
class Text;
}  // namespace UI
}  // namespace Engine

namespace ZUV::Services {
class CloudService;
}

namespace ZUV::Views {

// The cloud backup's panel: in backup mode it uploads a whole save and shows the result; in
// restore mode, before the game has started, it asks whether to take the save found in the
// cloud. It carries its own texts, since in restore mode the content database is not open yet.
class CloudActionPanelView : public BasePanelView {
public:
    static constexpr const char* kResourcePath = "Views/UI/CloudActionPanelView";

    CloudActionPanelView();

    Engine::Ref<Engine::GameObject> BackupContainer;
    Engine::Ref<Engine::UI::Text> BackupText;
    Engine::Ref<Engine::UI::Text> BackupDescriptionText;
    Engine::Ref<Engine::GameObject> LastUploadFrame;
    Engine::Ref<Engine::UI::Text> LastUploadText;
    Engine::Ref<Engine::UI::Text> UploadButtonText;
    Engine::Ref<Engine::GameObject> RestoreContainer;
    Engine::Ref<Engine::UI::Text> RestoreText;
    Engine::Ref<Engine::UI::Text> RestoreDescriptionText;
    Engine::Ref<Engine::UI::Text> RestoreDescriptionText2;
    Engine::Ref<Engine::UI::Text> RejectButtonText;
    Engine::Ref<Engine::UI::Text> RestoreButtonText;
    Engine::Ref<Engine::GameObject> ResultContainer;
    Engine::Ref<Engine::UI::Text> ResultText;
    Engine::Ref<Engine::UI::Text> ResultDescriptionText;
    Engine::Ref<Engine::UI::Image> ResultIcon;
    Engine::Ref<Engine::UI::Text> ConfirmButtonText;
    Engine::Ref<Engine::GameObject> CloseButton;

    // Restore mode answers through `restoreCallback`: true restores.
    void Init(bool restore, std::function<void(bool)> restoreCallback);

    void OnUploadButtonClick();
    void OnRejectButtonClick();
    void OnRestoreButtonClick();
    void OnConfirmButtonClick();

    const std::string& Language() const { return _language; }

    static Engine::GameObject* Build(Engine::GameObject* parent);

private:
    using TextTable = std::map<std::string, std::string>;

    const std::shared_ptr<Services::CloudService>& CloudService();
    const std::string& Text(const TextTable& table) const;
    // The label and a blank before the last cloud save's date.
    std::string LastUploadLine() const;
    void ShowUploadResult(bool success);
    void PlayButtonSound();
    void InitRestoreMode();
    void InitBackupMode();

    std::shared_ptr<Services::CloudService> _CloudService;
    bool _restore = true;
    std::function<void(bool)> _restoreCallback;
    std::string _language = "EN";

    TextTable CloudActionPanelText1;
    TextTable CloudActionPanelText2;
    TextTable CloudActionPanelText3;
    TextTable CloudActionPanelText4;
    TextTable CloudActionPanelText5;
    TextTable CloudActionPanelText6;
    TextTable CloudActionPanelText7;
    TextTable CloudActionPanelText8;
    TextTable CloudActionPanelText9;
    TextTable CloudUploadText;
    TextTable CloudConfirmText;
    TextTable CloudRejectText;
    TextTable CloudRestoreText;
};

}  // namespace ZUV::Views
