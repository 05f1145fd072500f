#pragma once
#include <memory>
#include <vector>

#include "core/views/BasePanelView.h"
#include "platform/Object.h"

namespace Engine::UI {
class Text;
}

namespace ZUV::Business {
class EventPackConfig;
class UserData;
}  // namespace ZUV::Business

namespace ZUV::Views {

class EventPackElementView;

// The packs of the running event, dearest first, with the event pack's countdown. The list is
// built at the first opening and kept; it closes itself when the countdown ends.
class EventPackPanelView : public BasePanelView {
public:
    static constexpr const char* kResourcePath = "Views/UI/EventPackPanelView";
    // Screens narrower than this stretch the background.
    static constexpr float kStretchAspect = 0.56f;

    Engine::Ref<Engine::GameObject> BackgroundRect;
    Engine::Ref<Engine::UI::Text> EventPackTitleText;
    Engine::Ref<Engine::UI::Text> RemainTimeText;
    Engine::Ref<Engine::GameObject> ElementGrid;

    void Init();
    EventPackElementView* CreateElementView(const Business::EventPackConfig& eventPackConfig);
    void OnEventPackRemainTimeChanged();
    void RefreshLanguage() override;
    void Close() override;

    // How far the background's bottom rises and its top falls on a screen of `aspect`.
    static Engine::Vector2 BackgroundStretch(float aspect);

    const std::vector<Engine::Ref<EventPackElementView>>& ElementList() const { return _elementList; }

    static Engine::GameObject* Build(Engine::GameObject* parent);

private:
    void CreateElements();

    std::shared_ptr<Business::UserData> _userData;
    std::vector<Engine::Ref<EventPackElementView>> _elementList;
    bool _inited = false;
};

}  // namespace ZUV::Views
