/*
 * Shows the news screen: the running version with its change log, the current event with three of
 * its dishes, and buttons leading to other screens. Build makes the widgets once and ties each
 * button to its handler; Init then fills them and can be called on every opening. A change of the
 * user's WhatsNewEventId lays the event block out again while the subscription made by Init lasts.
 * Leaving by the close or back button may bring up a shop offer, while handlers that open another
 * screen call Close directly and so skip it.
 */
#include "menus/WhatsNewPanelView.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "core/SoundManager.h"
#include "core/dialogs/AlertPanelView.h"
#include "core/services/ApplicationDetails.h"
#include "core/services/SC.h"
#include "core/services/SecureRandom.h"
#include "core/services/ZUVFacebookService.h"
#include "core/subscriptions/PropertyWeakSubscription.h"
#include "core/views/GameOverlayView.h"
#include "core/views/RectLayoutExtensions.h"
#include "core/views/ScreenBuilder.h"
#include "core/views/ViewManager.h"
#include "data/business/Recipe.h"
#include "data/business/StoreProduct.h"
#include "data/business/UserData.h"
#include "data/business/UserRecipe.h"
#include "data/business/UserStarterPack.h"
#include "data/business/Vocabularies.h"
#include "events/EventPanelView.h"
#include "events/ServerEventService.h"
#include "kitchen/HUDView.h"
#include "menus/MenuPanelLayout.h"
#include "menus/MoreGamePanelView.h"
#include "menus/OptionPanelView.h"
#include "menus/SettingPanelView.h"
#include "online/FBConnectPanelView.h"
#include "online/FBInviteRewardPanelView.h"
#include "platform/Format.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "rules/UserService.h"
#include "shop/EventPackPanelView.h"
#include "shop/StarterPackPanelView.h"

namespace ZUV::Views {

namespace {

constexpr std::int64_t kOneDay = 86400;
constexpr float kVersionHeight = 150;
constexpr float kOpenLogHeight = 180;
// What the version and log rows leave of the base height, so the three always add up to it. Making
// one of them taller takes the room from the buttons.
constexpr float kButtonsHeight = WhatsNewPanelView::kBaseHeight - kVersionHeight - kOpenLogHeight;
constexpr float kRecipeIconScale = 0.8f;
constexpr Engine::Color kBoardColor{1, 0.96f, 0.87f, 1};
constexpr Engine::Color kEventColor{0.98f, 0.86f, 0.55f, 1};
constexpr Engine::Color kDarkText{0.3f, 0.2f, 0.12f, 1};

// Treats a panel that is not there as not showing, so callers need no test of their own.
template <typename Panel>
bool Showing(const Engine::Ref<Panel>& panel) {
    return panel && panel->IsShowing();
}

}  // namespace

// The user data is fetched once, but texts, connect row, scroll position and subscription are
// renewed on each call.
void WhatsNewPanelView::Init() {
    if (!_inited) {
        _inited = true;
        _userData = UserService()->UserData();
    }
    const auto& service = UserService();
    WhatsNewPanelLogText->SetText(service->GetUIText("WhatsNewPanelLogText"));
    const std::string version = Engine::Format(service->GetUIText("WhatsNewPanelVersionText"),
                                               Tavlek::ApplicationDetails::CurrentVersion());
    VersionText->SetText(version);
    VersionText2->SetText(version);
    const auto& facebook = FacebookService();
    // Has to come before OnWhatsNewEventIdChanged, which reads this row's state to choose the
    // board's height. The row is hidden when the service is missing as well as when the player is
    // logged in.
    FacebookConnectButton->SetActive(facebook && !facebook->IsLoggedIn());
    MenuPanelLayout::ScrollToTop(MainGrid.Get());
    // Drops the subscription of an earlier Init; otherwise each opening would add another handler.
    ClearDisposables();
    AddDisposable(Tavlek::PropertyWeakSubscription::Subscribe(_userData, "WhatsNewEventId",
                                                              [this] { OnWhatsNewEventIdChanged(); }));
    // Called directly as well, to lay out the event id that is already set instead of waiting for
    // it to change.
    OnWhatsNewEventIdChanged();
    RefreshLanguage();
}

// Works out the board's height from the rows in view: the base or connect height, plus the event
// height when the id is above 0. It starts from the constants every time, so repeated calls do not
// add up.
void WhatsNewPanelView::OnWhatsNewEventIdChanged() {
    float height = FacebookConnectButton->activeSelf() ? kConnectHeight : kBaseHeight;
    const int eventId = _userData->WhatsNewEventId();
    EventButton->SetActive(eventId > 0);
    if (eventId > 0) {
        const auto& service = UserService();
        ShowEventRecipes(eventId);
        // Without the service or an active event, both times are formatted as 0.
        std::int64_t startBuyTime = 0, endTime = 0;
        if (const auto& events = ServerEventService(); events && events->ActiveEventInfo()) {
            startBuyTime = events->ActiveEventInfo()->StartBuyTime;
            endTime = events->ActiveEventInfo()->EndTime;
        }
        EventPeriodText->SetText(Engine::Format(service->GetUIText("WhatsNewPanelEventText"),
                                                GetDateString(startBuyTime), GetDateString(endTime)));
        // The second text belongs to the case in which OnEventButtonClick offers the app link
        // instead of the event, so the two tests should stay the same.
        EventWhatsNewText->SetText(
            service->GetUIText(service->HasServerEventInfo() ? "WhatsNewPanelEventText2" : "WhatsNewPanelEventText3"));
        height += kEventHeight;
    }
    RectLayoutExtensions::SetHeight(Engine::UI::RectTransform::Of(WhatsNewRect.Get()), height);
    // Comes after the board has its new height, so that the list is fitted to it.
    MenuPanelLayout::FitList(MainGrid.Get());
}

// Three of the event's dishes in a random order; with fewer the images keep what they showed.
void WhatsNewPanelView::ShowEventRecipes(int eventId) {
    // Each dish gets a random key, and sorting by the key shuffles them. The first entries then
    // make a random pick without repeats.
    std::vector<std::pair<float, std::shared_ptr<Business::UserRecipe>>> keyed;
    for (const auto& row : UserService()->UserRecipeDict().Values())
        if (row->Recipe() && row->Recipe()->EventId() == eventId)
            keyed.emplace_back(Tavlek::SecureRandom::value(), row);
    // The projection compares the keys alone, so the recipe pointers never take part in the order.
    std::ranges::stable_sort(keyed, {}, [](const auto& entry) { return entry.first; });
    if (keyed.size() < EventRecipeIconList.size()) return;
    auto* manager = ViewManager();
    for (std::size_t i = 0; i < EventRecipeIconList.size(); ++i) {
        Engine::UI::Image* icon = EventRecipeIconList[i].Get();
        if (const auto sprite = manager->GetRecipeSprite(keyed[i].second->Recipe()->Icon())) icon->SetSprite(*sprite);
        // Recipe pictures may differ in size, so the image takes the size of its new sprite before
        // its position is adjusted.
        icon->SetNativeSize();
        manager->UpdateRecipeIconPosition(icon, nullptr);
    }
}

std::string WhatsNewPanelView::GetDateString(std::int64_t value) { return HUDView::GetDateString(value); }

void WhatsNewPanelView::OnCloseButtonClick() {
    // This panel goes first, so the offer does not open beneath it or get closed with it.
    BasePanelView::OnCloseButtonClick();
    OpenOffer();
}

// Opens at most one offer, and the starter pack comes before the event pack. Either is passed over
// when its panel does not exist.
void WhatsNewPanelView::OpenOffer() {
    const auto& service = UserService();
    auto* manager = ViewManager();
    if (!manager) return;
    const auto& pack = service->UserStarterPack();
    if (pack && !pack->AutoPopupShown() && pack->ActionType() == Business::StarterPackActionType::Active &&
        pack->StoreProduct() && manager->StarterPackPanelView) {
        manager->StarterPackPanelView->Show(true);
        manager->StarterPackPanelView->Init();
        return;
    }
    const auto& data = *service->UserData();
    // The event pack is offered twice at most by these flags: once at first, and once more in its
    // last day. With 200000 seconds left and the first showing done it is not due; with 50000 left
    // and the last-day flag unset it is.
    const bool due =
        !data.EventPackShown() || (data.EventPackRemainTime() <= kOneDay && !data.EventPackOneDayLeftShown());
    if (!service->CanShowEventPack() || Showing(manager->OptionPanelView) || !due || !manager->EventPackPanelView)
        return;
    // Marked only after every check has passed, so an offer held back, for instance by the open
    // option panel, stays due for the next time.
    service->UpdateEventPackShown();
    manager->EventPackPanelView->Show(true);
    manager->EventPackPanelView->Init();
}

// Goes back one layer at a time: an open change log closes first, and the next press leaves the
// panel, with the offer that may follow.
void WhatsNewPanelView::OnBackButtonClick() {
    if (WhatsNewContainer->activeSelf()) OnCloseWhatsNewButtonClick();
    else OnCloseButtonClick();
}

void WhatsNewPanelView::PlayButtonSound() {
    if (auto* sound = SoundManager()) sound->PlayButtonGeneral();
}

void WhatsNewPanelView::OnEventButtonClick() {
    PlayButtonSound();
    const auto& service = UserService();
    const auto& data = service->UserData();
    // The block can still be on screen when the event has run out, so the time is checked again at
    // the tap.
    if (data->ServerEventId() <= 0 || data->EventRemainTime() < 1) return;
    auto* manager = ViewManager();
    if (!manager) return;
    // The user data names an event but its details are not there, so the player gets a message
    // whose action opens the app's link.
    if (!service->HasServerEventInfo()) {
        if (!manager->AlertPanelView) return;
        manager->AlertPanelView->Show(true);
        manager->AlertPanelView->Init(service->GetUIText("SaveVersionNotMatchText"),
                                      [manager] { manager->OpenAppLink(); });
        return;
    }
    if (!service->HasServerEvent() || !manager->GameOverlayView) return;
    // The callback runs later, under the black overlay, when this panel may be gone. The reference
    // can be tested then, which a plain `this` could not.
    const Engine::Ref<WhatsNewPanelView> self(this);
    manager->GameOverlayView->ShowFastBlackOutOverlay([self, manager] {
        if (manager->EventPanelView) {
            // The event panel opens before the panels behind it close, all while the overlay hides
            // the switch.
            manager->EventPanelView->Show(true);
            manager->EventPanelView->Init();
        }
        if (Showing(manager->OptionPanelView)) manager->OptionPanelView->Close();
        if (self) self->Close();
    });
}

void WhatsNewPanelView::OnFacebookConnectButtonClick() {
    PlayButtonSound();
    if (auto* manager = ViewManager(); manager && manager->FBConnectPanelView) {
        manager->FBConnectPanelView->Show(true);
        manager->FBConnectPanelView->Init({});
    }
    // Runs even when the connect panel is missing. Close is used rather than OnCloseButtonClick so
    // that no offer lands on top of the panel just opened.
    Close();
}

void WhatsNewPanelView::OnFacebookInviteButtonClick() {
    PlayButtonSound();
    if (auto* manager = ViewManager(); manager && manager->FBInviteRewardPanelView) {
        manager->FBInviteRewardPanelView->Show(true);
        manager->FBInviteRewardPanelView->Init();
    }
    Close();
}

void WhatsNewPanelView::OnOpenWhatsNewButtonClick() {
    PlayButtonSound();
    WhatsNewContainer->SetActive(true);
}

void WhatsNewPanelView::OnCloseWhatsNewButtonClick() {
    PlayButtonSound();
    WhatsNewContainer->SetActive(false);
}

// Hands the tap on to the setting panel's handler. Unlike its neighbours it plays no sound itself
// and leaves this panel open.
void WhatsNewPanelView::OnMailButtonClick() {
    auto* manager = ViewManager();
    if (manager && manager->SettingPanelView) manager->SettingPanelView->OnMailButtonClick();
}

void WhatsNewPanelView::OnOtherGameButtonClick() {
    // Closes before the checks, so the panel goes away even if there is no other screen to open.
    Close();
    PlayButtonSound();
    auto* manager = ViewManager();
    if (!manager || !manager->MoreGamePanelView) return;
    manager->MoreGamePanelView->Show(true);
    manager->MoreGamePanelView->Init();
}

// May give null, so callers test the result before using it; the event block then does without
// dates.
const std::shared_ptr<Services::ServerEventService>& WhatsNewPanelView::ServerEventService() {
    return Tavlek::SC::TryResolveKept(_ServerEventService);
}

// May be null too, in which case Init hides the connect row.
const std::shared_ptr<Services::ZUVFacebookService>& WhatsNewPanelView::FacebookService() {
    return Tavlek::SC::TryResolveKept(_FacebookService);
}

// The board stacks its children in the order they are made, so the order of the calls below is the
// order on screen: version, connect, event, log, buttons. Hidden rows must give up their height,
// which is why whole rows are switched and not just the widgets in them.
Engine::GameObject* WhatsNewPanelView::Build(Engine::GameObject* parent) {
    ScreenBuilder screen("WhatsNewPanelView", parent);
    auto* view = screen.root()->AddComponent<WhatsNewPanelView>();
    const MenuPanelLayout::Frame frame = MenuPanelLayout::BuildFrame(
        screen, view, kSortingOrder, MenuPanelLayout::kOpaque, "WhatsNewTitleText",
        [view] { view->OnCloseButtonClick(); });
    view->MainGrid = frame.list;
    // Turns a member function into a callback on this view, so the rows and the button table can
    // name their handlers by pointer.
    const auto bind = [view](void (WhatsNewPanelView::*handler)()) { return [view, handler] { (view->*handler)(); }; };

    Engine::GameObject* board = MenuPanelLayout::Row(screen, "WhatsNewRect", frame.list, kBaseHeight);
    board->AddComponent<Engine::UI::Image>()->SetColor(kBoardColor);
    board->AddComponent<Engine::UI::VerticalLayoutGroup>();
    view->WhatsNewRect = board;

    Engine::GameObject* versionRow = MenuPanelLayout::Row(screen, "VersionRow", board, kVersionHeight);
    view->VersionText = screen.SizedLabel("VersionText", versionRow, {0, 0}, 48, 900);
    view->VersionText->SetColor(kDarkText);

    Engine::GameObject* connectRow =
        MenuPanelLayout::Row(screen, "FacebookConnectRow", board, kConnectHeight - kBaseHeight);
    MenuPanelLayout::LabelledButton(screen, view, "FacebookConnectButton", connectRow, "option_menu_button",
                                    "WhatsNewConnectButtonText",
                                    bind(&WhatsNewPanelView::OnFacebookConnectButtonClick));
    // The field holds the whole row, not the button inside it. Switching the button alone would
    // leave an empty gap in the board.
    view->FacebookConnectButton = connectRow;

    BuildEventBlock(screen, view, board);

    Engine::GameObject* logRow = MenuPanelLayout::Row(screen, "OpenWhatsNewRow", board, kOpenLogHeight);
    MenuPanelLayout::LabelledButton(screen, view, "OpenWhatsNewButton", logRow, "option_menu_button",
                                    "WhatsNewOpenLogButtonText", bind(&WhatsNewPanelView::OnOpenWhatsNewButtonClick));

    Engine::GameObject* buttons = MenuPanelLayout::Row(screen, "ButtonRow", board, kButtonsHeight);
    struct Entry {
        const char* name;
        const char* label;
        void (WhatsNewPanelView::*handler)();
        float x;
    };
    // Three buttons abreast leave each label less room than a button of its own.
    constexpr int kRowFontSize = 38;
    static constexpr Entry kEntries[] = {
        {"FacebookInviteButton", "WhatsNewInviteButtonText", &WhatsNewPanelView::OnFacebookInviteButtonClick, -320},
        {"MailButton", "WhatsNewMailButtonText", &WhatsNewPanelView::OnMailButtonClick, 0},
        {"OtherGameButton", "WhatsNewOtherGameButtonText", &WhatsNewPanelView::OnOtherGameButtonClick, 320},
    };
    for (const Entry& entry : kEntries) {
        Engine::UI::Button* button = MenuPanelLayout::LabelledButton(screen, view, entry.name, buttons, "button_blue_2",
                                                                     entry.label, bind(entry.handler), kRowFontSize);
        // The buttons share one row and are placed by hand at -320, 0 and 320 from its centre.
        Engine::UI::RectTransform::Of(button->gameObject())->SetAnchoredPosition({entry.x, 0});
    }
    // Made after the list under the same content, so the log is drawn over it.
    BuildLog(screen, view, frame.content);
    return screen.root();
}

// The whole row is one button, so a tap anywhere in the block opens the event. Its pictures are
// taken out of raycasts to let those taps through.
void WhatsNewPanelView::BuildEventBlock(const ScreenBuilder& screen, WhatsNewPanelView* view,
                                        Engine::GameObject* board) {
    Engine::GameObject* row = MenuPanelLayout::Row(screen, "EventButton", board, kEventHeight);
    auto* image = row->AddComponent<Engine::UI::Image>();
    image->SetColor(kEventColor);
    row->AddComponent<Engine::UI::Button>()->onClick.Subscribe([view] { view->OnEventButtonClick(); });
    view->EventButton = row;
    Engine::GameObject* icons = screen.Placed("EventRecipeIconList", row, {-290, -20});
    // Scaling the group shrinks the spacing along with the pictures: slots at -170, 0 and 170 end
    // up 136 apart around the group's centre.
    Engine::UI::RectTransform::Of(icons)->SetLocalScale({kRecipeIconScale, kRecipeIconScale, 1});
    for (std::size_t i = 0; i < view->EventRecipeIconList.size(); ++i) {
        Engine::GameObject* slot = screen.Placed("EventRecipeSlot" + std::to_string(i), icons,
                                                 {(static_cast<float>(i) - 1) * 170, 0});
        // The placeholder stays until ShowEventRecipes finds enough dishes. Each picture sits at
        // the centre of its own slot, so adjusting its position does not disturb the neighbours.
        Engine::UI::Image* icon = screen.Picture("EventRecipeIcon", slot, "recipe_dummy", {0, 0});
        icon->SetRaycastTarget(false);
        view->EventRecipeIconList[i] = icon;
    }
    view->EventPeriodText = screen.SizedLabel("EventPeriodText", row, {200, 55}, 40, 560);
    view->EventWhatsNewText = screen.SizedLabel("EventWhatsNewText", row, {200, -35}, 32, 560);
    // Two lines for the longer translations.
    Engine::UI::RectTransform::Of(view->EventWhatsNewText->gameObject())->SetSizeDelta({560, 100});
    view->EventPeriodText->SetColor(kDarkText);
    view->EventWhatsNewText->SetColor(kDarkText);
}

void WhatsNewPanelView::BuildLog(const ScreenBuilder& screen, WhatsNewPanelView* view, Engine::GameObject* content) {
    Engine::GameObject* log = screen.Stretched("WhatsNewContainer", content);
    log->AddComponent<Engine::UI::Image>()->SetColor({0, 0, 0, 0.6f});
    view->WhatsNewContainer = log;
    Engine::UI::Image* sheet = screen.Picture("LogBoard", log, "popup_board", {0, 0});
    // Replaces the sprite's own size. The texts and the close button below are placed by hand for
    // a sheet of 960 by 1100.
    Engine::UI::RectTransform::Of(sheet->gameObject())->SetSizeDelta({960, 1100});
    view->VersionText2 = screen.SizedLabel("VersionText2", sheet->gameObject(), {0, 470}, 48, 760);
    view->VersionText2->SetColor(kDarkText);
    view->WhatsNewPanelLogText = screen.SizedLabel("WhatsNewPanelLogText", sheet->gameObject(), {0, -40}, 38, 840);
    auto* logRect = Engine::UI::RectTransform::Of(view->WhatsNewPanelLogText->gameObject());
    // Centred at -40, the text runs from 400 down to -480: below the version line at 470 and above
    // the sheet's lower edge at -550.
    logRect->SetSizeDelta({840, 880});
    view->WhatsNewPanelLogText->SetAlignment(Engine::UI::TextAnchor::UpperLeft);
    view->WhatsNewPanelLogText->SetColor(kDarkText);
    Engine::UI::Button* close = screen.Button("CloseWhatsNewButton", sheet->gameObject(), "button_close", {420, 490});
    close->onClick.Subscribe([view] { view->OnCloseWhatsNewButtonClick(); });
    // Starts hidden. OnBackButtonClick reads this state, so a log left active would swallow the
    // first press of the back button.
    log->SetActive(false);
}

}  // namespace ZUV::Views
