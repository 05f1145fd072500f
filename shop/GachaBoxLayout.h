/*
 * Lays out and fills the retry and result boxes for a view type given as template parameter.
 * BuildRetryBox and BuildResultBox create the widgets and store them in the view's own fields;
 * ShowVideoRetry and FillResult later write to those fields, so the build functions have to run
 * first. The functions keep no state of their own: it lives in the view, while the game and the
 * machine come in as arguments. The rest are small helpers for tutorials, the input blocker and
 * closing.
 */
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "core/dialogs/QuitGamePanelView.h"
#include "core/services/ProjectApplicationDetails.h"
#include "core/views/Converters.h"
#include "core/views/GameOverlayView.h"
#include "core/views/ScreenBuilder.h"
#include "core/views/ViewManager.h"
#include "data/business/ShopGacha.h"
#include "data/business/Vocabularies.h"
#include "data/business/UserShopGacha.h"
#include "kitchen/GachaRecipeLayout.h"
#include "platform/Format.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "rules/GachaItemInfo.h"
#include "rules/UserService.h"
#include "shop/GachaBox.h"
#include "shop/ShopGachaResultView.h"
#include "shop/ShopPanelView.h"

// The retry and result boxes the two gacha games share, over the same widget names.
namespace ZUV::Views::GachaBoxLayout {

inline Engine::UI::Text* Sized(const ScreenBuilder& screen, const std::string& name, Engine::GameObject* parent,
                               Engine::Vector2 position, int fontSize, float width) {
    return GachaRecipeLayout::SizedLabel(screen, name, parent, position, fontSize, width);
}

// The handler is a pointer to a member function of View, called on the raw view pointer held by
// the subscription; the view must therefore live as long as the button can be clicked.
template <class View, class Handler>
Engine::GameObject* BoundButton(const ScreenBuilder& screen, View* view, const std::string& name, Engine::GameObject* parent,
                                const std::string& sprite, Engine::Vector2 position, Handler handler) {
    Engine::UI::Button* button = screen.Button(name, parent, sprite, position);
    button->onClick.Subscribe([view, handler] { (view->*handler)(); });
    return button->gameObject();
}

// View must have fields and click handlers of exactly these names, reachable from here, or the
// template does not compile. Texts filled at run time get a field of their own; the others go into
// UITextList.
template <class View>
void BuildRetryBox(const ScreenBuilder& screen, View* view, Engine::GameObject* content) {
    view->RetryContainer = GachaBox::Build(screen, "RetryContainer", content, {820, 700});
    Engine::GameObject* box = view->RetryContainer.Content.Get();
    view->UITextList.emplace_back(Sized(screen, "ShopGachaRetryTitleText", box, {0, 260}, 48, 700));
    view->RetryAttemptCountText = Sized(screen, "RetryAttemptCountText", box, {0, 120}, 38, 740);
    Engine::GameObject* video = BoundButton(screen, view, "VideoRetryButton", box, "button_video", {-190, -100},
                                            &View::OnVideoRetryButtonClick);
    view->UITextList.emplace_back(Sized(screen, "ShopVideoText", video, {20, 0}, 34, 220));
    view->VideoRetryButton = video;
    // The block has the video button's position, and the remaining time is its child, so the label
    // shows and hides together with it.
    Engine::GameObject* block = GachaRecipeLayout::Cover(screen, "VideoRetryBlock", box, {-190, -100}, {300, 130},
                                                         {0.3f, 0.3f, 0.3f, 1}, false);
    view->VideoRetryBlock = block;
    view->VideoRetryRemainTimeText = Sized(screen, "VideoRetryRemainTimeText", block, {0, 0}, 36, 280);
    Engine::GameObject* gem = BoundButton(screen, view, "GemRetryButton", box, "button_purple_2", {190, -100},
                                          &View::OnGemRetryButtonClick);
    // Not a raycast target, so a tap on the icon reaches the button under it.
    screen.Picture("GemRetryIcon", gem, "icon_gem", {-60, 0})->SetRaycastTarget(false);
    view->GemRetryButtonText = Sized(screen, "GemRetryButtonText", gem, {30, 0}, 44, 140);
    BoundButton(screen, view, "CloseRetryButton", box, "button_close", {360, 300}, &View::OnCloseRetryButtonClick);
}

// The grid and the no-item text share one position, as do the two continue containers. FillResult
// shows one of each pair, so they do not overlap once it has run.
template <class View>
void BuildResultBox(const ScreenBuilder& screen, View* view, Engine::GameObject* content) {
    view->ResultContainer = GachaBox::Build(screen, "ResultContainer", content, {880, 1100});
    Engine::GameObject* box = view->ResultContainer.Content.Get();
    view->ResultTitleText = Sized(screen, "ResultTitleText", box, {0, 470}, 52, 760);
    Engine::GameObject* grid = screen.Placed("ResultGrid", box, {0, 150});
    Engine::UI::RectTransform::Of(grid)->SetSizeDelta({720, 480});
    auto* layout = grid->AddComponent<Engine::UI::VerticalLayoutGroup>();
    layout->SetSpacing(10);
    view->ResultGrid = grid;
    Engine::UI::Text* none = Sized(screen, "ShopGachaNoItemText", box, {0, 150}, 40, 720);
    view->UITextList.emplace_back(none);
    view->NoItemFoundText = none->gameObject();
    screen.Picture("EnergyIcon", box, "icon_energy", {-70, -150});
    view->EnergyText = Sized(screen, "EnergyText", box, {40, -150}, 44, 160);
    Engine::GameObject* next = screen.Placed("ContinueContainer", box, {0, -300});
    view->ContinueContainer = next;
    Engine::GameObject* restart = BoundButton(screen, view, "RestartButton", next, "button_green_2", {0, 0}, &View::OnRestartButtonClick);
    view->UITextList.emplace_back(Sized(screen, "ShopGachaRestartText", restart, {0, 0}, 38, 260));
    Engine::GameObject* stop = screen.Placed("CannotContinueContainer", box, {0, -300});
    view->CannotContinueContainer = stop;
    view->CannotContinueText = Sized(screen, "CannotContinueText", stop, {0, 0}, 34, 760);
    Engine::GameObject* confirm = BoundButton(screen, view, "ConfirmResultButton", box, "button_confirm", {0, -450},
                                              &View::OnConfirmResultButtonClick);
    view->UITextList.emplace_back(Sized(screen, "ConfirmButtonText", confirm, {0, 0}, 40, 260));
}

// Needs both the EnableCheat setting and a debug build; without application details the answer is
// false.
inline bool CheatsShown() {
    const auto details = ProjectApplicationDetails::CurrentDetails();
    return details && details->EnableCheat && IsDebugBuild();
}

// Guards the CheckStartTutorial calls, so a step that is under way or done is not started again.
inline bool NeitherStartedNorFinished(Services::UserService& service, const std::string& step) {
    return !service.IsTutorialStarted(step) && !service.IsTutorialFinished(step);
}

inline void SetUIBlocker(BaseView& view, bool shown) {
    auto* manager = view.ViewManager();
    if (!manager || !manager->GameOverlayView) return;
    if (shown) manager->GameOverlayView->ShowUIBlocker();
    else manager->GameOverlayView->HideUIBlocker();
}

// The video retry rests while its cooldown runs.
template <class View>
void ShowVideoRetry(View& view, std::int32_t remain) {
    // The button's own state tells whether a switch is due, so ticks of the cooldown change just
    // the text. At 5 left the button is off and the block on; at 0 they swap.
    if (view.VideoRetryButton->activeSelf() != (remain == 0)) {
        view.VideoRetryButton->SetActive(remain == 0);
        view.VideoRetryBlock->SetActive(remain != 0);
    }
    view.VideoRetryRemainTimeText->SetText(Converters::UnitTimerText(remain, true, 2));
}

inline void FillRetry(BaseView& view, const Business::ShopGacha& gacha, Engine::UI::Text* attemptText, Engine::UI::Text* gemText) {
    attemptText->SetText(Engine::Format(view.UserService()->GetUIText("ShopGachaPanelText4"), gacha.RetryStep()));
    gemText->SetText(std::to_string(gacha.RetryCurrencyAmount()));
}

// A game's panel closes with the shop behind it; the chef challenge's tutorial comes next.
inline void CloseWithShop(BaseView& view) {
    auto* manager = view.ViewManager();
    if (manager && manager->ShopPanelView && manager->ShopPanelView->IsShowing()) manager->ShopPanelView->Close();
    const auto& service = view.UserService();
    // The shop may already be closed or absent; this check runs either way.
    if (NeitherStartedNorFinished(*service, Business::Tutorial::PreChallengeDialog))
        service->CheckStartTutorial(Business::Tutorial::PreChallengeDialog);
}

inline void OpenQuitGamePanel(BaseView& view) {
    if (auto* manager = view.ViewManager(); manager && manager->QuitGamePanelView) {
        manager->QuitGamePanelView->Init();
        manager->QuitGamePanelView->Show(true);
    }
}

// The result box's tutorial steps and the game's statistic, as the box opens.
template <class Game>
void TrackResult(Services::UserService& service, const Game& game, int statisticId) {
    using Business::Tutorial;
    // Finishes the extra-step tutorial even when no retry was taken, and does so before the next
    // dialog is started.
    if (!service.IsTutorialFinished(Tutorial::AddStepDialog)) service.CheckFinishTutorial(Tutorial::AddStepDialog);
    if (NeitherStartedNorFinished(service, Tutorial::FinishShopDialog)) {
        // Sent just before the step starts; once the step counts as started, the condition above
        // keeps this from being sent again.
        service.TrackStats("tutorial_shopgachastepcount", std::to_string(game.UsedSteps()), "", "");
        service.CheckStartTutorial(Tutorial::FinishShopDialog);
    }
    // The name still contains its {0} and goes on unformatted, with the ingredient count and the
    // id as separate arguments.
    service.TrackStats(game.ResultStatistic(), std::to_string(game.IngredientEntryCount()), std::to_string(statisticId), "");
}

// The winnings, the machine's energy and whether another game can start.
template <class View>
void FillResult(View& view, const std::vector<Services::GachaItemInfo>& entries,
                const std::function<bool(const Services::GachaItemInfo&)>& withBonus, const Business::UserShopGacha& machine) {
    const auto& service = view.UserService();
    const auto& rows = view.ResultList();
    // The rows are a fixed set: with 4 rows and 2 entries, rows 0 and 1 show the winnings and rows
    // 2 and 3 are emptied, so nothing stays from the last game. Entries beyond the row count are
    // not shown.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (i < entries.size()) rows[i]->Init(entries[i], withBonus(entries[i]));
        else rows[i]->Init(std::nullopt, false);
    }
    view.ResultTitleText->SetText(service->GetUIText(entries.empty() ? "ShopGachaPanelText6" : "ShopGachaPanelText5"));
    view.ResultGrid->SetActive(!entries.empty());
    view.NoItemFoundText->SetActive(entries.empty());
    view.EnergyText->SetText(std::to_string(machine.Energy()) + "/" + std::to_string(machine.MaxEnergy()));
    const bool storage = service->CanEarnIngredient();
    // Another game needs both room for ingredients and energy. Lack of room decides the message
    // first: without it the text is ShopGachaPanelText10 even at energy 0; with room and energy 0
    // it is ShopGachaPanelText11.
    const bool canContinue = storage && machine.Energy() > 0;
    view.ContinueContainer->SetActive(canContinue);
    view.CannotContinueContainer->SetActive(!canContinue);
    if (!canContinue) view.CannotContinueText->SetText(service->GetUIText(storage ? "ShopGachaPanelText11" : "ShopGachaPanelText10"));
}

}  // namespace ZUV::Views::GachaBoxLayout
