#pragma once
#include <memory>
#include <string>

#include "core/views/BaseView.h"
#include "platform/Object.h"

class ToolAnimator;

namespace Engine {
class GameObject;
class SpriteRenderer;
}  // namespace Engine

namespace ZUV::Business {
class Tool;
class UserCookSpot;
}  // namespace ZUV::Business

namespace ZUV::Views {

// One cook spot in the kitchen: the tool standing on it, animated by the spot's state.
class CookSpotView : public BaseView {
public:
    static constexpr const char* kResourcePath = "Views/Map/CookSpotView";
    // Tapped through the map by the part of the object name that holds this.
    static constexpr const char* kObjectName = "CookSpot";
    // The tool shown on a spot that has none.
    static constexpr int kEmptySpotToolId = 101;

    std::shared_ptr<Business::UserCookSpot> UserCookSpot;
    Engine::Ref<Engine::SpriteRenderer> LockedSprite;
    Engine::Ref<::ToolAnimator> ToolAnimator;

    void Init(const std::shared_ptr<Business::UserCookSpot>& userCookSpot);
    void OnDinerLevelChanged();
    void OnCookSpotClicked();
    void PlayRushAnimation();
    void PlayCollectAnimation();
    void OnToolChanged();
    void OnRemainTimeChanged();

    bool IsLocked();

    static Engine::GameObject* Build(Engine::GameObject* parent);

private:
    // "Cook", or "CookBuff" with magic powder.
    std::string CookAnimation() const;
    void InitToolAnimator(const std::string& animation);
    void PlayToolSound(const std::string& sound);
};

}  // namespace ZUV::Views
