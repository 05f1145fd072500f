/*
 * Shows one row of the invite rewards: the number of invites, the reward for it, and either a
 * claim button or a claimed mark. Init binds the cell to a row, looks up the reward and subscribes
 * to the row's state, so the button and the mark follow later changes. A claim goes to the user
 * service, opens the earn panel and then informs the parent panel. Build only creates the widgets,
 * so Init has to follow before a button can be used.
 */
#include "online/FBInviteRewardElementView.h"

#include "core/SoundManager.h"
#include "core/subscriptions/PropertyWeakSubscription.h"
#include "core/views/Converters.h"
#include "core/views/RewardDisplay.h"
#include "core/views/ScreenBuilder.h"
#include "core/views/ViewManager.h"
#include "data/business/Buff.h"
#include "data/business/FBInviteReward.h"
#include "data/business/Reward.h"
#include "data/business/Tool.h"
#include "data/business/UserFBInviteReward.h"
#include "data/business/Vocabularies.h"
#include "menus/EarnPanelView.h"
#include "menus/RewardDetailPanelView.h"
#include "online/FBInviteRewardPanelView.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "rules/UserService.h"

namespace ZUV::Views {

using Business::FBInviteState;

// The row is required, while its tier may be missing; then there is no special frame and no
// reward, but the count and the claim state are still shown.
void FBInviteRewardElementView::Init(FBInviteRewardPanelView* parent, std::shared_ptr<Business::UserFBInviteReward> row) {
    _userFBInviteReward = std::move(row);
    _parent = parent;
    const auto& tier = _userFBInviteReward->FBInviteReward();
    const int frame = tier ? tier->SpecialFrame() : 0;
    // Frame 2 is gold and 1 is silver. Any other value leaves the background as it is, which after
    // Build is the normal picture.
    if (frame == 2) RewardDisplay::ShowUISprite(ViewManager(), RewardBackground.Get(), "addfriend_reward_gold");
    else if (frame == 1) RewardDisplay::ShowUISprite(ViewManager(), RewardBackground.Get(), "addfriend_reward_silver");
    InviteCountText->SetText(std::to_string(_userFBInviteReward->InviteCount()));
    _reward = nullptr;
    if (tier) {
        const auto rewards = UserService()->GetRewardList(tier->RewardGroup());
        // Only the first reward of the group is displayed and later passed to the earn panel. An
        // empty group leaves _reward null.
        if (!rewards.empty()) _reward = rewards.front();
    }
    ShowReward();
    Resubscribe();
}

// Chooses between two layouts by reward type: a single picture, or an icon with a text beside it.
// When a customization, tool or buff is not found, its icon keeps the sprite it had.
void FBInviteRewardElementView::ShowReward() {
    if (!_reward) return;
    const auto& service = UserService();
    auto* manager = ViewManager();
    const std::string& type = _reward->RewardType();
    const int referenceId = _reward->RewardReferenceId();
    // True shows the single picture, false the currency icon and its text. The two icons lie in
    // the same place, so they must not be visible together.
    const auto showIcon = [&](bool reward) {
        RewardIcon->gameObject()->SetActive(reward);
        CurrencyIcon->gameObject()->SetActive(!reward);
        CurrencyText->gameObject()->SetActive(!reward);
    };
    if (type == Business::RewardType::Customization) {
        showIcon(true);
        if (service->GetCustomization(referenceId))
            RewardDisplay::ShowSprite(RewardIcon.Get(), manager->GetCustomizationSprite(referenceId));
    } else if (type == Business::RewardType::Tool) {
        showIcon(true);
        if (const auto tool = service->GetTool(referenceId))
            RewardDisplay::ShowUISprite(manager, RewardIcon.Get(), tool->Icon());
    } else if (type == Business::RewardType::Ingredient) {
        Engine::Log::Warning("invite reward " + std::to_string(_userFBInviteReward->InviteCount()) +
                             ": an ingredient reward has no icon of its own");
    } else if (type == Business::RewardType::Buff) {
        showIcon(false);
        if (const auto buff = service->GetBuff(referenceId))
            RewardDisplay::ShowUISprite(manager, CurrencyIcon.Get(), buff->Icon());
        CurrencyText->SetText(Converters::UnitTimerText(_reward->RewardAmount(), true, 2));
        // The colour is set to white here because this branch does not go through
        // UpdateCurrencyText, as the currency branch below does.
        CurrencyText->SetColor({1, 1, 1, 1});
    } else {
        // Any type not named above is treated as a currency, and the type itself selects the icon
        // and is handed on with the label.
        showIcon(false);
        RewardDisplay::ShowUISprite(manager, CurrencyIcon.Get(), RewardDisplay::CurrencyIconName(type));
        CurrencyText->SetText(std::to_string(_reward->RewardAmount()));
        manager->UpdateCurrencyText(CurrencyText.Get(), type);
    }
}

// Drops the old subscription first, so a cell bound to another row does not keep reacting to the
// former one. The handler is then called once by hand, because subscribing is meant for later
// changes and the current state has to be shown now.
void FBInviteRewardElementView::Resubscribe() {
    ClearDisposables();
    AddDisposable(Tavlek::PropertyWeakSubscription::Subscribe(_userFBInviteReward, "InviteState",
                                                              [this] { OnInviteStateChanged(); }));
    OnInviteStateChanged();
}

void FBInviteRewardElementView::OnInviteStateChanged() {
    const int state = _userFBInviteReward->InviteState();
    // Rewards are offered in order of their invite count. The button of row 3 appears when that
    // row can be claimed and row 2 is already claimed. A row with no predecessor, such as the
    // first, depends on its own state alone.
    const auto previous = UserService()->GetUserFBInviteReward(_userFBInviteReward->InviteCount() - 1);
    ClaimedIndicator->SetActive(state == FBInviteState::Claimed);
    ClaimButton->gameObject()->SetActive(state == FBInviteState::CanClaim &&
                                         (!previous || previous->InviteState() == FBInviteState::Claimed));
}

// The reward picture has two uses: on a claimable row it claims, otherwise it opens the details of
// the reward, if there is one.
void FBInviteRewardElementView::OnRewardButtonClick() {
    if (auto* sound = SoundManager()) sound->PlayButtonGeneral();
    if (_userFBInviteReward->InviteState() == FBInviteState::CanClaim) return DoClaimReward();
    if (!_reward) return;
    auto* detail = ViewManager()->RewardDetailPanelView.Get();
    detail->Show(true);
    detail->Init(*_reward);
}

void FBInviteRewardElementView::OnClaimButtonClick() {
    if (auto* sound = SoundManager()) sound->PlayButtonGeneral();
    DoClaimReward();
}

// Both buttons end up here, so the state is tested again in this one place and a row that is not
// claimable is left alone. The service is given the row, not _reward, which serves only the
// display in the earn panel.
void FBInviteRewardElementView::DoClaimReward() {
    if (_userFBInviteReward->InviteState() != FBInviteState::CanClaim) return;
    UserService()->ClaimFBInviteReward(*_userFBInviteReward);
    auto* earn = ViewManager()->EarnPanelView.Get();
    earn->Show(true);
    earn->Init(_reward.get());
    // The parent is told after the claim and identifies the row by its invite count. A cell
    // without a parent skips this.
    if (_parent) _parent->UpdateSpecialRewardClaimed(_userFBInviteReward->InviteCount());
}

Engine::GameObject* FBInviteRewardElementView::Build(Engine::GameObject* parent) {
    ScreenBuilder screen("FBInviteRewardElementView", parent);
    screen.MakeCell({820, 150});
    auto* view = screen.root()->AddComponent<FBInviteRewardElementView>();
    view->RewardBackground = screen.Picture("RewardBackground", screen.root(), "addfriend_reward_normal", {0, 0});
    screen.Picture("FriendIcon", screen.root(), "icon_friend", {-350, 0});
    view->InviteCountText = screen.Label("InviteCountText", screen.root(), {-270, 0}, 52);
    Engine::UI::Button* reward = screen.Button("RewardButton", screen.root(), "reward_frame", {-110, 0});
    Engine::UI::RectTransform::Of(reward->gameObject())->SetSizeDelta({120, 120});
    reward->onClick.Subscribe([view] { view->OnRewardButtonClick(); });
    view->RewardButton = reward;
    const auto icon = [&](const char* name) {
        Engine::UI::Image* image = screen.Picture(name, reward->gameObject(), "", {0, 0});
        Engine::UI::RectTransform::Of(image->gameObject())->SetSizeDelta({90, 90});
        // The icons lie on top of the reward button, so they are taken out of hit testing and taps
        // reach the button.
        image->SetRaycastTarget(false);
        return image;
    };
    view->RewardIcon = icon("RewardIcon");
    view->CurrencyIcon = icon("CurrencyIcon");
    // Hangs below the cell's root and not the reward button, so it does not follow the icon's
    // visibility and showIcon has to switch it separately.
    view->CurrencyText = screen.SizedLabel("CurrencyText", screen.root(), {40, 0}, 40, 150);
    Engine::UI::Button* claim = screen.Button("ClaimButton", screen.root(), "fb_claim_button", {270, 0});
    claim->onClick.Subscribe([view] { view->OnClaimButtonClick(); });
    view->ClaimButton = claim;
    view->UITextList.emplace_back(screen.SizedLabel("FBInviteClaimText", claim->gameObject(), {0, 0}, 40, 220));
    // Shares its position with the claim button. They do not overlap on screen, since one needs
    // the state Claimed and the other CanClaim.
    Engine::UI::Image* claimed = screen.Picture("ClaimedIndicator", screen.root(), "fb_invite_claimed", {270, 0});
    view->UITextList.emplace_back(screen.SizedLabel("FBInviteClaimedText", claimed->gameObject(), {0, 0}, 36, 220));
    view->ClaimedIndicator = claimed->gameObject();
    return screen.root();
}

}  // namespace ZUV::Views
