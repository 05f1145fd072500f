/*
 * Runs the challenge board from its opening to the finished challenge. Init builds the cells on
 * the first call, refreshes them on later ones, rebuilds the rewards and starts UpdateAnimation,
 * which plays newly filled slots and passes on to CompleteAnimation once the challenge can be
 * completed. From then on CanCompleteChefChallenge governs the screen: the close button, the
 * bubble and the reward box are out of reach, and the complete button leads on through a covered
 * scene switch. Close drops the cells' subscriptions but keeps the cells, so Init has to run again
 * at the next showing.
 */
#include "events/ChefChallengePanelView.h"

#include "core/SoundManager.h"
#include "core/views/GameOverlayView.h"
#include "core/views/ScreenBuilder.h"
#include "core/views/ViewManager.h"
#include "data/business/DinerLevel.h"
#include "data/business/Reward.h"
#include "data/business/UserChefChallengeRecipe.h"
#include "data/business/UserData.h"
#include "events/ChefChallengeBubbleView.h"
#include "events/ChefChallengeElementView.h"
#include "events/ChefChallengeTransitionOverlayView.h"
#include "events/EventLayout.h"
#include "kitchen/PlayerSpot.h"
#include "menus/DailyBonusPanelView.h"
#include "menus/RewardElementView.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/anim/TargetTweens.h"
#include "platform/anim/WidgetTweens.h"
#include "platform/resources/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "rules/UserService.h"

namespace ZUV::Views {

namespace {

constexpr const char* kFinishDialog = "FinishDialog";
// Both the built size of the banner and the size CompleteAnimation grows it to, so the two cannot
// drift apart.
constexpr Engine::Vector2 kBannerSize{560, 114};
// How far the board reaches below the centre, with a margin.
constexpr float kBoardReach = 840;

}  // namespace

// The list holds the slots that were just filled and should play their animation; it is empty for
// a plain opening. Show the panel before calling this, as the speech bubble does, since the last
// step starts a routine.
void ChefChallengePanelView::Init(UserChefChallengeRecipeList targetUserChefChallengeRecipeList) {
    auto* manager = ViewManager();
    const auto& service = UserService();
    manager->ShowAnimatedBackground("Blue", 5);
    if (!_inited) {
        // Fetched on the first opening only and kept; the rewards and the title below read it, so
        // it has to be set before them.
        _userData = service->UserData();
        _inited = true;
        CreateElements();
    } else {
        // Close removed the cells' subscriptions, so each one has to subscribe and redraw itself
        // again.
        for (const auto& element : _elementList)
            if (element) element->Resubscribe();
    }
    _targetUserChefChallengeRecipeList = std::move(targetUserChefChallengeRecipeList);
    CreateRewardElements();
    const auto& next = _userData->NextDinerLevel();
    // After the last diner level there is no next one: the title is then blank and
    // CreateRewardElements leaves the reward grid empty.
    ChefChallengeTitleText->SetText(next ? service->GetOtherText("ChefChallengeTitle", next->Level()) : "");
    RefreshLanguage();
    // Only the opening that really starts the step counts: an earlier one finds the step still locked.
    _tutorialJustFinished = !service->IsTutorialStarted(kFinishDialog) && !service->IsTutorialFinished(kFinishDialog) &&
                            service->CheckStartTutorial(kFinishDialog);
    const bool canComplete = service->CanCompleteChefChallenge();
    // Hidden only while the challenge is unfinished; otherwise CompleteAnimation sets the layer up
    // and fades it in.
    if (!canComplete) CompleteContainer->gameObject()->SetActive(false);
    // A finished challenge has to be confirmed with the complete button, so the way out is taken
    // away.
    CloseButton->SetActive(!canComplete);
    StartRoutine(UpdateAnimation());
}

void ChefChallengePanelView::CreateElements() {
    for (const auto& slot : UserService()->UserChefChallengeRecipeList()) {
        Engine::GameObject* cell = Engine::Resources::Instantiate(ChefChallengeElementView::kResourcePath, ElementGrid.Get());
        cell->SetName("ChefChallengeElement" + std::to_string(slot->Slot()));
        auto* element = cell->GetComponent<ChefChallengeElementView>();
        // The slot has to be set before Resubscribe, which hides a cell that has none.
        element->UserChefChallengeRecipe = slot;
        element->Resubscribe();
        element->RefreshLanguage();
        _elementList.emplace_back(element);
    }
}

// Rebuilds the list at each Init, because the next diner level, and with it the reward group, can
// differ from the last opening. Old cells are disposed before they are destroyed, and entries
// whose object is already gone are skipped.
void ChefChallengePanelView::CreateRewardElements() {
    for (const auto& element : _rewardElementList) {
        if (!element) continue;
        element->Dispose();
        Engine::Destroy(element->gameObject());
    }
    _rewardElementList.clear();
    const auto& next = _userData->NextDinerLevel();
    if (!next) return;
    for (const auto& reward : UserService()->GetRewardList(next->RewardGroup())) {
        Engine::GameObject* cell = Engine::Resources::Instantiate(RewardElementView::kResourcePath, RewardElementGrid.Get());
        auto* element = cell->GetComponent<RewardElementView>();
        element->Init(*reward);
        _rewardElementList.emplace_back(element);
    }
}

// Compares addresses, not slot numbers: the list given to Init must hold the same objects the
// cells were created with. An equal slot in another object finds no cell, and its animation is
// left out.
ChefChallengeElementView* ChefChallengePanelView::FindElement(const Business::UserChefChallengeRecipe& slot) const {
    for (const auto& element : _elementList)
        if (element && element->UserChefChallengeRecipe.get() == &slot) return element.Get();
    return nullptr;
}

void ChefChallengePanelView::ShowUIBlocker(bool show) {
    auto* manager = ViewManager();
    if (!manager || !manager->GameOverlayView) return;
    if (show) manager->GameOverlayView->ShowUIBlocker();
    else manager->GameOverlayView->HideUIBlocker();
}

// With no new slots the routine either ends at once or, for a finished challenge, goes to
// CompleteAnimation after 1 s. With new slots it waits 1 s for the fillings, then 1.5 s more
// before completion or 0.5 s more before input returns. The paths into CompleteAnimation leave the
// blocker up, since that routine takes it down at its own end.
Engine::Routine ChefChallengePanelView::UpdateAnimation() {
    const auto& service = UserService();
    if (_targetUserChefChallengeRecipeList.empty()) {
        if (!service->CanCompleteChefChallenge()) co_return;
        ShowUIBlocker(true);
        co_await Engine::RealSeconds(1);
        co_await StartRoutine(CompleteAnimation());
        co_return;
    }
    ShowUIBlocker(true);
    // The animations are started without waiting, so they run side by side and three slots need no
    // more time than one. Null entries and slots without a cell are skipped.
    for (const auto& slot : _targetUserChefChallengeRecipeList)
        if (ChefChallengeElementView* element = slot ? FindElement(*slot) : nullptr) element->PlayCompleteAnimation();
    co_await Engine::RealSeconds(1);
    if (service->CanCompleteChefChallenge()) {
        co_await Engine::RealSeconds(1.5);
        co_await StartRoutine(CompleteAnimation());
        co_return;
    }
    co_await Engine::RealSeconds(0.5);
    ShowUIBlocker(false);
    // Held back until the animations are over and input is free again; the completion path makes
    // the same check in CompleteAnimation.
    if (service->UserData()->NeedFacebookSave) service->DoFacebookSave();
}

// Plays in stages: the layer fades in (0.5 s), the banner widens (0.6 s), then text, glow and
// level icon appear (1.5 s). The complete button therefore comes up about 2.6 s after the start.
// Everything is first put back to its starting state, because the widgets keep their final look
// from an earlier run.
Engine::Routine ChefChallengePanelView::CompleteAnimation() {
    ShowUIBlocker(true);
    CompleteContainer->gameObject()->SetActive(true);
    CompleteContainer->SetAlpha(0);
    auto* banner = Engine::UI::RectTransform::Of(CompleteBanner->gameObject());
    // Only the width is squeezed; the height stays, so the banner seems to unroll sideways to 560.
    banner->SetSizeDelta({200, banner->sizeDelta().y});
    CompleteBanner->gameObject()->SetActive(false);
    CompleteBannerText->gameObject()->SetActive(false);
    RotateBg->SetColor({1, 1, 1, 0});
    DinerLevelIcon->SetColor({1, 1, 1, 0});
    DinerLevelText->SetText(std::to_string(_userData->DinerLevel()));
    CompleteButton->SetActive(false);
    Engine::TweenFade(CompleteContainer.Get(), 1, 0.3f).SetUnscaled();
    co_await Engine::RealSeconds(0.5);

    if (auto* sound = SoundManager()) sound->Play("SFX_reward");
    CompleteBanner->gameObject()->SetActive(true);
    Engine::TweenSizeDelta(banner, kBannerSize, 0.6f).SetEase(Engine::Ease::OutBack, 1.5f).SetUnscaled();
    co_await Engine::RealSeconds(0.6);

    CompleteBannerText->gameObject()->SetActive(true);
    // The glow stops at an alpha of 0.3 and stays a faint backdrop, while the icon becomes fully
    // opaque.
    Engine::TweenFade(RotateBg.Get(), 0.3f, 0.3f).SetUnscaled();
    Engine::TweenFade(DinerLevelIcon.Get(), 1, 0.3f).SetUnscaled();
    co_await Engine::RealSeconds(1.5);

    // OnBackButtonClick takes this button's visibility as the sign that completion may be
    // confirmed, so it must not appear earlier.
    CompleteButton->SetActive(true);
    if (UserService()->UserData()->NeedFacebookSave) UserService()->DoFacebookSave();
    ShowUIBlocker(false);
}

void ChefChallengePanelView::OnChallengeBubbleButtonClick() {
    const auto& service = UserService();
    if (service->CanCompleteChefChallenge()) return;
    // The null test covers a press before the first Init, when no user data has been fetched yet.
    const auto& next = _userData ? _userData->NextDinerLevel() : nullptr;
    auto* manager = ViewManager();
    if (!next || !manager->ChefChallengeBubbleView) return;
    if (auto* sound = SoundManager()) sound->PlayButtonGeneral();
    // The board stays open underneath, so the bubble's continue only closes the bubble.
    manager->ChefChallengeBubbleView->Show(true);
    manager->ChefChallengeBubbleView->Init(service->GetOtherText("ChefChallengeIntroBubble", next->Level()),
                                           next->ChefChallengeBubbleNpcId());
}

void ChefChallengePanelView::OnChallengeRewardButtonClick() {
    if (UserService()->CanCompleteChefChallenge()) return;
    if (auto* sound = SoundManager()) sound->PlayButtonGeneral();
    // Activated before the routine starts, so the pop is seen from its first frame.
    ChallengeRewardContainer->SetActive(true);
    StartRoutine(RewardBoxAnimation());
}

// A two-step pop: from 0.95 past 0.98 with a strong overshoot, then on to full size. The wait
// equals the length of the first tween, so the two do not pull at the same scale together.
Engine::Routine ChefChallengePanelView::RewardBoxAnimation() {
    Engine::Transform* content = ChallengeRewardContent->transform();
    content->SetLocalScale({0.95f, 0.95f, 0.95f});
    Engine::TweenScale(content, 0.98f, 0.2f).SetEase(Engine::Ease::OutBack, 5).SetUnscaled();
    co_await Engine::RealSeconds(0.2);
    Engine::TweenScale(content, 1, 0.1f).SetEase(Engine::Ease::OutQuad).SetUnscaled();
}

void ChefChallengePanelView::OnCloseChallengeRewardButtonClick() {
    if (auto* sound = SoundManager()) sound->PlayButtonClose();
    ChallengeRewardContainer->SetActive(false);
}

void ChefChallengePanelView::OnCompleteButtonClick() {
    if (auto* sound = SoundManager()) sound->PlayButtonGeneral();
    // A second press before the switch covers the screen would start a second cutscene.
    CompleteButton->SetActive(false);
    auto* manager = ViewManager();
    manager->GameOverlayView->ShowSwitchSceneOverlay(
        [this, manager] {
            // Runs from the overlay's callback rather than at the press, so the board does not
            // vanish before the switch has begun to cover the screen.
            Close();
            if (!manager->ChefChallengeTransitionOverlayView) return;
            manager->ChefChallengeTransitionOverlayView->Show(true);
            manager->ChefChallengeTransitionOverlayView->Init();
        },
        MapType::Kitchen, false);
}

void ChefChallengePanelView::OnCloseButtonClick() {
    BasePanelView::OnCloseButtonClick();
    ViewManager()->HideAnimatedBackground();
}

// A routine that shows the blocker hides it again only while the board stays open.
void ChefChallengePanelView::OnBackButtonClick() {
    // Back takes the topmost thing first: nothing while input is blocked, then the completion
    // layer, then the reward box, and last the board itself.
    if (EventLayout::InputBlocked(ViewManager())) return;
    if (UserService()->CanCompleteChefChallenge()) {
        // During the completion animation the button is still hidden, so back is swallowed;
        // closing here would skip the confirmation.
        if (CompleteContainer->gameObject()->activeInHierarchy() && CompleteButton->activeInHierarchy())
            OnCompleteButtonClick();
        return;
    }
    if (ChallengeRewardContainer->activeSelf()) OnCloseChallengeRewardButtonClick();
    else OnCloseButtonClick();
}

void ChefChallengePanelView::Close() {
    // The cells outlive the closing, but must not redraw for slot changes while the board is away.
    for (const auto& element : _elementList)
        if (element) element->ClearDisposables();
    if (auto* manager = ViewManager()) manager->HideAnimatedBackground();
    BasePanelView::Close();
    auto* manager = ViewManager();
    // The daily bonus follows only the opening that started the FinishDialog step, and only if a
    // bonus is waiting. It is shown after the base class has closed the board.
    if (_tutorialJustFinished && UserService()->UserData()->HasDailyBonus() && manager && manager->DailyBonusPanelView) {
        manager->DailyBonusPanelView->Show(true);
        manager->DailyBonusPanelView->Init();
    }
}

void ChefChallengePanelView::RefreshLanguage() {
    // The cells were instantiated separately and hold their own texts, so the change of language
    // is passed on to them.
    for (const auto& element : _elementList)
        if (element) element->RefreshLanguage();
    BasePanelView::RefreshLanguage();
}

Engine::GameObject* ChefChallengePanelView::Build(Engine::GameObject* parent) {
    ScreenBuilder screen("ChefChallengePanelView", parent);
    auto* view = screen.root()->AddComponent<ChefChallengePanelView>();
    screen.DrawAt(kSortingOrder);
    // Taps meant for the kitchen stop here.
    screen.Stretched("Backdrop", screen.root())->AddComponent<Engine::UI::Image>()->SetColor({0, 0, 0, 0});
    Engine::GameObject* content = screen.Stretched("Content", screen.root());
    // The reach counts from the centre to one edge, so the full height to fit is 1680.
    screen.FitHeight(content, kBoardReach * 2);
    screen.Picture("Board", content, "challenge_board", {0, -40});
    view->ChefChallengeTitleText = screen.SizedLabel("ChefChallengeTitleText", content, {0, 640}, 56, 760);
    // Makes a button and ties it to a member function. The click handler copies `view` and
    // `handler`, so it stays valid after Build returns; `screen` is held by reference and used
    // only during Build.
    const auto bound = [&screen, view](const std::string& name, Engine::GameObject* parent, const std::string& sprite,
                                       Engine::Vector2 position, void (ChefChallengePanelView::*handler)()) {
        Engine::UI::Button* button = screen.Button(name, parent, sprite, position);
        button->onClick.Subscribe([view, handler] { (view->*handler)(); });
        return button->gameObject();
    };
    view->CloseButton = bound("CloseButton", content, "button_close", {450, 700}, &ChefChallengePanelView::OnCloseButtonClick);

    Engine::GameObject* grid = screen.Placed("ElementGrid", content, {0, 40});
    // Three columns of 280 with two gaps of 20 make 880, and three rows of 300 with two gaps make
    // 940, so nine cells fill the grid exactly. Change these numbers together with the cell size
    // in ChefChallengeElementView.
    Engine::UI::RectTransform::Of(grid)->SetSizeDelta({880, 940});
    auto* layout = grid->AddComponent<Engine::UI::GridLayoutGroup>();
    layout->SetCellSize({280, 300});
    layout->SetSpacing({20, 20});
    layout->SetConstraintCount(3);
    view->ElementGrid = grid;

    Engine::GameObject* bubble = bound("ChallengeBubbleButton", content, "button_challenge_bubble", {-300, -600},
                                       &ChefChallengePanelView::OnChallengeBubbleButtonClick);
    view->UITextList.emplace_back(screen.SizedLabel("ChefChallengeBubbleButtonText", bubble, {0, 0}, 36, 260));
    Engine::GameObject* reward = bound("ChallengeRewardButton", content, "button_challenge_reward", {300, -600},
                                       &ChefChallengePanelView::OnChallengeRewardButtonClick);
    view->UITextList.emplace_back(screen.SizedLabel("ChefChallengeRewardButtonText", reward, {0, 0}, 36, 260));

    // Placed under the root after Content, so it lies over the whole board; its dark image also
    // catches taps meant for the buttons below.
    Engine::GameObject* rewardBox = screen.Stretched("ChallengeRewardContainer", screen.root());
    rewardBox->AddComponent<Engine::UI::Image>()->SetColor({0, 0, 0, 0.6f});
    Engine::GameObject* rewardContent = screen.Placed("ChallengeRewardContent", rewardBox, {0, 0});
    screen.Picture("Board", rewardContent, "popup_board", {0, 0});
    view->UITextList.emplace_back(
        screen.SizedLabel("ChefChallengeRewardTitleText", rewardContent, {0, 230}, 48, 700));
    bound("CloseChallengeRewardButton", rewardContent, "button_close", {400, 280},
          &ChefChallengePanelView::OnCloseChallengeRewardButtonClick);
    Engine::GameObject* rewardGrid = screen.Placed("RewardElementGrid", rewardContent, {0, -40});
    Engine::UI::RectTransform::Of(rewardGrid)->SetSizeDelta({800, 260});
    auto* rewardLayout = rewardGrid->AddComponent<Engine::UI::HorizontalLayoutGroup>();
    rewardLayout->SetSpacing(20);
    rewardLayout->SetChildAlignment(Engine::UI::TextAnchor::MiddleCenter);
    view->ChallengeRewardContainer = rewardBox;
    view->ChallengeRewardContent = rewardContent;
    view->RewardElementGrid = rewardGrid;
    rewardBox->SetActive(false);

    Engine::GameObject* complete = screen.Stretched("CompleteContainer", screen.root());
    complete->AddComponent<Engine::UI::Image>()->SetColor({0, 0, 0, 0.5f});
    // The group lets CompleteAnimation fade the whole layer through one alpha value.
    view->CompleteContainer = complete->AddComponent<Engine::UI::CanvasGroup>();
    view->RotateBg = screen.Picture("RotateBg", complete, "result_glow", {0, 100});
    view->RotateBg->SetRaycastTarget(false);
    view->DinerLevelIcon = screen.Picture("DinerLevelIcon", complete, "challenge_diner_level_icon", {0, 100});
    view->DinerLevelText = screen.SizedLabel("DinerLevelText", view->DinerLevelIcon->gameObject(), {0, 0}, 96, 200);
    view->CompleteBanner = screen.Picture("CompleteBanner", complete, "challenge_complete_banner", {0, -180});
    Engine::UI::RectTransform::Of(view->CompleteBanner->gameObject())->SetSizeDelta(kBannerSize);
    // A child of the layer, not of the banner, so it is switched on separately once the banner has
    // its full width.
    view->CompleteBannerText = screen.SizedLabel("ChefChallengeCompleteBannerText", complete, {0, -180}, 44, 520);
    view->UITextList.emplace_back(view->CompleteBannerText.Get());
    view->CompleteButton = bound("CompleteButton", complete, "button_confirm", {0, -450},
                                 &ChefChallengePanelView::OnCompleteButtonClick);
    view->UITextList.emplace_back(
        screen.SizedLabel("ChefChallengeCompleteButtonText", view->CompleteButton.Get(), {0, 0}, 40, 280));
    // Stays off until CompleteAnimation turns it on; left active, it would cover the board and its
    // buttons.
    complete->SetActive(false);
    return screen.root();
}

}  // namespace ZUV::Views
