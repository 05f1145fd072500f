/*
 * Shows one tool as a cell and leads from a tap to its purchase. Init binds the tool and leaves
 * the cell hidden; Resubscribe, called by the panel with the chosen spot, shows the matching cells
 * and listens to IsUnlocked and IsNew. The two change handlers keep the price, the badge and the
 * button's state current, while ShowLockState picks the cover and its text by the way the tool is
 * unlocked. Init has to come before the other calls, as they read the bound tool.
 */
#include "menus/ToolElementView.h"

#include "core/SoundManager.h"
#include "core/subscriptions/PropertyWeakSubscription.h"
#include "core/views/Converters.h"
#include "core/views/RectLayoutExtensions.h"
#include "core/views/ScreenBuilder.h"
#include "core/views/UISprite.h"
#include "core/views/ViewManager.h"
#include "data/business/Tool.h"
#include "data/business/UserData.h"
#include "data/business/UserTool.h"
#include "data/business/UserToolSpot.h"
#include "data/business/Vocabularies.h"
#include "kitchen/HUDView.h"
#include "menus/BuyToolPanelView.h"
#include "menus/ToolPanelView.h"
#include "menus/UpgradeMenuLayout.h"
#include "platform/Format.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "rules/UserService.h"

namespace ZUV::Views {

namespace {

using Business::UnlockType;

// Reaching the level exactly is enough: for a tool of level 5, a diner at 4 is below and a diner
// at 5 is not.
bool Below(Services::UserService& service, const Business::Tool& tool) {
    return service.UserData()->DinerLevel() < tool.UnlockDinerLevel();
}

}  // namespace

void ToolElementView::Init(std::shared_ptr<Business::UserTool> userTool) {
    UpdateScrollView();
    _userTool = std::move(userTool);
    const auto& tool = *_userTool->Tool();
    // Without a skill type the description moves up from -60 to -48 and narrows from 420 to 340.
    // Nothing here restores the layout made in Build, which suits a cell that is given its tool
    // once, right after creation.
    if (tool.ToolSkillType().empty()) {
        auto* rect = Engine::UI::RectTransform::Of(ToolDescriptionText->gameObject());
        rect->SetAnchoredPosition({15, -48});
        RectLayoutExtensions::SetWidth(rect, 340);
    }
    const bool event = tool.UnlockType() == UnlockType::Event;
    EventFrame->SetActive(event);
    // For an event tool the reference id is the event's id, so id 3 picks "icon_event_3";
    // ShowLockState uses the same id for the event's name.
    if (event) SetUISprite(ViewManager(), EventIcon.Get(), "icon_event_" + std::to_string(tool.UnlockReferenceId()));
    SetUISprite(ViewManager(), ToolIcon.Get(), tool.Icon());
    SetUISprite(ViewManager(), LockedToolIcon.Get(), tool.Icon());
    // No spot is chosen yet, so this hides the cell and fills in its texts without subscribing to
    // anything.
    Resubscribe(nullptr);
}

void ToolElementView::Resubscribe(const Business::UserToolSpot* userToolSpot) {
    // Dropping the old subscriptions first keeps a tab chosen twice from leaving two handlers per
    // property, and leaves a hidden cell with none.
    ClearDisposables();
    const auto& service = UserService();
    const auto& tool = *_userTool->Tool();
    const bool shown = userToolSpot && tool.ToolType() == userToolSpot->ToolType();
    gameObject()->SetActive(shown);
    if (shown) {
        CookPeriodText->SetText(Converters::UnitTimerText(service->GetUserToolGachaTime(*_userTool), true, 2));
        AddDisposable(Tavlek::PropertyWeakSubscription::Subscribe(_userTool, "IsUnlocked", [this] { OnIsUnlockedChanged(); }));
        // Each handler is also run by hand, so that changes made while the cell was hidden and
        // unsubscribed are picked up. OnIsNewChanged comes second because it recomputes the badge
        // and then sets the button again from it.
        OnIsUnlockedChanged();
        AddDisposable(Tavlek::PropertyWeakSubscription::Subscribe(_userTool, "IsNew", [this] { OnIsNewChanged(); }));
        OnIsNewChanged();
        // Must follow OnIsUnlockedChanged, which turns the price on for any locked tool; this call
        // turns it off again for tools that are not bought with a currency.
        ShowLockState();
        // Moves covered cells behind the open ones. As the panel goes through its cells in list
        // order, covered ones keep their order among themselves: A covered, B open, C covered ends
        // as B, A, C.
        if (LockedContainer->activeSelf()) gameObject()->SetAsLastSibling();
    }
    ToolNameText->SetText(service->GetOtherText("ToolName", _userTool->ToolId()));
    LockedToolNameText->SetText(ToolNameText->text());
    ToolDescriptionText->SetText(service->GetOtherText("ToolDescription", _userTool->ToolId()));
}

void ToolElementView::ShowLockState() {
    const auto& service = UserService();
    const auto& tool = *_userTool->Tool();
    const std::string& type = tool.UnlockType();
    const bool locked = !_userTool->IsUnlocked();
    const auto reachLevel = [&] { return Engine::Format(service->GetUIText("ReachLevelText"), tool.UnlockDinerLevel()); };
    if (UpgradeMenuLayout::IsCurrencyPrice(type)) {
        UpgradeMenuLayout::ShowPrice(ViewManager(), CurrencyIcon.Get(), CurrencyText.Get(), type,
                                     tool.UnlockRequireAmount(), true);
        // The cover needs both conditions. A tool of level 8 is covered for a diner at 6; at 8 the
        // cover goes while the price stays, and a tool already unlocked has no cover at any level.
        LockedContainer->SetActive(locked && Below(*service, tool));
        LockedText->SetText(reachLevel());
    } else if (type == UnlockType::Event) {
        CurrencyContainer->SetActive(false);
        LockedContainer->SetActive(locked);
        // Tools from an event pack get their own wording; both texts take the event's name as
        // their argument.
        const char* key = service->IsEventPackTool(tool) ? "EventIAPLockedText" : "EventLockedText";
        LockedText->SetText(
            Engine::Format(service->GetUIText(key), service->GetOtherText("EventName", tool.UnlockReferenceId())));
    } else if (type == UnlockType::FBInvite) {
        CurrencyContainer->SetActive(false);
        LockedContainer->SetActive(locked);
        LockedText->SetText(service->GetUIText("FBInviteLockedText"));
    } else {
        // Unlocked by the diner level itself: nothing to pay, so no price to show.
        CurrencyContainer->SetActive(false);
        // The level alone decides here, and IsUnlocked is not consulted.
        LockedContainer->SetActive(Below(*service, tool));
        LockedText->SetText(reachLevel());
    }
}

void ToolElementView::OnIsUnlockedChanged() {
    CurrencyContainer->SetActive(!_userTool->IsUnlocked());
    UpdateToolButton();
}

void ToolElementView::OnIsNewChanged() {
    const auto& tool = *_userTool->Tool();
    // A tool above the diner's level shows no badge even when it is marked new. An event tool must
    // also be unlocked, whereas a currency tool may show the badge while it is still waiting to be
    // bought.
    bool shown = _userTool->IsNew() && !Below(*UserService(), tool);
    if (tool.UnlockType() == UnlockType::Event) shown = shown && _userTool->IsUnlocked();
    NewIcon->SetActive(shown);
    UpdateToolButton();
}

void ToolElementView::UpdateToolButton() {
    // A locked tool can be tapped to buy it and a badged one to mark it as read. An unlocked tool
    // without a badge has nothing left for a tap to do. The badge's active state is the input, so
    // NewIcon must be set before this runs.
    ToolButton->SetInteractable(!_userTool->IsUnlocked() || NewIcon->activeSelf());
}

void ToolElementView::OnToolButtonClick() {
    if (auto* sound = SoundManager()) sound->PlayButtonGeneral();
    const auto& service = UserService();
    // The service is told first, because the tab's badge refreshed below asks it again whether the
    // type has a new tool.
    service->ReadUserTool(*_userTool);
    auto* manager = ViewManager();
    if (manager && manager->ToolPanelView) manager->ToolPanelView->UpdateNewIcon(_userTool->Tool()->ToolType());
    if (manager && manager->HUDView) manager->HUDView->RefreshNewUpgradeNotice();
    // For an unlocked tool the tap ends with the badges; the tutorial step and the buying panel
    // are for locked ones.
    if (_userTool->IsUnlocked()) return;
    if (service->IsTutorialStarted(Business::Tutorial::ToolElementArrow))
        service->CheckFinishTutorial(Business::Tutorial::ToolElementArrow);
    if (!manager || !manager->BuyToolPanelView) return;
    manager->BuyToolPanelView->Show(true);
    manager->BuyToolPanelView->Init(_userTool);
}

Engine::GameObject* ToolElementView::Build(Engine::GameObject* parent) {
    ScreenBuilder screen("ToolElementView", parent);
    auto* view = screen.root()->AddComponent<ToolElementView>();
    screen.MakeCell({960, ToolPanelView::kCellHeight});
    UpgradeMenuLayout::SetSprite(screen.root()->AddComponent<Engine::UI::Image>(), "upgrade_cell");
    view->ToolButton = screen.root()->AddComponent<Engine::UI::Button>();
    view->ToolButton->onClick.Subscribe([view] { view->OnToolButtonClick(); });
    // The cell's content is its first child, which the scroll view's culling switches.
    Engine::GameObject* content = screen.Stretched("Content", screen.root());
    const auto label = [&](const char* name, Engine::GameObject* at, Engine::Vector2 position, int size, float width,
                           int lines) {
        return UpgradeMenuLayout::TextBlock(screen, name, at, position, size, width, lines,
                                            Engine::UI::TextAnchor::MiddleLeft);
    };
    view->ToolIcon = screen.Picture("ToolIcon", content, "tool_pan_1", {-370, 0});
    view->ToolNameText = label("ToolNameText", content, {-20, 80}, 40, 440, 1);
    screen.Picture("CookPeriodIcon", content, "icon_clock", {-270, 22});
    view->CookPeriodText = label("CookPeriodText", content, {-140, 22}, 30, 180, 1);
    view->ToolDescriptionText = label("ToolDescriptionText", content, {15, -60}, 26, 420, 2);

    // The icon and the amount hang under this one object, so switching it shows or hides the whole
    // price.
    Engine::GameObject* price = screen.Placed("CurrencyContainer", content, {350, -60});
    view->CurrencyContainer = price;
    view->CurrencyIcon = screen.Picture("CurrencyIcon", price, "icon_coin", {-70, 0});
    view->CurrencyText = label("CurrencyText", price, {40, 0}, 40, 150, 1);

    Engine::UI::Image* frame = screen.Picture("EventFrame", content, "tool_event_frame", {350, 60});
    // The event icon is a child of the frame and disappears with it for tools that belong to no
    // event.
    view->EventFrame = frame->gameObject();
    view->EventIcon = screen.Picture("EventIcon", frame->gameObject(), "icon_event_1", {0, 0});

    // Leaves the price in sight: a tool below its level still tells what it will cost.
    const auto locked = UpgradeMenuLayout::BuildLockedCover(screen, content, ToolPanelView::kCellHeight, "Tool", "tool_pan_1");
    view->LockedContainer = locked.container;
    view->LockedToolIcon = locked.icon;
    view->LockedToolNameText = locked.nameText;
    view->LockedText = locked.text;
    view->NewIcon = UpgradeMenuLayout::FinishCell(screen, content, {-440, 100});
    return screen.root();
}

}  // namespace ZUV::Views
