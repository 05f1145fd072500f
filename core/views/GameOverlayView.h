#pragma once
#include <functional>
#include <string>

#include "core/views/BaseUIView.h"
#include "platform/Math.h"
#include "platform/Object.h"

class UIAnimator;

namespace Engine::UI {
class CanvasGroup;
class Image;
class Text;
}  // namespace Engine::UI

namespace ZUV::Views {

// The full-screen layer above every screen: the input blocker, the timed transitions that cover
// the screen while a caller changes what lies beneath, and the tag and recipe bubbles. Every
// sequence waits on real time, so a paused game still gets its callback and its screen back.
class GameOverlayView : public BaseUIView {
public:
    static constexpr const char* kResourcePath = "Views/UI/GameOverlayView";
    // Over the full-screen panels, so that a fade hides them and the blocker holds their buttons;
    // beneath the notices and the tutorial's steps, which must stay tappable.
    static constexpr int kSortingOrder = 15;
    static constexpr const char* kMagicPowderSkeletonPath =
        "Animations/SkeletonData/UI/magic_powder_cutscene_SkeletonData";

    using Callback = std::function<void()>;

    Engine::Ref<Engine::GameObject> UIBlockerOverlay;
    Engine::Ref<Engine::GameObject> TransitionOverlay;
    Engine::Ref<Engine::UI::CanvasGroup> FadeOutOverlay;
    Engine::Ref<Engine::UI::Image> FadeOutBackground;
    Engine::Ref<Engine::UI::CanvasGroup> MagicPowderOverlay;
    Engine::Ref<UIAnimator> MagicPowderAnimator;
    Engine::Ref<Engine::UI::CanvasGroup> SwitchSceneOverlay;
    Engine::Ref<Engine::GameObject> SwitchSceneBackground;
    Engine::Ref<Engine::UI::Image> SwitchSceneIcon;
    Engine::Ref<Engine::UI::CanvasGroup> TagInfoOverlay;
    Engine::Ref<Engine::UI::Text> TagNameText;
    Engine::Ref<Engine::UI::Text> TagTypeText;
    Engine::Ref<Engine::UI::CanvasGroup> RecipeInfoOverlay;
    Engine::Ref<Engine::UI::Text> RecipeNameText;

    void Init();
    // The last step of every sequence; also closes both bubbles.
    void HideOverlay();

    // One hide ends any number of shows.
    void ShowUIBlocker();
    void HideUIBlocker();

    // Each sequence keeps its own callback and runs it once, at the moment the screen is covered,
    // so sequences that overlap never run one callback twice and drop the other.
    void ShowFastBlackOutOverlay(Callback callback);
    void ShowBlackOutOverlay(Callback callback);
    void ShowWhiteOutOverlay(Callback callback);
    void ShowFastWhiteOutOverlay(Callback callback);
    void ShowCollectRecipeOverlay(Callback callback);
    void ShowMagicPowderOverlay(Callback callback);
    // `mapType` is "Kitchen" or "Restaurant"; `fadeEnd` fades the layer out instead of opening the mask.
    void ShowSwitchSceneOverlay(Callback callback, const std::string& mapType, bool fadeEnd);

    // A second call closes an open bubble, whatever it shows.
    void ShowTagInfoOverlay(Engine::Vector3 uiPosition, const std::string& tagName, const std::string& tagType);
    void ShowRecipeInfoOverlay(Engine::Vector3 uiPosition, const std::string& recipeName);
    // Closes each bubble that is fully shown.
    void CheckHideInfoOverlay();

    static Engine::GameObject* Build(Engine::GameObject* parent);

private:
    // Times in seconds of one fade: an optional lead-in, the fade to cover (0: at once), the hold
    // before the callback, the pause after it and the fade back.
    struct FadeTiming {
        float leadIn;
        float fadeIn;
        float hold;
        float pause;
        float fadeOut;
    };
    void StartFade(Engine::Color color, FadeTiming timing, Callback callback);
    Engine::Routine FadeAnimation(FadeTiming timing, Callback callback);
    Engine::Routine MagicPowderAnimation(Callback callback);
    // The mask of a map's switch and the scale it opens to; none for another map.
    struct SwitchSceneMask {
        const char* sprite = nullptr;
        float openScale = 0;
    };
    static SwitchSceneMask MaskOf(const std::string& mapType);
    Engine::Routine SwitchSceneAnimation(Callback callback, SwitchSceneMask mask, bool fadeEnd);
    // Closes an open bubble; otherwise places and opens it. True when it opened.
    static bool ToggleBubble(Engine::UI::CanvasGroup& bubble, Engine::Vector3 uiPosition);

    bool _inited = false;
};

}  // namespace ZUV::Views
