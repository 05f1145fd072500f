/*
 * Runs the index page of the recipe book, which switches between a view of tool rows and a view of
 * event rows. The first Init creates the rows of both views once; each Init then reads the current
 * event again and opens the tool view. UpdateUI is the single place that switches views: it sets
 * what is visible, refreshes the rows of the view being shown and ends with FitList, which sizes
 * the scrolled list by hand. Both views share one list and one progress text. Clicks on the event
 * block leave for RecipePanelView.
 */
#include "menus/RecipeIndexPanelView.h"

#include <algorithm>
#include <set>

#include "core/SoundManager.h"
#include "core/views/ScreenBuilder.h"
#include "core/views/UISprite.h"
#include "core/views/ViewManager.h"
#include "data/business/EventRecipePool.h"
#include "data/business/Tool.h"
#include "data/business/UserData.h"
#include "data/business/UserToolSpot.h"
#include "data/business/Vocabularies.h"
#include "events/RecipeIndexEventElementView.h"
#include "kitchen/HUDView.h"
#include "menus/RecipeBook.h"
#include "menus/RecipeBookLayout.h"
#include "menus/RecipeIndexElementView.h"
#include "menus/RecipePanelView.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/resources/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "rules/UserService.h"

namespace ZUV::Views {

namespace {

// Has to match the cell size that RecipeIndexElementView::Build gives its row, because the grids
// lay out their children with this value.
constexpr Engine::Vector2 kRowSize{900, 160};
constexpr float kRowSpacing = 16;
constexpr float kListWidth = 920;
// The title and the counts above the list, the event button below it.
constexpr float kListTop = 280;
constexpr float kListBottom = 210;

using RecipeBookLayout::BoundButton;
using RecipeBookLayout::PinTo;

// A grid as tall as its shown rows.
float FitGrid(Engine::GameObject* grid) {
    // Only active children count, so a hidden row adds no height.
    int rows = 0;
    for (std::size_t i = 0; i < grid->childCount(); ++i)
        if (grid->GetChild(i)->activeSelf()) ++rows;
    // Spacing lies between rows only: three rows give 3 * 160 + 2 * 16 = 512. Without the check,
    // an empty grid would come out at -16 instead of 0.
    const float height = rows > 0 ? static_cast<float>(rows) * kRowSize.y + static_cast<float>(rows - 1) * kRowSpacing : 0;
    auto* rect = Engine::UI::RectTransform::Of(grid);
    rect->SetSizeDelta({kRowSize.x, height});
    return height;
}

}  // namespace

// The null check gives false while the grid has not been built yet.
bool RecipeIndexPanelView::IsEventView() const { return EventElementGrid && EventElementGrid->activeSelf(); }

void RecipeIndexPanelView::Init() {
    // Rows are created once and kept. A later Init reuses them, and UpdateUI brings their contents
    // up to date.
    if (!_inited) {
        _inited = true;
        _userData = UserService()->UserData();
        CreateElements();
    }
    // The event id is read on each Init, as it can change between two openings. It must be set
    // before the next two calls, which both decide by HasCurrentEvent whether there is a block to
    // fill or to show.
    _currentEventId = _userData->ServerEventId();
    UpdateCurrentEvent();
    UpdateUI(false);
    RefreshLanguage();
}

void RecipeIndexPanelView::CreateElements() {
    const auto& service = UserService();
    // This is a local copy, so the sort below does not reorder the list held by the service.
    auto spots = service->UserToolSpotList();
    const auto unlockLevel = [&service](const auto& spot) {
        const auto tool = service->GetTool(spot->ToolType(), 0);
        return tool ? tool->UnlockDinerLevel() : 0;
    };
    // Rows run from the lowest unlock level up, and a type without a tool sorts as level 0. The
    // sort is stable, so spots of equal level keep the order of the service: levels 5, 1, 5 become
    // 1, then the first 5, then the second.
    std::ranges::stable_sort(spots, std::ranges::less{}, unlockLevel);
    for (const auto& spot : spots) _elementList.emplace_back(CreateElementView(spot->ToolType()));
    // Several pools can belong to one event. insert reports false for an id already seen, so pools
    // with the event ids 3, 3, 4 give one row for 3 and one for 4.
    std::set<int> seen;
    for (const auto& pool : service->EventRecipePoolList())
        if (seen.insert(pool->EventId()).second) _eventElementList.emplace_back(CreateEventElementView(pool->EventId()));
}

// The new row is a child of ElementGrid from the start, and CreateElements keeps the returned
// pointer for later refreshes.
RecipeIndexElementView* RecipeIndexPanelView::CreateElementView(const std::string& toolType) {
    Engine::GameObject* row = Engine::Resources::Instantiate(RecipeIndexElementView::kResourcePath, ElementGrid.Get());
    row->SetName("RecipeIndexElement" + toolType);
    auto* element = row->GetComponent<RecipeIndexElementView>();
    element->Init(toolType);
    return element;
}

RecipeIndexEventElementView* RecipeIndexPanelView::CreateEventElementView(int eventId) {
    Engine::GameObject* row = Engine::Resources::Instantiate(RecipeIndexEventElementView::kResourcePath, EventElementGrid.Get());
    row->SetName("RecipeIndexEventElement" + std::to_string(eventId));
    auto* element = row->GetComponent<RecipeIndexEventElementView>();
    element->Init(eventId);
    return element;
}

bool RecipeIndexPanelView::HasCurrentEvent() { return _currentEventId > 0 && UserService()->HasServerEventInfo(); }

void RecipeIndexPanelView::UpdateCurrentEvent() {
    // Without a current event the block keeps its old icon and texts. That does not show, because
    // UpdateUI hides the block under the same condition.
    if (!HasCurrentEvent()) return;
    const auto& service = UserService();
    SetNativeSprite(ViewManager(), CurrentEventIcon.Get(), "icon_event_" + std::to_string(_currentEventId));
    CurrentEventTitleText->SetText(service->GetOtherText("EventTitleText", _currentEventId));
    CurrentEventRecipeProgressText->SetText(RecipeBook::ProgressText(RecipeBook::EventRecipes(*service, _currentEventId)));
}

// Can be called again for the view already shown; it then only refreshes the figures and scrolls
// back to the top.
void RecipeIndexPanelView::UpdateUI(bool isEvent) {
    const auto& service = UserService();
    CurrentEventContainer->SetActive(!isEvent && HasCurrentEvent());
    ElementGrid->SetActive(!isEvent);
    CloseButton->SetActive(!isEvent);
    EventElementGrid->SetActive(isEvent);
    BackButton->SetActive(isEvent);
    // Needed in both views: in the tool view it decides whether the event button appears, in the
    // event view it supplies the progress count.
    const auto startedEvents = RecipeBook::StartedEventRecipes(*service);
    EventButton->SetActive(!isEvent && !startedEvents.empty());
    if (isEvent) {
        // Only the rows of the view being shown are refreshed. The others catch up when the player
        // switches to them.
        for (const auto& element : _eventElementList)
            if (element) element->Resubscribe();
        RecipeProgressText->SetText(RecipeBook::ProgressText(startedEvents));
    } else {
        for (const auto& element : _elementList)
            if (element) element->Resubscribe();
        RecipeProgressText->SetText(RecipeBook::ProgressText(RecipeBook::OrdinaryRecipes(*service, "")));
    }
    // Must stay last, since it measures by the active flags of the block, the grids and their
    // rows, which have to be settled first.
    FitList();
}

void RecipeIndexPanelView::FitList() {
    float height = 0;
    int shown = 0;
    for (Engine::GameObject* part : {CurrentEventContainer.Get(), ElementGrid.Get(), EventElementGrid.Get()}) {
        if (!part->activeSelf()) continue;
        // The block brings its own height, while a grid is first resized to its active rows.
        height += part == CurrentEventContainer.Get() ? Engine::UI::RectTransform::Of(part)->sizeDelta().y : FitGrid(part);
        ++shown;
    }
    // With the event block of 200 and five tool rows, the grid is 5 * 160 + 4 * 16 = 864 and the
    // list 200 + 864 + 16 = 1080. max keeps the spacing at 0 when no part is shown.
    ListRect->SetSizeDelta({kRowSize.x, height + static_cast<float>(std::max(0, shown - 1)) * kRowSpacing});
    // The list hangs from its top edge, so y = 0 scrolls it back to the start after each change of
    // view.
    ListRect->SetAnchoredPosition({ListRect->anchoredPosition().x, 0});
}

void RecipeIndexPanelView::OnCurrentEventButtonClick() {
    if (auto* sound = SoundManager()) sound->PlayButtonGeneral();
    // The empty tool type makes RecipePanelView::Init take its event branch.
    RecipePanelView::OpenFromIndex(ViewManager(), "", _currentEventId);
}

void RecipeIndexPanelView::OnCloseButtonClick() {
    auto* manager = ViewManager();
    // Switches the kitchen menu on again before the panel closes. OpenFromIndex calls Close
    // directly instead, so moving on to a recipe book does not pass through here.
    if (manager && manager->HUDView) manager->HUDView->ToggleMenu(HUDMenuType::Kitchen, true);
    BasePanelView::OnCloseButtonClick();
}

void RecipeIndexPanelView::OnEventButtonClick() {
    if (auto* sound = SoundManager()) sound->PlayButtonGeneral();
    UpdateUI(true);
}

void RecipeIndexPanelView::OnBackButtonClick() {
    if (auto* sound = SoundManager()) sound->PlayButtonGeneral();
    UpdateUI(false);
}

void RecipeIndexPanelView::Close() {
    // The rows stay in _elementList and serve the next opening; only their disposables are
    // cleared.
    for (const auto& element : _elementList)
        if (element) element->ClearDisposables();
    BasePanelView::Close();
}

void RecipeIndexPanelView::RefreshLanguage() {
    for (const auto& element : _elementList)
        if (element) element->RefreshLanguage();
    BasePanelView::RefreshLanguage();
}

Engine::GameObject* RecipeIndexPanelView::Build(Engine::GameObject* parent) {
    ScreenBuilder screen("RecipeIndexPanelView", parent);
    auto* view = screen.root()->AddComponent<RecipeIndexPanelView>();
    Engine::GameObject* content = screen.PanelContent(view, kSortingOrder, true);

    Engine::GameObject* top = PinTo(screen.Placed("TopBar", content, {0, 0}), {0.5f, 1}, {0, 0});
    screen.Picture("TopBarBackground", top, "cookbook_index_top", {0, -130});
    view->UITextList.emplace_back(screen.SizedLabel("RecipeIndexTitleText", top, {0, -100}, 56, 640));
    view->RecipeProgressText = screen.SizedLabel("RecipeProgressText", top, {0, -190}, 44, 400);
    view->CloseButton =
        BoundButton(screen, "CloseButton", top, "button_close", {460, -100}, [view] { view->OnCloseButtonClick(); })->gameObject();
    view->BackButton =
        BoundButton(screen, "BackButton", top, "button_back", {-460, -100}, [view] { view->OnBackButtonClick(); })->gameObject();

    Engine::GameObject* scroll = screen.Stretched("ScrollView", content);
    auto* scrollRect = Engine::UI::RectTransform::Of(scroll);
    scrollRect->SetAnchorMin({0.5f, 0});
    scrollRect->SetAnchorMax({0.5f, 1});
    // The anchors stretch the view over the full height of the content, and the negative size
    // takes 280 + 210 = 490 off it. Content 1600 high leaves a view of 1110.
    scrollRect->SetSizeDelta({kListWidth, -(kListTop + kListBottom)});
    // Moves the centre by (210 - 280) / 2 = -35, so that exactly 280 stay free above the view and
    // 210 below.
    scrollRect->SetAnchoredPosition({0, (kListBottom - kListTop) / 2});
    scroll->AddComponent<Engine::UI::Image>()->SetColor({0, 0, 0, 0.05f});
    scroll->AddComponent<Engine::UI::Mask>();
    Engine::GameObject* list = PinTo(screen.Placed("List", scroll, {0, 0}), {0.5f, 1}, {0, 0});
    view->ListRect = Engine::UI::RectTransform::Of(list);
    // With the pivot on the top edge, a new height from FitList extends the list downwards and
    // leaves its first row in place.
    view->ListRect->SetPivot({0.5f, 1});
    auto* layout = list->AddComponent<Engine::UI::VerticalLayoutGroup>();
    layout->SetSpacing(kRowSpacing);
    auto* scrollView = scroll->AddComponent<Engine::UI::ScrollRect>();
    scrollView->SetContent(view->ListRect.Get());
    scrollView->SetHorizontal(false);

    Engine::UI::Button* current = BoundButton(screen, "CurrentEventContainer", list, "cookbook_event_block", {0, 0},
                                              [view] { view->OnCurrentEventButtonClick(); });
    view->CurrentEventContainer = current->gameObject();
    // FitList reads this height back from the rect, so a change here needs no second change there.
    Engine::UI::RectTransform::Of(current->gameObject())->SetSizeDelta({kRowSize.x, 200});
    view->CurrentEventIcon = screen.Picture("CurrentEventIcon", current->gameObject(), "icon_event_1", {-350, 0});
    view->CurrentEventIcon->SetRaycastTarget(false);
    view->CurrentEventTitleText = screen.SizedLabel("CurrentEventTitleText", current->gameObject(), {-20, 30}, 44, 500);
    view->UITextList.emplace_back(screen.SizedLabel("RecipeIndexCurrentEventText", current->gameObject(), {-20, -40}, 32, 500));
    view->CurrentEventRecipeProgressText =
        screen.SizedLabel("CurrentEventRecipeProgressText", current->gameObject(), {340, 0}, 44, 180);

    // The loop goes over the addresses of the two fields, so the assignment at its end sets
    // ElementGrid and then EventElementGrid. Both are added to the list after the event block and
    // so come below it.
    for (auto* grid : {&view->ElementGrid, &view->EventElementGrid}) {
        Engine::GameObject* object = screen.Placed(grid == &view->ElementGrid ? "ElementGrid" : "EventElementGrid", list, {0, 0});
        auto* gridLayout = object->AddComponent<Engine::UI::GridLayoutGroup>();
        gridLayout->SetCellSize(kRowSize);
        gridLayout->SetSpacing({0, kRowSpacing});
        // FitGrid counts each child as a row of its own, which holds only with a single column.
        gridLayout->SetConstraintCount(1);
        *grid = object;
    }

    Engine::GameObject* bottom = PinTo(screen.Placed("BottomBar", content, {0, 0}), {0.5f, 0}, {0, 0});
    // Sits 110 above the bottom edge, inside the strip of 210 that the scroll view leaves free.
    Engine::UI::Button* event =
        BoundButton(screen, "EventButton", bottom, "button_purple_2", {0, 110}, [view] { view->OnEventButtonClick(); });
    view->EventButton = event->gameObject();
    view->UITextList.emplace_back(screen.SizedLabel("RecipeIndexEventButtonText", event->gameObject(), {0, 0}, 36, 280));
    return screen.root();
}

}  // namespace ZUV::Views
