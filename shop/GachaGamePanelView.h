#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/views/BasePanelView.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/Routine.h"
#include "shop/GachaBox.h"
#include "shop/VideoOffer.h"

class ScreenBuilder;

namespace Engine::UI {
class Text;
}

namespace ZUV::Business {
class UserData;
class UserShopGacha;
}  // namespace ZUV::Business

namespace ZUV::Services {
class GachaGame;
}

namespace ZUV::Views {

class ShopGachaResultView;

// What the two gacha game panels share around their boards: the step counter, the cheat buttons,
// the retry offer (a video or gems) and the result box with its next game.
class GachaGamePanelView : public BasePanelView {
public:
    static constexpr const char* kAddStepStatistic = "shopgacha_addstep_video";

    Engine::Ref<Engine::UI::Text> AttemptCountText;
    Engine::Ref<Engine::GameObject> CheatAddStepButton;
    Engine::Ref<Engine::GameObject> CheatRefreshButton;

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

    const std::vector<Engine::Ref<ShopGachaResultView>>& ResultList() const { return _resultList; }

    void Init(std::shared_ptr<Business::UserShopGacha> userShopGacha);
    void Close() override;
    // The retry and result boxes first; the quit question over the board.
    void OnBackButtonClick() override;

    void OnVideoRetryButtonClick();
    void OnGemRetryButtonClick();
    void OnCloseRetryButtonClick();
    void OnConfirmResultButtonClick();
    void OnRestartButtonClick();
    void OnCheatAddStepButtonClick();
    virtual void OnCheatRefreshButtonClick() = 0;
    void OnVideoRetryRecoverTimeChanged();

protected:
    struct Colours {
        Engine::Color background;
        Engine::Color header;
    };

    virtual Services::GachaGame& PlayedGame() = 0;
    // The board's views and the game, once.
    virtual void CreateBoard() = 0;
    // The first game after Init; a restart plays its own animation instead.
    virtual void StartFirstGame() = 0;
    virtual Engine::Routine RestartAnimation() = 0;
    // Turns up what the player left on the board before the result box opens.
    virtual void RevealLeftCards() = 0;

    // A new game on the machine; an empty machine gives none: the result box says so and
    // offers no next game.
    bool StartGame();
    void ShowAttemptCount(bool warn);
    void OnGameFinished();
    Engine::Routine ShowResultAnimation();
    void PlaySound(const std::string& sound);
    void ShowUIBlocker();
    void HideUIBlocker();

    // The panel's backdrop, header, title and step counter; returns the content the rest goes in.
    static Engine::GameObject* BuildFrame(const ScreenBuilder& screen, GachaGamePanelView* view, const std::string& titleName,
                                          Colours colours);
    static void BuildCheatButtons(const ScreenBuilder& screen, GachaGamePanelView* view, Engine::GameObject* content);
    // The retry box and the result box, over everything else.
    static void BuildBoxes(const ScreenBuilder& screen, GachaGamePanelView* view, Engine::GameObject* content);

    std::shared_ptr<Business::UserShopGacha> _userShopGacha;

private:
    void CreateResultRows();
    void ShowRetry();
    void RetryGranted();
    void HandleAdsWatched();
    void UpdateResultContainer();
    void ResultStep();
    static void BuildRetryBox(const ScreenBuilder& screen, GachaGamePanelView* view, Engine::GameObject* content);
    static void BuildResultBox(const ScreenBuilder& screen, GachaGamePanelView* view, Engine::GameObject* content);

    std::shared_ptr<Business::UserData> _userData;
    std::vector<Engine::Ref<ShopGachaResultView>> _resultList;
    VideoOffer _videoOffer;
};

}  // namespace ZUV::Views
