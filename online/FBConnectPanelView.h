#pragma once
#include <functional>
#include <memory>

#include "core/views/BasePanelView.h"
#include "platform/Object.h"

namespace ZUV::Services {
class FBSaveDataInfo;
class ZUVFacebookService;
}  // namespace ZUV::Services

namespace ZUV::Views {

// Connects the game to the social network and fetches the save the backend keeps for the
// account; shows whether it worked, and then offers the save found.
class FBConnectPanelView : public BasePanelView {
public:
    static constexpr const char* kResourcePath = "Views/UI/FBConnectPanelView";

    Engine::Ref<Engine::GameObject> ConnectContainer;
    Engine::Ref<Engine::GameObject> ConnectSuccessContainer;
    Engine::Ref<Engine::GameObject> ConnectFailContainer;

    void Init(std::function<void()> connectCallback);
    void OnConnectButtonClick();
    void OnConfirmButtonClick();
    void OnBackButtonClick() override;

    const std::shared_ptr<Services::FBSaveDataInfo>& FetchedSave() const { return _fbSaveDataInfo; }

    static Engine::GameObject* Build(Engine::GameObject* parent);

private:
    const std::shared_ptr<Services::ZUVFacebookService>& FacebookService();
    // Back from the login and the fetch: the panel again, with the result's container.
    void ShowResult(bool success);

    std::shared_ptr<Services::FBSaveDataInfo> _fbSaveDataInfo;
    std::function<void()> _connectCallback;
    std::shared_ptr<Services::ZUVFacebookService> _FacebookService;
};

}  // namespace ZUV::Views
