/*
 * Lays out one cell per bonus day and collects the next day by itself once the cooldown reads
 * zero. Init creates the cells on its first call and resubscribes them on later ones, then
 * subscribes OnDailyBonusCooldownTimeChanged to the cooldown and also runs it directly. That
 * handler collects through the user service first and then lets the cells animate. After the last
 * day it starts again at day 1 through ResetRewardAndEarnAnimation, and _initOpenPanel sets the
 * pauses on both paths.
 */
#include "menus/DailyBonusPanelView.h"

#include <algorithm>
#include <iterator>

#include "core/services/SecureRandom.h"
#include "core/subscriptions/PropertyWeakSubscription.h"
#include "core/views/Converters.h"
#include "core/views/GameOverlayView.h"
#include "core/views/ScreenBuilder.h"
#include "core/views/ViewManager.h"
#include "data/business/DailyBonus.h"
#include "data/business/UserData.h"
#include "menus/DailyBonusElementView.h"
#include "menus/RewardDetailPanelView.h"
#include "menus/UpgradeMenuLayout.h"
#include "platform/Format.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Transform.h"
#include "platform/resources/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "rules/UserService.h"

namespace ZUV::Views {

namespace {

// Four cards on the upper row, three on the lower.
constexpr Engine::Vector2 kSpots[] = {{-375, 250}, {-125, 250}, {125, 250}, {375, 250},
                                      {-250, -90}, {0, -90},    {250, -90}};
constexpr float kBoardHeight = 1160;

}  // namespace

// May be called each time the panel opens: _inited keeps the cells from being created twice.
void DailyBonusPanelView::Init() {
    const auto& service = UserService();
    if (!_inited) {
        _inited = true;
        _userData = service->UserData();
        // A day without a spot gives a null element and is left out, so _elementList can be
        // shorter than the dictionary.
        for (const auto& dailyBonus : service->DailyBonusDict().Values())
            if (DailyBonusElementView* element = CreateElementView(dailyBonus)) _elementList.emplace_back(element);
    } else {
        for (const auto& element : _elementList)
            if (element) element->Resubscribe();
    }
    // The whole calendar was already collected, so the panel opens on a fresh round. The cells
    // reset without the pulse, as the change did not happen before the player's eyes.
    if (_userData->DailyBonusLastCollectDay() == LastDay()) {
        service->ResetDailyBonus();
        for (const auto& element : _elementList)
            if (element) element->ResetReward(false);
    }
    AddDisposable(Tavlek::PropertyWeakSubscription::Subscribe(_userData, "DailyBonusCooldownTime",
                                                              [this] { OnDailyBonusCooldownTimeChanged(false); }));
    // Handles a cooldown that has already run out by the time the panel opens; `true` selects the
    // opening pauses.
    OnDailyBonusCooldownTimeChanged(true);
    RefreshLanguage();
}

// Takes the highest day number rather than the number of entries, so gaps or a different order do
// no harm. Gives 0 for an empty dictionary.
int DailyBonusPanelView::LastDay() {
    int last = 0;
    for (const auto& dailyBonus : UserService()->DailyBonusDict().Values()) last = std::max(last, dailyBonus->Day());
    return last;
}

// Searches by day because positions in _elementList need not match day numbers. Callers must
// expect null for a day that got no cell.
DailyBonusElementView* DailyBonusPanelView::ElementOfDay(int day) const {
    for (const auto& element : _elementList)
        if (element && element->DailyBonus()->Day() == day) return element.Get();
    return nullptr;
}

void DailyBonusPanelView::OnDailyBonusCooldownTimeChanged(bool fromInit) {
    const auto& service = UserService();
    const std::int32_t cooldown = _userData->DailyBonusCooldownTime();
    DailyBonusRemainTimeText->SetText(
        Engine::Format(service->GetUIText("DailyBonusPanelText1"), Converters::UnitTimerText(cooldown, true, 2)));
    // A running cooldown changes just the text above; everything below pays out a day.
    if (cooldown != 0) return;
    // Kept in a field because the reset routine reads it again after its waits.
    _initOpenPanel = fromInit;
    auto* manager = ViewManager();
    if (manager && manager->RewardDetailPanelView && manager->RewardDetailPanelView->IsShowing())
        manager->RewardDetailPanelView->Close();
    // With seven days, a last collected day of 3 gives day 4, while 7 gives 8, which is past
    // LastDay and wraps to day 1.
    const int day = _userData->DailyBonusLastCollectDay() + 1;
    if (day > LastDay()) {
        // Day 1 is collected right away; the routine that follows only shows it.
        service->CollectDailyBonus(1);
        StartRoutine(ResetRewardAndEarnAnimation());
        return;
    }
    service->CollectDailyBonus(day);
    // The day is already collected here, so a missing cell costs only the animation. On opening,
    // the one-second delay lets the panel appear first.
    if (DailyBonusElementView* element = ElementOfDay(day)) element->PlayEarnAnimation(_initOpenPanel ? 1.0f : 0.0f);
}

DailyBonusElementView* DailyBonusPanelView::CreateElementView(const std::shared_ptr<Business::DailyBonus>& dailyBonus) {
    // Day 0 would wrap to a huge index in the unsigned cast, so the day itself is tested as well.
    // With seven spots, day 7 takes index 6 and day 8 is refused.
    const auto spot = static_cast<std::size_t>(dailyBonus->Day() - 1);
    if (dailyBonus->Day() < 1 || spot >= SpotList.size() || !SpotList[spot]) {
        Engine::Log::Warning("daily bonus " + std::to_string(dailyBonus->Day()) + " has no spot");
        return nullptr;
    }
    Engine::GameObject* object = Engine::Resources::Instantiate(DailyBonusElementView::kResourcePath, SpotList[spot].Get());
    object->SetName("DailyBonusElement" + std::to_string(dailyBonus->Day()));
    Engine::UI::RectTransform::Of(object)->SetAnchoredPosition({0, 0});
    // Tilts each card by a few random degrees at most, drawn anew whenever a cell is created.
    object->transform()->SetLocalEulerAngles({0, 0, static_cast<float>(Tavlek::SecureRandom::Range(-3, 3))});
    auto* element = object->GetComponent<DailyBonusElementView>();
    element->Init(dailyBonus);
    return element;
}

// On opening, the cells reset at once without a pulse and day 1 plays after 0.5 seconds. With the
// panel already open, it waits 0.5 seconds, resets with the pulse and waits 1 more, so day 1 plays
// after 1.5 seconds.
Engine::Routine DailyBonusPanelView::ResetRewardAndEarnAnimation() {
    if (auto* manager = ViewManager(); manager && manager->GameOverlayView) manager->GameOverlayView->ShowUIBlocker();
    if (!_initOpenPanel) co_await Engine::RealSeconds(0.5);
    for (const auto& element : _elementList)
        if (element) element->ResetReward(!_initOpenPanel);
    co_await Engine::RealSeconds(_initOpenPanel ? 0.5 : 1);
    if (DailyBonusElementView* first = ElementOfDay(1)) first->PlayEarnAnimation(0);
}

Engine::GameObject* DailyBonusPanelView::Build(Engine::GameObject* parent) {
    ScreenBuilder screen("DailyBonusPanelView", parent);
    auto* view = screen.root()->AddComponent<DailyBonusPanelView>();
    Engine::GameObject* content = screen.PanelContent(view, kSortingOrder, true);
    UpgradeMenuLayout::Span(screen.Cover("Dim", content, {0, 0}, {0, 0}, {0, 0, 0, 0.6f}, true), 0, 0, 0);
    Engine::GameObject* body = screen.Stretched("Body", content);
    // Fits 1240 units, the board's 1160 plus 80 to spare.
    screen.FitHeight(body, kBoardHeight + 80);
    Engine::UI::Image* board = screen.Picture("Board", body, "dailybonus_board", {0, 0});
    board->SetType(Engine::UI::Image::Type::Sliced);
    Engine::UI::RectTransform::Of(board->gameObject())->SetSizeDelta({1040, kBoardHeight});
    Engine::GameObject* frame = board->gameObject();
    view->UITextList.emplace_back(UpgradeMenuLayout::TextBlock(screen, "DailyBonusPanelTitleText", frame, {0, 490}, 64, 760, 1));
    screen.Button("CloseButton", frame, "button_close", {450, 510})->onClick.Subscribe([view] { view->OnCloseButtonClick(); });
    // The order of kSpots decides where each day lands: CreateElementView looks a day up by its
    // index here, so a further day needs a further entry.
    for (std::size_t i = 0; i < std::size(kSpots); ++i)
        view->SpotList.emplace_back(screen.Placed("Spot" + std::to_string(i + 1), frame, kSpots[i]));
    view->DailyBonusRemainTimeText =
        UpgradeMenuLayout::TextBlock(screen, "DailyBonusRemainTimeText", frame, {0, -440}, 44, 900, 1);
    return screen.root();
}

}  // namespace ZUV::Views
