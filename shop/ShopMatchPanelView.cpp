#include "shop/ShopMatchPanelView.h"

#include "core/SoundManager.h"
#include "core/subscriptions/PropertyWeakSubscription.h"
#include "core/views/ScreenBuilder.h"
#include "core/views/ViewManager.h"
#include "data/business/ShopGacha.h"
#include "data/business/UserData.h"
#include "data/business/UserShopGacha.h"
#include "data/business/Vocabularies.h"
#include "kitchen/GachaRecipeLayout.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/anim/TargetTweens.h"
#include "platform/anim/WidgetTweens.h"
#include "platform/resources/Resources.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "rules/UserService.h"
#include "shop/GachaBoxLayout.h"
#include "shop/PatternGachaGame.h"
#include "shop/ShopGachaResultView.h"
#include "shop/ShopMatchItemElementView.h"
#include "shop/ShopMatchTileView.h"

namespace ZUV::Views {

namespace {

using Business::Tutorial;
using MatchGame = Services::MatchGachaGame;
using GachaBoxLayout::NeitherStartedNorFinished;

constexpr int kResultRows = 4;
constexpr float kCardSpacing = 210;
constexpr float kBoardSlide = 700;

Engine::UI::RectTransform* RectOf(Engine::GameObject* object) { return Engine::UI::RectTransform::Of(object); }

}  // namespace

void ShopMatchPanelView::PlaySound(const std::string& sound) {
    if (auto* sounds = SoundManager()) sounds->Play(sound);
}

void ShopMatchPanelView::ShowUIBlocker() { GachaBoxLayout::SetUIBlocker(*this, true); }

void ShopMatchPanelView::HideUIBlocker() { GachaBoxLayout::SetUIBlocker(*this, false); }

void ShopMatchPanelView::CreateElements() {
    for (int i = 0; i < MatchGame::kCardCount; ++i) {
        Engine::GameObject* object = Engine::Resources::Instantiate(ShopMatchTileView::kResourcePath, TileViewContainer.Get());
        object->SetName("ShopMatchTile" + std::to_string(i));
        Engine::GameObject* slot = TileList[static_cast<std::size_t>(i)].Get();
        RectOf(object)->SetAnchoredPosition(RectOf(slot)->anchoredPosition());
        object->transform()->SetLocalScale(slot->transform()->localScale());
        auto* tile = object->GetComponent<ShopMatchTileView>();
        tile->Init(i);
        _tileViewList.emplace_back(tile);
    }
    for (int k = 0; k < MatchGame::kPairCount; ++k) {
        Engine::GameObject* object = Engine::Resources::Instantiate(ShopMatchItemElementView::kResourcePath, ItemGrid.Get());
        object->SetName("ShopMatchItem" + std::to_string(k + 1));
        _itemViewList.emplace_back(object->GetComponent<ShopMatchItemElementView>());
    }
    for (int i = 0; i < kResultRows; ++i) {
        Engine::GameObject* object = Engine::Resources::Instantiate(ShopGachaResultView::kResourcePath, ResultGrid.Get());
        object->SetName("ShopGachaResult" + std::to_string(i + 1));
        auto* row = object->GetComponent<ShopGachaResultView>();
        row->Init(std::nullopt, false);
        _resultList.emplace_back(row);
    }
}

void ShopMatchPanelView::Init(std::shared_ptr<Business::UserShopGacha> userShopGacha) {
    ClearDisposables();
    const auto& service = UserService();
    if (!_inited) {
        CreateElements();
        _userData = service->UserData();
        _game = std::make_unique<MatchGame>(service);
        _inited = true;
    }
    _userShopGacha = std::move(userShopGacha);
    GenerateNewBoard();
    const bool cheats = GachaBoxLayout::CheatsShown();
    CheatAddStepButton->SetActive(cheats);
    CheatRefreshButton->SetActive(cheats);
    AddDisposable(Tavlek::PropertyWeakSubscription::Subscribe(_userData, "VideoRetryRecoverTime",
                                                              [this] { OnVideoRetryRecoverTimeChanged(); }));
    OnVideoRetryRecoverTimeChanged();
    RefreshLanguage();
}

void ShopMatchPanelView::OnVideoRetryRecoverTimeChanged() { GachaBoxLayout::ShowVideoRetry(*this, _userData->VideoRetryRecoverTime()); }

// An empty machine gives no game: the result box says so and offers no next game.
void ShopMatchPanelView::GenerateNewBoard() {
    EffectItem1->SetAlpha(0);
    EffectItem2->SetAlpha(0);
    _videoOffer.Reset();
    const bool playing = _game->Start(*_userShopGacha);
    AttemptCountText->gameObject()->SetActive(true);
    InfiniteStepIcon->transform()->SetLocalScale({0, 0, 1});
    ShowAttemptCount(true);
    const bool faceUp = UserService()->IsTutorialFinished(Tutorial::FinishDialog);
    for (const auto& tile : _tileViewList) tile->ResetLayout(faceUp);
    for (const auto& row : _resultList) row->Init(std::nullopt, false);
    MatchItemFrame->SetAlpha(0);
    RetryContainer.Hide();
    ResultContainer.Hide();
    MatchGuideContainer.Hide();
    if (!playing) {
        StartRoutine(ResultContainer.Open(0.5, [this] { UpdateResultContainer(); }, {}));
        return;
    }
    for (int k = 0; k < MatchGame::kPairCount; ++k) _itemViewList[static_cast<std::size_t>(k)]->Init(_game->Items()[static_cast<std::size_t>(k)]);
    for (int i = 0; i < MatchGame::kCardCount; ++i)
        if (const auto* item = _game->ItemOf(i)) _tileViewList[static_cast<std::size_t>(i)]->UpdateItemInfo(*item);
    StartRoutine(GenerateBoardAnimation());
}

void ShopMatchPanelView::ShowAttemptCount(bool warn) {
    const int remain = _game->RemainSteps();
    AttemptCountText->SetText(Services::PatternGachaGame::StepText(remain, warn && remain <= MatchGame::kWarningSteps));
}

Engine::Routine ShopMatchPanelView::GenerateBoardAnimation() {
    ShowUIBlocker();
    Engine::UI::RectTransform* board = RectOf(BoardContainer.Get());
    board->SetAnchoredPosition({kBoardSlide, 0});
    Engine::TweenAnchorPosX(board, 0, 0.8f).SetEase(Engine::Ease::InOutBack, 0.9f).SetUnscaled();
    co_await Engine::RealSeconds(0.6);
    Engine::TweenFade(MatchItemFrame.Get(), 1, 0.1f).SetDelay(0.7f).SetUnscaled();
    if (UserService()->IsTutorialFinished(Tutorial::FinishDialog)) {
        co_await StartRoutine(FlipBackAllAnimation());
        co_return;
    }
    co_await Engine::RealSeconds(0.7);
    HideUIBlocker();
    const auto& service = UserService();
    if (NeitherStartedNorFinished(*service, Tutorial::PatternHintDialog)) service->CheckStartTutorial(Tutorial::PatternHintDialog);
}

Engine::Routine ShopMatchPanelView::FlipBackAllAnimation() {
    ShowUIBlocker();
    co_await Engine::RealSeconds(2);
    for (const auto& tile : _tileViewList) tile->PlayFlipBackAnimation();
    co_await Engine::RealSeconds(0.2);
    HideUIBlocker();
}

void ShopMatchPanelView::PlayFlipBackAllAnimation() { StartRoutine(FlipBackAllAnimation()); }

void ShopMatchPanelView::EnableInfiniteStep() {
    _game->EnableInfiniteStep();
    AttemptCountText->gameObject()->SetActive(false);
    Engine::TweenScale(InfiniteStepIcon->transform(), 1, 0.2f).SetEase(Engine::Ease::OutBack, 1);
}

void ShopMatchPanelView::OnTileClick(ShopMatchTileView& tile) {
    const int index = tile.Index();
    if (!_game->CanTurn(index)) return;
    const MatchGame::Turn turn = _game->TurnCard(index);
    PlaySound(turn.Rewarding ? "SFX_card_select" : "SFX_card_incorrect");
    ShowUIBlocker();
    tile.PlayShowAnimation([this, turn, index] {
        HideUIBlocker();
        ApplyTurn(turn, index);
    });
}

void ShopMatchPanelView::ApplyTurn(const MatchGame::Turn& turn, int index) {
    ShowAttemptCount(true);
    switch (turn.Result) {
        case MatchGame::Turn::Kind::First:
            if (turn.StepsOut) OnGameFinished();
            return;
        case MatchGame::Turn::Kind::Mismatch: StartRoutine(NoMatchAnimation(turn.First, index, turn.StepsOut)); return;
        case MatchGame::Turn::Kind::Match: StartRoutine(CollectAnimation(turn.First, index, turn)); return;
        case MatchGame::Turn::Kind::Ignored: return;
    }
}

Engine::Routine ShopMatchPanelView::NoMatchAnimation(int first, int second, bool stepsOut) {
    ShowUIBlocker();
    for (int card : {first, second}) _tileViewList[static_cast<std::size_t>(card)]->PlayFlipBackAnimation();
    co_await Engine::RealSeconds(1.2);
    HideUIBlocker();
    if (stepsOut) OnGameFinished();
}

Engine::Routine ShopMatchPanelView::CollectAnimation(int first, int second, const MatchGame::Turn turn) {
    ShowUIBlocker();
    ShopMatchTileView& from1 = *_tileViewList[static_cast<std::size_t>(first)];
    ShopMatchTileView& from2 = *_tileViewList[static_cast<std::size_t>(second)];
    const std::pair<Engine::UI::CanvasGroup*, ShopMatchTileView*> flights[] = {{EffectItem1.Get(), &from1}, {EffectItem2.Get(), &from2}};
    for (const auto& [icon, card] : flights) {
        icon->SetAlpha(0);
        icon->transform()->SetPosition(card->transform()->position());
        icon->transform()->SetLocalScale(card->transform()->localScale());
    }
    co_await Engine::RealSeconds(0.5);
    ShopMatchItemElementView* target = turn.Element >= 0 ? _itemViewList[static_cast<std::size_t>(turn.Element)].Get() : nullptr;
    for (const auto& [icon, card] : flights) {
        icon->SetAlpha(1);
        card->Hide();
        (icon == EffectItem1.Get() ? EffectItemIcon1 : EffectItemIcon2)->SetSprite(card->ItemIcon->sprite());
        if (!target) continue;
        const Engine::Vector3 to = target->transform()->position();
        Engine::TweenMoveX(icon->transform(), to.x, 0.5f).SetEase(Engine::Ease::Linear).SetUnscaled();
        Engine::TweenMoveY(icon->transform(), to.y, 0.5f).SetEase(Engine::Ease::InBack, 0.8f).SetUnscaled();
        Engine::TweenScale(icon->transform(), 0.7f, 0.5f).SetUnscaled();
    }
    co_await Engine::RealSeconds(0.5);
    for (const auto& flight : flights) Engine::TweenFade(flight.first, 0, 0.05f).SetUnscaled();
    HideUIBlocker();
    if (target) target->ShowReward();
    if (turn.AllFound) StartRoutine(ShowResultAnimation());
    else if (turn.StepsOut) OnGameFinished();
}

void ShopMatchPanelView::OnGameFinished() {
    switch (_game->OnGameFinished()) {
        case MatchGame::Ending::None: return;
        case MatchGame::Ending::Result: StartRoutine(ShowResultAnimation()); return;
        case MatchGame::Ending::Retry: ShowRetry(); return;
    }
}

void ShopMatchPanelView::ShowRetry() {
    StartRoutine(RetryContainer.Open(0.8, [this] {
        GachaBoxLayout::FillRetry(*this, *_userShopGacha->ShopGacha(), RetryAttemptCountText.Get(), GemRetryButtonText.Get());
    }, {}));
}

void ShopMatchPanelView::RetryGranted() {
    ShowAttemptCount(false);
    RetryContainer.Hide();
}

// The "WatchVideo" achievement step joins with the achievements.
void ShopMatchPanelView::HandleAdsWatched() {
    _game->GrantRetry(true);
    RetryGranted();
    UserService()->ResetVideoRetryRecoverTime();
}

void ShopMatchPanelView::OnVideoRetryButtonClick() {
    _videoOffer.OnVideoButtonClick(*this, kAddStepStatistic, [this] { HandleAdsWatched(); });
}

void ShopMatchPanelView::OnGemRetryButtonClick() {
    if (auto* sound = SoundManager()) sound->PlayButtonGeneral();
    const auto& gacha = *_userShopGacha->ShopGacha();
    if (auto* manager = ViewManager())
        manager->CheckCanSpendCurrency(gacha.RetryCurrencyType(), gacha.RetryCurrencyAmount(), [this] {
            _game->RetryWithCurrency();
            RetryGranted();
        });
}

void ShopMatchPanelView::OnCloseRetryButtonClick() {
    if (auto* sound = SoundManager()) sound->PlayButtonGeneral();
    UserService()->TrackStats(kAddStepStatistic, "0", "", "");
    RetryContainer.Hide();
    StartRoutine(ShowResultAnimation());
}

Engine::Routine ShopMatchPanelView::ShowResultAnimation() {
    if (_game->RemainItemCount() <= 0) {
        co_await Engine::RealSeconds(1);
    } else {
        for (std::size_t i = 0; i < _tileViewList.size(); ++i) {
            const auto& card = _game->Cards()[i];
            if (!card.Shown && !card.Removed) _tileViewList[i]->PlayShowAnimation({});
        }
        co_await Engine::RealSeconds(1.5);
    }
    co_await StartRoutine(ResultContainer.Open(0.5, [this] { UpdateResultContainer(); }, [this] { ResultStep(); }));
}

void ShopMatchPanelView::ResultStep() { GachaBoxLayout::TrackResult(*UserService(), *_game, _game->ShopMatchId()); }

void ShopMatchPanelView::UpdateResultContainer() {
    GachaBoxLayout::FillResult(*this, _game->ResultEntries(), [this](const Services::GachaItemInfo& entry) { return _game->WithBonus(entry); },
                               *_userShopGacha);
}

void ShopMatchPanelView::OnConfirmResultButtonClick() {
    if (!UserService()->IsTutorialFinished(Tutorial::FinishDialog)) return;
    if (auto* sound = SoundManager()) sound->PlayButtonGeneral();
    auto* manager = ViewManager();
    if (manager && manager->GameOverlayView) manager->GameOverlayView->ShowSwitchSceneOverlay([this] { Close(); }, "Kitchen", false);
    else Close();
}

void ShopMatchPanelView::OnRestartButtonClick() {
    if (!UserService()->IsTutorialFinished(Tutorial::FinishDialog)) return;
    if (auto* sound = SoundManager()) sound->PlayButtonGeneral();
    ResultContainer.Hide();
    StartRoutine(RestartAnimation());
}

Engine::Routine ShopMatchPanelView::RestartAnimation() {
    ShowUIBlocker();
    Engine::TweenFade(MatchItemFrame.Get(), 0, 0.1f).SetUnscaled();
    co_await Engine::RealSeconds(0.2);
    Engine::TweenAnchorPosX(RectOf(BoardContainer.Get()), -kBoardSlide, 0.8f).SetEase(Engine::Ease::InOutBack, 0.9f).SetUnscaled();
    co_await Engine::RealSeconds(0.8);
    GenerateNewBoard();
}

void ShopMatchPanelView::OnShowMatchGuideButtonClick() {
    if (auto* sound = SoundManager()) sound->PlayButtonGeneral();
    StartRoutine(MatchGuideContainer.Open(0.4, {}, {}));
}

void ShopMatchPanelView::OnCloseMatchGuideButtonClick() {
    if (auto* sound = SoundManager()) sound->PlayButtonGeneral();
    MatchGuideContainer.Hide();
    const auto& service = UserService();
    if (!NeitherStartedNorFinished(*service, Tutorial::PatternHintArrow)) return;
    service->CheckFinishTutorial(Tutorial::PatternHintArrow);
    for (const auto& tile : _tileViewList) tile->ShowWithoutAnimation();
    StartRoutine(FlipBackAllAnimation());
}

void ShopMatchPanelView::OnCheatAddStepButtonClick() {
    UserService()->UpdateUsedCheat();
    _game->AddStep();
    ShowAttemptCount(true);
}

void ShopMatchPanelView::OnCheatRefreshButtonClick() {
    UserService()->UpdateUsedCheat();
    ResultContainer.Hide();
    StartRoutine(RestartAnimation());
}

void ShopMatchPanelView::Close() {
    BasePanelView::Close();
    GachaBoxLayout::CloseWithShop(*this);
}

void ShopMatchPanelView::OnBackButtonClick() {
    if (MatchGuideContainer.IsOpen()) OnCloseMatchGuideButtonClick();
    else if (RetryContainer.IsOpen()) OnCloseRetryButtonClick();
    else if (ResultContainer.IsOpen()) OnConfirmResultButtonClick();
    else GachaBoxLayout::OpenQuitGamePanel(*this);
}

namespace {

using GachaBoxLayout::BoundButton;
using GachaBoxLayout::Sized;

Engine::UI::CanvasGroup* FlyingIcon(const ScreenBuilder& screen, const std::string& name, Engine::GameObject* parent,
                                    Engine::Ref<Engine::UI::Image>& icon) {
    Engine::GameObject* effect = screen.Placed(name, parent, {0, 0});
    icon = screen.Picture(name + "Icon", effect, "icon_coin", {0, 0});
    icon->SetRaycastTarget(false);
    Engine::UI::RectTransform::Of(icon->gameObject())->SetSizeDelta({110, 110});
    return effect->AddComponent<Engine::UI::CanvasGroup>();
}

void BuildBoard(const ScreenBuilder& screen, ShopMatchPanelView* view, Engine::GameObject* content) {
    Engine::GameObject* frame = screen.Placed("MatchItemFrame", content, {0, 560});
    view->MatchItemFrame = frame->AddComponent<Engine::UI::CanvasGroup>();
    screen.Picture("MatchItemBackground", frame, "shop_match_item_frame", {0, 0});
    Engine::GameObject* items = screen.Placed("ItemGrid", frame, {0, 0});
    RectOf(items)->SetSizeDelta({960, 200});
    auto* row = items->AddComponent<Engine::UI::HorizontalLayoutGroup>();
    row->SetSpacing(14);
    row->SetChildAlignment(Engine::UI::TextAnchor::MiddleCenter);
    view->ItemGrid = items;

    Engine::GameObject* board = screen.Placed("BoardContainer", content, {0, -200});
    RectOf(board)->SetSizeDelta({880, 880});
    view->BoardContainer = board;
    screen.Picture("BoardBackground", board, "shop_gacha_board_bg", {0, 0});
    Engine::GameObject* slots = screen.Placed("TileList", board, {0, 0});
    for (int i = 0; i < Services::MatchGachaGame::kCardCount; ++i) {
        const float column = static_cast<float>(i % Services::MatchGachaGame::kBoardSize) - 1.5f;
        const float line = 1.5f - static_cast<float>(i / Services::MatchGachaGame::kBoardSize);
        view->TileList.emplace_back(screen.Placed("TileSlot" + std::to_string(i), slots, {column * kCardSpacing, line * kCardSpacing}));
    }
    view->TileViewContainer = screen.Placed("TileViewContainer", board, {0, 0});
    view->EffectItem1 = FlyingIcon(screen, "EffectItem1", content, view->EffectItemIcon1);
    view->EffectItem2 = FlyingIcon(screen, "EffectItem2", content, view->EffectItemIcon2);
}

void BuildGuideBox(const ScreenBuilder& screen, ShopMatchPanelView* view, Engine::GameObject* content) {
    view->MatchGuideContainer = GachaBox::Build(screen, "MatchGuideContainer", content, {880, 700});
    Engine::GameObject* box = view->MatchGuideContainer.Content.Get();
    view->UITextList.emplace_back(Sized(screen, "ShopMatchGuideTitleText", box, {0, 270}, 48, 760));
    for (int i = 1; i <= 3; ++i)
        view->UITextList.emplace_back(Sized(screen, "ShopMatchGuideText" + std::to_string(i), box, {0, 220.0f - 120.0f * i}, 34, 800));
    BoundButton(screen, view, "CloseMatchGuideButton", box, "button_close", {390, 300}, &ShopMatchPanelView::OnCloseMatchGuideButtonClick);
}

}  // namespace

Engine::GameObject* ShopMatchPanelView::Build(Engine::GameObject* parent) {
    ScreenBuilder screen("ShopMatchPanelView", parent);
    auto* view = screen.root()->AddComponent<ShopMatchPanelView>();
    Engine::GameObject* content = screen.Stretched("Content", screen.root());
    // Taps meant for the shop stop here.
    content->AddComponent<Engine::UI::Image>()->SetColor({0.2f, 0.24f, 0.4f, 1});
    GachaRecipeLayout::Cover(screen, "Header", content, {0, 860}, {1080, 200}, {0.16f, 0.2f, 0.36f, 1}, false);
    view->UITextList.emplace_back(Sized(screen, "ShopMatchPanelTitleText", content, {0, 860}, 56, 640));
    BoundButton(screen, view, "MatchGuideButton", content, "button_info", {-440, 860}, &ShopMatchPanelView::OnShowMatchGuideButtonClick);
    view->UITextList.emplace_back(Sized(screen, "ShopGachaStepText", content, {180, 740}, 40, 400));
    view->AttemptCountText = Sized(screen, "AttemptCountText", content, {440, 740}, 52, 120);
    view->InfiniteStepIcon = screen.Picture("InfiniteStepIcon", content, "icon_infinite", {440, 740})->gameObject();
    BuildBoard(screen, view, content);
    view->CheatAddStepButton = BoundButton(screen, view, "CheatAddStepButton", content, "button_brown_bg", {-300, -820},
                                           &ShopMatchPanelView::OnCheatAddStepButtonClick);
    view->CheatRefreshButton = BoundButton(screen, view, "CheatRefreshButton", content, "button_brown_bg", {300, -820},
                                           &ShopMatchPanelView::OnCheatRefreshButtonClick);
    BuildGuideBox(screen, view, content);
    GachaBoxLayout::BuildRetryBox(screen, view, content);
    GachaBoxLayout::BuildResultBox(screen, view, content);
    return screen.root();
}

}  // namespace ZUV::Views
