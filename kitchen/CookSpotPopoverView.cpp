/*
 * Builds the bubble over a cook spot and keeps it in step with one UserCookSpot. Build creates the
 * widgets and wires the buttons; Init must follow before a tap is handled, because the handlers
 * read UserCookSpot without a null test. From then on changes of ActionType choose which container
 * shows, and changes of RemainTime refresh the timer and the rush price. The rush box and the
 * locked notice each have a countdown that Update runs down, after which the box fades and is
 * deactivated.
 */
#include "kitchen/CookSpotPopoverView.h"

#include "core/SoundManager.h"
#include "core/subscriptions/PropertyWeakSubscription.h"
#include "core/views/Converters.h"
#include "core/views/GameOverlayView.h"
#include "core/views/ScreenBuilder.h"
#include "core/views/ViewManager.h"
#include "data/business/CookSpot.h"
#include "data/business/Tool.h"
#include "data/business/UserCookSpot.h"
#include "data/business/UserData.h"
#include "kitchen/GachaRecipePanelView.h"
#include "kitchen/MapView.h"
#include "platform/Format.h"
#include "platform/Time.h"
#include "platform/anim/WidgetTweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "rules/UserService.h"

namespace ZUV::Views {

namespace {

constexpr Engine::Vector2 kPopoverSize{300, 170};
constexpr float kFadeInSeconds = 0.2f;

void SetActive(Engine::GameObject* object, bool active) {
    // Accepts a null object, and leaves one alone that is already in the wanted state.
    if (object && object->activeSelf() != active) object->SetActive(active);
}

void Hide(Engine::UI::CanvasGroup* box) { SetActive(box->gameObject(), false); }

// A picture that lets taps through to the kitchen behind it.
Engine::UI::Image* Backdrop(const ScreenBuilder& screen, const std::string& name, Engine::GameObject* parent,
                            const std::string& sprite, Engine::Vector2 position) {
    Engine::UI::Image* image = screen.Picture(name, parent, sprite, position);
    image->SetRaycastTarget(false);
    return image;
}

}  // namespace

void CookSpotPopoverView::Init(const std::shared_ptr<Business::UserCookSpot>& userCookSpot) {
    Hide(LockedContainer.Get());
    UserCookSpot = userCookSpot;
    // Drops the subscriptions to an earlier spot before new ones are made, so a view bound again
    // does not react to both.
    ClearDisposables();
    AddDisposable(Tavlek::PropertyWeakSubscription::Subscribe<Business::UserCookSpot, bool>(
        UserCookSpot, "ActionType", [this](const bool& playSound) { OnActionTypeChanged(playSound); }, true));
    AddDisposable(
        Tavlek::PropertyWeakSubscription::Subscribe(UserCookSpot, "RemainTime", [this] { OnRemainTimeChanged(); }));
    // The subscriptions report changes, so the present state is drawn by hand, with false to keep
    // the ready sound quiet.
    OnActionTypeChanged(false);
    RefreshLanguage();
}

bool CookSpotPopoverView::IsLocked() {
    const auto& cookSpot = UserCookSpot->CookSpot();
    // With an unlock level of 5, diner level 4 is locked and 5 is not. A spot without CookSpot
    // data counts as unlocked.
    return cookSpot && UserService()->UserData()->DinerLevel() < cookSpot->UnlockDinerLevel();
}

// Being locked just empties the bubble; the locked notice itself waits for a tap in
// OnPopoverClick.
void CookSpotPopoverView::OnDinerLevelChanged() { SetActive(UnlockedContainer.Get(), !IsLocked()); }

void CookSpotPopoverView::RefreshLanguage() {
    const auto& cookSpot = UserCookSpot ? UserCookSpot->CookSpot() : nullptr;
    // The text carries a level number, so it is formatted here and not listed in UITextList. The
    // null test lets this run before Init.
    if (cookSpot)
        UnlockDinerLevelText->SetText(Engine::Format(UserService()->GetUIText("LevelText2"), cookSpot->UnlockDinerLevel()));
    BaseUIView::RefreshLanguage();
}

void CookSpotPopoverView::OnActionTypeChanged(bool playSound) {
    const auto& service = UserService();
    const std::string& action = UserCookSpot->ActionType();
    // The three containers exclude one another, and an action outside these three shows none of
    // them.
    SetActive(AvailableContainer.Get(), action == "Idle");
    SetActive(CookingContainer.Get(), action == "Cook");
    SetActive(CollectButton->gameObject(), action == "Complete");
    if (action == "Idle") Hide(RushGemContainer.Get());
    if (action == "Cook") {
        // Until the BubbleRushArrow tutorial is finished the box opens by itself with the free
        // label. Afterwards it shows the gem price and waits for a tap.
        if (service->IsTutorialFinished("BubbleRushArrow")) {
            SetActive(RushGemText->gameObject(), true);
            SetActive(RushFreeText->gameObject(), false);
        } else {
            OpenFreeRushBox();
        }
    }
    if (action == "Complete") {
        const auto& tool = UserCookSpot->Tool();
        if (playSound && tool && !tool->SFXReady().empty()) SoundManager()->Play(tool->SFXReady());
        Hide(RushGemContainer.Get());
        if (service->IsTutorialStarted("RushCookDialog")) service->CheckFinishTutorial("RushCookDialog");
        // Finishing BubbleRushArrow comes before the test on the next line, so that test can see
        // it finished and start BubbleCollectArrow in the same pass.
        if (service->IsTutorialStarted("BubbleRushArrow")) service->CheckFinishTutorial("BubbleRushArrow");
        if (service->IsTutorialFinished("BubbleRushArrow")) service->CheckStartTutorial("BubbleCollectArrow");
    }
    OnRemainTimeChanged();
}

void CookSpotPopoverView::OpenFreeRushBox() {
    _showRushGemCountdown = kShowFreeRushSeconds;
    SetActive(RushGemContainer->gameObject(), true);
    // Build and FadeOut leave the box at alpha 0, so it is activated and then faded in. The
    // countdown already runs during the fade.
    Engine::TweenFade(RushGemContainer.Get(), 1, kFadeInSeconds);
    SetActive(RushGemText->gameObject(), false);
    SetActive(RushFreeText->gameObject(), true);
}

void CookSpotPopoverView::OnRemainTimeChanged() {
    RemainTimeText->SetText(Converters::UnitTimerText(UserCookSpot->RemainTime(), true, 2));
    // The price is read again with each time change, so the label follows the time left.
    RushGemText->SetText(std::to_string(UserCookSpot->RushGem()));
}

void CookSpotPopoverView::OnPopoverClick() {
    const std::string& action = UserCookSpot->ActionType();
    // The lock is tested first, so a tap on a locked spot starts no cooking, collecting or
    // rushing.
    if (IsLocked()) {
        SoundManager()->Play("SFX_card_select");
        ToggleBox(LockedContainer.Get(), _showLockedCountdown, kShowLockedSeconds);
    } else if (action == "Idle") {
        OnAvailableButtonClick();
    } else if (action != "Cook") {
        OnCollectButtonClick();
    } else {
        SoundManager()->PlayButtonGeneral();
        ToggleBox(RushGemContainer.Get(), _showRushGemCountdown, kShowRushGemSeconds);
    }
}

void CookSpotPopoverView::ToggleBox(Engine::UI::CanvasGroup* box, float& countdown, float seconds) {
    // A box that is still fading counts as shown, since FadeOut deactivates it when the tween
    // ends. Alpha is set to 1 because an earlier fade left it at 0.
    if (!box->gameObject()->activeSelf()) {
        SetActive(box->gameObject(), true);
        box->SetAlpha(1);
        countdown = seconds;
        return;
    }
    FadeOut(box, countdown);
}

void CookSpotPopoverView::FadeOut(Engine::UI::CanvasGroup* box, float& countdown) {
    // Zero stops the countdown, so CountDown does not start a second fade while this one runs.
    countdown = 0;
    Engine::TweenFade(box, 0, kFadeOutSeconds).OnComplete([box] { Hide(box); });
}

void CookSpotPopoverView::CountDown(Engine::UI::CanvasGroup* box, float& countdown) {
    // Zero means no countdown is running. A countdown of 3 with frames of half a second reaches 0
    // on the sixth and starts one fade.
    if (countdown <= 0) return;
    countdown -= static_cast<float>(Engine::Time::deltaTime);
    if (countdown <= 0) FadeOut(box, countdown);
}

void CookSpotPopoverView::Update() {
    CountDown(RushGemContainer.Get(), _showRushGemCountdown);
    CountDown(LockedContainer.Get(), _showLockedCountdown);
}

void CookSpotPopoverView::OnAvailableButtonClick() {
    SoundManager()->PlayButtonGeneral();
    const auto& service = UserService();
    if (service->IsTutorialStarted("BubbleCookArrow")) service->CheckFinishTutorial("BubbleCookArrow");
    // The callback keeps its own pointer to the spot, so the panel gets the one that was tapped
    // even if Init binds another meanwhile.
    ViewManager()->GameOverlayView->ShowFastBlackOutOverlay([this, spot = UserCookSpot] {
        auto* panel = ViewManager()->GachaRecipePanelView.Get();
        panel->Show(true);
        panel->Init(spot);
    });
}

void CookSpotPopoverView::OnCollectButtonClick() {
    const auto& tool = UserCookSpot->Tool();
    if (tool && !tool->SFXCollect().empty()) SoundManager()->Play(tool->SFXCollect());
    // Hidden before collecting, without waiting for the ActionType change, so the button takes no
    // second tap.
    SetActive(CollectButton->gameObject(), false);
    if (auto* map = ViewManager()->MapView.Get()) map->CollectCookSpot(*UserCookSpot);
    const auto& service = UserService();
    if (service->IsTutorialStarted("BubbleCollectArrow")) service->CheckFinishTutorial("BubbleCollectArrow");
}

void CookSpotPopoverView::OnRushGemButtonClick() {
    // A box at alpha 0 can still be active, so a tap on an invisible button is ignored here. The
    // time test below drops a rush when nothing is left to shorten.
    if (RushGemContainer->alpha() == 0) return;
    SoundManager()->PlayButtonGeneral();
    if (UserCookSpot->RemainTime() <= 0) return;
    ViewManager()->CheckCanSpendCurrency("Gem", UserCookSpot->RushGem(), [this] {
        const auto& service = UserService();
        // Finished before the rush, which can complete the spot and set off the tutorial steps in
        // OnActionTypeChanged.
        if (service->IsTutorialStarted("BubbleRushArrow")) service->CheckFinishTutorial("BubbleRushArrow");
        if (auto* map = ViewManager()->MapView.Get()) map->RushCookSpot(*UserCookSpot);
        Hide(RushGemContainer.Get());
    });
}

Engine::GameObject* CookSpotPopoverView::Build(Engine::GameObject* parent) {
    ScreenBuilder screen("CookSpotPopoverView", parent);
    Engine::GameObject* root = screen.root();
    auto* rect = Engine::UI::RectTransform::Of(root);
    rect->SetAnchorMin({0.5f, 0.5f});
    rect->SetAnchorMax({0.5f, 0.5f});
    // The pivot is at the bottom centre, so the bubble extends upwards from its position.
    rect->SetPivot({0.5f, 0});
    rect->SetSizeDelta(kPopoverSize);
    auto* view = root->AddComponent<CookSpotPopoverView>();

    Engine::GameObject* unlocked = screen.Placed("UnlockedContainer", root, {0, 0});
    view->UnlockedContainer = unlocked;
    Engine::UI::Button* available = screen.Button("AvailableContainer", unlocked, "popover_available", {0, 0});
    available->onClick.Subscribe([view] { view->OnAvailableButtonClick(); });
    view->AvailableContainer = available->gameObject();
    Engine::UI::Text* availableText = screen.Label("CookSpotAvailableText", available->gameObject(), {0, 0}, 40);
    // Two lines inside the board where a language's words run longer than one.
    Engine::UI::RectTransform::Of(availableText->gameObject())->SetSizeDelta({260, 130});
    view->UITextList.emplace_back(availableText);

    Engine::GameObject* cooking = Backdrop(screen, "CookingContainer", unlocked, "popover_timer", {0, 0})->gameObject();
    view->CookingContainer = cooking;
    view->RemainTimeText = screen.Label("RemainTimeText", cooking, {0, 0}, 44);

    view->CollectButton = screen.Button("CollectButton", unlocked, "button_collect", {0, 0});
    view->CollectButton->onClick.Subscribe([view] { view->OnCollectButtonClick(); });
    view->UITextList.emplace_back(screen.Label("CollectText", view->CollectButton->gameObject(), {0, 0}, 40));

    // Above the bubble, clear of the placeholder's own name at its top.
    Engine::GameObject* rushBox = Backdrop(screen, "RushGemContainer", unlocked, "popover_rush_box", {0, 190})->gameObject();
    view->RushGemContainer = rushBox->AddComponent<Engine::UI::CanvasGroup>();
    view->UITextList.emplace_back(screen.Label("RushCookText", rushBox, {0, 36}, 30));
    Engine::UI::Button* rush = screen.Button("RushGemButton", rushBox, "button_rush", {0, -45});
    rush->onClick.Subscribe([view] { view->OnRushGemButtonClick(); });
    Backdrop(screen, "RushGemIcon", rush->gameObject(), "icon_gem", {-70, 0});
    view->RushGemText = screen.Label("RushGemText", rush->gameObject(), {20, 0}, 36);
    view->RushFreeText = screen.Label("RushFreeText", rush->gameObject(), {20, 0}, 36);
    // The free label has fixed words and is listed for translation, while RushGemText holds a
    // number and is not.
    view->UITextList.emplace_back(view->RushFreeText.Get());
    view->RushGemContainer->SetAlpha(0);
    rushBox->SetActive(false);

    // Placed under the root and not under UnlockedContainer, so the notice can show while that
    // container is hidden.
    Engine::GameObject* locked = Backdrop(screen, "LockedContainer", root, "popover_locked", {0, 0})->gameObject();
    view->LockedContainer = locked->AddComponent<Engine::UI::CanvasGroup>();
    view->UnlockDinerLevelText = screen.Label("UnlockDinerLevelText", locked, {0, 0}, 40);
    locked->SetActive(false);
    return root;
}

}  // namespace ZUV::Views
