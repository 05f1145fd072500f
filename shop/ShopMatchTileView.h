#pragma once
#include <functional>

#include "core/views/BaseElementView.h"
#include "platform/Object.h"
#include "rules/GachaItemInfo.h"

namespace Engine::UI {
class CanvasGroup;
class Image;
}  // namespace Engine::UI

namespace ZUV::Views {

class ShopMatchPanelView;

// One card of the match board; a found pair leaves the board.
class ShopMatchTileView : public BaseElementView {
public:
    static constexpr const char* kResourcePath = "Views/UI/ShopMatchTileView";
    static constexpr float kTurnSeconds = 0.1f;

    Engine::Ref<Engine::UI::CanvasGroup> ItemButton;
    Engine::Ref<Engine::UI::Image> Block;
    Engine::Ref<Engine::UI::Image> Background;
    Engine::Ref<Engine::UI::Image> ItemIcon;

    int Index() const { return _index; }

    void Init(int index);
    // Face up in a normal game, face down in the guided one.
    void ResetLayout(bool faceUp);
    void UpdateItemInfo(const Services::GachaItemInfo& item);
    void PlayShowAnimation(std::function<void()> callback);
    void PlayFlipBackAnimation();
    void ShowWithoutAnimation();
    void Hide();
    void OnItemButtonClick();

    static Engine::GameObject* Build(Engine::GameObject* parent);

private:
    Engine::Ref<ShopMatchPanelView> _parent;
    int _index = 0;
};

}  // namespace ZUV::Views
