/*
 * Declares the quiz's result panel, whose widgets are public while the pending reward is private.
 * Init hands over everything in one call and starts the scene; the confirm handler later uses the
 * stored reward. UpdateRecipe can also be called alone to refill the dish slots without touching
 * the reward or restarting the scene.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/views/BasePanelView.h"
#include "platform/Object.h"
#include "platform/Routine.h"

class NpcAnimator;

namespace Engine {
class GameObject;
namespace UI {
class CanvasGroup;
class Image;
class Text;
}  // namespace UI
}  // namespace Engine

namespace ZUV::Business {
class Tag;
class UserRecipe;
}  // namespace ZUV::Business

namespace ZUV::Views {

// The served dishes with ticks and crosses and the guest's verdict; confirming pays the reward.
class FoodQuizResultPanelView : public BasePanelView {
public:
    static constexpr const char* kResourcePath = "Views/UI/FoodQuizResultPanelView";
    // Above the animated backdrop, which it shows at depth 5.
    static constexpr int kSortingOrder = 10;

    Engine::Ref<Engine::UI::CanvasGroup> TopContainer;
    // This list and the two after it describe the same slots by index and must have equal lengths.
    std::vector<Engine::Ref<Engine::GameObject>> RecipeContainerList;
    std::vector<Engine::Ref<Engine::UI::Image>> RecipeIconList;
    std::vector<Engine::Ref<Engine::UI::Image>> AnswerIconList;
    Engine::Ref<Engine::GameObject> NpcBubble;
    Engine::Ref<Engine::GameObject> NpcBubbleArrow;
    Engine::Ref<Engine::UI::Text> NpcBubbleText;
    Engine::Ref<Engine::GameObject> NpcNameFrame;
    Engine::Ref<Engine::UI::Text> NpcNameText;
    Engine::Ref<Engine::GameObject> TagBubble;
    Engine::Ref<Engine::GameObject> TagBottomBubble;
    std::vector<Engine::Ref<Engine::UI::Image>> TagIconList;
    Engine::Ref<::NpcAnimator> NpcAnimator;
    Engine::Ref<Engine::GameObject> ConfirmButton;

    // Keeps its value after the payout, so a positive amount does not mean that the reward is
    // still owed.
    int RewardAmount() const { return _rewardAmount; }

    // The caller shows the panel first.
    void Init(int npcId, const std::vector<std::shared_ptr<Business::Tag>>& tagList,
              const std::vector<std::shared_ptr<Business::UserRecipe>>& serveRecipeList,
              const std::vector<bool>& correctList, const std::string& rewardCurrencyType, int rewardAmount);
    // Either list may be shorter than the number of slots: slots without a dish are hidden, and
    // dishes without an answer count as wrong.
    void UpdateRecipe(const std::vector<std::shared_ptr<Business::UserRecipe>>& serveRecipeList,
                      const std::vector<bool>& answerList);
    void OnConfirmButtonClick();
    void OnBackButtonClick() override;

    static Engine::GameObject* Build(Engine::GameObject* parent);

private:
    Engine::Routine ResultAnimation();

    std::string _rewardCurrencyType;
    // Starting at 0 means that a confirm before Init pays nothing.
    int _rewardAmount = 0;
};

}  // namespace ZUV::Views
