/*
 * Runs the screen of a gacha machine around a GachaGame: it shows the steps, offers the retry and
 * presents the result, while PlayedGame() holds the rules and counts. The build functions create
 * the widgets, Init prepares the rows and the cooldown subscription, and StartGame begins a play.
 * When the steps are used up, OnGameFinished leads to the retry box or to ShowResultAnimation, and
 * a declined retry ends in that same routine. From the result box the player restarts, or confirms
 * and so closes the panel. Starting, retry and result read _userShopGacha, so it must be set
 * before a game starts.
 */
#include "shop/GachaGamePanelView.h"

#include <optional>

#include "core/SoundManager.h"
#include "core/dialogs/QuitGamePanelView.h"
#include "core/services/ProjectApplicationDetails.h"
#include "core/subscriptions/PropertyWeakSubscription.h"
#include "core/views/Converters.h"
#include "core/views/GameOverlayView.h"
#include "core/views/ScreenBuilder.h"
#include "core/views/ViewManager.h"
#include "data/business/ShopGacha.h"
#include "data/business/UserData.h"
#include "data/business/UserShopGacha.h"
#include "data/business/Vocabularies.h"
#include "kitchen/PlayerSpot.h"
#include "platform/Format.h"
#include "platform/GameObject.h"
#include "platform/resources/Resources.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "rules/UserService.h"
#include "shop/GachaGame.h"
#include "shop/ShopGachaResultView.h"
#include "shop/ShopLayout.h"
#include "shop/ShopPanelView.h"

namespace ZUV::Views {

namespace {

using Business::Tutorial;
using ShopLayout::BoundButton;
using ShopLayout::NeitherStartedNorFinished;
using ShopLayout::Sized;

constexpr float kContentHeight = 1720;
constexpr float kHeaderHeight = 200;

// Upper limit for what the result box can show; UpdateResultContainer leaves out entries past the
// fourth.
constexpr int kResultRows = 4;

// Both the EnableCheat setting and a debug build are needed; null details count as no cheats.
bool CheatsShown() {
    const auto details = ProjectApplicationDetails::CurrentDetails();
    return details && details->EnableCheat && IsDebugBuild();
}

// A small developer button; its label is for developers and stays untranslated.
template <class Handler>
Engine::GameObject* CheatButton(const ScreenBuilder& screen, GachaGamePanelView* view, const std::string& name, Engine::GameObject* parent,
                                const std::string& label, Engine::Vector2 position, Handler handler) {
    Engine::GameObject* button = BoundButton(screen, view, name, parent, "button_brown_bg", position, handler);
    Engine::UI::RectTransform::Of(button)->SetSizeDelta({220, 70});
    ScreenBuilder::OnDark(Sized(screen, name + "Text", button, {0, 0}, 32, 200))->SetText(label);
    return button;
}

}  // namespace

void GachaGamePanelView::PlaySound(const std::string& sound) {
    if (auto* sounds = SoundManager()) sounds->Play(sound);
}

void GachaGamePanelView::ShowUIBlocker() {
    if (auto* manager = ViewManager(); manager && manager->GameOverlayView) manager->GameOverlayView->ShowUIBlocker();
}

void GachaGamePanelView::HideUIBlocker() {
    if (auto* manager = ViewManager(); manager && manager->GameOverlayView) manager->GameOverlayView->HideUIBlocker();
}

void GachaGamePanelView::CreateResultRows() {
    for (int i = 0; i < kResultRows; ++i) {
        Engine::GameObject* object = Engine::Resources::Instantiate(ShopGachaResultView::kResourcePath, ResultGrid.Get());
        object->SetName("ShopGachaResult" + std::to_string(i + 1));
        auto* row = object->GetComponent<ShopGachaResultView>();
        row->Init(std::nullopt, false);
        _resultList.emplace_back(row);
    }
}

void GachaGamePanelView::Init(std::shared_ptr<Business::UserShopGacha> userShopGacha) {
    // Ends the cooldown subscription of the last opening, so that reopening does not pile up
    // handlers.
    ClearDisposables();
    // An empty row list marks the first opening. CreateBoard then runs before _userData and
    // _userShopGacha are set below, so building the board must not depend on them.
    if (_resultList.empty()) {
        CreateBoard();
        CreateResultRows();
        _userData = UserService()->UserData();
    }
    _userShopGacha = std::move(userShopGacha);
    // Comes after the machine is stored, because StartGame dereferences _userShopGacha.
    StartFirstGame();
    const bool cheats = CheatsShown();
    CheatAddStepButton->SetActive(cheats);
    CheatRefreshButton->SetActive(cheats);
    AddDisposable(Tavlek::PropertyWeakSubscription::Subscribe(_userData, "VideoRetryRecoverTime",
                                                              [this] { OnVideoRetryRecoverTimeChanged(); }));
    // Sets the button, block and timer to the present value; the subscription above is there for
    // later changes.
    OnVideoRetryRecoverTimeChanged();
    RefreshLanguage();
}

// The video retry rests while its cooldown runs.
void GachaGamePanelView::OnVideoRetryRecoverTimeChanged() {
    const std::int32_t remain = _userData->VideoRetryRecoverTime();
    // Compares the button with the wanted state, so the pair is switched when the cooldown starts
    // or ends and not at each tick. With 30 left and the button on, the button goes off and the
    // block on; at 29 just the text changes.
    if (VideoRetryButton->activeSelf() != (remain == 0)) {
        VideoRetryButton->SetActive(remain == 0);
        VideoRetryBlock->SetActive(remain != 0);
    }
    VideoRetryRemainTimeText->SetText(Converters::UnitTimerText(remain, true, 2));
}

// Returns whether a play began. The rows are emptied and the boxes hidden in both cases, so
// nothing of the last game shows; with no play, the result box then opens and tells whether
// another game is possible.
bool GachaGamePanelView::StartGame() {
    for (const auto& row : _resultList) row->Init(std::nullopt, false);
    _videoOffer.Reset();
    const bool playing = PlayedGame().Start(*_userShopGacha);
    RetryContainer.Hide();
    ResultContainer.Hide();
    ShowAttemptCount(true);
    if (playing) return true;
    // A next game's transition put the blocker up, and no board animation follows to take it down.
    HideUIBlocker();
    // No step callback here: ResultStep would send a game statistic and advance tutorials for a
    // play that did not happen.
    StartRoutine(ResultContainer.Open(0.5, [this] { UpdateResultContainer(); }, {}));
    return false;
}

// The flag merely permits the warning colour; StepText applies it when the remaining steps are at
// or below the game's warning limit.
void GachaGamePanelView::ShowAttemptCount(bool warn) { AttemptCountText->SetText(PlayedGame().StepText(warn)); }

void GachaGamePanelView::OnGameFinished() {
    using Ending = Services::GachaGame::Ending;
    switch (PlayedGame().OnGameFinished()) {
        case Ending::None: return;
        case Ending::Result: StartRoutine(ShowResultAnimation()); return;
        case Ending::Retry: ShowRetry(); return;
    }
}

void GachaGamePanelView::ShowRetry() {
    // The texts are filled as the box starts opening, from the machine's current ShopGacha; 0.8 s
    // pass before the content appears.
    StartRoutine(RetryContainer.Open(0.8, [this] {
        const Business::ShopGacha& gacha = *_userShopGacha->ShopGacha();
        RetryAttemptCountText->SetText(Engine::Format(UserService()->GetUIText("ShopGachaPanelText4"), gacha.RetryStep()));
        GemRetryButtonText->SetText(std::to_string(gacha.RetryCurrencyAmount()));
    }, {}));
}

// Both kinds of retry end here, after GrantRetry has raised the count. With false passed, the new
// total shows in plain colour even if it is within the warning limit.
void GachaGamePanelView::RetryGranted() {
    ShowAttemptCount(false);
    RetryContainer.Hide();
}

void GachaGamePanelView::HandleAdsWatched() {
    PlayedGame().GrantRetry(true);
    RetryGranted();
    // Done for the video retry alone; a retry paid with currency leaves the cooldown as it is.
    UserService()->ResetVideoRetryRecoverTime();
}

void GachaGamePanelView::OnVideoRetryButtonClick() {
    // The steps are granted when the offer calls back, not by the click itself.
    _videoOffer.OnVideoButtonClick(*this, kAddStepStatistic, [this] { HandleAdsWatched(); });
}

void GachaGamePanelView::OnGemRetryButtonClick() {
    if (auto* sound = SoundManager()) sound->PlayButtonGeneral();
    const auto& gacha = *_userShopGacha->ShopGacha();
    // The manager decides whether the lambda runs. RetryWithCurrency spends without checking, so
    // it must be reached through this call.
    if (auto* manager = ViewManager())
        manager->CheckCanSpendCurrency(gacha.RetryCurrencyType(), gacha.RetryCurrencyAmount(), [this] {
            PlayedGame().RetryWithCurrency();
            RetryGranted();
        });
}

void GachaGamePanelView::OnCloseRetryButtonClick() {
    if (auto* sound = SoundManager()) sound->PlayButtonGeneral();
    // Records the refusal as 0 under the same statistic name that the video offer is given.
    UserService()->TrackStats(kAddStepStatistic, "0", "", "");
    RetryContainer.Hide();
    StartRoutine(ShowResultAnimation());
}

Engine::Routine GachaGamePanelView::ShowResultAnimation() {
    if (PlayedGame().RemainItemCount() <= 0) {
        co_await Engine::RealSeconds(1);
    } else {
        RevealLeftCards();
        co_await Engine::RealSeconds(1.5);
    }
    co_await StartRoutine(ResultContainer.Open(0.5, [this] { UpdateResultContainer(); }, [this] { ResultStep(); }));
}

// The result box's tutorial steps and the game's statistic, as the box opens.
void GachaGamePanelView::ResultStep() {
    const auto& service = UserService();
    const Services::GachaGame& game = PlayedGame();
    if (!service->IsTutorialFinished(Tutorial::AddStepDialog)) service->CheckFinishTutorial(Tutorial::AddStepDialog);
    // Skips a dialog that is under way or done, so the step count is not sent again with later
    // results.
    if (NeitherStartedNorFinished(*service, Tutorial::FinishShopDialog)) {
        service->TrackStats("tutorial_shopgachastepcount", std::to_string(game.UsedSteps()), "", "");
        service->CheckStartTutorial(Tutorial::FinishShopDialog);
    }
    service->TrackStats(game.ResultStatistic(), std::to_string(game.IngredientEntryCount()), std::to_string(game.ResultStatisticId()), "");
}

// The winnings, the machine's energy and whether another game can start.
void GachaGamePanelView::UpdateResultContainer() {
    const auto& service = UserService();
    const Services::GachaGame& game = PlayedGame();
    const std::vector<Services::GachaItemInfo> entries = game.ResultEntries();
    // Tied to filling the box, so this method should run once for each result; using it as a mere
    // refresh could count the achievement again.
    game.CountResultAchievement();
    for (std::size_t i = 0; i < _resultList.size(); ++i) {
        // With 2 entries, rows 0 and 1 are filled and rows 2 and 3 cleared, so old winnings do not
        // stay.
        if (i < entries.size()) _resultList[i]->Init(entries[i], game.WithBonus(entries[i]));
        else _resultList[i]->Init(std::nullopt, false);
    }
    ResultTitleText->SetText(service->GetUIText(entries.empty() ? "ShopGachaPanelText6" : "ShopGachaPanelText5"));
    ResultGrid->SetActive(!entries.empty());
    NoItemFoundText->SetActive(entries.empty());
    const Business::UserShopGacha& machine = *_userShopGacha;
    EnergyText->SetText(std::to_string(machine.Energy()) + "/" + std::to_string(machine.MaxEnergy()));
    // Room for ingredients and energy are both needed. With no room the message is
    // ShopGachaPanelText10, even at energy 0; with room but energy 0 it is ShopGachaPanelText11.
    const bool storage = service->CanEarnIngredient();
    const bool canContinue = storage && machine.Energy() > 0;
    ContinueContainer->SetActive(canContinue);
    CannotContinueContainer->SetActive(!canContinue);
    if (!canContinue) CannotContinueText->SetText(service->GetUIText(storage ? "ShopGachaPanelText11" : "ShopGachaPanelText10"));
}

void GachaGamePanelView::OnConfirmResultButtonClick() {
    // Ignored until the FinishDialog tutorial is done. OnBackButtonClick passes through here too,
    // so the back button cannot leave a guided result either.
    if (!UserService()->IsTutorialFinished(Tutorial::FinishDialog)) return;
    if (auto* sound = SoundManager()) sound->PlayButtonGeneral();
    auto* manager = ViewManager();
    // Closing is handed to the overlay as a callback; without an overlay the panel closes
    // directly, so the player is not stuck.
    if (manager && manager->GameOverlayView) manager->GameOverlayView->ShowSwitchSceneOverlay([this] { Close(); }, MapType::Kitchen, false);
    else Close();
}

void GachaGamePanelView::OnRestartButtonClick() {
    if (!UserService()->IsTutorialFinished(Tutorial::FinishDialog)) return;
    if (auto* sound = SoundManager()) sound->PlayButtonGeneral();
    // Hidden before the animation, so IsOpen is false and a back press from now on asks about
    // quitting.
    ResultContainer.Hide();
    StartRoutine(RestartAnimation());
}

void GachaGamePanelView::OnCheatAddStepButtonClick() {
    UserService()->UpdateUsedCheat();
    PlayedGame().AddStep();
    ShowAttemptCount(true);
}

// A game's panel closes with the shop behind it; the chef challenge's tutorial comes next.
void GachaGamePanelView::Close() {
    BasePanelView::Close();
    auto* manager = ViewManager();
    if (manager && manager->ShopPanelView && manager->ShopPanelView->IsShowing()) manager->ShopPanelView->Close();
    const auto& service = UserService();
    if (NeitherStartedNorFinished(*service, Tutorial::PreChallengeDialog)) service->CheckStartTutorial(Tutorial::PreChallengeDialog);
}

void GachaGamePanelView::OnBackButtonClick() {
    // The order counts: back on the retry box is a refusal, on the result box a confirmation, and
    // with neither open it asks about quitting. IsOpen is true from the moment a box starts
    // opening, so this holds during its delay too.
    if (RetryContainer.IsOpen()) {
        OnCloseRetryButtonClick();
    } else if (ResultContainer.IsOpen()) {
        OnConfirmResultButtonClick();
    } else if (auto* manager = ViewManager(); manager && manager->QuitGamePanelView) {
        manager->QuitGamePanelView->Init();
        manager->QuitGamePanelView->Show(true);
    }
}

// Creates the background, header and step counter and returns the content object, the parent for
// the widgets built afterwards.
Engine::GameObject* GachaGamePanelView::BuildFrame(const ScreenBuilder& screen, GachaGamePanelView* view, const std::string& titleName,
                                                   Colours colours) {
    Engine::GameObject* content = screen.Stretched("Content", screen.root());
    // Taps meant for the shop stop here.
    content->AddComponent<Engine::UI::Image>()->SetColor(colours.background);
    // The header, the items and the board, on any screen down to a tablet's.
    screen.FitHeight(content, kContentHeight);
    screen.TopBar("Header", content, kHeaderHeight, colours.header);
    Engine::UI::Text* title = Sized(screen, titleName, content, {0, 860}, 56, 640);
    view->UITextList.emplace_back(title);
    Engine::UI::Text* steps = Sized(screen, "ShopGachaStepText", content, {180, 740}, 40, 400);
    view->UITextList.emplace_back(steps);
    view->AttemptCountText = Sized(screen, "AttemptCountText", content, {440, 740}, 52, 120);
    for (Engine::UI::Text* text : {title, steps, view->AttemptCountText.Get()}) {
        text->SetColor({1, 1, 1, 1});
        screen.Pin(text, ScreenEdge::Top);
    }
    return content;
}

void GachaGamePanelView::BuildCheatButtons(const ScreenBuilder& screen, GachaGamePanelView* view, Engine::GameObject* content) {
    view->CheatAddStepButton = screen.Pin(CheatButton(screen, view, "CheatAddStepButton", content, "+1", {-300, -880},
                                                      &GachaGamePanelView::OnCheatAddStepButtonClick),
                                          ScreenEdge::Bottom);
    view->CheatRefreshButton = screen.Pin(CheatButton(screen, view, "CheatRefreshButton", content, "New", {300, -880},
                                                      &GachaGamePanelView::OnCheatRefreshButtonClick),
                                          ScreenEdge::Bottom);
}

// Both boxes are built hidden and need to exist before StartGame, which hides them and may open
// the result.
void GachaGamePanelView::BuildBoxes(const ScreenBuilder& screen, GachaGamePanelView* view, Engine::GameObject* content) {
    BuildRetryBox(screen, view, content);
    BuildResultBox(screen, view, content);
}

void GachaGamePanelView::BuildRetryBox(const ScreenBuilder& screen, GachaGamePanelView* view, Engine::GameObject* content) {
    view->RetryContainer = GachaBox::Build(screen, "RetryContainer", content, {820, 700});
    Engine::GameObject* box = view->RetryContainer.Content.Get();
    view->UITextList.emplace_back(Sized(screen, "ShopGachaRetryTitleText", box, {0, 260}, 48, 700));
    view->RetryAttemptCountText = Sized(screen, "RetryAttemptCountText", box, {0, 120}, 38, 740);
    Engine::GameObject* video = BoundButton(screen, view, "VideoRetryButton", box, "button_video", {-190, -100},
                                            &GachaGamePanelView::OnVideoRetryButtonClick);
    view->UITextList.emplace_back(Sized(screen, "ShopVideoText", video, {20, 0}, 34, 220));
    view->VideoRetryButton = video;
    Engine::GameObject* block = screen.Cover("VideoRetryBlock", box, {-190, -100}, {300, 130},
                                                         {0.3f, 0.3f, 0.3f, 1}, false);
    view->VideoRetryBlock = block;
    // Must start opposite to the button. If the button is on and no cooldown runs at the first
    // check, OnVideoRetryRecoverTimeChanged sees nothing to switch, and a visible block would stay
    // over the button.
    block->SetActive(false);
    view->VideoRetryRemainTimeText = Sized(screen, "VideoRetryRemainTimeText", block, {0, 0}, 36, 280);
    Engine::GameObject* gem = BoundButton(screen, view, "GemRetryButton", box, "button_purple_2", {190, -100},
                                          &GachaGamePanelView::OnGemRetryButtonClick);
    screen.Picture("GemRetryIcon", gem, "icon_gem", {-60, 0})->SetRaycastTarget(false);
    view->GemRetryButtonText = Sized(screen, "GemRetryButtonText", gem, {30, 0}, 44, 140);
    BoundButton(screen, view, "CloseRetryButton", box, "button_close", {360, 300}, &GachaGamePanelView::OnCloseRetryButtonClick);
}

void GachaGamePanelView::BuildResultBox(const ScreenBuilder& screen, GachaGamePanelView* view, Engine::GameObject* content) {
    view->ResultContainer = GachaBox::Build(screen, "ResultContainer", content, {880, 1100});
    Engine::GameObject* box = view->ResultContainer.Content.Get();
    view->ResultTitleText = Sized(screen, "ResultTitleText", box, {0, 470}, 52, 760);
    Engine::GameObject* grid = screen.Placed("ResultGrid", box, {0, 150});
    Engine::UI::RectTransform::Of(grid)->SetSizeDelta({720, 480});
    auto* layout = grid->AddComponent<Engine::UI::VerticalLayoutGroup>();
    // Four rows have three gaps, 3 * 10 = 30, which leaves 450 of the grid's height of 480 for the
    // rows.
    layout->SetSpacing(10);
    view->ResultGrid = grid;
    // Same position as the grid; UpdateResultContainer shows one or the other.
    Engine::UI::Text* none = Sized(screen, "ShopGachaNoItemText", box, {0, 150}, 40, 720);
    view->UITextList.emplace_back(none);
    view->NoItemFoundText = none->gameObject();
    screen.Picture("EnergyIcon", box, "icon_energy", {-70, -150});
    view->EnergyText = Sized(screen, "EnergyText", box, {40, -150}, 44, 160);
    Engine::GameObject* next = screen.Placed("ContinueContainer", box, {0, -300});
    view->ContinueContainer = next;
    Engine::GameObject* restart = BoundButton(screen, view, "RestartButton", next, "button_green_2", {0, 0},
                                              &GachaGamePanelView::OnRestartButtonClick);
    view->UITextList.emplace_back(Sized(screen, "ShopGachaRestartText", restart, {0, 0}, 38, 260));
    // Takes the place of ContinueContainer. The restart button is a child of that one, so it
    // vanishes when no further game can start.
    Engine::GameObject* stop = screen.Placed("CannotContinueContainer", box, {0, -300});
    view->CannotContinueContainer = stop;
    view->CannotContinueText = Sized(screen, "CannotContinueText", stop, {0, 0}, 34, 760);
    Engine::GameObject* confirm = BoundButton(screen, view, "ConfirmResultButton", box, "button_confirm", {0, -450},
                                              &GachaGamePanelView::OnConfirmResultButtonClick);
    view->UITextList.emplace_back(Sized(screen, "ConfirmButtonText", confirm, {0, 0}, 40, 260));
}

}  // namespace ZUV::Views
