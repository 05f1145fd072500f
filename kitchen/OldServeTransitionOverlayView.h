#pragma once
#include "core/views/BasePanelView.h"
#include "platform/Object.h"

class NpcAnimator;

namespace Engine::UI {
class CanvasGroup;
class Image;
class Text;
}  // namespace Engine::UI

namespace ZUV::Views {

// The cut-scene at the end of a chef challenge: an NPC eats up to three of the challenge dishes
// in three bites each, a title shows, and a white fade closes the panel and completes the
// challenge. No screen opens it.
class OldServeTransitionOverlayView : public BasePanelView {
public:
    static constexpr const char* kResourcePath = "Views/UI/OldServeTransitionOverlayView";
    static constexpr int kMaxDishes = 3;

    Engine::Ref<Engine::UI::Text> StartText;
    Engine::Ref<Engine::UI::Text> CompleteText;
    Engine::Ref<Engine::UI::CanvasGroup> RecipeContainer;
    Engine::Ref<Engine::UI::Image> RecipeDish;
    Engine::Ref<Engine::UI::Image> RecipeMask;
    Engine::Ref<Engine::UI::Image> RecipeIcon;
    Engine::Ref<Engine::UI::Image> RecipeMaskOutline;
    Engine::Ref<Engine::UI::Image> RestaurantTable;
    Engine::Ref<::NpcAnimator> NpcAnimator;
    Engine::Ref<Engine::UI::CanvasGroup> RecipeBubble;
    Engine::Ref<Engine::UI::Text> RecipeBubbleText;
    // The skip works only while this bar is fully shown.
    Engine::Ref<Engine::UI::CanvasGroup> BottomContainer;

    void Init();
    void PlayServeAnimation();
    // Once the closing fade has started, a skip only plays its sound: the panel closes once.
    void OnSkipButtonClick();
    // Gives the kitchen back, then completes the challenge.
    void Close() override;

    static Engine::GameObject* Build(Engine::GameObject* parent);

private:
    // The table and the NPC over the map's restaurant table and NPC chair.
    void PlaceOverMap();
    Engine::Routine ServeAnimation();
    void PresentDish(int recipeId);
    void ClearDish();
    void ShowTitle(Engine::UI::Text* title, float duration, float overshoot);
    void SetBite(const char* mask, const char* outline);
    void StartClosingFade();
    void EnterCutscene();

    Engine::RoutineHandle _serveRoutine;
    bool _closing = false;
};

}  // namespace ZUV::Views
