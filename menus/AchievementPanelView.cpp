/*
 * Builds and runs the achievement screen, a top bar over a scrolling list of rows. The first Init
 * creates the rows in achievement order and sizes the list; later calls keep those rows and
 * subscribe them again, because Close drops their subscriptions but not the rows. Either way Init
 * then lifts the collectable rows, puts the platform button above them and scrolls to the top.
 * Sibling order under ElementGrid sets the order on screen, while _elementList keeps the order of
 * creation.
 */
#include "menus/AchievementPanelView.h"

#include <algorithm>

#include "core/services/SC.h"
#include "core/views/ColorCode.h"
#include "core/views/ScreenBuilder.h"
#include "core/views/ScrollList.h"
#include "core/views/UISprite.h"
#include "core/views/ViewManager.h"
#include "data/business/Achievement.h"
#include "data/business/UserAchievement.h"
#include "kitchen/HUDView.h"
#include "menus/AchievementElementView.h"
#include "menus/SocialService.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/resources/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "rules/UserService.h"

namespace ZUV::Views {

namespace {

constexpr float kTopBarHeight = 220;
// Row height and spacing feed both ScrollList and the sum in FitList, so the two have to share
// these constants or the scroll range no longer fits the rows.
constexpr float kRowHeight = 250;
constexpr float kSocialHeight = 150;
constexpr float kRowSpacing = 20;
constexpr float kListWidth = 1000;
constexpr Engine::Color kShade{0.18f, 0.1f, 0.28f, 0.85f};
constexpr Engine::Color kTopBarColor{0.33f, 0.2f, 0.5f, 1};

int OrderOf(const AchievementElementView& row) { return row.UserAchievement()->Achievement()->Order(); }

// Anchored to the top edge of its parent across its width, `height` high.
Engine::UI::RectTransform* TopBar(Engine::GameObject* object, float height) {
    auto* rect = Engine::UI::RectTransform::Of(object);
    rect->SetAnchorMin({0, 1});
    rect->SetAnchorMax({1, 1});
    // With the pivot on the top edge the height grows downwards. The anchors span the parent's
    // width, so a width of 0 in the size delta means exactly that width.
    rect->SetPivot({0.5f, 1});
    rect->SetSizeDelta({0, height});
    rect->SetAnchoredPosition({0, 0});
    return rect;
}

}  // namespace

void AchievementPanelView::Init() {
    const auto& service = UserService();
    if (auto* manager = ViewManager()) manager->ShowAnimatedBackground(ColorCode::Purple, 0);
    if (!_inited) {
        _inited = true;
        auto rows = service->UserAchievementList();
        // The sort works on a local list and leaves the service's own order alone. Being stable,
        // it keeps achievements of equal order as the service gave them.
        std::ranges::stable_sort(rows, std::ranges::less{}, [](const auto& row) { return row->Achievement()->Order(); });
        for (const auto& row : rows) CreateElementView(row);
        RefreshSocialButton();
        // Comes after the rows and the social button, because it counts the first and asks whether
        // the second is active.
        FitList();
    } else {
        // Resubscribe also repaints, so changes made while the panel was closed appear now. It has
        // to come before MoveCollectableToTop, which reads the collect buttons it sets.
        for (const auto& element : _elementList)
            if (element) element->Resubscribe();
    }
    MoveCollectableToTop();
    // Lifted rows went to the very top, so the button is moved after them to stay first.
    if (SocialAchievementContainer->activeSelf()) SocialAchievementContainer->SetAsFirstSibling();
    auto* list = Engine::UI::RectTransform::Of(ElementGrid.Get());
    // Stops a fling left from the last visit, which could carry the list away from the top again
    // after the reset below.
    ScrollView->StopMovement();
    list->SetAnchoredPosition({list->anchoredPosition().x, 0});
    RefreshLanguage();
}

// Walking down the order and lifting each collectable row to the top leaves them in ascending order.
void AchievementPanelView::MoveCollectableToTop() {
    // Sorting a copy keeps _elementList as it was. With orders 1, 2 and 3, of which 1 and 3 are
    // collectable, 3 is lifted first and 1 after it, giving 1, 3, 2.
    auto rows = _elementList;
    std::erase_if(rows, [](const auto& row) { return !row; });
    std::ranges::stable_sort(rows, std::ranges::greater{}, [](const auto& row) { return OrderOf(*row); });
    // The collect button's own active flag, set by UpdateContainer, marks a collectable row.
    // activeSelf ignores the parents, so a row whose content is switched off by culling still
    // counts.
    for (const auto& row : rows)
        if (row->CollectButton->gameObject()->activeSelf()) row->gameObject()->SetAsFirstSibling();
}

void AchievementPanelView::FitList() {
    const auto rows = static_cast<float>(_elementList.size());
    const float social = SocialAchievementContainer->activeSelf() ? kSocialHeight + kRowSpacing : 0;
    auto* list = Engine::UI::RectTransform::Of(ElementGrid.Get());
    // Three rows take 3 * 250 + 2 * 20 = 790, and a visible social button adds 150 + 20 for 960.
    // The max keeps an empty list from counting a spacing of -20.
    list->SetSizeDelta({list->sizeDelta().x, rows * kRowHeight + std::max(0.0f, rows - 1) * kRowSpacing + social});
}

void AchievementPanelView::RefreshSocialButton() {
    const auto& social = SocialService();
    // This also runs as the callback of ShowAchievements, so the button can follow a change of the
    // service's state.
    if (!social || !social->Inited) {
        SocialAchievementContainer->SetActive(false);
        return;
    }
    SocialAchievementContainer->SetActive(true);
    SocialAchievementText->SetText(UserService()->GetUIText("GooglePlayAchievementText"));
    SetUISprite(ViewManager(), SocialAchievementIcon.Get(), "social_button_android");
}

// The new row is appended to _elementList but the list is not resized; FitList has to follow,
// which Init does once after the whole batch.
AchievementElementView* AchievementPanelView::CreateElementView(
    const std::shared_ptr<Business::UserAchievement>& userAchievement) {
    Engine::GameObject* cell = Engine::Resources::Instantiate(AchievementElementView::kResourcePath, ElementGrid.Get());
    cell->SetName("AchievementElement_" + userAchievement->AchievementType());
    auto* element = cell->GetComponent<AchievementElementView>();
    element->Init(userAchievement);
    _elementList.emplace_back(element);
    return element;
}

void AchievementPanelView::OnSocialAchievementButtonClick() {
    Engine::Log::Info("open social achievement");
    if (const auto& social = SocialService()) social->ShowAchievements([this] { RefreshSocialButton(); });
}

void AchievementPanelView::Close() {
    // The rows stay alive for the next opening, but without subscriptions they do not redraw while
    // the panel is closed.
    for (const auto& element : _elementList)
        if (element) element->ClearDisposables();
    if (auto* manager = ViewManager(); manager && manager->HUDView)
        manager->HUDView->ToggleMenu(HUDMenuType::Kitchen, true);
    BasePanelView::Close();
}

void AchievementPanelView::RefreshLanguage() {
    for (const auto& element : _elementList)
        if (element) element->BaseElementView::RefreshLanguage();
    BasePanelView::RefreshLanguage();
}

const std::shared_ptr<Services::SocialService>& AchievementPanelView::SocialService() {
    // The resolved service is held in _SocialService. The result can be empty, so callers test it
    // before use.
    return Tavlek::SC::TryResolveKept(_SocialService);
}

Engine::GameObject* AchievementPanelView::Build(Engine::GameObject* parent) {
    ScreenBuilder screen("AchievementPanelView", parent);
    auto* view = screen.root()->AddComponent<AchievementPanelView>();
    Engine::GameObject* content = screen.PanelContent(view, kSortingOrder, true);
    // The main screen beneath is dimmed, the animated backdrop still shows through.
    content->GetComponent<Engine::UI::Image>()->SetColor(kShade);

    Engine::GameObject* top = screen.Stretched("TopBar", content);
    TopBar(top, kTopBarHeight);
    top->AddComponent<Engine::UI::Image>()->SetColor(kTopBarColor);
    view->UITextList.emplace_back(ScreenBuilder::OnDark(screen.SizedLabel("AchievementTitleText", top, {0, 0}, 60, 760)));
    Engine::UI::Button* close = screen.Button("CloseButton", top, "button_close", {0, 0});
    auto* closeRect = Engine::UI::RectTransform::Of(close->gameObject());
    closeRect->SetAnchorMin({1, 1});
    closeRect->SetAnchorMax({1, 1});
    // Measured from the bar's top right corner; 110 down is half of the bar's height of 220.
    closeRect->SetAnchoredPosition({-90, -110});
    close->onClick.Subscribe([view] { view->OnCloseButtonClick(); });

    // The list takes the height below the top bar, whatever the screen's shape.
    Engine::GameObject* scroll = screen.Stretched("ScrollView", content);
    auto* scrollRect = Engine::UI::RectTransform::Of(scroll);
    scrollRect->SetAnchorMin({0.5f, 0});
    scrollRect->SetAnchorMax({0.5f, 1});
    scrollRect->SetPivot({0.5f, 1});
    // The anchors span the full height, so the y value is what gets taken off it. In a content
    // 1920 high the list is 1920 - 260 = 1660 tall, from 220 below the top to 40 above the bottom.
    scrollRect->SetSizeDelta({kListWidth + 40, -kTopBarHeight - 40});
    scrollRect->SetAnchoredPosition({0, -kTopBarHeight});
    const ScrollList scrollList = ScrollList::Make(screen, scroll, kListWidth, kRowHeight, kRowSpacing);
    Engine::GameObject* list = scrollList.list;
    view->ScrollView = scrollList.scrollView;
    view->ElementGrid = list;

    // The platform button stands in the list, above the rows.
    Engine::UI::Button* social = screen.Button("SocialAchievementContainer", list, "achievement_social_board", {0, 0});
    social->onClick.Subscribe([view] { view->OnSocialAchievementButtonClick(); });
    view->SocialAchievementContainer = social->gameObject();
    view->SocialAchievementIcon = screen.Picture("SocialAchievementIcon", social->gameObject(), "social_button_android", {-380, 0});
    view->SocialAchievementText = screen.SizedLabel("SocialAchievementText", social->gameObject(), {60, 0}, 44, 700);
    // Starts hidden and takes no room in FitList until RefreshSocialButton finds the service
    // ready.
    social->gameObject()->SetActive(false);
    return screen.root();
}

}  // namespace ZUV::Views
