/*
 * Puts the match game on screen: MatchGachaGame decides each turn and the code here animates the
 * decision. CreateBoard makes the tiles and reward slots, and GenerateNewBoard deals onto those
 * same views for the first game and for restarts. A tap reaches OnTileClick, which settles the
 * turn in the game at once; ApplyTurn then picks the follow-up animation while the card is
 * opening. Views are found by index, so tile i must stand for card i and reward slot k for item k.
 */
#include "shop/ShopMatchPanelView.h"

#include "core/SoundManager.h"
#include "core/views/ScreenBuilder.h"
#include "data/business/Vocabularies.h"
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
#include "shop/ShopLayout.h"
#include "shop/ShopMatchItemElementView.h"
#include "shop/ShopMatchTileView.h"

namespace ZUV::Views {

namespace {

using Business::Tutorial;
using MatchGame = Services::MatchGachaGame;
using ShopLayout::NeitherStartedNorFinished;

// Distance between card centres; a tile is 190 wide, which leaves a gap of 20.
constexpr float kCardSpacing = 210;
// A new board enters from +700 and a finished one leaves towards -700, so both move left.
constexpr float kBoardSlide = 700;

Engine::UI::RectTransform* RectOf(Engine::GameObject* object) { return Engine::UI::RectTransform::Of(object); }

}  // namespace

// Needs TileList to hold a slot for each card, which BuildBoard provides by looping over the same
// kCardCount. Tiles are appended in card order and reward slots in item order, and the rest of the
// class indexes both lists on that basis.
void ShopMatchPanelView::CreateBoard() {
    _game = std::make_unique<MatchGame>(UserService());
    for (int i = 0; i < MatchGame::kCardCount; ++i) {
        Engine::GameObject* object = Engine::Resources::Instantiate(ShopMatchTileView::kResourcePath, TileViewContainer.Get());
        object->SetName("ShopMatchTile" + std::to_string(i));
        Engine::GameObject* slot = TileList[static_cast<std::size_t>(i)].Get();
        // TileList and TileViewContainer both sit at the centre of the board, so a slot's anchored
        // position can be copied to the tile unchanged.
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
}

// Clears the traces of the previous game, then asks for a new one. If StartGame returns false the
// method stops there: the tiles are reset and the reward frame is transparent, but no items are
// dealt and no board slides in.
void ShopMatchPanelView::GenerateNewBoard() {
    EffectItem1->SetAlpha(0);
    EffectItem2->SetAlpha(0);
    AttemptCountText->gameObject()->SetActive(true);
    // Zero scale hides the icon until EnableInfiniteStep grows it back to full size.
    InfiniteStepIcon->transform()->SetLocalScale({0, 0, 1});
    // Once FinishDialog is done the cards arrive face up for the memorising preview; before that
    // they arrive face down.
    const bool faceUp = UserService()->IsTutorialFinished(Tutorial::FinishDialog);
    for (const auto& tile : _tileViewList) tile->ResetLayout(faceUp);
    MatchItemFrame->SetAlpha(0);
    MatchGuideContainer.Hide();
    if (!StartGame()) return;
    for (int k = 0; k < MatchGame::kPairCount; ++k) _itemViewList[static_cast<std::size_t>(k)]->Init(_game->Items()[static_cast<std::size_t>(k)]);
    // A card for which the game has no item keeps the empty face that ResetLayout gave it.
    for (int i = 0; i < MatchGame::kCardCount; ++i)
        if (const auto* item = _game->ItemOf(i)) _tileViewList[static_cast<std::size_t>(i)]->UpdateItemInfo(*item);
    StartRoutine(GenerateBoardAnimation());
}

// Slides the board in, then either shows the preview or, before FinishDialog is finished, leaves
// the cards closed and offers the hint dialog. On the preview path the blocker is lowered by
// FlipBackAllAnimation.
Engine::Routine ShopMatchPanelView::GenerateBoardAnimation() {
    ShowUIBlocker();
    Engine::UI::RectTransform* board = RectOf(BoardContainer.Get());
    board->SetAnchoredPosition({kBoardSlide, 0});
    Engine::TweenAnchorPosX(board, 0, 0.8f).SetEase(Engine::Ease::InOutBack, 0.9f).SetUnscaled();
    co_await Engine::RealSeconds(0.6);
    // The fade is queued at 0.6 seconds with a delay of 0.7, so the reward frame appears about 1.3
    // seconds in, after the 0.8 second slide has ended.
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
    // Two seconds here plus the one second delay inside each tile keep the faces open for about
    // three seconds from this point.
    co_await Engine::RealSeconds(2);
    for (const auto& tile : _tileViewList) tile->PlayFlipBackAnimation();
    co_await Engine::RealSeconds(0.2);
    HideUIBlocker();
}

void ShopMatchPanelView::PlayFlipBackAllAnimation() { StartRoutine(FlipBackAllAnimation()); }

// The game must already exist. The counter gives way to the infinity icon, and GenerateNewBoard
// reverses that swap for the next board.
void ShopMatchPanelView::EnableInfiniteStep() {
    _game->EnableInfiniteStep();
    AttemptCountText->gameObject()->SetActive(false);
    Engine::TweenScale(InfiniteStepIcon->transform(), 1, 0.2f).SetEase(Engine::Ease::OutBack, 1);
}

// The game state changes before anything moves, so the card counts as turned even while its
// animation runs. The turn is copied into the callback because this function has returned by the
// time the callback is called.
void ShopMatchPanelView::OnTileClick(ShopMatchTileView& tile) {
    const int index = tile.Index();
    if (!_game->CanTurn(index)) return;
    const MatchGame::Turn turn = _game->TurnCard(index);
    PlaySound(turn.Rewarding ? "SFX_card_select" : "SFX_card_incorrect");
    // Blocks further taps until the back of this card has closed, which takes 0.1 seconds;
    // ApplyTurn may then raise the blocker again for its own routine.
    ShowUIBlocker();
    tile.PlayShowAnimation([this, turn, index] {
        HideUIBlocker();
        ApplyTurn(turn, index);
    });
}

// A first card needs no follow-up unless it used the last step. For a pair, the end of the game is
// left to the routine, so that the cards finish moving before the result appears.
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

// Turns both cards back and only then reports a game that has run out of steps.
Engine::Routine ShopMatchPanelView::NoMatchAnimation(int first, int second, bool stepsOut) {
    ShowUIBlocker();
    for (int card : {first, second}) _tileViewList[static_cast<std::size_t>(card)]->PlayFlipBackAnimation();
    // The tile waits 1 second and makes two half turns of 0.1 seconds, 1.2 in total, so the
    // blocker stays up until both cards lie face down.
    co_await Engine::RealSeconds(1.2);
    HideUIBlocker();
    if (stepsOut) OnGameFinished();
}

// The turn is taken by value because the routine outlives the call: a reference would point into
// the tile callback, which may be gone after the first wait.
Engine::Routine ShopMatchPanelView::CollectAnimation(int first, int second, const MatchGame::Turn turn) {
    ShowUIBlocker();
    ShopMatchTileView& from1 = *_tileViewList[static_cast<std::size_t>(first)];
    ShopMatchTileView& from2 = *_tileViewList[static_cast<std::size_t>(second)];
    const std::pair<Engine::UI::CanvasGroup*, ShopMatchTileView*> flights[] = {{EffectItem1.Get(), &from1}, {EffectItem2.Get(), &from2}};
    // The flying icons take the position and scale of their cards while still transparent, ready
    // to replace them in a single frame.
    for (const auto& [icon, card] : flights) {
        icon->SetAlpha(0);
        icon->transform()->SetPosition(card->transform()->position());
        icon->transform()->SetLocalScale(card->transform()->localScale());
    }
    // The tile calls back halfway through its turn, so this pause lets the second card open fully
    // and be seen before the pair lifts off.
    co_await Engine::RealSeconds(0.5);
    // A negative Element means that no reward slot belongs to the pair; the icons then appear and
    // fade in place without a flight.
    ShopMatchItemElementView* target = turn.Element >= 0 ? _itemViewList[static_cast<std::size_t>(turn.Element)].Get() : nullptr;
    for (const auto& [icon, card] : flights) {
        icon->SetAlpha(1);
        // The card disappears as its flying copy becomes visible. Its sprite can still be read,
        // since Hide merely deactivates the button object.
        card->Hide();
        (icon == EffectItem1.Get() ? EffectItemIcon1 : EffectItemIcon2)->SetSprite(card->ItemIcon->sprite());
        if (!target) continue;
        const Engine::Vector3 to = target->transform()->position();
        // Horizontal and vertical movement use different easing, which bends the flight into a
        // curve instead of a straight line.
        Engine::TweenMoveX(icon->transform(), to.x, 0.5f).SetEase(Engine::Ease::Linear).SetUnscaled();
        Engine::TweenMoveY(icon->transform(), to.y, 0.5f).SetEase(Engine::Ease::InBack, 0.8f).SetUnscaled();
        Engine::TweenScale(icon->transform(), 0.7f, 0.5f).SetUnscaled();
    }
    co_await Engine::RealSeconds(0.5);
    for (const auto& flight : flights) Engine::TweenFade(flight.first, 0, 0.05f).SetUnscaled();
    HideUIBlocker();
    if (target) target->ShowReward();
    // Finding everything is tested first, so a last pair completed with the last step leads to the
    // result and not to the out-of-steps ending.
    if (turn.AllFound) StartRoutine(ShowResultAnimation());
    else if (turn.StepsOut) OnGameFinished();
}

// Opens the cards that are neither face up nor collected. Tiles and game cards share their index,
// and the empty callback is allowed because the tile tests it before calling.
void ShopMatchPanelView::RevealLeftCards() {
    for (std::size_t i = 0; i < _tileViewList.size(); ++i) {
        const auto& card = _game->Cards()[i];
        if (!card.Shown && !card.Removed) _tileViewList[i]->PlayShowAnimation({});
    }
}

Engine::Routine ShopMatchPanelView::RestartAnimation() {
    ShowUIBlocker();
    Engine::TweenFade(MatchItemFrame.Get(), 0, 0.1f).SetUnscaled();
    co_await Engine::RealSeconds(0.2);
    Engine::TweenAnchorPosX(RectOf(BoardContainer.Get()), -kBoardSlide, 0.8f).SetEase(Engine::Ease::InOutBack, 0.9f).SetUnscaled();
    // Matches the length of the slide, so the old board has left before GenerateNewBoard resets
    // the same tiles and moves the container to the other side.
    co_await Engine::RealSeconds(0.8);
    GenerateNewBoard();
}

void ShopMatchPanelView::OnShowMatchGuideButtonClick() {
    if (auto* sound = SoundManager()) sound->PlayButtonGeneral();
    StartRoutine(MatchGuideContainer.Open(0.4, {}, {}));
}

// Closing the guide also drives the PatternHintArrow step: all cards are opened at once and then
// turned back, which gives the guided game the preview its slide-in left out. Collected cards stay
// away, because ShowWithoutAnimation changes scales but does not reactivate the button that Hide
// switched off.
void ShopMatchPanelView::OnCloseMatchGuideButtonClick() {
    if (auto* sound = SoundManager()) sound->PlayButtonGeneral();
    MatchGuideContainer.Hide();
    const auto& service = UserService();
    if (!NeitherStartedNorFinished(*service, Tutorial::PatternHintArrow)) return;
    service->CheckFinishTutorial(Tutorial::PatternHintArrow);
    for (const auto& tile : _tileViewList) tile->ShowWithoutAnimation();
    StartRoutine(FlipBackAllAnimation());
}

void ShopMatchPanelView::OnCheatRefreshButtonClick() {
    UserService()->UpdateUsedCheat();
    ResultContainer.Hide();
    StartRoutine(RestartAnimation());
}

// Back closes an open guide first, with the same tutorial step as its close button; otherwise the
// base panel handles it.
void ShopMatchPanelView::OnBackButtonClick() {
    if (MatchGuideContainer.IsOpen()) OnCloseMatchGuideButtonClick();
    else GachaGamePanelView::OnBackButtonClick();
}

namespace {

using ShopLayout::BoundButton;
using ShopLayout::Sized;

// Returns the group whose alpha fades the whole effect and hands the image back through the icon
// reference, so its sprite can be changed for each pair. The image ignores raycasts so that it
// does not take taps from the cards beneath.
Engine::UI::CanvasGroup* FlyingIcon(const ScreenBuilder& screen, const std::string& name, Engine::GameObject* parent,
                                    Engine::Ref<Engine::UI::Image>& icon) {
    Engine::GameObject* effect = screen.Placed(name, parent, {0, 0});
    icon = screen.Picture(name + "Icon", effect, "icon_coin", {0, 0});
    icon->SetRaycastTarget(false);
    Engine::UI::RectTransform::Of(icon->gameObject())->SetSizeDelta({110, 110});
    return effect->AddComponent<Engine::UI::CanvasGroup>();
}

// The reward frame and the flying icons belong to the content, not to the board. The frame
// therefore stays put while the board slides, and the icons can cross from one to the other.
void BuildBoard(const ScreenBuilder& screen, ShopMatchPanelView* view, Engine::GameObject* content) {
    Engine::GameObject* frame = screen.Pin(screen.Placed("MatchItemFrame", content, {0, 560}), ScreenEdge::Top);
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
    // The three lines stand at heights 100, -20 and -140.
    for (int i = 1; i <= 3; ++i)
        view->UITextList.emplace_back(Sized(screen, "ShopMatchGuideText" + std::to_string(i), box, {0, 220.0f - 120.0f * i}, 34, 800));
    BoundButton(screen, view, "CloseMatchGuideButton", box, "button_close", {390, 300}, &ShopMatchPanelView::OnCloseMatchGuideButtonClick);
}

}  // namespace

Engine::GameObject* ShopMatchPanelView::Build(Engine::GameObject* parent) {
    ScreenBuilder screen("ShopMatchPanelView", parent);
    auto* view = screen.root()->AddComponent<ShopMatchPanelView>();
    Engine::GameObject* content =
        BuildFrame(screen, view, "ShopMatchPanelTitleText", {{0.2f, 0.24f, 0.4f, 1}, {0.16f, 0.2f, 0.36f, 1}});
    screen.Pin(BoundButton(screen, view, "MatchGuideButton", content, "button_info", {-440, 860},
                           &ShopMatchPanelView::OnShowMatchGuideButtonClick),
               ScreenEdge::Top);
    view->InfiniteStepIcon =
        screen.Pin(screen.Picture("InfiniteStepIcon", content, "icon_infinite", {440, 740})->gameObject(), ScreenEdge::Top);
    BuildBoard(screen, view, content);
    BuildCheatButtons(screen, view, content);
    BuildGuideBox(screen, view, content);
    BuildBoxes(screen, view, content);
    return screen.root();
}

}  // namespace ZUV::Views
