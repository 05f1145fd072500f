/*
 * Shows one day of the daily bonus with its first reward and plays the animation when that reward
 * is earned. Init binds the day and sets the card to open or claimed by comparing it with the last
 * day collected. PlayEarnAnimation runs a timed routine that blocks input, lights the glow, marks
 * the card as claimed and opens the earn panel. ResetReward turns a claimed card back into an open
 * one.
 */
#include "menus/DailyBonusElementView.h"

#include "core/SoundManager.h"
#include "core/views/Converters.h"
#include "core/views/GameOverlayView.h"
#include "core/views/ScreenBuilder.h"
#include "core/views/RewardDisplay.h"
#include "core/views/UISprite.h"
#include "core/views/ViewManager.h"
#include "data/business/Buff.h"
#include "data/business/DailyBonus.h"
#include "data/business/Reward.h"
#include "data/business/UserData.h"
#include "menus/EarnPanelView.h"
#include "menus/RewardDetailPanelView.h"
#include "platform/Format.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/anim/TargetTweens.h"
#include "platform/anim/WidgetTweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "rules/UserService.h"

namespace ZUV::Views {

namespace {

// Length of each half of the pulse, so growing and shrinking take half a second together.
constexpr float kPulseSeconds = 0.25f;
constexpr int kPinCount = 4;

}  // namespace

void DailyBonusElementView::Init(std::shared_ptr<Business::DailyBonus> dailyBonus) {
    _dailyBonus = std::move(dailyBonus);
    const int day = _dailyBonus->Day();
    auto* manager = ViewManager();
    // The pins repeat every four days: days 1 to 4 use pins 1 to 4, day 5 gives (5 - 1) % 4 + 1 =
    // 1, and day 7 gives 3.
    SetUISprite(manager, Pin.Get(), "dailybonus_frame_pin" + std::to_string((day - 1) % kPinCount + 1));
    const auto& service = UserService();
    const auto rewards = service->GetRewardList(_dailyBonus->RewardGroup());
    // The card has room for one reward, so only the first of the group is shown. An empty group
    // leaves null, which the code below and the tap both test for.
    _reward = rewards.empty() ? nullptr : rewards.front();
    if (_reward && _reward->RewardType() == "Buff") {
        const auto buff = service->GetBuff(_reward->RewardReferenceId());
        if (buff) SetUISprite(manager, RewardIcon.Get(), buff->BigIcon());
        // For a buff the amount is a duration, so it is written as a time and not as a plain
        // number.
        RewardText->SetText(Converters::UnitTimerText(_reward->RewardAmount(), false, 1));
    } else if (_reward) {
        SetUISprite(manager, RewardIcon.Get(), RewardDisplay::CurrencyIconName(_reward->RewardType()));
        if (manager) manager->UpdateCurrencyText(RewardText.Get(), _reward->RewardType());
        RewardText->SetText(std::to_string(_reward->RewardAmount()));
    }
    // With day 3 as the last one collected, cards 1 to 3 are claimed and cards from 4 on are open.
    const bool collectable = service->UserData()->DailyBonusLastCollectDay() < day;
    InfoButton->SetInteractable(collectable);
    ClaimedBlock->SetActive(!collectable);
    // The glow is seen only during the earn animation.
    RotateBg->gameObject()->SetActive(false);
    Resubscribe();
}

// Rewrites the day label from the current UI text. Init calls it too, so the label is worded in
// one place.
void DailyBonusElementView::Resubscribe() {
    DayText->SetText(Engine::Format(UserService()->GetUIText("DailyBonusElementText1"), _dailyBonus->Day()));
}

void DailyBonusElementView::ShowCollectable() {
    InfoButton->SetInteractable(true);
    ClaimedBlock->SetActive(false);
}

void DailyBonusElementView::ResetReward(bool playAnimation) {
    if (!playAnimation) {
        ShowCollectable();
        return;
    }
    Engine::Transform* button = InfoButton->gameObject()->transform();
    // The card grows by five percent, changes to its open look at the peak and then shrinks back,
    // so the pulse covers the switch. Unscaled time keeps it moving even when game time is paused.
    Engine::TweenScale(button, 1.05f, kPulseSeconds)
        .SetEase(Engine::Ease::Linear)
        .SetUnscaled()
        .OnComplete([this, button] {
            ShowCollectable();
            Engine::TweenScale(button, 1, kPulseSeconds).SetEase(Engine::Ease::Linear).SetUnscaled();
        });
}

void DailyBonusElementView::PlayEarnAnimation(float earnAnimationDelay) {
    // Stored in a field because EarnAnimation takes no argument and reads it when it starts.
    _earnAnimationDelay = earnAnimationDelay;
    StartRoutine(EarnAnimation());
}

// Calls come in pairs, on at the start of EarnAnimation and off at its end. Without an overlay
// view both do nothing.
void DailyBonusElementView::ShowUIBlocker(bool show) {
    auto* manager = ViewManager();
    if (!manager || !manager->GameOverlayView) return;
    if (show) manager->GameOverlayView->ShowUIBlocker();
    else manager->GameOverlayView->HideUIBlocker();
}

Engine::Routine DailyBonusElementView::EarnAnimation() {
    ShowUIBlocker(true);
    // The claimed state follows three seconds after the given delay. With a delay of 1, the glow
    // starts at 1.5 seconds, is fully visible at 2 and gives way to the claimed mark at 4.
    co_await Engine::RealSeconds(_earnAnimationDelay + 0.5);
    RotateBg->gameObject()->SetActive(true);
    // Made transparent first so that the fade starts from nothing, also when the glow was left
    // opaque by an earlier run.
    RotateBg->SetColor({1, 1, 1, 0});
    Engine::TweenFade(RotateBg.Get(), 1, 0.5f).SetEase(Engine::Ease::OutQuad).SetUnscaled();
    co_await Engine::RealSeconds(2.5);
    InfoButton->SetInteractable(false);
    ClaimedBlock->SetActive(true);
    RotateBg->gameObject()->SetActive(false);
    if (auto* manager = ViewManager(); manager && manager->EarnPanelView) {
        manager->EarnPanelView->Show(true);
        manager->EarnPanelView->Init(_reward.get());
    }
    // Input is released only after the earn panel has been opened, so no tap can land on the cards
    // in between.
    ShowUIBlocker(false);
}

void DailyBonusElementView::OnInfoButtonClick() {
    if (auto* sound = SoundManager()) sound->PlayButtonGeneral();
    auto* manager = ViewManager();
    // A day without a reward has no details to show, so the tap only plays its sound.
    if (!_reward || !manager || !manager->RewardDetailPanelView) return;
    manager->RewardDetailPanelView->Show(true);
    manager->RewardDetailPanelView->Init(*_reward);
}

Engine::GameObject* DailyBonusElementView::Build(Engine::GameObject* parent) {
    ScreenBuilder screen("DailyBonusElementView", parent);
    auto* view = screen.root()->AddComponent<DailyBonusElementView>();
    screen.MakeCell({kWidth, kHeight});
    // The glow lies behind the day's card.
    view->RotateBg = screen.Picture("RotateBg", screen.root(), "result_glow", {0, 0});
    // The glow is 80 units larger than the card in both directions, which leaves a rim visible
    // around it.
    Engine::UI::RectTransform::Of(view->RotateBg->gameObject())->SetSizeDelta({kWidth + 80, kHeight + 80});
    view->RotateBg->SetRaycastTarget(false);
    Engine::UI::Button* card = screen.Button("InfoButton", screen.root(), "dailybonus_cell", {0, 0});
    Engine::UI::RectTransform::Of(card->gameObject())->SetSizeDelta({kWidth, kHeight});
    card->onClick.Subscribe([view] { view->OnInfoButtonClick(); });
    view->InfoButton = card;
    Engine::GameObject* face = card->gameObject();
    view->Pin = screen.Picture("Pin", face, "dailybonus_frame_pin1", {0, kHeight / 2 - 6});
    view->DayText = screen.SizedLabel("DayText", face, {0, 95}, 34, kWidth - 30);
    view->DayText->SetColor({0.35f, 0.2f, 0.1f, 1});
    view->RewardIcon = screen.Picture("RewardIcon", face, "icon_coin", {0, 5});
    view->RewardText = screen.SizedLabel("RewardText", face, {0, -95}, 38, kWidth - 30);
    view->RewardText->SetColor({0.35f, 0.2f, 0.1f, 1});
    // Pictures on the card must let taps through to it. The card's own image is left out because
    // it is the button's tap target.
    for (Engine::UI::Image* image : face->GetComponentsInChildren<Engine::UI::Image>())
        if (image->gameObject() != face) image->SetRaycastTarget(false);
    // Created after the pictures and texts, so it is drawn over them and dims the whole card once
    // claimed.
    Engine::GameObject* claimed = screen.Cover("ClaimedBlock", face, {0, 0}, {kWidth, kHeight}, {0.2f, 0.15f, 0.1f, 0.55f}, false);
    screen.Picture("ClaimedMark", claimed, "event_reward_claimed", {0, 5})->SetRaycastTarget(false);
    view->ClaimedBlock = claimed;
    return screen.root();
}

}  // namespace ZUV::Views
