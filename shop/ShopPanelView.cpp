/*
 * Runs the shop screen: a grid of offers, the normal gacha machine, an event machine and a popup
 * that refills energy for gems. Init creates the offer views the first time and on later openings
 * refreshes them and subscribes again. Property changes on the user data and the two gachas then
 * flow through the On...Changed handlers into the texts and buttons. Both machines share the same
 * drawing code and the same popup, with _refillShopGacha recording whose refill is on offer. Play
 * buttons lead to the pattern or the match panel, depending on the gacha's game mode.
 */
#include "shop/ShopPanelView.h"

#include "core/SoundManager.h"
#include "core/animation/NpcAnimator.h"
#include "core/subscriptions/PropertyWeakSubscription.h"
#include "core/views/Converters.h"
#include "core/views/ScreenBuilder.h"
#include "core/views/ViewManager.h"
#include "data/business/ShopGacha.h"
#include "data/business/UserData.h"
#include "data/business/UserShopGacha.h"
#include "data/business/UserShopSlot.h"
#include "data/business/Vocabularies.h"
#include "platform/Format.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/anim/SkeletonGraphic.h"
#include "platform/anim/TargetTweens.h"
#include "platform/anim/WidgetTweens.h"
#include "platform/resources/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "menus/IngredientFullPanelView.h"
#include "rules/UserService.h"
#include "shop/ShopBuyElementView.h"
#include "shop/ShopGachaPanelView.h"
#include "shop/ShopLayout.h"
#include "shop/ShopMatchPanelView.h"

namespace ZUV::Views {

namespace {

using Business::Tutorial;

constexpr int kShopKeeperNpcId = 1;
// Dark enough to read on the machine board.
constexpr Engine::Color kEnergyColor{15 / 255.0f, 77 / 255.0f, 15 / 255.0f, 1};
constexpr Engine::Color kNoEnergyColor{139 / 255.0f, 0, 0, 1};

std::string TimerText(std::int64_t seconds) { return Converters::UnitTimerText(seconds, true, 2); }

}  // namespace

// Runs again on later openings. Work that must happen once sits behind _inited; the remainder is
// written so that it can be repeated.
void ShopPanelView::Init() {
    const auto& service = UserService();
    if (auto* sound = SoundManager()) sound->PlayMusic("BG_shop");
    service->ResetShowShopRefreshed();
    // Drops the subscriptions of an earlier opening before new ones are added; otherwise one
    // change would call its handler several times.
    ClearDisposables();
    if (!_inited) {
        _inited = true;
        // One view per slot, in list order. Later openings keep these views and only give them new
        // contents.
        for (const auto& slot : service->UserShopSlotList()) _elementList.emplace_back(CreateElementView(slot));
        _userData = service->UserData();
        // Event id 0 stands for the normal machine; UpdateRefillContainer relies on the same rule.
        _normalShopGacha = service->GetUserShopGachaByEventId(0);
        if (NpcAnimator) NpcAnimator->Init(kShopKeeperNpcId, "Idle", true, false);
    }
    // Tried on each opening until it succeeds, because the event data may not be there the first
    // time. Once found, the event gacha is kept.
    if (!_eventShopGacha && service->HasServerEvent() && service->HasServerEventInfo())
        _eventShopGacha = service->GetUserShopGachaByEventId(_userData->ServerEventId());
    if (!service->IsTutorialFinished(Tutorial::ShopKeeperDialog)) service->CheckStartTutorial(Tutorial::ShopKeeperDialog);
    // Must follow the start check above, so that the keeper is already hidden on the opening that
    // starts his dialog.
    if (NpcAnimator) NpcAnimator->gameObject()->SetActive(!service->IsTutorialStarted(Tutorial::ShopKeeperDialog));
    _userShopSlotList = service->UserShopSlotList();
    UpdateElementList();

    AddDisposable(Tavlek::PropertyWeakSubscription::Subscribe(_userData, "ShopBuyRefreshRemainTime",
                                                              [this] { OnShopBuyRefreshRemainTimeChanged(); }));
    // A subscription reports later changes, so each handler is also called once by hand to fill in
    // the current value.
    OnShopBuyRefreshRemainTimeChanged();
    if (_normalShopGacha) {
        AddDisposable(Tavlek::PropertyWeakSubscription::Subscribe(_normalShopGacha, "Energy", [this] { OnNormalGachaEnergyChanged(); }));
        AddDisposable(Tavlek::PropertyWeakSubscription::Subscribe(_normalShopGacha, "EnergyRefreshRemainTime",
                                                                  [this] { OnNormalGachaRemainTimeChanged(); }));
        OnNormalGachaEnergyChanged();
        OnNormalGachaRemainTimeChanged();
    }
    InitEventGacha();
    // A popup left open in an earlier visit must not greet the player on the next one.
    RefillContainer->SetActive(false);
    RefreshLanguage();
    // Decides 0.1 seconds later, on unscaled time, whether the offer list may scroll.
    Invoke("DisableScrollRect", 0.1, [this] { DisableScrollRect(); }, Engine::TimeKind::Unscaled);
}

// Shows the event machine in one of three states: absent, locked with an explanation, or open.
// Energy is watched in the open state alone, so the other two return before the subscriptions.
void ShopPanelView::InitEventGacha() {
    EventGachaContainer->SetActive(_eventShopGacha && _eventShopGacha->ShopGacha());
    // The container is active exactly when the event gacha and its ShopGacha exist, which makes
    // the dereference on the next line valid.
    if (!EventGachaContainer->activeSelf()) return;
    const Business::ShopGacha& gacha = *_eventShopGacha->ShopGacha();
    // One caption per game mode; a mode that is neither Pattern nor Match shows no caption.
    EventGachaTextContainer->SetActive(gacha.GameMode() == Business::GameMode::Pattern);
    EventMatchTextContainer->SetActive(gacha.GameMode() == Business::GameMode::Match);
    const auto& service = UserService();
    // An empty tool type means the event has no unlock condition.
    const bool open = gacha.UnlockByToolType().empty() || service->HasUnlockedTool(gacha.UnlockByToolType());
    EventGachaLockedText->gameObject()->SetActive(!open);
    EventGachaUnlockedContainer->SetActive(open);
    if (!open) {
        // The tool's name is looked up under its type plus Text and inserted into the locked
        // message.
        EventGachaLockedText->SetText(Engine::Format(service->GetUIText("ShopGachaLockedText"),
                                                     service->GetUIText(gacha.UnlockByToolType() + "Text")));
        return;
    }
    AddDisposable(Tavlek::PropertyWeakSubscription::Subscribe(_eventShopGacha, "Energy", [this] { OnEventGachaEnergyChanged(); }));
    AddDisposable(Tavlek::PropertyWeakSubscription::Subscribe(_eventShopGacha, "EnergyRefreshRemainTime",
                                                              [this] { OnEventGachaRemainTimeChanged(); }));
    OnEventGachaEnergyChanged();
    OnEventGachaRemainTimeChanged();
}

// The offer views are refreshed here because they are separate views with texts of their own; the
// base class follows for the panel itself.
void ShopPanelView::RefreshLanguage() {
    for (const auto& element : _elementList)
        if (element) element->RefreshLanguage();
    BasePanelView::RefreshLanguage();
}

// Pairs views and slots by position and stops at the shorter list, so slots beyond the views made
// in the first Init are not drawn.
void ShopPanelView::UpdateElementList() {
    for (std::size_t i = 0; i < _elementList.size() && i < _userShopSlotList.size(); ++i)
        if (_elementList[i]) _elementList[i]->Init(_userShopSlotList[i]);
}

// The slot number in the object's name comes from the slot itself and not from its place in the
// list.
ShopBuyElementView* ShopPanelView::CreateElementView(const std::shared_ptr<Business::UserShopSlot>& userShopSlot) {
    Engine::GameObject* object = Engine::Resources::Instantiate(ShopBuyElementView::kResourcePath, ElementGrid.Get());
    object->SetName("ShopBuyElement" + std::to_string(userShopSlot->Slot()));
    auto* element = object->GetComponent<ShopBuyElementView>();
    element->Init(userShopSlot);
    return element;
}

// Despite the name this can also enable scrolling: the list is locked while the ShopKeeperDialog
// tutorial is in its started state and free otherwise.
void ShopPanelView::DisableScrollRect() {
    if (ScrollRect) ScrollRect->SetEnabled(!UserService()->IsTutorialStarted(Tutorial::ShopKeeperDialog));
}

// A refresh restarts the countdown at its full period: the new offers are drawn by then.
void ShopPanelView::OnShopBuyRefreshRemainTimeChanged() {
    const auto& service = UserService();
    const std::int32_t remain = _userData->ShopBuyRefreshRemainTime();
    ShopBuyRemainTimeText->SetText(Engine::Format(service->GetUIText("RefreshInText"), TimerText(remain)));
    // Only an exact match with the full period reloads the offers. With a period of 3600 seconds,
    // a remaining time of 3600 redraws the slots, while 3599 changes just the text.
    if (remain == service->GetShopBuyRefreshTime()) UpdateElementList();
}

// Bundles the normal machine's widgets so that ShowEnergy can serve either machine.
ShopPanelView::GachaWidgets ShopPanelView::NormalWidgets() const {
    return {NormalGachaEnergyText.Get(), NormalGachaRemainTimeText.Get(), NormalGachaButton.Get(), NormalRefillEnergyButton.Get()};
}

ShopPanelView::GachaWidgets ShopPanelView::EventWidgets() const {
    return {EventGachaEnergyText.Get(), EventGachaRemainTimeText.Get(), EventGachaButton.Get(), EventRefillEnergyButton.Get()};
}

// Energy decides which button the player sees. At 0/5 the refill button replaces play, the count
// turns red and the countdown shows; at 3/5 play is back and the countdown stays; at 5/5 the
// countdown goes too.
void ShopPanelView::ShowEnergy(const Business::UserShopGacha& gacha, const GachaWidgets& widgets) {
    widgets.energyText->SetText(std::to_string(gacha.Energy()) + "/" + std::to_string(gacha.MaxEnergy()));
    const bool empty = gacha.Energy() <= 0;
    widgets.button->SetActive(!empty);
    widgets.refillButton->SetActive(empty);
    widgets.energyText->SetColor(empty ? kNoEnergyColor : kEnergyColor);
    // The test for empty keeps the countdown visible at zero energy even if the maximum is zero as
    // well.
    widgets.remainTimeText->gameObject()->SetActive(empty || gacha.Energy() < gacha.MaxEnergy());
    // From here on the machine has energy, so a refill popup open for it no longer has a purpose.
    if (empty) return;
    const auto& open = _refillShopGacha ? _refillShopGacha->ShopGacha() : nullptr;
    // The popup closes only if it belongs to the machine that changed. While it offers a refill
    // for the normal machine, id 0, energy arriving at an event machine leaves it open.
    if (RefillContainer->activeSelf() && open && gacha.ShopGacha() && open->EventId() == gacha.ShopGacha()->EventId())
        RefillContainer->SetActive(false);
}

// Takes the label as a parameter, so both machines format their countdown alike.
void ShopPanelView::ShowRemainTime(const Business::UserShopGacha& gacha, Engine::UI::Text* text) {
    text->SetText(Engine::Format(UserService()->GetUIText("EnergyRemainTimeText"), TimerText(gacha.EnergyRefreshRemainTime())));
}

// These four handlers dereference their gacha without a test. Init and InitEventGacha connect them
// only after checking that it exists.
void ShopPanelView::OnNormalGachaEnergyChanged() { ShowEnergy(*_normalShopGacha, NormalWidgets()); }
void ShopPanelView::OnNormalGachaRemainTimeChanged() { ShowRemainTime(*_normalShopGacha, NormalGachaRemainTimeText.Get()); }
void ShopPanelView::OnEventGachaEnergyChanged() { ShowEnergy(*_eventShopGacha, EventWidgets()); }
void ShopPanelView::OnEventGachaRemainTimeChanged() { ShowRemainTime(*_eventShopGacha, EventGachaRemainTimeText.Get()); }

// Opens the normal machine's game directly in the pattern panel, without consulting the game mode.
// Nothing happens without a gacha, and a true result from the storage check ends the click before
// any tutorial step or statistic is touched.
void ShopPanelView::OnNormalGachaButtonClick() {
    if (auto* sound = SoundManager()) sound->PlayButtonGeneral();
    const auto& service = UserService();
    if (!_normalShopGacha || IngredientFullPanelView::OpenWhenStorageFull(ViewManager(), *service)) return;
    // The arrow pointing at this button has done its work once the click gets this far.
    if (service->IsTutorialStarted(Tutorial::NormalGachaArrow)) service->CheckFinishTutorial(Tutorial::NormalGachaArrow);
    if (service->IsTutorialFinished(Tutorial::FinishDialog)) service->TrackFirstOpenStats("firstopen_shopgacha");
    auto* manager = ViewManager();
    if (!manager || !manager->ShopGachaPanelView) return;
    // The panel is shown before it is initialised; OpenGame keeps the same order.
    manager->ShopGachaPanelView->Show(true);
    manager->ShopGachaPanelView->Init(_normalShopGacha);
}

void ShopPanelView::OnEventGachaButtonClick() {
    if (auto* sound = SoundManager()) sound->PlayButtonGeneral();
    // The gacha tests stand before the storage check, so a missing event cannot bring up the
    // full-storage panel. They also guarantee the ShopGacha that OpenGame dereferences.
    if (!_eventShopGacha || !_eventShopGacha->ShopGacha() ||
        IngredientFullPanelView::OpenWhenStorageFull(ViewManager(), *UserService()))
        return;
    OpenGame(_eventShopGacha);
}

// Expects a gacha whose ShopGacha is set. A mode other than the two named here, or a panel the
// manager does not have, leaves the shop as it is.
void ShopPanelView::OpenGame(const std::shared_ptr<Business::UserShopGacha>& gacha) {
    auto* manager = ViewManager();
    if (!manager) return;
    const std::string& mode = gacha->ShopGacha()->GameMode();
    if (mode == Business::GameMode::Pattern && manager->ShopGachaPanelView) {
        manager->ShopGachaPanelView->Show(true);
        manager->ShopGachaPanelView->Init(gacha);
    } else if (mode == Business::GameMode::Match && manager->ShopMatchPanelView) {
        manager->ShopMatchPanelView->Show(true);
        manager->ShopMatchPanelView->Init(gacha);
    }
}

// The popup is filled before its animation starts, so it never appears with the other machine's
// numbers.
void ShopPanelView::OnNormalOpenRefillButtonClick() {
    if (auto* sound = SoundManager()) sound->PlayButtonGeneral();
    if (!_normalShopGacha) return;
    UpdateRefillContainer(_normalShopGacha);
    StartRoutine(ShowRefillAnimation());
}

void ShopPanelView::OnEventOpenRefillButtonClick() {
    if (auto* sound = SoundManager()) sound->PlayButtonGeneral();
    if (!_eventShopGacha) return;
    UpdateRefillContainer(_eventShopGacha);
    StartRoutine(ShowRefillAnimation());
}

// Remembers the machine for OnRefillEnergyButtonClick and ShowEnergy, both of which need to know
// whose refill is on offer.
void ShopPanelView::UpdateRefillContainer(const std::shared_ptr<Business::UserShopGacha>& shopGacha) {
    _refillShopGacha = shopGacha;
    const bool event = shopGacha->ShopGacha()->EventId() != 0;
    // The count is copied from the machine's own label, for example 0/5, so ShowEnergy must have
    // filled that label beforehand.
    RefillGachaCountText->SetText((event ? EventGachaEnergyText : NormalGachaEnergyText)->text());
    RefillEnergyGemText->SetText(std::to_string(shopGacha->ShopGacha()->RefillGem()));
}

// Darkens the screen first and brings in the box afterwards. The box starts at half a second,
// grows from 0.95 to 0.98 and settles at 1 about 0.8 seconds after the start.
Engine::Routine ShopPanelView::ShowRefillAnimation() {
    RefillContainer->SetActive(true);
    // Starts fully transparent so that a second opening fades in again instead of beginning at the
    // dark end colour.
    RefillBlocker->SetColor({0, 0, 0, 0});
    // The container has just been activated, so the box is held back separately until the
    // background has darkened.
    RefillContent->SetActive(false);
    RefillContent->transform()->SetLocalScale({0.95f, 0.95f, 1});
    Engine::TweenColor(RefillBlocker.Get(), {0, 0, 0, 0.6f}, 0.15f).SetUnscaled();
    co_await Engine::RealSeconds(0.5);
    RefillContent->SetActive(true);
    // The strong OutBack overshoot makes the box bounce past its target; the short tween after it
    // brings the scale to exactly 1.
    Engine::TweenScale(RefillContent->transform(), 0.98f, 0.2f).SetEase(Engine::Ease::OutBack, 5).SetUnscaled();
    co_await Engine::RealSeconds(0.2);
    Engine::TweenScale(RefillContent->transform(), 1, 0.1f).SetEase(Engine::Ease::OutQuad).SetUnscaled();
}

void ShopPanelView::OnRefillEnergyButtonClick() {
    if (auto* sound = SoundManager()) sound->PlayButtonCollect();
    auto* manager = ViewManager();
    if (!manager || !_refillShopGacha) return;
    // Read once, so the amount checked and the amount spent are the same even if the callback runs
    // later.
    const std::int32_t price = _refillShopGacha->ShopGacha()->RefillGem();
    // Payment, refill and closing all sit in the callback; unless the currency check calls it, no
    // gems are taken and the popup stays open.
    manager->CheckCanSpendCurrency(Business::CurrencyType::Gem, price, [this, price] {
        const auto& service = UserService();
        service->SpendCurrency(Business::CurrencyType::Gem, price);
        service->ResetShopGachaEnergy(*_refillShopGacha);
        RefillContainer->SetActive(false);
    });
}

void ShopPanelView::OnCloseRefillContainerButtonClick() {
    if (auto* sound = SoundManager()) sound->PlayButtonGeneral();
    RefillContainer->SetActive(false);
}

// Lets go of the offer views' subscriptions, which the next Init sets up again through
// UpdateElementList, and swaps the shop music for the kitchen's.
void ShopPanelView::Close() {
    for (const auto& element : _elementList)
        if (element) element->ClearDisposables();
    if (auto* sound = SoundManager()) sound->PlayMusic("BG_kitchen");
    BasePanelView::Close();
}

namespace {

using ShopLayout::BoundButton;
using ShopLayout::Sized;

constexpr float kContentHeight = 1860;

// Builds the offer countdown and the vertical scroll area below it. CreateElementView later fills
// the grid made here.
void BuildSlots(const ScreenBuilder& screen, ShopPanelView* view, Engine::GameObject* content) {
    view->ShopBuyRemainTimeText =
        screen.Pin(Sized(screen, "ShopBuyRemainTimeText", content, {0, 430}, 40, 700), ScreenEdge::Top);
    Engine::GameObject* scroll = screen.Placed("ScrollView", content, {0, 170});
    Engine::UI::RectTransform::Of(scroll)->SetSizeDelta({1020, 360});
    screen.SpanHeight(scroll);
    scroll->AddComponent<Engine::UI::Image>()->SetColor({0, 0, 0, 0.05f});
    scroll->AddComponent<Engine::UI::Mask>();
    Engine::GameObject* grid = screen.Placed("ElementGrid", scroll, {0, 0});
    auto* gridRect = Engine::UI::RectTransform::Of(grid);
    // Anchors and pivot at the top centre make the first row start at the upper edge of the scroll
    // area.
    gridRect->SetAnchorMin({0.5f, 1});
    gridRect->SetAnchorMax({0.5f, 1});
    gridRect->SetPivot({0.5f, 1});
    gridRect->SetSizeDelta({1000, 340});
    auto* layout = grid->AddComponent<Engine::UI::GridLayoutGroup>();
    layout->SetCellSize({240, 320});
    layout->SetSpacing({10, 10});
    // Four cells of 240 and three gaps of 10 take 990 of the grid's 1000 units; a row of 320 fits
    // the 360 high window.
    layout->SetConstraintCount(4);
    auto* scrollRect = scroll->AddComponent<Engine::UI::ScrollRect>();
    scrollRect->SetContent(gridRect);
    scrollRect->SetHorizontal(false);
    view->ScrollRect = scrollRect;
    view->ElementGrid = grid;
}

// One machine's board: its caption, energy, countdown, play and refill buttons.
struct MachineBoard {
    // A temporary bundle: BuildGachas copies these pointers into the view's own fields.
    Engine::GameObject* board;
    Engine::UI::Text* energy;
    Engine::UI::Text* remainTime;
    Engine::GameObject* button;
    Engine::GameObject* refill;
};

// Builds the parts the two machines have in common. The prefix keeps object names apart, and the
// handlers come in as template parameters so that any callable BoundButton accepts can be passed.
template <class PlayHandler, class RefillHandler>
MachineBoard BuildMachine(const ScreenBuilder& screen, ShopPanelView* view, const std::string& prefix, Engine::GameObject* parent,
                          float y, PlayHandler play, RefillHandler refill) {
    MachineBoard machine{};
    machine.board = screen.Placed(prefix + "GachaBoard", parent, {0, y});
    screen.Picture(prefix + "GachaBackground", machine.board, "shop_gacha_board", {0, 0});
    screen.Picture(prefix + "GachaEnergyIcon", machine.board, "icon_energy", {-380, -20});
    machine.energy = Sized(screen, prefix + "GachaEnergyText", machine.board, {-260, -20}, 40, 160);
    machine.remainTime = Sized(screen, prefix + "GachaRemainTimeText", machine.board, {-200, -80}, 30, 400);
    machine.button = BoundButton(screen, view, prefix + "GachaButton", machine.board, "button_green_2", {260, -40}, play);
    // Fixed captions go into UITextList. Labels whose text is composed in code, such as energy and
    // countdown, are left out and written by their handlers.
    view->UITextList.emplace_back(Sized(screen, "ShopPlayGachaText", machine.button, {0, 0}, 40, 260));
    // Sits on the same spot as the play button. ShowEnergy activates one and deactivates the
    // other, so they do not appear together.
    machine.refill = BoundButton(screen, view, prefix + "RefillEnergyButton", machine.board, "button_purple_2", {260, -40}, refill);
    view->UITextList.emplace_back(Sized(screen, "ShopRefillEnergyText", machine.refill, {0, 0}, 36, 260));
    return machine;
}

// Fills the widget fields for both machines. The normal one stands directly on the content, while
// the event one gets containers so it can be hidden or locked as a whole.
void BuildGachas(const ScreenBuilder& screen, ShopPanelView* view, Engine::GameObject* content) {
    MachineBoard normal = BuildMachine(screen, view, "Normal", content, -250, &ShopPanelView::OnNormalGachaButtonClick,
                                       &ShopPanelView::OnNormalOpenRefillButtonClick);
    screen.Pin(normal.board, ScreenEdge::Bottom);
    view->UITextList.emplace_back(Sized(screen, "ShopNormalGachaText", normal.board, {0, 70}, 44, 800));
    view->NormalGachaEnergyText = normal.energy;
    view->NormalGachaRemainTimeText = normal.remainTime;
    view->NormalGachaButton = normal.button;
    view->NormalRefillEnergyButton = normal.refill;

    Engine::GameObject* event = screen.Pin(screen.Placed("EventGachaContainer", content, {0, -580}), ScreenEdge::Bottom);
    view->EventGachaContainer = event;
    // Holds the parts that vanish while the event is locked. The captions and the locked message
    // are attached one level higher, so the caption stays readable next to the message.
    Engine::GameObject* unlocked = screen.Placed("EventGachaUnlockedContainer", event, {0, 0});
    view->EventGachaUnlockedContainer = unlocked;
    MachineBoard machine = BuildMachine(screen, view, "Event", unlocked, 0, &ShopPanelView::OnEventGachaButtonClick,
                                        &ShopPanelView::OnEventOpenRefillButtonClick);
    view->EventGachaEnergyText = machine.energy;
    view->EventGachaRemainTimeText = machine.remainTime;
    view->EventGachaButton = machine.button;
    view->EventRefillEnergyButton = machine.refill;
    // Both captions occupy the same place; InitEventGacha turns on the one that fits the game
    // mode.
    Engine::UI::Text* pattern = Sized(screen, "ShopEventGachaText", event, {0, 70}, 44, 800);
    view->UITextList.emplace_back(pattern);
    view->EventGachaTextContainer = pattern->gameObject();
    Engine::UI::Text* match = Sized(screen, "ShopEventMatchText", event, {0, 70}, 44, 800);
    view->UITextList.emplace_back(match);
    view->EventMatchTextContainer = match->gameObject();
    view->EventGachaLockedText = Sized(screen, "EventGachaLockedText", event, {0, -30}, 38, 820);
}

// The full-screen container carries the dark image itself and the box is its child. Fading the
// colour and scaling the box therefore do not affect each other.
void BuildRefill(const ScreenBuilder& screen, ShopPanelView* view, Engine::GameObject* content) {
    Engine::GameObject* container = screen.Stretched("RefillContainer", content);
    view->RefillContainer = container;
    view->RefillBlocker = container->AddComponent<Engine::UI::Image>();
    Engine::GameObject* box = screen.Placed("RefillContent", container, {0, 0});
    view->RefillContent = box;
    screen.Picture("RefillBoard", box, "popup_board", {0, 0});
    view->UITextList.emplace_back(Sized(screen, "ShopRefillTitleText", box, {0, 220}, 48, 760));
    screen.Picture("RefillEnergyIcon", box, "icon_energy", {-80, 60});
    view->RefillGachaCountText = Sized(screen, "RefillGachaCountText", box, {40, 60}, 48, 200);
    view->RefillEnergyButton = BoundButton(screen, view, "RefillEnergyButton", box, "button_purple_2", {0, -150},
                                           &ShopPanelView::OnRefillEnergyButtonClick);
    // The gem picture lies on the button and ignores raycasts, so a tap on it still counts as a
    // tap on the button.
    screen.Picture("RefillEnergyGemIcon", view->RefillEnergyButton.Get(), "icon_gem", {-60, 0})->SetRaycastTarget(false);
    view->RefillEnergyGemText = Sized(screen, "RefillEnergyGemText", view->RefillEnergyButton.Get(), {30, 0}, 44, 140);
    BoundButton(screen, view, "CloseRefillButton", box, "button_close", {400, 280}, &ShopPanelView::OnCloseRefillContainerButtonClick);
}

}  // namespace

// Assembles the widget tree and fills the view's fields. It loads no user data; offers, energy and
// prices arrive when Init runs or the popup opens.
Engine::GameObject* ShopPanelView::Build(Engine::GameObject* parent) {
    ScreenBuilder screen("ShopPanelView", parent);
    auto* view = screen.root()->AddComponent<ShopPanelView>();
    Engine::GameObject* content = screen.Stretched("Content", screen.root());
    // Taps meant for the kitchen stop here.
    content->AddComponent<Engine::UI::Image>()->SetColor({0.98f, 0.9f, 0.76f, 1});
    // Shrunk on short screens only as far as the slot list keeps room for a row.
    screen.FitHeight(content, kContentHeight);
    screen.TopBar("Header", content, 200, {0.45f, 0.28f, 0.16f, 1});
    view->UITextList.emplace_back(screen.Pin(ScreenBuilder::OnDark(Sized(screen, "ShopPanelTitleText", content, {0, 860}, 56, 700)), ScreenEdge::Top));
    screen.Pin(BoundButton(screen, view, "CloseButton", content, "button_close", {440, 860}, &ShopPanelView::OnCloseButtonClick),
               ScreenEdge::Top);
    Engine::GameObject* keeper = screen.Pin(screen.Placed("NpcAnimator", content, {-330, 620}), ScreenEdge::Top);
    keeper->AddComponent<Engine::SkeletonGraphic>();
    // The leading colons pick the global type, because inside this class the plain name refers to
    // the member being assigned.
    view->NpcAnimator = keeper->AddComponent<::NpcAnimator>();
    view->UITextList.emplace_back(screen.Pin(ScreenBuilder::Lines(Sized(screen, "ShopKeeperText", content, {160, 620}, 36, 640), 2), ScreenEdge::Top));
    BuildSlots(screen, view, content);
    BuildGachas(screen, view, content);
    BuildRefill(screen, view, content);
    return screen.root();
}

}  // namespace ZUV::Views
