/*
 * Declares the invite popup, which owns the list of tier rows and a fixed set of markers for the
 * special tiers. Build creates the widgets and must come before Init, which fills them. The four
 * Special lists run in parallel: the same index in each belongs to the same marker.
 */
#pragma once
#include <memory>
#include <vector>

#include "core/views/BasePanelView.h"
#include "platform/Object.h"

namespace Engine::UI {
class Image;
class Text;
}  // namespace Engine::UI

namespace ZUV::Business {
class Reward;
class UserFBInviteReward;
}  // namespace ZUV::Business

class AppsFlyerService;

namespace ZUV::Services {
class ZUVFacebookService;
}  // namespace ZUV::Services

namespace ZUV::Views {

class FBInviteRewardElementView;

// The friend invites: a row per reward tier, the special tiers as markers along the progress
// bar, and the invite dialog.
class FBInviteRewardPanelView : public BasePanelView {
public:
    static constexpr const char* kResourcePath = "Views/UI/FBInviteRewardPanelView";
    // Sets how many markers Build makes. The three numbered click handlers below are written out
    // for this count.
    static constexpr int kSpecialRewardCount = 3;

    Engine::Ref<Engine::GameObject> ElementGrid;
    Engine::Ref<Engine::UI::Image> InviteProgress;
    Engine::Ref<Engine::UI::Text> InviteProgressText;
    std::vector<Engine::Ref<Engine::UI::Image>> SpecialFrameList;
    std::vector<Engine::Ref<Engine::UI::Image>> SpecialRewardIconList;
    std::vector<Engine::Ref<Engine::UI::Text>> SpecialInviteCountTextList;
    std::vector<Engine::Ref<Engine::GameObject>> SpecialClaimedList;

    void Init();
    void UpdateInviteProgress();
    // Takes the invite count of the claimed tier, not a marker index, and refreshes the progress
    // as well.
    void UpdateSpecialRewardClaimed(int inviteCount);
    // The handler names count from 1 and the marker index from 0.
    void OnSpecialReward1ButtonClick() { OnSpecialRewardButtonClick(0); }
    void OnSpecialReward2ButtonClick() { OnSpecialRewardButtonClick(1); }
    void OnSpecialReward3ButtonClick() { OnSpecialRewardButtonClick(2); }
    void OnInviteButtonClick();
    void RefreshLanguage() override;

    const std::vector<Engine::Ref<FBInviteRewardElementView>>& Elements() const { return _elementList; }

    static Engine::GameObject* Build(Engine::GameObject* parent);

private:
    void OnSpecialRewardButtonClick(std::size_t index);
    void CreateElementView(const std::shared_ptr<Business::UserFBInviteReward>& row);
    void PlaceSpecialMarkers();
    const std::shared_ptr<Services::ZUVFacebookService>& FacebookService();

    // Filled by the first Init alone; later openings reuse the same rows.
    std::vector<Engine::Ref<FBInviteRewardElementView>> _elementList;
    bool _inited = false;
    // Holds one entry per placed marker, in marker order, so it can be shorter than the Special
    // lists.
    std::vector<std::shared_ptr<Business::Reward>> _specialRewardList;
    std::shared_ptr<Services::ZUVFacebookService> _FacebookService;
    Engine::Ref<::AppsFlyerService> _attribution;
};

}  // namespace ZUV::Views
