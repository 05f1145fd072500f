/*
 * Declares the panel that ties a MatchGachaGame to its tiles, reward slots and flying icons. The
 * base class drives it through the protected overrides, while tiles report taps through
 * OnTileClick. CreateBoard has to run before any other override, since it creates the game and the
 * views they use.
 */
#pragma once
#include <memory>
#include <vector>

#include "platform/Object.h"
#include "platform/Routine.h"
#include "shop/GachaBox.h"
#include "shop/GachaGamePanelView.h"
#include "shop/MatchGachaGame.h"

namespace Engine::UI {
class CanvasGroup;
class Image;
}  // namespace Engine::UI

namespace ZUV::Views {

class ShopMatchItemElementView;
class ShopMatchTileView;

// The match gacha: the board of MatchGachaGame sliding in, its memorising preview, the tries,
// and around them the retry offer and the result box.
class ShopMatchPanelView : public GachaGamePanelView {
public:
    static constexpr const char* kResourcePath = "Views/UI/ShopMatchPanelView";

    Engine::Ref<Engine::GameObject> InfiniteStepIcon;
    Engine::Ref<Engine::UI::CanvasGroup> MatchItemFrame;
    Engine::Ref<Engine::GameObject> ItemGrid;
    Engine::Ref<Engine::GameObject> BoardContainer;
    Engine::Ref<Engine::GameObject> TileViewContainer;
    // Position markers in card order; CreateBoard copies each one's place and scale to the tile of
    // the same index.
    std::vector<Engine::Ref<Engine::GameObject>> TileList;
    Engine::Ref<Engine::UI::CanvasGroup> EffectItem1;
    Engine::Ref<Engine::UI::CanvasGroup> EffectItem2;
    Engine::Ref<Engine::UI::Image> EffectItemIcon1;
    Engine::Ref<Engine::UI::Image> EffectItemIcon2;

    // The help box; while it is open, the back button closes it instead of acting on the panel.
    GachaBox MatchGuideContainer;

    // Null until CreateBoard has made the game.
    const Services::MatchGachaGame* Game() const { return _game.get(); }
    const std::vector<Engine::Ref<ShopMatchTileView>>& TileViewList() const { return _tileViewList; }
    const std::vector<Engine::Ref<ShopMatchItemElementView>>& ItemViewList() const { return _itemViewList; }

    void OnBackButtonClick() override;

    void OnTileClick(ShopMatchTileView& tile);
    void OnShowMatchGuideButtonClick();
    void OnCloseMatchGuideButtonClick();
    void OnCheatRefreshButtonClick() override;
    void PlayFlipBackAllAnimation();
    void EnableInfiniteStep();

    static Engine::GameObject* Build(Engine::GameObject* parent);

protected:
    // Dereferences the game, so it must not be called before CreateBoard.
    Services::GachaGame& PlayedGame() override { return *_game; }
    void CreateBoard() override;
    void StartFirstGame() override { GenerateNewBoard(); }
    Engine::Routine RestartAnimation() override;
    void RevealLeftCards() override;

private:
    void GenerateNewBoard();
    void ApplyTurn(const Services::MatchGachaGame::Turn& turn, int index);
    Engine::Routine GenerateBoardAnimation();
    Engine::Routine FlipBackAllAnimation();
    Engine::Routine NoMatchAnimation(int first, int second, bool stepsOut);
    // The turn is passed by value so that it survives the routine's waits.
    Engine::Routine CollectAnimation(int first, int second, const Services::MatchGachaGame::Turn turn);

    std::unique_ptr<Services::MatchGachaGame> _game;
    // Entry i shows card i. Collected tiles are hidden but stay in the list, which keeps the
    // indexes valid.
    std::vector<Engine::Ref<ShopMatchTileView>> _tileViewList;
    // Entry k shows item k of the game; Turn.Element selects the slot that receives a found pair.
    std::vector<Engine::Ref<ShopMatchItemElementView>> _itemViewList;
};

}  // namespace ZUV::Views
