/*
 * Declares the view of one row in the invite list. FBInviteRewardPanelView instantiates it from
 * kResourcePath and passes itself and a UserFBInviteReward through Init. It then reads the invite
 * state, first reward, icons and count text back to fill its special markers and progress bar.
 */
#pragma once
#include <memory>

#include "core/views/BaseElementView.h"
#include "platform/Object.h"

namespace Engine::UI {
class Button;
class Image;
class Text;
}  // namespace Engine::UI

namespace ZUV::Business {
class Reward;
class UserFBInviteReward;
}  // namespace ZUV::Business

namespace ZUV::Views {

class FBInviteRewardPanelView;

// One invite tier: its count, its reward and its claim.
class FBInviteRewardElementView : public BaseElementView {
public:
    static constexpr const char* kResourcePath = "Views/UI/FBInviteRewardElementView";

    Engine::Ref<Engine::UI::Image> RewardBackground;
    // The panel copies this sprite to a special marker when the icon's object is active, and
    // CurrencyIcon's sprite otherwise, so the active state must be settled once Init returns.
    Engine::Ref<Engine::UI::Image> RewardIcon;
    Engine::Ref<Engine::UI::Image> CurrencyIcon;
    Engine::Ref<Engine::UI::Text> CurrencyText;
    Engine::Ref<Engine::UI::Text> InviteCountText;
    Engine::Ref<Engine::UI::Button> RewardButton;
    Engine::Ref<Engine::UI::Button> ClaimButton;
    Engine::Ref<Engine::GameObject> ClaimedIndicator;

    const std::shared_ptr<Business::UserFBInviteReward>& UserFBInviteReward() const { return _userFBInviteReward; }
    const std::shared_ptr<Business::Reward>& FirstReward() const { return _reward; }

    void Init(FBInviteRewardPanelView* parent, std::shared_ptr<Business::UserFBInviteReward> row);
    // The panel calls this in place of Init when it is opened again, since its rows are kept
    // between openings.
    void Resubscribe();
    void OnInviteStateChanged();
    void OnRewardButtonClick();
    void OnClaimButtonClick();
    void DoClaimReward();

    static Engine::GameObject* Build(Engine::GameObject* parent);

private:
    void ShowReward();

    std::shared_ptr<Business::UserFBInviteReward> _userFBInviteReward;
    std::shared_ptr<Business::Reward> _reward;
    Engine::Ref<FBInviteRewardPanelView> _parent;
};

}  // namespace ZUV::Views
