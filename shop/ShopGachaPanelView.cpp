/*
 * Shows a pattern game on screen and passes the player's touches to it. CreateBoard makes the game
 * and its reusable tiles once; GenerateNewPattern then starts a play, dresses the tiles and runs
 * the shuffle. A touch settles in the game first, and ApplyTurn updates boxes, steps and hints
 * when the tile's animation ends. Tile i, slot i and card i belong together throughout. Build must
 * fill the containers before CreateBoard, and CreateBoard must run before anything that reads
 * _game.
 */
#include "shop/ShopGachaPanelView.h"

#include "core/SoundManager.h"
#include "core/animation/Animators.h"
#include "core/views/Converters.h"
#include "core/views/ScreenBuilder.h"
#include "core/views/ViewManager.h"
#include "data/business/Ingredient.h"
#include "data/business/ShopGacha.h"
#include "data/business/UserIngredient.h"
#include "data/business/UserShopGacha.h"
#include "data/business/Vocabularies.h"
#include "core/views/UISprite.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/anim/SkeletonGraphic.h"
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
#include "shop/ShopGachaPatternView.h"
#include "shop/ShopGachaProgressView.h"
#include "shop/ShopGachaTileView.h"
#include "shop/ShopLayout.h"

namespace ZUV::Views {

namespace {

using Business::Tutorial;
using PatternGame = Services::PatternGachaGame;

// Cells kept for the pattern box, enough for 4 x 4. A pattern string longer than 16 would be cut
// off on screen.
constexpr int kPatternCells = 16;
// Distance between the centres of neighbouring tile slots.
constexpr float kCardSpacing = 175;

using ShopLayout::NeitherStartedNorFinished;

Engine::UI::RectTransform* RectOf(Engine::GameObject* object) { return Engine::UI::RectTransform::Of(object); }

}  // namespace

// Everything made here is kept and only reset for later plays, so it should run once; a second
// call would append another set of tiles and pips to the lists.
void ShopGachaPanelView::CreateBoard() {
    _game = std::make_unique<PatternGame>(UserService());
    for (int i = 0; i < PatternGame::kCardCount; ++i) {
        Engine::GameObject* object = Engine::Resources::Instantiate(ShopGachaTileView::kResourcePath, TileViewContainer.Get());
        object->SetName("ShopGachaTile" + std::to_string(i));
        auto* tile = object->GetComponent<ShopGachaTileView>();
        // The tile keeps its index, and OnTileClick uses it to find the card in the game.
        tile->Init(i);
        RectOf(object)->SetAnchoredPosition(RectOf(TileList[static_cast<std::size_t>(i)].Get())->anchoredPosition());
        _tileViewList.emplace_back(tile);
    }
    for (int i = 0; i < kPatternCells; ++i) {
        auto* cell = Engine::Resources::Instantiate(ShopGachaPatternView::kResourcePath, PatternGrid.Get())->GetComponent<ShopGachaPatternView>();
        // A null ingredient makes an empty cell; ShowPattern fills the cells later.
        cell->Init(nullptr);
        _patternList.emplace_back(cell);
    }
    // Each ingredient box gets five pips, one for each possible piece, and each bonus box gets a
    // single pip because a bonus lies on one card.
    for (int row = 0; row < 2; ++row) {
        for (int k = 0; k < PatternGame::kPipCount; ++k) {
            auto* pip = Engine::Resources::Instantiate(ShopGachaProgressView::kResourcePath,
                                                       IngredientBoxes[static_cast<std::size_t>(row)].ProgressGrid.Get())
                            ->GetComponent<ShopGachaProgressView>();
            pip->Init(false);
            _ingredientProgressList[static_cast<std::size_t>(row)].emplace_back(pip);
        }
        auto* pip = Engine::Resources::Instantiate(ShopGachaProgressView::kResourcePath, BonusBoxes[static_cast<std::size_t>(row)].ProgressGrid.Get())
                        ->GetComponent<ShopGachaProgressView>();
        pip->Init(false);
        _bonusItemProgress[static_cast<std::size_t>(row)] = pip;
    }
}

// Chooses the shuffle skeleton once for this machine, before the first shuffle plays it. Later
// plays call GenerateNewPattern directly and keep it.
void ShopGachaPanelView::StartFirstGame() {
    const bool event = _userShopGacha->ShopGacha() && _userShopGacha->ShopGacha()->EventId() != 0;
    TileSuffleAnimator->Init(event ? kEventSkeletonPath : kSkeletonPath);
    GenerateNewPattern();
}

void ShopGachaPanelView::GenerateNewPattern() {
    const bool event = _userShopGacha->ShopGacha() && _userShopGacha->ShopGacha()->EventId() > 0;
    // The tiles are cleared before the game starts, so nothing from the last play stays visible if
    // the start is refused.
    for (const auto& tile : _tileViewList) tile->ResetLayout(event);
    // The item boxes stay invisible while they are refilled; FinishTileShuffleAnimation fades them
    // in.
    ItemGrid->SetAlpha(0);
    PatternContainer.Hide();
    GachaGuideContainer.Hide();
    // A refused start ends here, before the cards and the ingredient list are read.
    if (!StartGame()) return;
    for (int i = 0; i < PatternGame::kCardCount; ++i) {
        const PatternGame::Card& card = _game->Cards()[static_cast<std::size_t>(i)];
        ShopGachaTileView& tile = *_tileViewList[static_cast<std::size_t>(i)];
        // A card holds one kind of thing at most, since the game puts bonuses and coins only on
        // free cards. A card with nothing keeps the look ResetLayout gave it.
        if (card.Ingredient) tile.UpdateIngredientInfo(*card.Ingredient);
        else if (card.BonusItem) tile.UpdateShopGachaBonus(card.BonusItem->CurrencyType.value_or(""));
        else if (card.BonusCoin > 0) tile.UpdateBonusCoin();
    }
    ShowItemBoxes();
    StartRoutine(ShuffleAnimation());
}

// Call only after a successful start, which guarantees two entries with an ingredient in the list;
// they are read here without a test.
void ShopGachaPanelView::ShowItemBoxes() {
    auto* manager = ViewManager();
    const auto& service = UserService();
    for (int row = 0; row < 2; ++row) {
        const ItemBox& box = IngredientBoxes[static_cast<std::size_t>(row)];
        const Services::GachaItemInfo& item = _game->IngredientList()[static_cast<std::size_t>(row)];
        SetUISprite(manager, box.Icon.Get(), item.Ingredient->Icon());
        if (manager) manager->UpdateRarityText(box.NameText.Get(), item.Ingredient->Rarity());
        box.AmountText->SetText("x" + std::to_string(item.IngredientQuantity));
        ShowIngredientProgress(row);
    }
    for (int i = 0; i < 2; ++i) {
        const ItemBox& box = BonusBoxes[static_cast<std::size_t>(i)];
        const auto& bonus = _game->BonusItem(i);
        // A box without a bonus is hidden whole, and the rest of the loop is skipped because there
        // is nothing to read.
        box.Root->SetActive(bonus.has_value());
        _bonusItemProgress[static_cast<std::size_t>(i)]->Init(bonus.has_value());
        if (!bonus) continue;
        // value_or returns a temporary, and binding it to a const reference keeps it alive to the
        // end of this loop pass.
        const std::string& type = bonus->CurrencyType.value_or("");
        SetUISprite(manager, box.Icon.Get(), "icon_" + Converters::LowerText(type));
        box.NameText->SetText(service->GetUIText(type + "Text"));
        box.AmountText->SetText(Converters::ShortenNumberText(bonus->CurrencyAmount));
        ShowBonusProgress(i);
    }
}

void ShopGachaPanelView::ShowIngredientProgress(int row) {
    const ItemBox& box = IngredientBoxes[static_cast<std::size_t>(row)];
    const int count = _game->PatternCount(row);
    const int found = _game->FoundPieces(row);
    const auto& pips = _ingredientProgressList[static_cast<std::size_t>(row)];
    // The first test says which pips the pattern uses, the second which are filled. With 4 pieces
    // laid and 2 found, pips 0 to 3 are in use, 0 and 1 are filled, and pip 4 is unused.
    for (int k = 0; k < PatternGame::kPipCount; ++k) {
        pips[static_cast<std::size_t>(k)]->Init(k < count);
        pips[static_cast<std::size_t>(k)]->UpdateProgress(k < found);
    }
    // Without the count test, a pattern with no pieces laid would look complete, as 0 found equals
    // 0 laid.
    const bool complete = count > 0 && found == count;
    SetUISprite(ViewManager(), box.Background.Get(), complete ? "button_select" : "button_white");
    SetUISprite(ViewManager(), box.Frame.Get(), complete ? "button_brown_frame_bg_select" : "button_brown_frame_bg");
}

// Unlike an ingredient a bonus has no partial state, so one flag sets the pip, the background and
// the frame.
void ShopGachaPanelView::ShowBonusProgress(int boxIndex) {
    const ItemBox& box = BonusBoxes[static_cast<std::size_t>(boxIndex)];
    const bool found = _game->BonusFound(boxIndex);
    _bonusItemProgress[static_cast<std::size_t>(boxIndex)]->UpdateProgress(found);
    SetUISprite(ViewManager(), box.Background.Get(), found ? "button_select" : "button_white");
    SetUISprite(ViewManager(), box.Frame.Get(), found ? "button_brown_frame_bg_select" : "button_brown_frame_bg");
}

// Copies the game's Hinted flags onto the tiles. The game decides the hints, so call this after it
// changes them, or the tiles keep showing the old ones.
void ShopGachaPanelView::ShowHints() {
    for (std::size_t i = 0; i < _tileViewList.size(); ++i) {
        if (_game->Cards()[i].Hinted) _tileViewList[i]->CheckShowHint();
        else _tileViewList[i]->CheckHideHint();
    }
}

// The blocker raised here is lowered by FinishTileShuffleAnimation, so no tile can be touched
// while the cards are moving.
Engine::Routine ShopGachaPanelView::ShuffleAnimation() {
    ShowUIBlocker();
    TileSuffleAnimator->gameObject()->SetActive(true);
    // The very short tween serves as a delay: the tiles stay for a moment while the shuffle
    // skeleton appears, then are hidden and gathered at the centre, from where they later spread
    // out.
    Engine::TweenScale(TileViewContainer->transform(), 1, 0.01f).SetUnscaled().OnComplete([this] {
        TileViewContainer->SetActive(false);
        for (const auto& tile : _tileViewList) {
            RectOf(tile->gameObject())->SetAnchoredPosition({0, 0});
            tile->transform()->SetLocalScale({1, 1, 1});
        }
    });
    TileSuffleAnimator->PlayAnimation("Transition", false, [this] { FinishTileShuffleAnimation(); });
    PlaySound("SFX_card_transition_in");
    co_await Engine::RealSeconds(2.5);
    // Until the last tutorial dialog is finished, the opening hint is not given here but after the
    // pattern box closes, in OnClosePatternContainerClick.
    if (!UserService()->IsTutorialFinished(Tutorial::FinishDialog)) co_return;
    // Together with the wait above, the hint comes 4.5 seconds after the shuffle began, in real
    // time.
    co_await Engine::RealSeconds(2);
    CheckShowInitHint();
}

// Swaps the skeleton for the real tiles, which fly from the centre to the positions and scales of
// their slots.
void ShopGachaPanelView::FinishTileShuffleAnimation() {
    PlaySound("SFX_card_transition_out");
    TileSuffleAnimator->gameObject()->SetActive(false);
    TileViewContainer->SetActive(true);
    for (std::size_t i = 0; i < _tileViewList.size(); ++i) {
        Engine::UI::RectTransform* slot = RectOf(TileList[i].Get());
        Engine::TweenAnchorPos(RectOf(_tileViewList[i]->gameObject()), slot->anchoredPosition(), 0.5f)
            .SetEase(Engine::Ease::OutBack, 1).SetUnscaled();
        Engine::TweenScale(_tileViewList[i]->transform(), slot->localScale(), 0.5f).SetUnscaled();
    }
    HideUIBlocker();
    // The delay of 0.7 seconds lets the tiles land first, since their tweens take 0.5.
    Engine::TweenFade(ItemGrid.Get(), 1, 0.1f).SetDelay(0.7f).SetUnscaled();
    // The dialog is offered as the tiles arrive. The game refuses every turn until this tutorial
    // is finished, so on a first play it has to start here.
    Invoke("StartPatternHintDialog", 0.5, [this] {
        const auto& service = UserService();
        if (NeitherStartedNorFinished(*service, Tutorial::PatternHintDialog)) service->CheckStartTutorial(Tutorial::PatternHintDialog);
    }, Engine::TimeKind::Unscaled);
}

void ShopGachaPanelView::CheckShowInitHint() {
    // No result means no new hint, for instance because a card is already turned, and the tiles
    // are left alone.
    if (_game->ShowOpeningHint()) ShowHints();
}

// The game is asked first, so a touch on a shown card, or with no steps left, makes no sound and
// starts no animation.
void ShopGachaPanelView::OnTileClick(ShopGachaTileView& tile) {
    const int index = tile.Index();
    if (!_game->CanTurn(index)) return;
    const PatternGame::Card& before = _game->Cards()[static_cast<std::size_t>(index)];
    const bool holdsAnything = before.HoldsAnything();
    tile.CheckHideHint();
    // The turn is settled and paid here, before the animation. What follows only shows the result,
    // so a broken animation would not cost the player the reward.
    const PatternGame::Turn turn = _game->TurnCard(index);
    PlaySound(turn.Rewarding ? "SFX_card_select" : "SFX_card_incorrect");
    // Blocks further touches until this tile has finished turning, so the results of two turns
    // cannot mix on screen.
    ShowUIBlocker();
    // The index and the turn are captured by value because the callback runs after this method has
    // returned.
    tile.PlayShowAnimation(holdsAnything, [this, index, turn] {
        ApplyTurn(index, turn);
        HideUIBlocker();
    });
}

// Brings the screen up to date with a turn the game has already counted. A row or box of -1 means
// the card held no piece or no bonus, and that part is skipped.
void ShopGachaPanelView::ApplyTurn(int index, const PatternGame::Turn& turn) {
    if (turn.IngredientRow >= 0) ShowIngredientProgress(turn.IngredientRow);
    if (turn.BonusBox >= 0) ShowBonusProgress(turn.BonusBox);
    if (turn.AllFound) StartRoutine(ShowResultAnimation());
    ShowAttemptCount(true);
    // The pause of one second lets the player see the last card before the game ends.
    if (turn.StepsOut) Invoke("OnGameFinished", 1, [this] { OnGameFinished(); }, Engine::TimeKind::Unscaled);
    // Only a piece changes the hints. After a bonus, a coin or an empty card, the marks on the
    // other cards stay.
    if (turn.IngredientRow >= 0) {
        _game->ShowHintAfterTurn(index);
        ShowHints();
    }
}

// Turns over the remaining tiles for show only. The game is not told, so nothing found this way is
// paid and no step is used.
void ShopGachaPanelView::RevealLeftCards() {
    for (std::size_t i = 0; i < _tileViewList.size(); ++i)
        if (!_tileViewList[i]->Shown()) _tileViewList[i]->PlayShowAnimation(_game->Cards()[i].HoldsAnything(), {});
}

// Clears the old board in stages: the item boxes fade, the tiles hide, and after half a second the
// skeleton takes their place. Only then is a new play generated, so the player does not see the
// tiles change.
Engine::Routine ShopGachaPanelView::RestartAnimation() {
    ShowUIBlocker();
    Engine::TweenFade(ItemGrid.Get(), 0, 0.1f).SetUnscaled();
    co_await Engine::RealSeconds(0.2);
    for (const auto& tile : _tileViewList) tile->PlayHideAnimation();
    co_await Engine::RealSeconds(0.5);
    TileSuffleAnimator->gameObject()->SetActive(true);
    TileSuffleAnimator->PlayAnimation("Idle", false);
    GenerateNewPattern();
}

void ShopGachaPanelView::ShowPattern(int row) {
    if (auto* sound = SoundManager()) sound->PlayButtonGeneral();
    // The pattern box opens only during a running play with steps and items left, which also
    // ensures the ingredient list has its entries.
    if (!_game->Playing() || _game->RemainSteps() == 0 || _game->RemainItemCount() == 0) return;
    const auto& service = UserService();
    // Opening a pattern is what the arrow tutorial waits for, so it is finished here.
    if (service->IsTutorialStarted(Tutorial::PatternHintArrow)) service->CheckFinishTutorial(Tutorial::PatternHintArrow);
    const auto& ingredient = _game->IngredientList()[static_cast<std::size_t>(row)].Ingredient;
    const auto owned = service->GetUserIngredient(ingredient->IngredientId());
    // The pattern is withheld only if the ingredient demands discovery and the player has not made
    // it. A player with no record of the ingredient counts as not having discovered it.
    const bool closed = ingredient->RequireDiscoverPattern() && !(owned && owned->PatternDiscovered());
    PatternArea->SetActive(!closed);
    RequireDiscoverText->SetActive(closed);
    if (!closed) {
        // The grid must wrap at the pattern's width, because the string has no row marks: with
        // width 3, "010111" becomes 010 above 111.
        PatternGrid->GetComponent<Engine::UI::GridLayoutGroup>()->SetConstraintCount(ingredient->PatternWidth());
        const std::string& pattern = ingredient->Pattern();
        for (std::size_t k = 0; k < _patternList.size(); ++k) {
            // Cells past the end of the string are switched off, but a cell for "0" stays active
            // and empty. Switching it off as well would let the grid close the gap and distort the
            // shape.
            _patternList[k]->gameObject()->SetActive(k < pattern.size());
            if (k < pattern.size()) _patternList[k]->Init(pattern[k] == '1' ? ingredient : nullptr);
        }
        IngredientNameText->SetText(service->GetOtherText("IngredientName", ingredient->IngredientId()));
        // Four rows take 4 x 130 plus 3 x 10, or 550 units, and shrink to 440. Three rows take 410
        // and keep full size. Only the height counts, not the width.
        const float scale = ingredient->PatternHeight() < 4 ? 1.0f : 0.8f;
        PatternGrid->transform()->SetLocalScale({scale, scale, 1});
    }
    PatternContainer.Container->SetActive(true);
    PatternContainer.Content->SetActive(true);
    PatternContainer.Blocker->SetColor({0, 0, 0, 0.6f});
}

// While the tutorial is unfinished, this is where the opening hint comes from, two seconds after
// closing. If a card has been turned by then, the game gives no hint.
void ShopGachaPanelView::OnClosePatternContainerClick() {
    if (auto* sound = SoundManager()) sound->PlayButtonGeneral();
    PatternContainer.Hide();
    if (!UserService()->IsTutorialFinished(Tutorial::FinishDialog))
        Invoke("CheckShowInitHint", 2, [this] { CheckShowInitHint(); }, Engine::TimeKind::Unscaled);
}

void ShopGachaPanelView::OnShowGachaGuideButtonClick() {
    if (auto* sound = SoundManager()) sound->PlayButtonGeneral();
    StartRoutine(GachaGuideContainer.Open(0.4, [this] { GachaGuideRarityText->SetText(UserService()->GetOtherText("Rarity", 1)); }, {}));
}

void ShopGachaPanelView::OnCloseGachaGuideButtonClick() {
    if (auto* sound = SoundManager()) sound->PlayButtonGeneral();
    GachaGuideContainer.Hide();
    const auto& service = UserService();
    // Closing the guide starts the arrow tutorial, which ShowPattern later finishes.
    if (NeitherStartedNorFinished(*service, Tutorial::PatternHintArrow)) service->CheckStartTutorial(Tutorial::PatternHintArrow);
}

void ShopGachaPanelView::OnCheatRefreshButtonClick() {
    UserService()->UpdateUsedCheat();
    // Stops the routines of the old board first; a shuffle still waiting to show its opening hint
    // would otherwise act on the new one.
    StopAllRoutines();
    GenerateNewPattern();
}

// Closes one layer at a time, the guide before the pattern box, and leaves the panel only when
// neither is open. It goes through the click handlers, so their sounds and tutorial steps happen
// here too.
void ShopGachaPanelView::OnBackButtonClick() {
    if (GachaGuideContainer.IsOpen()) OnCloseGachaGuideButtonClick();
    else if (PatternContainer.IsOpen()) OnClosePatternContainerClick();
    else GachaGamePanelView::OnBackButtonClick();
}

namespace {

using ShopLayout::BoundButton;
using ShopLayout::Sized;

// A centred horizontal strip, 40 units high, that lays out the pips added to it later.
Engine::GameObject* Row(const ScreenBuilder& screen, const std::string& name, Engine::GameObject* parent, Engine::Vector2 position,
                        float width) {
    Engine::GameObject* row = screen.Placed(name, parent, position);
    RectOf(row)->SetSizeDelta({width, 40});
    auto* layout = row->AddComponent<Engine::UI::HorizontalLayoutGroup>();
    layout->SetSpacing(6);
    layout->SetChildAlignment(Engine::UI::TextAnchor::MiddleCenter);
    return row;
}

// Builds the frame shared by ingredient and bonus boxes. The button is handed back through the
// last parameter, so the caller decides whether it reacts to clicks.
ShopGachaPanelView::ItemBox BuildItemBox(const ScreenBuilder& screen, const std::string& name, Engine::GameObject* parent,
                                         Engine::Vector2 position, Engine::Vector2 size, Engine::UI::Button** button) {
    ShopGachaPanelView::ItemBox box;
    Engine::UI::Button* background = screen.Button(name, parent, "button_white", position);
    RectOf(background->gameObject())->SetSizeDelta(size);
    *button = background;
    box.Root = background->gameObject();
    box.Background = background->GetComponent<Engine::UI::Image>();
    box.Frame = screen.Picture(name + "Frame", box.Root.Get(), "button_brown_frame_bg", {0, 0});
    RectOf(box.Frame->gameObject())->SetSizeDelta(size);
    box.Frame->SetRaycastTarget(false);
    // Placed 70 units in from the left edge: in a box 500 wide that is x = -180. The texts and the
    // pip row are 170 narrower than the box, here 330, to leave room for the icon.
    box.Icon = screen.Picture(name + "Icon", box.Root.Get(), "icon_coin", {-size.x / 2 + 70, 0});
    box.Icon->SetRaycastTarget(false);
    RectOf(box.Icon->gameObject())->SetSizeDelta({96, 96});
    box.NameText = Sized(screen, name + "NameText", box.Root.Get(), {50, size.y / 2 - 30}, 30, size.x - 170);
    box.AmountText = Sized(screen, name + "AmountText", box.Root.Get(), {50, 0}, 32, size.x - 170);
    box.ProgressGrid = Row(screen, name + "ProgressGrid", box.Root.Get(), {50, -size.y / 2 + 28}, size.x - 170);
    return box;
}

// Lays out two columns, with an ingredient box above a bonus box in each. All four sit under one
// CanvasGroup, so they fade together.
void BuildItems(const ScreenBuilder& screen, ShopGachaPanelView* view, Engine::GameObject* content) {
    Engine::GameObject* items = screen.Pin(screen.Placed("ItemGrid", content, {0, 520}), ScreenEdge::Top);
    view->ItemGrid = items->AddComponent<Engine::UI::CanvasGroup>();
    for (int i = 0; i < 2; ++i) {
        const float x = i == 0 ? -260.0f : 260.0f;
        Engine::UI::Button* button = nullptr;
        view->IngredientBoxes[static_cast<std::size_t>(i)] =
            BuildItemBox(screen, "Ingredient" + std::to_string(i + 1) + "Button", items, {x, 80}, {500, 170}, &button);
        // The row is fixed by the handler, so the first box must stay tied to ingredient 0 and the
        // second to ingredient 1.
        if (i == 0) button->onClick.Subscribe([view] { view->OnIngredient1ButtonClick(); });
        else button->onClick.Subscribe([view] { view->OnIngredient2ButtonClick(); });
        view->BonusBoxes[static_cast<std::size_t>(i)] =
            BuildItemBox(screen, "BonusItem" + std::to_string(i + 1), items, {x, -95}, {500, 150}, &button);
        // Bonus boxes only display; there is no pattern to open for them.
        button->SetInteractable(false);
    }
}

void BuildBoard(const ScreenBuilder& screen, ShopGachaPanelView* view, Engine::GameObject* content) {
    Engine::GameObject* board = screen.Placed("Board", content, {0, -260});
    screen.Picture("BoardBackground", board, "shop_gacha_board_bg", {0, 0});
    // The slots are bare position marks. The tiles go into a container of their own, which can be
    // hidden during the shuffle without losing the marks they return to.
    Engine::GameObject* slots = screen.Placed("TileList", board, {0, 0});
    for (int i = 0; i < Services::PatternGachaGame::kCardCount; ++i) {
        const int column = i % Services::PatternGachaGame::kBoardSize;
        const int row = i / Services::PatternGachaGame::kBoardSize;
        // Centres the board on card 12. Index 0 lands at (-350, 350), index 7 at (0, 175) and
        // index 24 at (350, -350).
        view->TileList.emplace_back(
            screen.Placed("TileSlot" + std::to_string(i), slots, {(column - 2) * kCardSpacing, (2 - row) * kCardSpacing}));
    }
    view->TileViewContainer = screen.Placed("TileViewContainer", board, {0, 0});
    Engine::GameObject* shuffle = screen.Placed("TileSuffleAnimator", board, {0, 0});
    shuffle->AddComponent<Engine::SkeletonGraphic>();
    view->TileSuffleAnimator = shuffle->AddComponent<::UIAnimator>();
    // Inactive until a shuffle or a restart needs it.
    shuffle->SetActive(false);
}

void BuildPatternBox(const ScreenBuilder& screen, ShopGachaPanelView* view, Engine::GameObject* content) {
    view->PatternContainer = GachaBox::Build(screen, "PatternContainer", content, {820, 900});
    Engine::GameObject* box = view->PatternContainer.Content.Get();
    view->IngredientNameText = Sized(screen, "IngredientNameText", box, {0, 360}, 48, 700);
    Engine::GameObject* area = screen.Placed("PatternArea", box, {0, -20});
    view->PatternArea = area;
    Engine::GameObject* grid = screen.Placed("PatternGrid", area, {0, 0});
    RectOf(grid)->SetSizeDelta({560, 560});
    auto* layout = grid->AddComponent<Engine::UI::GridLayoutGroup>();
    layout->SetCellSize({130, 130});
    layout->SetSpacing({10, 10});
    // A starting value; ShowPattern sets the width of the pattern it shows. Four cells of 130 with
    // gaps of 10 take 550 of the grid's 560 units.
    layout->SetConstraintCount(4);
    layout->SetChildAlignment(Engine::UI::TextAnchor::MiddleCenter);
    view->PatternGrid = grid;
    // Placed beside PatternArea and not inside it, because ShowPattern shows this text exactly
    // when the area is hidden.
    Engine::UI::Text* closed = Sized(screen, "ShopGachaRequireDiscoverText", box, {0, 0}, 40, 700);
    view->UITextList.emplace_back(closed);
    view->RequireDiscoverText = closed->gameObject();
    BoundButton(screen, view, "ClosePatternButton", box, "button_close", {360, 400}, &ShopGachaPanelView::OnClosePatternContainerClick);
}

void BuildGuideBox(const ScreenBuilder& screen, ShopGachaPanelView* view, Engine::GameObject* content) {
    view->GachaGuideContainer = GachaBox::Build(screen, "GachaGuideContainer", content, {880, 800});
    Engine::GameObject* box = view->GachaGuideContainer.Content.Get();
    view->UITextList.emplace_back(Sized(screen, "ShopGachaGuideTitleText", box, {0, 320}, 48, 760));
    // Three lines at heights 130, 20 and -90. The number is part of the widget's name, so it
    // starts from 1.
    for (int i = 1; i <= 3; ++i)
        view->UITextList.emplace_back(Sized(screen, "ShopGachaGuideText" + std::to_string(i), box, {0, 240.0f - 110.0f * i}, 34, 800));
    view->GachaGuideRarityText = Sized(screen, "GachaGuideRarityText", box, {0, -220}, 40, 400);
    BoundButton(screen, view, "CloseGachaGuideButton", box, "button_close", {390, 350}, &ShopGachaPanelView::OnCloseGachaGuideButtonClick);
}

}  // namespace

// Creates the whole panel and returns its root, with no game or tiles yet. It fills the slots,
// grids and boxes that CreateBoard later puts its tiles, cells and pips into.
Engine::GameObject* ShopGachaPanelView::Build(Engine::GameObject* parent) {
    ScreenBuilder screen("ShopGachaPanelView", parent);
    auto* view = screen.root()->AddComponent<ShopGachaPanelView>();
    Engine::GameObject* content =
        BuildFrame(screen, view, "ShopGachaPanelTitleText", {{0.36f, 0.22f, 0.14f, 1}, {0.45f, 0.28f, 0.16f, 1}});
    screen.Pin(BoundButton(screen, view, "GachaGuideButton", content, "button_info", {-440, 860},
                           &ShopGachaPanelView::OnShowGachaGuideButtonClick),
               ScreenEdge::Top);
    BuildItems(screen, view, content);
    BuildBoard(screen, view, content);
    BuildCheatButtons(screen, view, content);
    BuildPatternBox(screen, view, content);
    BuildGuideBox(screen, view, content);
    BuildBoxes(screen, view, content);
    return screen.root();
}

}  // namespace ZUV::Views
