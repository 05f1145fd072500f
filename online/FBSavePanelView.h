#pragma once
#include <memory>
#include <vector>

#include "core/views/BasePanelView.h"
#include "platform/Object.h"

namespace ZUV::Services {
class FBSaveDataInfo;
class ZUVFacebookService;
}  // namespace ZUV::Services

namespace ZUV::Views {

class FBSaveElementView;

// The choice between the save the backend keeps and the device's save.
class FBSavePanelView : public BasePanelView {
public:
    static constexpr const char* kResourcePath = "Views/UI/FBSavePanelView";

    Engine::Ref<Engine::GameObject> ElementGrid;

    void Init(std::shared_ptr<Services::FBSaveDataInfo> fbSaveDataInfo);
    // However it closes, uploads may run again.
    void Close() override;

    const std::vector<Engine::Ref<FBSaveElementView>>& Elements() const { return _elementList; }

    static Engine::GameObject* Build(Engine::GameObject* parent);

private:
    void CreateElementView(std::shared_ptr<Services::FBSaveDataInfo> fbSaveDataInfo);

    std::vector<Engine::Ref<FBSaveElementView>> _elementList;
    bool _inited = false;
    std::shared_ptr<Services::ZUVFacebookService> _FacebookService;
};

}  // namespace ZUV::Views
