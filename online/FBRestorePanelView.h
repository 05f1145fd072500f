#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/views/BasePanelView.h"
#include "online/FBSaveElementView.h"
#include "platform/Object.h"

namespace Engine::UI {
class Text;
}

namespace ZUV::Services {
class FBSaveDataInfo;
class ZUVFacebookService;
}  // namespace ZUV::Services

namespace ZUV::Views {

// Confirms one save of the save list; the backend's is restored in place of the device's, after
// the check that this build can read it, and the game starts again on it.
class FBRestorePanelView : public BasePanelView {
public:
    static constexpr const char* kResourcePath = "Views/UI/FBRestorePanelView";

    Engine::Ref<Engine::UI::Text> TitleText;
    Engine::Ref<Engine::UI::Text> DinerLevelText;
    Engine::Ref<Engine::UI::Text> CoinText;
    Engine::Ref<Engine::UI::Text> GemText;

    void Init(std::shared_ptr<Services::FBSaveDataInfo> fbSaveDataInfo, bool isServerSave);
    void OnRestoreButtonClick();
    void OnRejectButtonClick();

    static Engine::GameObject* Build(Engine::GameObject* parent);

private:
    const std::shared_ptr<Services::ZUVFacebookService>& FacebookService();
    void RestoreServerSave();
    void ShowVersionAlert();
    void ShowRefusal();

    std::shared_ptr<Services::FBSaveDataInfo> _fbSaveDataInfo;
    bool _isServerSave = false;
    FBSaveElementView::Figures _figures;
    // Why the backend's save cannot replace the device's; none when it can.
    std::optional<std::string> _problem;
    std::shared_ptr<Services::ZUVFacebookService> _FacebookService;
};

}  // namespace ZUV::Views
