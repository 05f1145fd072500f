#pragma once
#include <array>
#include <memory>
#include <vector>

#include "core/views/BasePanelView.h"
#include "platform/Object.h"
#include "platform/Routine.h"
#include "shop/GachaBox.h"
#include "shop/PatternGachaGame.h"
#include "shop/VideoOffer.h"

class UIAnimator;

namespace Engine::UI {
class CanvasGroup;
class GridLayoutGroup;
class Image;
class Text;
}  // namespace Engine::UI

namespace ZUV::Business {
class UserData;
class UserShopGacha;
}  // namespace ZUV::Business

namespace ZUV::Views {

class ShopGachaPatternView;
class ShopGachaProgressView;
class ShopGachaResultView;
class ShopGachaTileView;

// The pattern gacha: the board of PatternGachaGame, its shuffle, the pattern preview, the guide,
// the retry offer and the result box.
class ShopGachaPanelView : public BasePanelView {
public:
    static constexpr const char* kResourcePath = "Views/UI/ShopGachaPanelView";
    static constexpr const char* kSkeletonPath = "Animations/SkeletonData/UI/shop_gacha_transition_SkeletonData";
    static constexpr const char* kEventSkeletonPath = "Animations/SkeletonData/UI/shop_gacha_event_transition_SkeletonData";
    static constexpr const char* kAddStepStatistic = "shopgacha_addstep_video";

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

    Engine::Ref<Engine::UI::Text> AttemptCountText;
    Engine::Ref<Engine::UI::CanvasGroup> ItemGrid;
    std::array<ItemBox, 2> IngredientBoxes;
    std::array<ItemBox, 2> BonusBoxes;
    Engine::Ref<Engine::GameObject> TileViewContainer;
    std::vector<Engine::Ref<Engine::GameObject>> TileList;
    Engine::Ref<::UIAnimator> TileSuffleAnimator;
    Engine::Ref<Engine::GameObject> CheatAddStepButton;
    Engine::Ref<Engine::GameObject> CheatRefreshButton;

    GachaBox PatternContainer;
    Engine::Ref<Engine::GameObject> PatternArea;
    Engine::Ref<Engine::GameObject> PatternGrid;
    Engine::Ref<Engine::UI::Text> IngredientNameText;
    Engine::Ref<Engine::GameObject> RequireDiscoverText;

    GachaBox GachaGuideContainer;
    Engine::Ref<Engine::UI::Text> GachaGuideRarityText;

    GachaBox RetryContainer;
    Engine::Ref<Engine::UI::Text> RetryAttemptCountText;
    Engine::Ref<Engine::GameObject> VideoRetryButton;
    Engine::Ref<Engine::GameObject> VideoRetryBlock;
    Engine::Ref<Engine::UI::Text> VideoRetryRemainTimeText;
    Engine::Ref<Engine::UI::Text> GemRetryButtonText;

    GachaBox ResultContainer;
    Engine::Ref<Engine::UI::Text> ResultTitleText;
    Engine::Ref<Engine::GameObject> ResultGrid;
    Engine::Ref<Engine::GameObject> NoItemFoundText;
    Engine::Ref<Engine::UI::Text> EnergyText;
    Engine::Ref<Engine::GameObject> ContinueContainer;
    Engine::Ref<Engine::GameObject> CannotContinueContainer;
    Engine::Ref<Engine::UI::Text> CannotContinueText;

    const Services::PatternGachaGame* Game() const { return _game.get(); }
    const std::vector<Engine::Ref<ShopGachaTileView>>& TileViewList() const { return _tileViewList; }
    const std::vector<Engine::Ref<ShopGachaResultView>>& ResultList() const { return _resultList; }

    void Init(std::shared_ptr<Business::UserShopGacha> userShopGacha);
    void Close() override;
    void OnBackButtonClick() override;

    void OnTileClick(ShopGachaTileView& tile);
    void OnIngredient1ButtonClick() { ShowPattern(0); }
    void OnIngredient2ButtonClick() { ShowPattern(1); }
    void OnClosePatternContainerClick();
    void OnShowGachaGuideButtonClick();
    void OnCloseGachaGuideButtonClick();
    void OnVideoRetryButtonClick();
    void OnGemRetryButtonClick();
    void OnCloseRetryButtonClick();
    void OnConfirmResultButtonClick();
    void OnRestartButtonClick();
    void OnCheatAddStepButtonClick();
    void OnCheatRefreshButtonClick();
    void OnVideoRetryRecoverTimeChanged();

    static Engine::GameObject* Build(Engine::GameObject* parent);

private:
    void CreateElements();
    void GenerateNewPattern();
    void ShowItemBoxes();
    void ShowIngredientProgress(int row);
    void ShowBonusProgress(int box);
    void ShowAttemptCount(bool warn);
    void ShowHints();
    void ApplyTurn(int index, const Services::PatternGachaGame::Turn& turn);
    void OnGameFinished();
    void ShowRetry();
    void RetryGranted();
    void HandleAdsWatched();
    void CheckShowInitHint();
    void UpdateResultContainer();
    void ResultStep();
    void ShowPattern(int row);
    Engine::Routine ShuffleAnimation();
    void FinishTileShuffleAnimation();
    Engine::Routine ShowResultAnimation();
    Engine::Routine RestartAnimation();
    void PlaySound(const std::string& sound);
    void ShowUIBlocker();
    void HideUIBlocker();

    std::unique_ptr<Services::PatternGachaGame> _game;
    std::shared_ptr<Business::UserData> _userData;
    std::shared_ptr<Business::UserShopGacha> _userShopGacha;
    std::vector<Engine::Ref<ShopGachaTileView>> _tileViewList;
    std::array<std::vector<Engine::Ref<ShopGachaProgressView>>, 2> _ingredientProgressList;
    std::array<Engine::Ref<ShopGachaProgressView>, 2> _bonusItemProgress;
    std::vector<Engine::Ref<ShopGachaPatternView>> _patternList;
    std::vector<Engine::Ref<ShopGachaResultView>> _resultList;
    VideoOffer _videoOffer;
    bool _inited = false;
};

}  // namespace ZUV::Views
