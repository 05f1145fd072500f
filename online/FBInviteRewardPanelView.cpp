/*
 * Runs the friend-invite popup. Build lays out the widgets with the special markers hidden. The
 * first Init makes a row for each entry of the user service's invite dictionary, sizes the list,
 * and copies what the special rows show onto the markers, so the rows have to exist before the
 * markers are placed. Later Inits keep those rows and resubscribe them. Progress is counted afresh
 * from the rows' invite states. The marker lists and _specialRewardList share one index, which a
 * marker's button passes back when tapped.
 */
#include "online/FBInviteRewardPanelView.h"

#include "core/SoundManager.h"
#include "core/dialogs/PopupLayout.h"
#include "core/services/SC.h"
#include "core/services/SceneService.h"
#include "core/services/ZUVFacebookService.h"
#include "core/views/InviteCheck.h"
#include "core/views/RewardDisplay.h"
#include "core/views/ScreenBuilder.h"
#include "core/views/ScrollList.h"
#include "core/views/ViewManager.h"
#include "data/business/FBInviteReward.h"
#include "data/business/UserData.h"
#include "data/business/UserFBInviteReward.h"
#include "data/business/UserStats.h"
#include "data/business/Vocabularies.h"
#include "menus/RewardDetailPanelView.h"
#include "online/AppsFlyerService.h"
#include "online/FBConnectPanelView.h"
#include "online/FBInviteRewardElementView.h"
#include "online/OnlinePanelLayout.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/resources/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "rules/StatsType.h"
#include "rules/UserService.h"

namespace ZUV::Views {

using Business::FBInviteState;

namespace {

// Init's list height, Build's scroll window and the ScrollList call share these sizes, so a change
// here moves all three together.
constexpr float kRowHeight = 150;
constexpr float kRowSpacing = 16;
constexpr float kListWidth = 820;
constexpr float kBarWidth = 460;
// Goes to InviteFriend for both of its text arguments as it stands, without a lookup through
// GetUIText.
constexpr const char* kInviteText = "Invite Friends!";

}  // namespace

// The result can be empty; OnInviteButtonClick treats that like a player who is not logged in.
const std::shared_ptr<Services::ZUVFacebookService>& FBInviteRewardPanelView::FacebookService() {
    return Tavlek::SC::TryResolveKept(_FacebookService);
}

// Meant to be called at every opening. The rows, the markers and the first-open statistic are
// handled once per panel object; the scroll position, the progress and the language are renewed
// each time.
void FBInviteRewardPanelView::Init() {
    const auto& service = UserService();
    if (!_inited) {
        _inited = true;
        for (const auto& row : service->UserFBInviteRewardDict().Values()) CreateElementView(row);
        auto* list = Engine::UI::RectTransform::Of(ElementGrid.Get());
        const auto rows = static_cast<float>(_elementList.size());
        // The gaps number one fewer than the rows: 5 rows give 5 * 150 + 4 * 16 = 814. With no
        // rows the max keeps the gap count from becoming -1, and the height is 0.
        list->SetSizeDelta({kListWidth, rows * kRowHeight + std::max(0.0f, rows - 1) * kRowSpacing});
        // Has to follow the loop above, because the markers take their sprites and count texts
        // from finished rows.
        PlaceSpecialMarkers();
        service->TrackFirstOpenStats(std::string(Services::StatsType::FirstOpenFBInvite));
    } else {
        for (const auto& element : _elementList)
            if (element) element->Resubscribe();
    }
    auto* list = Engine::UI::RectTransform::Of(ElementGrid.Get());
    // Puts the list back to y 0 so that a reopened panel does not keep its old scroll offset; x is
    // left as it was.
    list->SetAnchoredPosition({list->anchoredPosition().x, 0});
    UpdateInviteProgress();
    CheckAcceptedInvites(service);
    RefreshLanguage();
}

// The prefab at kResourcePath must carry an FBInviteRewardElementView, as the component is used
// without a check. Init runs before the element joins _elementList, whose readers expect its
// UserFBInviteReward to be set.
void FBInviteRewardPanelView::CreateElementView(const std::shared_ptr<Business::UserFBInviteReward>& row) {
    Engine::GameObject* cell = Engine::Resources::Instantiate(FBInviteRewardElementView::kResourcePath, ElementGrid.Get());
    cell->SetName("FBInviteRewardElement_" + std::to_string(row->InviteCount()));
    auto* element = cell->GetComponent<FBInviteRewardElementView>();
    element->Init(this, row);
    _elementList.emplace_back(element);
}

// More special tiers than markers keep their rows only; fewer leave the other markers hidden.
void FBInviteRewardPanelView::PlaceSpecialMarkers() {
    std::size_t index = 0;
    for (const auto& element : _elementList) {
        const auto& row = element->UserFBInviteReward();
        const auto& tier = row->FBInviteReward();
        // Ordinary tiers, with no tier data or a SpecialFrame of 0 or less, do not use up a
        // marker, so index counts special tiers and not rows.
        if (!tier || tier->SpecialFrame() <= 0 || index >= SpecialFrameList.size()) continue;
        Engine::UI::Image* frame = SpecialFrameList[index].Get();
        frame->gameObject()->SetActive(true);
        RewardDisplay::ShowUISprite(ViewManager(), frame,
                                    tier->SpecialFrame() == 1 ? "addfriend_reward_bg_silver" : "addfriend_reward_bg_gold");
        // The position is linear in the invite count, 20.15 units per invite with 10 invites at
        // the centre: 5 gives -100.75, 10 gives 0 and 20 gives 201.5.
        Engine::UI::RectTransform::Of(frame->gameObject())
            ->SetAnchoredPosition({static_cast<float>(row->InviteCount()) * 20.15f - 201.5f, 42.5f});
        // A row shows its reward through one of two icons; the marker takes the sprite of
        // whichever is in use, judged by whether RewardIcon is active.
        const bool visibleReward = element->RewardIcon->gameObject()->activeSelf();
        const Engine::UI::Image* source = visibleReward ? element->RewardIcon.Get() : element->CurrencyIcon.Get();
        SpecialRewardIconList[index]->SetSprite(source->sprite());
        SpecialInviteCountTextList[index]->SetText(element->InviteCountText->text());
        const bool claimed = row->InviteState() == FBInviteState::Claimed;
        SpecialInviteCountTextList[index]->gameObject()->SetActive(!claimed);
        SpecialClaimedList[index]->SetActive(claimed);
        // Pushed once for each marker filled, even when the reward is null, so that entry i stays
        // the reward of marker i. Skipping a null here would shift the later markers onto wrong
        // rewards.
        _specialRewardList.push_back(element->FirstReward());
        ++index;
    }
}

// The bar shows claimed tiers out of all tiers, not invites sent: 2 claimed of 8 fills 0.25 and
// reads "2/8". With no tiers the fill is set to 0, which avoids a division by zero.
void FBInviteRewardPanelView::UpdateInviteProgress() {
    std::size_t claimed = 0;
    for (const auto& element : _elementList)
        if (element && element->UserFBInviteReward()->InviteState() == FBInviteState::Claimed) ++claimed;
    const std::size_t total = _elementList.size();
    InviteProgress->SetFillAmount(total == 0 ? 0.0f : static_cast<float>(claimed) / static_cast<float>(total));
    InviteProgressText->SetText(std::to_string(claimed) + "/" + std::to_string(total));
}

// Finds the marker by its displayed count, so the text copied from the row must be the bare
// decimal number, such as "10", for a match. The first match is switched to its claimed look and
// the search ends.
void FBInviteRewardPanelView::UpdateSpecialRewardClaimed(int inviteCount) {
    const std::string count = std::to_string(inviteCount);
    for (std::size_t i = 0; i < SpecialInviteCountTextList.size(); ++i) {
        // Hidden markers were given no tier, so their texts are not compared.
        if (!SpecialFrameList[i]->gameObject()->activeSelf() || SpecialInviteCountTextList[i]->text() != count) continue;
        SpecialInviteCountTextList[i]->gameObject()->SetActive(false);
        SpecialClaimedList[i]->SetActive(true);
        break;
    }
    // Runs even when no marker matched, since claiming an ordinary tier also moves the progress.
    UpdateInviteProgress();
}

void FBInviteRewardPanelView::OnSpecialRewardButtonClick(std::size_t index) {
    if (auto* sound = SoundManager()) sound->PlayButtonGeneral();
    // The list is only as long as the number of markers placed, and an entry may be null when its
    // row has no first reward; either way the tap does nothing more than play the sound.
    if (index >= _specialRewardList.size() || !_specialRewardList[index]) return;
    auto* detail = ViewManager()->RewardDetailPanelView.Get();
    detail->Show(true);
    detail->Init(*_specialRewardList[index]);
}

void FBInviteRewardPanelView::OnInviteButtonClick() {
    if (auto* sound = SoundManager()) sound->PlayButtonGeneral();
    const auto& facebook = FacebookService();
    // Without a login the player is sent to the connect panel and the invite is dropped; it is not
    // resumed from here, so the button has to be pressed again.
    if (!facebook || !facebook->IsLoggedIn()) {
        auto* connect = ViewManager()->FBConnectPanelView.Get();
        connect->Show(true);
        connect->Init(nullptr);
        return;
    }
    // A copy of the pointer, not a reference, because the callback below keeps it and may run
    // after this method has returned.
    const std::shared_ptr<Services::UserService> service = UserService();
    facebook->InviteFriend(kInviteText, kInviteText, [self = Engine::Ref<FBInviteRewardPanelView>(this), service](bool sent) {
        if (!sent) return;
        // The count is raised before TrackStats below reads FBInviteOverlayCount, so the order of
        // the two decides which number is reported.
        service->UpdateFBInviteOverlayCount(1);
        // The panel may be gone when the answer arrives. Then the attribution event is skipped,
        // while the count and the statistic are still recorded through the captured service.
        if (auto* attribution = self ? Tavlek::FindSceneService(self->_attribution) : nullptr)
            attribution->TrackEvent("facebook_invite", {});
        service->TrackStats(Services::StatsType::FBInviteSubmit, std::to_string(service->UserData()->DinerLevel()),
                            std::to_string(service->UserStats()->FBInviteOverlayCount()), "");
    });
}

void FBInviteRewardPanelView::RefreshLanguage() {
    for (const auto& element : _elementList)
        if (element) element->RefreshLanguage();
    BasePanelView::RefreshLanguage();
}

Engine::GameObject* FBInviteRewardPanelView::Build(Engine::GameObject* parent) {
    ScreenBuilder screen("FBInviteRewardPanelView", parent);
    auto* view = screen.root()->AddComponent<FBInviteRewardPanelView>();
    screen.DrawAt(kSocialSortingOrder);
    Engine::GameObject* content = BuildPopup(screen, view, "fb_invite_board");
    view->UITextList.emplace_back(Paragraph(screen, "FBInviteTitleText", content, {0, 590}, 56, 1));
    view->UITextList.emplace_back(Paragraph(screen, "FBInviteDescriptionText", content, {0, 480}, 36, 2));

    Engine::GameObject* progress = screen.Placed("InviteProgressContainer", content, {0, 290});
    screen.Picture("InviteProgressEmpty", progress, "fb_invite_progress_empty", {0, 0});
    Engine::UI::Image* bar = screen.Picture("InviteProgress", progress, "fb_invite_progress", {0, 0});
    bar->SetType(Engine::UI::Image::Type::Filled);
    bar->SetFillMethod(Engine::UI::Image::FillMethod::Horizontal);
    view->InviteProgress = bar;
    view->InviteProgressText = screen.Label("InviteProgressText", progress, {kBarWidth / 2 + 60, 0}, 36);
    // Each pass adds one entry to every marker list, which keeps them equally long and lets one
    // index address a whole marker. The button captures i by value for the same reason.
    for (std::size_t i = 0; i < kSpecialRewardCount; ++i) {
        Engine::UI::Button* marker =
            screen.Button("SpecialReward" + std::to_string(i + 1) + "Button", progress, "addfriend_reward_bg_silver", {0, 42.5f});
        marker->onClick.Subscribe([view, i] { view->OnSpecialRewardButtonClick(i); });
        Engine::UI::Image* icon = screen.Picture("SpecialRewardIcon", marker->gameObject(), "", {0, 8});
        Engine::UI::RectTransform::Of(icon->gameObject())->SetSizeDelta({70, 70});
        // The icon lies over the marker's button, so it must not catch the taps meant for it.
        icon->SetRaycastTarget(false);
        view->SpecialFrameList.emplace_back(marker->gameObject()->GetComponent<Engine::UI::Image>());
        view->SpecialRewardIconList.emplace_back(icon);
        view->SpecialInviteCountTextList.emplace_back(screen.Label("SpecialInviteCountText", marker->gameObject(), {0, -40}, 30));
        view->SpecialClaimedList.emplace_back(
            screen.Picture("SpecialClaimed", marker->gameObject(), "fb_invite_claimed_mark", {30, -30})->gameObject());
        // Stays hidden until PlaceSpecialMarkers assigns a tier to it.
        marker->gameObject()->SetActive(false);
    }

    Engine::GameObject* scroll = screen.Placed("ScrollView", content, {0, -110});
    // The window is four rows high, 4 * 150 + 3 * 16 = 648; more rows than that are reached by
    // scrolling.
    Engine::UI::RectTransform::Of(scroll)->SetSizeDelta({kListWidth + 40, 4 * kRowHeight + 3 * kRowSpacing});
    view->ElementGrid = ScrollList::Make(screen, scroll, kListWidth, kRowHeight, kRowSpacing).list;

    view->UITextList.emplace_back(LabelledButton(screen, "InviteButton", "FBInviteButtonText", content,
                                                 "button_fb_connect", {0, -560}, 44, 340,
                                                 [view] { view->OnInviteButtonClick(); }));
    return screen.root();
}

}  // namespace ZUV::Views
