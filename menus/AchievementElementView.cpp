/*
 * Draws one achievement row and keeps it in step with its UserAchievement. Init stores the shared
 * object, sets what stays fixed for the row (the icon and the number of stars) and hands over to
 * Resubscribe, which listens to Amount and Level and paints the current values. A level change
 * redraws what depends on the tier, while an amount change redraws just the progress and the
 * containers. Build makes the widgets and has to run before Init, which writes straight into them.
 */
#include "menus/AchievementElementView.h"

#include <algorithm>
#include <utility>

#include "core/SoundManager.h"
#include "core/subscriptions/PropertyWeakSubscription.h"
#include "core/views/Converters.h"
#include "core/views/ScreenBuilder.h"
#include "core/views/RewardDisplay.h"
#include "core/views/UISprite.h"
#include "core/views/ViewManager.h"
#include "data/business/Achievement.h"
#include "data/business/UserAchievement.h"
#include "menus/EarnPanelView.h"
#include "platform/Format.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "rules/UserService.h"

namespace ZUV::Views {

namespace {

// The achievement panel's kListWidth and kRowHeight hold the same 1000 and 250 for its scroll
// list, so a new cell size has to be changed there too.
constexpr Engine::Vector2 kCellSize{1000, 250};
constexpr float kStarSpacing = 48;

}  // namespace

void AchievementElementView::Init(std::shared_ptr<Business::UserAchievement> userAchievement) {
    UpdateScrollView();
    _userAchievement = std::move(userAchievement);
    SetNativeSprite(ViewManager(), AchievementIcon.Get(), _userAchievement->Achievement()->Icon());
    const auto& tiers = UserService()->AchievementList();
    // Tiers are entries of the service's achievement list, and those sharing this row's type are
    // counted. With three of them, stars 0 to 2 are switched on and 3 and 4 off.
    const auto tierCount = std::ranges::count_if(tiers, [&](const auto& tier) {
        return tier->AchievementType() == _userAchievement->AchievementType();
    });
    for (std::size_t i = 0; i < LevelStarList.size(); ++i)
        LevelStarList[i]->gameObject()->SetActive(static_cast<std::int64_t>(i) < tierCount);
    Resubscribe();
}

void AchievementElementView::Resubscribe() {
    // Dropping the earlier subscriptions first lets the panel call this on every reopening without
    // a handler running twice for one change.
    ClearDisposables();
    AddDisposable(Tavlek::PropertyWeakSubscription::Subscribe(_userAchievement, "Amount", [this] { OnAmountChanged(); }));
    AddDisposable(Tavlek::PropertyWeakSubscription::Subscribe(_userAchievement, "Level", [this] { OnLevelChanged(); }));
    // Run by hand so that the current values show without waiting for a change. The amount is
    // covered too, because OnLevelChanged ends with UpdateProgress and UpdateContainer.
    OnLevelChanged();
}

void AchievementElementView::OnLevelChanged() {
    const auto& tier = *_userAchievement->Achievement();
    // The content writes the tier's target as "[AMOUNT]".
    std::string description = UserService()->GetOtherText("AchievementDescription", tier.AchievementId());
    // With a target of 50, "Serve [AMOUNT] dishes" would become "Serve 50 dishes". The number is
    // written in full here, while the progress text goes through ShortenNumberText.
    Engine::ReplaceAll(description, "[AMOUNT]", std::to_string(tier.Amount()));
    AchievementDescriptionText->SetText(description);
    SetUISprite(ViewManager(), RewardIcon.Get(), RewardDisplay::CurrencyIconName(tier.RewardCurrencyType()));
    RewardAmountText->SetText(std::to_string(tier.RewardCurrencyAmount()));
    if (auto* manager = ViewManager()) {
        std::vector<Engine::UI::Image*> stars;
        for (const auto& star : LevelStarList) stars.push_back(star.Get());
        manager->UpdateStarList(_userAchievement->Level(), stars, true);
    }
    // The target belongs to the tier, so a new level can change the ratio even when the amount has
    // not moved.
    UpdateProgress();
    UpdateContainer();
}

void AchievementElementView::OnAmountChanged() {
    UpdateProgress();
    UpdateContainer();
}

void AchievementElementView::UpdateProgress() {
    const std::int32_t amount = _userAchievement->Amount();
    const std::int32_t target = _userAchievement->Achievement()->Amount();
    const std::string targetText = Converters::ShortenNumberText(target);
    // Below the target the bar shows the ratio: 30 of 120 fills 0.25. At or past it both text and
    // bar stop at the target, so 150 of 120 reads as a full 120 of 120. The check on target keeps
    // a zero or negative one out of the division.
    if (amount < target) {
        ProgressText->SetText(Converters::ShortenNumberText(amount) + "/" + targetText);
        Progress->SetFillAmount(target > 0 ? static_cast<float>(amount) / static_cast<float>(target) : 0.0f);
    } else {
        ProgressText->SetText(targetText + "/" + targetText);
        Progress->SetFillAmount(1);
    }
}

void AchievementElementView::UpdateContainer() {
    const int level = _userAchievement->Level();
    const int tierLevel = _userAchievement->Achievement()->Level();
    CollectButton->gameObject()->SetActive(UserService()->CanCollectUserAchievementReward(*_userAchievement));
    // At most one of the two containers shows: level 2 against a tier level of 3 shows the reward,
    // 3 against 3 the max label.
    RewardContainer->SetActive(level < tierLevel);
    LevelMaxContainer->SetActive(level == tierLevel);
}

void AchievementElementView::OnCollectButtonClick() {
    if (auto* sound = SoundManager()) sound->PlayButtonCollect();
    const auto& service = UserService();
    // Asked again at the tap, because the button's state dates from the last UpdateContainer. A
    // refused tap has played its sound and changes nothing.
    if (!service->CanCollectUserAchievementReward(*_userAchievement)) return;
    const auto& tier = *_userAchievement->Achievement();
    // The earn panel gets its currency and amount before the reward is collected, while the tier
    // is still the one being paid out. Without that panel the reward is collected all the same.
    if (auto* manager = ViewManager(); manager && manager->EarnPanelView) {
        manager->EarnPanelView->Show(true);
        manager->EarnPanelView->Init(tier.RewardCurrencyType(), tier.RewardCurrencyAmount());
    }
    // Nothing is redrawn here; the row relies on its Amount and Level subscriptions to follow the
    // result.
    service->CollectUserAchievementReward(*_userAchievement);
}

Engine::GameObject* AchievementElementView::Build(Engine::GameObject* parent) {
    ScreenBuilder screen("AchievementElementView", parent);
    auto* view = screen.root()->AddComponent<AchievementElementView>();
    screen.MakeCell(kCellSize);
    // The first child: the scroll view's culling switches it.
    Engine::GameObject* content = screen.Stretched("Content", screen.root());
    screen.Picture("ElementBoard", content, "achievement_element_board", {0, 0});
    view->AchievementIcon = screen.Picture("AchievementIcon", content, "", {-390, 25});
    // The row of stars is centred on x -380, so a spacing of 48 runs the five from -476 to -284.
    // Init hides the surplus from the right.
    for (int i = 0; i < kStarCount; ++i)
        view->LevelStarList.emplace_back(screen.Picture("LevelStar" + std::to_string(i + 1), content,
                                                        "achievement_icon_star_empty",
                                                        {-380 + (static_cast<float>(i) - 2) * kStarSpacing, -85}));
    // Two lines fit: the longest descriptions wrap.
    view->AchievementDescriptionText = screen.SizedLabel("AchievementDescriptionText", content, {-20, 50}, 32, 520);
    Engine::UI::RectTransform::Of(view->AchievementDescriptionText->gameObject())->SetSizeDelta({520, 100});
    screen.Picture("ProgressBackground", content, "achievement_progress_empty", {-40, -40});
    view->Progress = screen.Picture("Progress", content, "achievement_progress", {-40, -40});
    // SetFillAmount in UpdateProgress cuts the picture only when its type is Filled; the
    // horizontal method makes it grow sideways.
    view->Progress->SetType(Engine::UI::Image::Type::Filled);
    view->Progress->SetFillMethod(Engine::UI::Image::FillMethod::Horizontal);
    view->ProgressText = ScreenBuilder::OnDark(screen.SizedLabel("ProgressText", content, {-40, -40}, 30, 480));
    Engine::GameObject* reward = screen.Placed("RewardContainer", content, {360, 60});
    view->RewardContainer = reward;
    view->RewardIcon = screen.Picture("RewardIcon", reward, "icon_gem", {-50, 0});
    view->RewardAmountText = screen.SizedLabel("RewardAmountText", reward, {40, 0}, 36, 120);
    view->CollectButton = screen.Button("CollectButton", content, "button_collect", {360, -50});
    view->CollectButton->onClick.Subscribe([view] { view->OnCollectButtonClick(); });
    view->UITextList.emplace_back(
        screen.SizedLabel("AchievementCollectText", view->CollectButton->gameObject(), {0, 0}, 34, 200));
    Engine::GameObject* levelMax = screen.Placed("LevelMaxContainer", content, {360, 0});
    view->LevelMaxContainer = levelMax;
    view->UITextList.emplace_back(screen.SizedLabel("AchievementLevelMaxText", levelMax, {0, 0}, 36, 220));
    return screen.root();
}

}  // namespace ZUV::Views
