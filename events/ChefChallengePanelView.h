#pragma once
#include <memory>
#include <vector>

#include "core/views/BasePanelView.h"
#include "platform/Object.h"
#include "platform/Routine.h"

namespace Engine::UI {
class CanvasGroup;
class Image;
class Text;
}  // namespace Engine::UI

namespace ZUV::Business {
class UserChefChallengeRecipe;
class UserData;
}  // namespace ZUV::Business

namespace ZUV::Views {

class ChefChallengeElementView;
class RewardElementView;

// The chef challenge of the next diner level: one cell per slot, the level's rewards, and once
// every slot is filled the completion banner whose button starts the judging cutscene.
class ChefChallengePanelView : public BasePanelView {
public:
    using UserChefChallengeRecipeList = std::vector<std::shared_ptr<Business::UserChefChallengeRecipe>>;

    static constexpr const char* kResourcePath = "Views/UI/ChefChallengePanelView";
    // Above the animated backdrop, which it shows at depth 5.
    static constexpr int kSortingOrder = 10;

    Engine::Ref<Engine::UI::Text> ChefChallengeTitleText;
    Engine::Ref<Engine::GameObject> ElementGrid;
    Engine::Ref<Engine::GameObject> ChallengeRewardContainer;
    Engine::Ref<Engine::GameObject> ChallengeRewardContent;
    Engine::Ref<Engine::GameObject> RewardElementGrid;
    Engine::Ref<Engine::GameObject> CloseButton;
    Engine::Ref<Engine::UI::CanvasGroup> CompleteContainer;
    Engine::Ref<Engine::UI::Image> RotateBg;
    Engine::Ref<Engine::UI::Image> CompleteBanner;
    Engine::Ref<Engine::UI::Text> CompleteBannerText;
    Engine::Ref<Engine::UI::Image> DinerLevelIcon;
    Engine::Ref<Engine::UI::Text> DinerLevelText;
    Engine::Ref<Engine::GameObject> CompleteButton;

    const std::vector<Engine::Ref<ChefChallengeElementView>>& ElementList() const { return _elementList; }
    const std::vector<Engine::Ref<RewardElementView>>& RewardElementList() const { return _rewardElementList; }

    // `targetUserChefChallengeRecipeList`: the slots a cook just filled, or empty. The caller
    // shows the panel first.
    void Init(UserChefChallengeRecipeList targetUserChefChallengeRecipeList);

    void OnChallengeBubbleButtonClick();
    void OnChallengeRewardButtonClick();
    void OnCloseChallengeRewardButtonClick();
    void OnCompleteButtonClick();
    void OnCloseButtonClick() override;
    void OnBackButtonClick() override;
    void Close() override;
    void RefreshLanguage() override;

    static Engine::GameObject* Build(Engine::GameObject* parent);

private:
    void CreateElements();
    void CreateRewardElements();
    ChefChallengeElementView* FindElement(const Business::UserChefChallengeRecipe& slot) const;
    Engine::Routine UpdateAnimation();
    Engine::Routine CompleteAnimation();
    Engine::Routine RewardBoxAnimation();
    void ShowUIBlocker(bool show);

    std::shared_ptr<Business::UserData> _userData;
    UserChefChallengeRecipeList _targetUserChefChallengeRecipeList;
    std::vector<Engine::Ref<ChefChallengeElementView>> _elementList;
    std::vector<Engine::Ref<RewardElementView>> _rewardElementList;
    bool _inited = false;
    bool _tutorialJustFinished = false;
};

}  // namespace ZUV::Views
