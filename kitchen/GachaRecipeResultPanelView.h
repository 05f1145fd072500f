#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/views/BasePanelView.h"
#include "platform/Object.h"
#include "platform/Routine.h"
#include "platform/anim/Tween.h"
#include "rules/GachaRecipeData.h"

class UIAnimator;

namespace Engine {
class GameObject;
namespace UI {
class CanvasGroup;
class Image;
class Text;
}  // namespace UI
}  // namespace Engine

namespace ZUV::Managers {
class ViewManager;
}

namespace ZUV::Views {

// The dishes of a collected cooking, revealed one at a time; served dishes are paid when it opens.
class GachaRecipeResultPanelView : public BasePanelView {
public:
    static constexpr const char* kResourcePath = "Views/UI/GachaRecipeResultPanelView";
    static constexpr const char* kSkeletonPath = "Animations/SkeletonData/UI/gacha_recipe_result_SkeletonData";
    // Above the animated backdrop, which it shows at depth 5.
    static constexpr int kSortingOrder = 10;

    Engine::Ref<Engine::UI::Image> RotateBg;
    Engine::Ref<Engine::UI::Image> TopBanner;
    Engine::Ref<Engine::UI::Text> TitleText;
    Engine::Ref<Engine::UI::Text> ChallengeTitleText;
    Engine::Ref<Engine::UI::Text> FVGainText;
    Engine::Ref<Engine::UI::CanvasGroup> TopChefChallengeContainer;
    Engine::Ref<Engine::UI::Text> ChefChallengeProgressText;
    Engine::Ref<Engine::GameObject> TopEventChallengeContainer;
    Engine::Ref<Engine::UI::Image> RecipeBackground;
    Engine::Ref<Engine::UI::Image> RecipeBanner;
    Engine::Ref<Engine::UI::CanvasGroup> RecipeBannerGroup;
    Engine::Ref<Engine::GameObject> ShinyFrame;
    Engine::Ref<Engine::GameObject> RecipeContainer;
    Engine::Ref<Engine::UI::Image> RecipeDish;
    Engine::Ref<Engine::UI::Image> RecipeFlag;
    Engine::Ref<Engine::UI::Image> RecipeIcon;
    Engine::Ref<::UIAnimator> UIAnimator;
    std::vector<Engine::Ref<Engine::UI::Image>> RatingStarList;
    Engine::Ref<Engine::GameObject> ShinyDishText;
    Engine::Ref<Engine::UI::Text> RecipeNameText;
    Engine::Ref<Engine::UI::CanvasGroup> InfoContainer;
    Engine::Ref<Engine::GameObject> FVProgressContainer;
    Engine::Ref<Engine::UI::Image> FVProgress;
    Engine::Ref<Engine::UI::Text> FVProgressText;
    Engine::Ref<Engine::GameObject> GemProgressContainer;
    Engine::Ref<Engine::UI::Image> GemProgress;
    Engine::Ref<Engine::UI::Text> GemProgressText;
    Engine::Ref<Engine::GameObject> MagicPowderEffectContainer;
    Engine::Ref<Engine::UI::Image> MagicPowderEffectIcon;
    Engine::Ref<Engine::UI::Text> MagicPowderEffectText;
    Engine::Ref<Engine::UI::Image> EffectIcon;
    Engine::Ref<Engine::GameObject> ConfirmButton;
    Engine::Ref<Engine::UI::Text> ConfirmButtonText;
    Engine::Ref<Engine::GameObject> ServeButton;
    Engine::Ref<Engine::UI::Text> ServeCoinText;
    Engine::Ref<Engine::UI::CanvasGroup> RemainDishCountBubble;
    Engine::Ref<Engine::UI::Text> RemainDishCountText;
    Engine::Ref<Engine::GameObject> SkipAnimationButton;

    const std::vector<Services::GachaRecipeData>& GachaRecipeDataList() const { return _gachaRecipeDataList; }

    // The caller shows the panel first.
    void Init(std::vector<Services::GachaRecipeData> gachaRecipeDataList);
    // False when no dish is left.
    bool CheckUpdateNextRecipe();
    void UpdateProgress();
    Engine::Routine RewardAnimation();

    void OnConfirmButtonClick();
    void OnServeButtonClick();
    void OnSkipAnimationButtonClick();
    // The shown button, else the quit dialog: the reveal cannot be left half way.
    void OnBackButtonClick() override;

    static Engine::GameObject* Build(Engine::GameObject* parent);

private:
    static bool IsChallengeDish(const Services::GachaRecipeData& data);
    void SetUpBanner();
    void SetUpRecipe();
    void SetUpTitlesAndProgress();
    void SetUpMagicPowderEffect();
    void ShowProgress(bool gem, int numerator, int denominator);
    Engine::UI::Text* ShownProgressText() const;
    void SetUISprite(Engine::UI::Image* image, const std::string& spriteName);
    void SetStarSprites(int rating);

    // Steps of the reveal.
    void ResetRevealState();
    void ShowTitles(bool fadeChallenge);
    float TopBannerWidth() const;
    float InfoY() const;
    void PlayLoop();
    void ShowFinalButtons();
    Engine::Tween CountUp(int from, int to, int denominator, float duration, bool ticker);
    Engine::Routine SameRatingProgress();
    Engine::Routine GemStepProgress();
    Engine::Routine RatingGainedProgress();
    Engine::Routine StarFlight();
    void PopEffectIcon(const std::string& sprite);
    void RiseEffectIcon(float delay);
    // Waits on the reveal's own timeline, so that frame steps never add up.
    Engine::WaitAwaiter Step(double seconds);
    void PlaySound(const std::string& sound);
    void Remember(Engine::Tween tween);
    void HideFinalButtons();
    void Handoff();
    // Behind a white flash the board opens on the slots of its kind that these dishes filled, and then `opened`
    // runs; false when they filled none.
    template <class Board, class Slot>
    bool HandOffToBoard(Managers::ViewManager& manager, Engine::Ref<Board> Managers::ViewManager::*board,
                        std::shared_ptr<Slot> Services::GachaRecipeData::*filledSlot, std::function<void()> opened);
    void ReturnToKitchen();
    // True when it started the step.
    bool StartPreShopDialog();

    std::vector<Services::GachaRecipeData> _gachaRecipeDataList;
    Services::GachaRecipeData _gachaRecipeData;
    int _currentIndex = 0;
    double _revealClock = 0;
    bool _inited = false;
    Engine::Tween _currentTweener;
    Engine::Tween _currentTweener2;
};

}  // namespace ZUV::Views
