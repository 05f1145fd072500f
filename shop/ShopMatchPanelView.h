#pragma once
#include <memory>
#include <vector>

#include "core/views/BasePanelView.h"
#include "platform/Object.h"
#include "platform/Routine.h"
#include "shop/GachaBox.h"
#include "shop/MatchGachaGame.h"
#include "shop/VideoOffer.h"

namespace Engine::UI {
class CanvasGroup;
class Image;
class Text;
}  // namespace Engine::UI

namespace ZUV::Business {
class UserData;
class UserShopGacha;
}  // namespace ZUV::Business

namespace ZUV::Views {

class ShopGachaResultView;
class ShopMatchItemElementView;
class ShopMatchTileView;

// The match gacha: the board of MatchGachaGame sliding in, its memorising preview, the tries,
// the retry offer and the result box.
class ShopMatchPanelView : public BasePanelView {
public:
    static constexpr const char* kResourcePath = "Views/UI/ShopMatchPanelView";
    static constexpr const char* kAddStepStatistic = "shopgacha_addstep_video";

    Engine::Ref<Engine::UI::Text> AttemptCountText;
    Engine::Ref<Engine::GameObject> InfiniteStepIcon;
    Engine::Ref<Engine::UI::CanvasGroup> MatchItemFrame;
    Engine::Ref<Engine::GameObject> ItemGrid;
    Engine::Ref<Engine::GameObject> BoardContainer;
    Engine::Ref<Engine::GameObject> TileViewContainer;
    std::vector<Engine::Ref<Engine::GameObject>> TileList;
    Engine::Ref<Engine::UI::CanvasGroup> EffectItem1;
    Engine::Ref<Engine::UI::CanvasGroup> EffectItem2;
    Engine::Ref<Engine::UI::Image> EffectItemIcon1;
    Engine::Ref<Engine::UI::Image> EffectItemIcon2;
    Engine::Ref<Engine::GameObject> CheatAddStepButton;
    Engine::Ref<Engine::GameObject> CheatRefreshButton;

    GachaBox MatchGuideContainer;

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

    const Services::MatchGachaGame* Game() const { return _game.get(); }
    const std::vector<Engine::Ref<ShopMatchTileView>>& TileViewList() const { return _tileViewList; }
    const std::vector<Engine::Ref<ShopMatchItemElementView>>& ItemViewList() const { return _itemViewList; }
    const std::vector<Engine::Ref<ShopGachaResultView>>& ResultList() const { return _resultList; }

    void Init(std::shared_ptr<Business::UserShopGacha> userShopGacha);
    void Close() override;
    void OnBackButtonClick() override;

    void OnTileClick(ShopMatchTileView& tile);
    void OnShowMatchGuideButtonClick();
    void OnCloseMatchGuideButtonClick();
    void OnVideoRetryButtonClick();
    void OnGemRetryButtonClick();
    void OnCloseRetryButtonClick();
    void OnConfirmResultButtonClick();
    void OnRestartButtonClick();
    void OnCheatAddStepButtonClick();
    void OnCheatRefreshButtonClick();
    void OnVideoRetryRecoverTimeChanged();
    void PlayFlipBackAllAnimation();
    void EnableInfiniteStep();

    static Engine::GameObject* Build(Engine::GameObject* parent);

private:
    void CreateElements();
    void GenerateNewBoard();
    void ShowAttemptCount(bool warn);
    void ApplyTurn(const Services::MatchGachaGame::Turn& turn, int index);
    void OnGameFinished();
    void ShowRetry();
    void RetryGranted();
    void HandleAdsWatched();
    void UpdateResultContainer();
    void ResultStep();
    Engine::Routine GenerateBoardAnimation();
    Engine::Routine FlipBackAllAnimation();
    Engine::Routine NoMatchAnimation(int first, int second, bool stepsOut);
    Engine::Routine CollectAnimation(int first, int second, const Services::MatchGachaGame::Turn turn);
    Engine::Routine ShowResultAnimation();
    Engine::Routine RestartAnimation();
    void PlaySound(const std::string& sound);
    void ShowUIBlocker();
    void HideUIBlocker();

    std::unique_ptr<Services::MatchGachaGame> _game;
    std::shared_ptr<Business::UserData> _userData;
    std::shared_ptr<Business::UserShopGacha> _userShopGacha;
    std::vector<Engine::Ref<ShopMatchTileView>> _tileViewList;
    std::vector<Engine::Ref<ShopMatchItemElementView>> _itemViewList;
    std::vector<Engine::Ref<ShopGachaResultView>> _resultList;
    VideoOffer _videoOffer;
    bool _inited = false;
};

}  // namespace ZUV::Views
