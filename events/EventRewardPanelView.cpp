/*
 * Lists the reward levels of the running event as a scrolling column of cells and plays the
 * collection of levels just gained. Init first draws every cell from the player's current data,
 * then hands over to a coroutine if there are collected levels. That coroutine sets the affected
 * cells back to their earlier look and animates them one after another while the overlay blocks
 * input. The list of collected levels is kept in a member, because the coroutine goes on after
 * Init has returned.
 */
#include "events/EventRewardPanelView.h"

#include <algorithm>

#include "core/dialogs/PopupLayout.h"
#include "core/views/GameOverlayView.h"
#include "core/views/ScreenBuilder.h"
#include "core/views/ViewManager.h"
#include "data/business/EventReward.h"
#include "data/business/UserData.h"
#include "events/EventLayout.h"
#include "events/EventRewardElementView.h"
#include "platform/Format.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/resources/Resources.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "rules/UserService.h"

namespace ZUV::Views {

namespace {

// FitList computes with these numbers instead of measuring the cells, so the height must match the
// one the cell is built with. The spacing also feeds the layout group in Build.
constexpr float kCellHeight = 180;
constexpr float kCellSpacing = 20;

}  // namespace

void EventRewardPanelView::Init(std::vector<int> rewardLevelList) {
    const auto& service = UserService();
    const auto& data = *service->UserData();
    if (!_inited) {
        _inited = true;
        auto levels = service->EventRewardList();
        // This works on a copy, so removing the rows of other events and sorting leave the
        // service's list alone.
        std::erase_if(levels, [&](const auto& row) { return row->EventId() != data.ServerEventId(); });
        // Ascending level is more than display order: CollectAnimation walks the cells in this
        // order and relies on it.
        std::ranges::stable_sort(levels, std::ranges::less{}, [](const auto& row) { return row->Level(); });
        for (const auto& level : levels) CreateElementView(level);
        // Must follow the loop, since the height comes from the number of cells.
        FitList();
    } else {
        for (const auto& element : _elementList)
            if (element) element->Resubscribe();
    }
    EventTitleText->SetText(service->GetOtherText("EventTitleText", data.ServerEventId()));
    // Counts cells instead of printing the level itself: ten cells for levels 1 to 10 and a player
    // at level 3 give "3/10".
    const auto reached = std::ranges::count_if(_elementList, [&](const auto& element) {
        return element && element->EventReward()->Level() <= data.CurrentEventRewardLevel();
    });
    EventProgressText->SetText(Engine::Format(service->GetUIText("EventRewardPanelText2"),
                                              std::to_string(reached) + "/" + std::to_string(_elementList.size())));
    RefreshLanguage();
    _rewardLevelList = std::move(rewardLevelList);
    // The routine reads the first and last entry straight away, so the list must be stored before
    // this and must not be empty.
    if (!_rewardLevelList.empty()) StartRoutine(CollectAnimation());
}

void EventRewardPanelView::CreateElementView(const std::shared_ptr<Business::EventReward>& eventReward) {
    Engine::GameObject* cell = Engine::Resources::Instantiate(EventRewardElementView::kResourcePath, ElementGrid.Get());
    cell->SetName("EventRewardElement" + std::to_string(eventReward->Level()));
    auto* element = cell->GetComponent<EventRewardElementView>();
    element->Init(eventReward);
    _elementList.emplace_back(element);
}

void EventRewardPanelView::FitList() {
    const auto count = static_cast<float>(_elementList.size());
    auto* list = Engine::UI::RectTransform::Of(ElementGrid.Get());
    // Ten cells give 10 * 180 + 9 * 20 = 1980. The max keeps an empty list at 0 instead of -20.
    // The width set in Build is kept.
    list->SetSizeDelta({list->sizeDelta().x, count * kCellHeight + std::max(0.0f, count - 1) * kCellSpacing});
}

// Returns null if no cell has the level, so callers have to check.
EventRewardElementView* EventRewardPanelView::ElementOfLevel(int level) const {
    for (const auto& element : _elementList)
        if (element && element->EventReward()->Level() == level) return element.Get();
    return nullptr;
}

// Needs the levels in ascending order, as the first and last entries are taken as lowest and
// highest.
Engine::Routine EventRewardPanelView::CollectAnimation() {
    auto* manager = ViewManager();
    GameOverlayView* overlay = manager ? manager->GameOverlayView.Get() : nullptr;
    if (overlay) overlay->ShowUIBlocker();
    const int first = _rewardLevelList.front();
    const int next = _rewardLevelList.back() + 1;
    // Scrolls to the level before the first collected one, so the track leading up to it is in
    // view; level 1 has none before it and is its own target. For levels 3 and 4 the target is 2
    // and the next level is 5.
    if (auto* target = ElementOfLevel(first == 1 ? 1 : first - 1)) target->ScrollToPosition();
    const auto collected = [this](int level) { return std::ranges::find(_rewardLevelList, level) != _rewardLevelList.end(); };
    // All cells are reset before any of them plays. In a single pass the later ones would still
    // look claimed while the first was being animated.
    for (const auto& element : _elementList) {
        if (!element) continue;
        const int level = element->EventReward()->Level();
        if (collected(level)) element->InitCollectAnimation();
        else if (level == next) element->InitNextAnimation();
    }
    // Awaiting each routine makes the cells play in turn, and the ascending order puts the next
    // level last. When the final level was collected, no cell matches next and that step drops
    // out.
    for (const auto& element : _elementList) {
        if (!element) continue;
        const int level = element->EventReward()->Level();
        if (collected(level)) co_await StartRoutine(element->CollectAnimation());
        else if (level == next) co_await StartRoutine(element->NextAnimation());
    }
    // Pairs with ShowUIBlocker above. The routine has no early exit, and one added later would
    // have to hide the blocker too.
    if (overlay) overlay->HideUIBlocker();
}

void EventRewardPanelView::OnBackButtonClick() {
    // The back button does nothing while input is reported as blocked, so it cannot close the
    // panel at that time.
    if (!EventLayout::InputBlocked(ViewManager())) BasePanelView::OnBackButtonClick();
}

void EventRewardPanelView::RefreshLanguage() {
    // The qualified call runs the base version directly, bypassing any override in the cell class.
    for (const auto& element : _elementList)
        if (element) element->BaseElementView::RefreshLanguage();
    BasePanelView::RefreshLanguage();
}

Engine::GameObject* EventRewardPanelView::Build(Engine::GameObject* parent) {
    ScreenBuilder screen("EventRewardPanelView", parent);
    auto* view = screen.root()->AddComponent<EventRewardPanelView>();
    Engine::GameObject* content = BuildPopup(screen, view);
    // The board and its list take the height of the screen; its head keeps to the top.
    Engine::GameObject* board = content->transform()->Find("Board")->gameObject();
    Engine::UI::RectTransform::Of(board)->SetSizeDelta({1000, 1600});
    screen.SpanHeight(board);
    Engine::GameObject* close = content->transform()->Find("CloseButton")->gameObject();
    Engine::UI::RectTransform::Of(close)->SetAnchoredPosition({450, 750});
    screen.Pin(close, ScreenEdge::Top);
    view->EventTitleText = screen.Pin(screen.SizedLabel("EventTitleText", content, {0, 720}, 46, 800), ScreenEdge::Top);
    view->EventProgressText = screen.Pin(screen.SizedLabel("EventProgressText", content, {0, 640}, 36, 760), ScreenEdge::Top);
    Engine::GameObject* scroll = screen.Placed("ScrollView", content, {0, 580});
    auto* scrollRect = Engine::UI::RectTransform::Of(scroll);
    // The origin of the list's space is its top edge: the scrolled-to cell ends just below it.
    scrollRect->SetPivot({0.5f, 1});
    scrollRect->SetSizeDelta({920, 1320});
    screen.SpanHeight(scroll);
    // The mask added next clips the cells to this image, so the image has to sit on the same
    // object; its faint colour leaves it barely visible.
    scroll->AddComponent<Engine::UI::Image>()->SetColor({0, 0, 0, 0.05f});
    scroll->AddComponent<Engine::UI::Mask>();
    Engine::GameObject* list = screen.Placed("ElementGrid", scroll, {0, 0});
    auto* listRect = Engine::UI::RectTransform::Of(list);
    // With anchors and pivot at the top edge the list grows downwards when FitList changes its
    // height, and position 0 shows the first level.
    listRect->SetAnchorMin({0.5f, 1});
    listRect->SetAnchorMax({0.5f, 1});
    listRect->SetPivot({0.5f, 1});
    // The height is only a starting value that FitList replaces on the first Init; the width of
    // 900 stays.
    listRect->SetSizeDelta({900, 1320});
    list->AddComponent<Engine::UI::VerticalLayoutGroup>()->SetSpacing(kCellSpacing);
    auto* scrollView = scroll->AddComponent<Engine::UI::ScrollRect>();
    scrollView->SetContent(listRect);
    scrollView->SetHorizontal(false);
    view->ElementGrid = list;
    return screen.root();
}

}  // namespace ZUV::Views
