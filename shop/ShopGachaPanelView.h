/*
 * Declares the panel that plays one PatternGachaGame on top of GachaGamePanelView. The panel owns
 * the game and exposes it to the base class through PlayedGame(), and its overrides supply the
 * board, the first game, the restart and the reveal of the cards left. A tile passes itself to
 * OnTileClick when it is pressed. Ingredient rows and bonus boxes come in pairs, so the arrays
 * about them take index 0 or 1.
 */
#pragma once
#include <array>
#include <memory>
#include <vector>

#include "platform/Object.h"
#include "platform/Routine.h"
#include "shop/GachaBox.h"
#include "shop/GachaGamePanelView.h"
#include "shop/PatternGachaGame.h"

// Declared in the global namespace, hence the leading :: on the type of TileSuffleAnimator.
class UIAnimator;

namespace Engine::UI {
class CanvasGroup;
class Image;
class Text;
}  // namespace Engine::UI

namespace ZUV::Views {

// Forward declarations are enough because the panel holds these views through Ref or takes them by
// reference. The tile's source file includes this header in turn.
class ShopGachaPatternView;
class ShopGachaProgressView;
class ShopGachaTileView;

// The pattern gacha: the board of PatternGachaGame, its shuffle, the pattern preview, the guide,
// and around them the retry offer and the result box.
class ShopGachaPanelView : public GachaGamePanelView {
public:
    static constexpr const char* kResourcePath = "Views/UI/ShopGachaPanelView";
    static constexpr const char* kSkeletonPath = "Animations/SkeletonData/UI/shop_gacha_transition_SkeletonData";
    static constexpr const char* kEventSkeletonPath = "Animations/SkeletonData/UI/shop_gacha_event_transition_SkeletonData";

    // One ingredient row or bonus box above the board.
    struct ItemBox {
        Engine::Ref<Engine::GameObject> Root;
        Engine::Ref<Engine::UI::Image> Background;
        Engine::Ref<Engine::UI::Image> Frame;
        Engine::Ref<Engine::UI::Image> Icon;
        Engine::Ref<Engine::UI::Text> NameText;
        Engine::Ref<Engine::UI::Text> AmountText;
        Engine::Ref<Engine::GameObject> ProgressGrid;
    };

    Engine::Ref<Engine::UI::CanvasGroup> ItemGrid;
    std::array<ItemBox, 2> IngredientBoxes;
    std::array<ItemBox, 2> BonusBoxes;
    Engine::Ref<Engine::GameObject> TileViewContainer;
    std::vector<Engine::Ref<Engine::GameObject>> TileList;
    Engine::Ref<::UIAnimator> TileSuffleAnimator;

    GachaBox PatternContainer;
    Engine::Ref<Engine::GameObject> PatternArea;
    Engine::Ref<Engine::GameObject> PatternGrid;
    Engine::Ref<Engine::UI::Text> IngredientNameText;
    Engine::Ref<Engine::GameObject> RequireDiscoverText;

    GachaBox GachaGuideContainer;
    Engine::Ref<Engine::UI::Text> GachaGuideRarityText;

    // Null while no game is held, so a caller has to check it before use.
    const Services::PatternGachaGame* Game() const { return _game.get(); }
    const std::vector<Engine::Ref<ShopGachaTileView>>& TileViewList() const { return _tileViewList; }

    void OnBackButtonClick() override;

    void OnTileClick(ShopGachaTileView& tile);
    // The two ingredient buttons differ only in the row they pass: 0 for the first, 1 for the
    // second.
    void OnIngredient1ButtonClick() { ShowPattern(0); }
    void OnIngredient2ButtonClick() { ShowPattern(1); }
    void OnClosePatternContainerClick();
    void OnShowGachaGuideButtonClick();
    void OnCloseGachaGuideButtonClick();
    void OnCheatRefreshButtonClick() override;

    static Engine::GameObject* Build(Engine::GameObject* parent);

protected:
    // Dereferences _game without a check, so a game must exist before this is called.
    Services::GachaGame& PlayedGame() override { return *_game; }
    void CreateBoard() override;
    void StartFirstGame() override;
    Engine::Routine RestartAnimation() override;
    void RevealLeftCards() override;

private:
    void GenerateNewPattern();
    void ShowItemBoxes();
    void ShowIngredientProgress(int row);
    void ShowBonusProgress(int box);
    void ShowHints();
    void ApplyTurn(int index, const Services::PatternGachaGame::Turn& turn);
    void CheckShowInitHint();
    void ShowPattern(int row);
    Engine::Routine ShuffleAnimation();
    void FinishTileShuffleAnimation();

    std::unique_ptr<Services::PatternGachaGame> _game;
    std::vector<Engine::Ref<ShopGachaTileView>> _tileViewList;
    // The outer index is the ingredient row, 0 or 1. Each row has a pip list of its own, so the
    // two may differ in length, while a bonus box has a single pip.
    std::array<std::vector<Engine::Ref<ShopGachaProgressView>>, 2> _ingredientProgressList;
    std::array<Engine::Ref<ShopGachaProgressView>, 2> _bonusItemProgress;
    std::vector<Engine::Ref<ShopGachaPatternView>> _patternList;
};

}  // namespace ZUV::Views
