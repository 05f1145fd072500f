/*
 * Runs timed transitions as routines: a Show method prepares the layers and starts a routine,
 * which covers the screen, runs the caller's callback, waits or fades, and ends in HideOverlay.
 * The fade, powder and scene-switch layers share one parent, TransitionOverlay, which must be
 * active for any of them to be seen. The two bubbles and the input blocker lie outside that
 * parent. A bubble has no flag of its own: its alpha, 0 or 1, is its open state. Build creates the
 * whole tree and fills the fields that the other methods use.
 */
#include "core/views/GameOverlayView.h"

#include "core/animation/Animators.h"
#include "core/views/Atlas.h"
#include "core/views/ScreenBuilder.h"
#include "core/SoundManager.h"
#include "core/views/ViewManager.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/anim/SkeletonGraphic.h"
#include "platform/anim/TargetTweens.h"
#include "platform/anim/WidgetTweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace ZUV::Views {

namespace {

constexpr Engine::Color kBlack{0, 0, 0, 1};
constexpr Engine::Color kWhite{1, 1, 1, 1};

// Calling an empty std::function throws, so this check is what makes a callback optional.
void Run(const GameOverlayView::Callback& callback) {
    if (callback) callback();
}

// This and SetActive skip a missing layer, so a sequence still reaches its callback and its end
// without it.
void SetAlpha(Engine::UI::CanvasGroup* group, float alpha) {
    if (group) group->SetAlpha(alpha);
}

void SetActive(Engine::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

// The group sits on the bubble's root, so one alpha shows or hides the board together with the
// labels added to it later.
Engine::UI::CanvasGroup* Bubble(const ScreenBuilder& screen, const std::string& name, Engine::GameObject* parent) {
    Engine::GameObject* object = Engine::UI::CreateUIObject(name, parent);
    auto* group = object->AddComponent<Engine::UI::CanvasGroup>();
    // A closed bubble is only transparent: it must not take the taps meant for what lies below.
    group->SetBlocksRaycasts(false);
    screen.Picture("Board", object, "info_bubble", {0, 0});
    return group;
}

}  // namespace

// May be called again: the animator is set up on the first call alone, while the layers and the
// language are reset on every call.
void GameOverlayView::Init() {
    gameObject()->SetActive(true);
    if (!_inited) {
        _inited = true;
        if (MagicPowderAnimator) MagicPowderAnimator->Init(kMagicPowderSkeletonPath);
    }
    HideOverlay();
    RefreshLanguage();
}

// The blocker is left out on purpose of the list below: the end of a transition must not release
// input that a caller still holds with ShowUIBlocker.
void GameOverlayView::HideOverlay() {
    SetActive(TransitionOverlay.Get(), false);
    for (Engine::UI::CanvasGroup* layer : {FadeOutOverlay.Get(), MagicPowderOverlay.Get(), SwitchSceneOverlay.Get(),
                                           TagInfoOverlay.Get(), RecipeInfoOverlay.Get()})
        SetAlpha(layer, 0);
}

void GameOverlayView::ShowUIBlocker() { SetActive(UIBlockerOverlay.Get(), true); }

void GameOverlayView::HideUIBlocker() { SetActive(UIBlockerOverlay.Get(), false); }

// The callback comes at 0.2 s, as the fade to black completes, and the layer is hidden at 0.6 s.
void GameOverlayView::ShowFastBlackOutOverlay(Callback callback) {
    StartFade(kBlack, {0, 0.2f, 0.2f, 0, 0.4f}, std::move(callback));
}

// The callback comes at 0.5 s, the way back starts at 0.6 s and the layer is hidden at 1.1 s.
void GameOverlayView::ShowBlackOutOverlay(Callback callback) {
    StartFade(kBlack, {0, 0.5f, 0.5f, 0.1f, 0.5f}, std::move(callback));
}

void GameOverlayView::ShowWhiteOutOverlay(Callback callback) {
    StartFade(kWhite, {0, 0.5f, 0.5f, 0.1f, 0.4f}, std::move(callback));
}

// Without a fade-in the screen turns white at once and the callback runs before any wait; white
// then stays for 0.6 s and fades over 0.8 s.
void GameOverlayView::ShowFastWhiteOutOverlay(Callback callback) {
    StartFade(kWhite, {0, 0, 0, 0.6f, 0.8f}, std::move(callback));
}

// The callback comes at 1.2 s: 0.2 s of lead-in, then a hold of 0.8 s that includes the 0.2 s
// fade. That leaves full white for 0.6 s before it.
void GameOverlayView::ShowCollectRecipeOverlay(Callback callback) {
    StartFade(kWhite, {0.2f, 0.2f, 0.8f, 0, 0.3f}, std::move(callback));
}

// The parent is switched on before the lead-in, but with the fade layer at 0 the new colour stays
// unseen until the fade begins.
void GameOverlayView::StartFade(Engine::Color color, FadeTiming timing, Callback callback) {
    SetActive(TransitionOverlay.Get(), true);
    SetAlpha(FadeOutOverlay.Get(), 0);
    if (FadeOutBackground) FadeOutBackground->SetColor(color);
    StartRoutine(FadeAnimation(timing, std::move(callback)));
}

// The timing and the callback are taken by value because the routine outlives the call that
// started it; references would dangle after the first wait.
Engine::Routine GameOverlayView::FadeAnimation(FadeTiming timing, Callback callback) {
    if (timing.leadIn > 0) co_await Engine::RealSeconds(timing.leadIn);
    if (timing.fadeIn > 0) {
        // The tween is not awaited, so the hold is counted from the start of the fade. A hold
        // shorter than fadeIn would run the callback before the screen is covered. The tween is
        // unscaled to keep pace with the real-time wait.
        if (FadeOutOverlay) Engine::TweenFade(FadeOutOverlay.Get(), 1, timing.fadeIn).SetUnscaled();
        co_await Engine::RealSeconds(timing.hold);
    } else {
        SetAlpha(FadeOutOverlay.Get(), 1);
    }
    Run(callback);
    if (timing.pause > 0) co_await Engine::RealSeconds(timing.pause);
    // Again only the wait below marks the end, so it must last as long as this tween; a shorter
    // one would let HideOverlay cut the fade off.
    if (FadeOutOverlay) Engine::TweenFade(FadeOutOverlay.Get(), 0, timing.fadeOut).SetUnscaled();
    co_await Engine::RealSeconds(timing.fadeOut);
    HideOverlay();
}

void GameOverlayView::ShowMagicPowderOverlay(Callback callback) {
    if (MagicPowderAnimator) MagicPowderAnimator->PlayAnimation("None", false);
    SetActive(TransitionOverlay.Get(), true);
    StartRoutine(MagicPowderAnimation(std::move(callback)));
}

// The layer is opaque after its 0.2 s fade and stays so until the callback at 2.15 s, so what the
// callback changes is first seen when the layer is hidden.
Engine::Routine GameOverlayView::MagicPowderAnimation(Callback callback) {
    if (auto* sound = SoundManager()) sound->Play("SFX_magic_powder");
    if (MagicPowderOverlay) Engine::TweenFade(MagicPowderOverlay.Get(), 1, 0.2f);
    if (MagicPowderAnimator) MagicPowderAnimator->PlayAnimation("TransitionIn", false);
    co_await Engine::RealSeconds(2.15f);
    Run(callback);
    // Hiding clears the cut-scene at once; it is not faded out.
    HideOverlay();
}

// An unlisted map gets a null sprite and scale 0. The icon then keeps the picture it has, and the
// opening tween is skipped.
GameOverlayView::SwitchSceneMask GameOverlayView::MaskOf(const std::string& mapType) {
    if (mapType == "Kitchen") return {"transition_mask", 40};
    if (mapType == "Restaurant") return {"transition_mask_2", 90};
    return {};
}

// Everything an earlier switch may have left changed is set back here: the background is hidden,
// the icon shown again and its scale returned to 15, from which the routine shrinks it.
void GameOverlayView::ShowSwitchSceneOverlay(Callback callback, const std::string& mapType, bool fadeEnd) {
    const SwitchSceneMask mask = MaskOf(mapType);
    SetActive(TransitionOverlay.Get(), true);
    SetActive(SwitchSceneBackground.Get(), false);
    if (SwitchSceneIcon) {
        SwitchSceneIcon->gameObject()->SetActive(true);
        const Atlas* atlas = ViewManager() ? ViewManager()->UIAtlas.Get() : nullptr;
        // A name that the atlas lacks sets an empty sprite, so the icon does not keep the mask of
        // the map shown before.
        if (mask.sprite && atlas)
            SwitchSceneIcon->SetSprite(atlas->GetSprite(mask.sprite).value_or(Engine::SpriteRef{}));
        SwitchSceneIcon->transform()->SetLocalScale({15, 15, 15});
    }
    SetAlpha(SwitchSceneOverlay.Get(), 1);
    StartRoutine(SwitchSceneAnimation(std::move(callback), mask, fadeEnd));
}

// The callback runs at 0.755 s, after the icon has gone from scale 15 to 2 and then to 0.01.
// Another 0.5 s passes before the way out, and the layer is hidden at 1.855 s. The mask is a copy
// whose sprite name is a string literal, so it stays valid across the waits.
Engine::Routine GameOverlayView::SwitchSceneAnimation(Callback callback, SwitchSceneMask mask, bool fadeEnd) {
    Engine::Transform* icon = SwitchSceneIcon ? SwitchSceneIcon->transform() : nullptr;
    if (icon) Engine::TweenScale(icon, 2, 0.3f).SetEase(Engine::Ease::OutBack, 1);
    if (auto* sound = SoundManager()) sound->Play("SFX_switch_scene_1");
    co_await Engine::RealSeconds(0.6f);

    if (icon) Engine::TweenScale(icon, 0.01f, 0.15f).SetEase(Engine::Ease::Linear);
    co_await Engine::RealSeconds(0.155f);

    // With fadeEnd the plain black background takes over from the icon before the callback, so
    // that the way out can fade one even picture.
    if (fadeEnd) {
        SetActive(SwitchSceneBackground.Get(), true);
        if (SwitchSceneIcon) SwitchSceneIcon->gameObject()->SetActive(false);
    }
    Run(callback);
    co_await Engine::RealSeconds(0.5f);

    if (fadeEnd) {
        if (SwitchSceneOverlay) Engine::TweenFade(SwitchSceneOverlay.Get(), 0, 0.4f);
    } else {
        if (auto* sound = SoundManager()) sound->Play("SFX_switch_scene_2");
        // The icon grows from 0.01 to 40 for the kitchen or 90 for the restaurant. With an
        // unlisted map it stays small until HideOverlay.
        if (mask.openScale > 0 && icon) Engine::TweenScale(icon, mask.openScale, 0.25f).SetEase(Engine::Ease::Linear);
    }
    co_await Engine::RealSeconds(0.6f);
    HideOverlay();
}

// The result tells the callers whether to fill in the texts; on a close they return and the old
// texts stay, unseen.
bool GameOverlayView::ToggleBubble(Engine::UI::CanvasGroup& bubble, Engine::Vector3 uiPosition) {
    if (bubble.alpha() != 0) {
        bubble.SetAlpha(0);
        return false;
    }
    // Placed while still transparent, so the bubble is not seen at its former position.
    Engine::UI::RectTransform::Of(bubble.gameObject())->SetPosition(uiPosition);
    bubble.SetAlpha(1);
    return true;
}

void GameOverlayView::ShowTagInfoOverlay(Engine::Vector3 uiPosition, const std::string& tagName,
                                         const std::string& tagType) {
    if (!TagInfoOverlay || !ToggleBubble(*TagInfoOverlay, uiPosition)) return;
    if (TagNameText) TagNameText->SetText(tagName);
    if (TagTypeText) TagTypeText->SetText(tagType);
}

void GameOverlayView::ShowRecipeInfoOverlay(Engine::Vector3 uiPosition, const std::string& recipeName) {
    if (!RecipeInfoOverlay || !ToggleBubble(*RecipeInfoOverlay, uiPosition)) return;
    if (RecipeNameText) RecipeNameText->SetText(recipeName);
}

void GameOverlayView::CheckHideInfoOverlay() {
    // Comparing with exactly 1 works because ToggleBubble sets alpha to 0 or 1 with no fade
    // between.
    for (Engine::UI::CanvasGroup* bubble : {TagInfoOverlay.Get(), RecipeInfoOverlay.Get()})
        if (bubble && bubble->alpha() == 1) bubble->SetAlpha(0);
}

// Order of creation is order of drawing here: the bubbles come first, so a transition covers them,
// and the blocker comes last.
Engine::GameObject* GameOverlayView::Build(Engine::GameObject* parent) {
    ScreenBuilder screen("GameOverlayView", parent);
    screen.DrawAt(kSortingOrder);
    auto* view = screen.root()->AddComponent<GameOverlayView>();

    view->TagInfoOverlay = Bubble(screen, "TagInfoOverlay", screen.root());
    view->TagNameText = screen.Label("TagNameText", view->TagInfoOverlay->gameObject(), {0, 24}, 40);
    view->TagTypeText = screen.Label("TagTypeText", view->TagInfoOverlay->gameObject(), {0, -28}, 32);
    view->RecipeInfoOverlay = Bubble(screen, "RecipeInfoOverlay", screen.root());
    view->RecipeNameText = screen.Label("RecipeNameText", view->RecipeInfoOverlay->gameObject(), {0, 0}, 40);

    Engine::GameObject* transition = screen.Stretched("TransitionOverlay", screen.root());
    view->TransitionOverlay = transition;
    Engine::GameObject* fade = screen.Stretched("FadeOutOverlay", transition);
    view->FadeOutOverlay = fade->AddComponent<Engine::UI::CanvasGroup>();
    // No colour is given here because StartFade sets one for each fade.
    view->FadeOutBackground = screen.Stretched("FadeOutBackground", fade)->AddComponent<Engine::UI::Image>();

    Engine::GameObject* magic = screen.Stretched("MagicPowderOverlay", transition);
    view->MagicPowderOverlay = magic->AddComponent<Engine::UI::CanvasGroup>();
    Engine::GameObject* cutscene = screen.Stretched("MagicPowderAnimator", magic);
    cutscene->AddComponent<Engine::SkeletonGraphic>();
    view->MagicPowderAnimator = cutscene->AddComponent<UIAnimator>();

    Engine::GameObject* sceneSwitch = screen.Stretched("SwitchSceneOverlay", transition);
    view->SwitchSceneOverlay = sceneSwitch->AddComponent<Engine::UI::CanvasGroup>();
    Engine::GameObject* backdrop = screen.Stretched("SwitchSceneBackground", sceneSwitch);
    backdrop->AddComponent<Engine::UI::Image>()->SetColor(kBlack);
    view->SwitchSceneBackground = backdrop;
    view->SwitchSceneIcon = screen.Picture("SwitchSceneIcon", sceneSwitch, "transition_mask", {0, 0});

    // Last, so that it lies above the rest; transparent, it only swallows touches.
    Engine::GameObject* blocker = screen.Stretched("UIBlockerOverlay", screen.root());
    blocker->AddComponent<Engine::UI::Image>()->SetColor({0, 0, 0, 0});
    blocker->SetActive(false);
    view->UIBlockerOverlay = blocker;
    // Makes a fresh tree start out clear even before Init; the blocker needed its own switch-off
    // above.
    view->HideOverlay();
    return screen.root();
}

}  // namespace ZUV::Views
