/*
 * Builds and runs the loading screen. Init sets the first picture and the text, FixedUpdate counts
 * down and swaps the pictures, and PlayCloseAnimation fades the screen and destroys its object.
 * Which picture is showing is read from the first one's colour, not kept in a field.
 */
#include "core/views/LoadingScreenView.h"

#include "core/services/CommonUIFunction.h"
#include "core/views/LoadingTextView.h"
#include "core/views/ScreenBuilder.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/anim/WidgetTweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace ZUV::Views {

namespace {

constexpr Engine::Color kShown{1, 1, 1, 1};
constexpr Engine::Color kHidden{0, 0, 0, 0};

}  // namespace

// The dots are fixed text here; the word itself comes from LoadingTextView, so both indicators
// share one list of translations.
std::string LoadingScreenView::LoadingWord(const std::string& language) {
    return LoadingTextView::LoadingWord(language) + "...";
}

void LoadingScreenView::Init() {
    if (LoadingSprite) LoadingSprite->SetColor(kShown);
    if (LoadingSprite2) LoadingSprite2->SetColor(kHidden);
    if (LoadingText) LoadingText->SetText(LoadingWord(CommonUIFunction::GetLanguage()));
}

void LoadingScreenView::FixedUpdate() {
    if (!LoadingSprite && !LoadingSprite2) return;
    _countdown -= static_cast<float>(Engine::Time::fixedDeltaTime);
    if (_countdown > 0) return;
    // Restarted at the full period, not advanced by the overshoot, so one long step causes one
    // swap and no burst of them.
    _countdown = kSwapPeriod;
    Swap();
}

void LoadingScreenView::Swap() {
    // An exact comparison is enough because Init and Swap give the pictures alpha 1 or 0 and
    // nothing between.
    const bool firstShown = LoadingSprite && LoadingSprite->color().a == 1;
    if (LoadingSprite) LoadingSprite->SetColor(firstShown ? kHidden : kShown);
    if (LoadingSprite2) LoadingSprite2->SetColor(firstShown ? kShown : kHidden);
}

void LoadingScreenView::PlayCloseAnimation() {
    Engine::GameObject* object = gameObject();
    // With no group to fade, the object is removed at once, so the screen cannot stay up for want
    // of its content.
    if (!Content) {
        Engine::Destroy(object);
        return;
    }
    // Unscaled, so the one-second fade also ends while game time stands still. The object is
    // destroyed on completion, since destroying it earlier would take the fading content with it.
    Engine::TweenFade(Content.Get(), 0, 1).SetUnscaled().OnComplete([object] { Engine::Destroy(object); });
}

Engine::GameObject* LoadingScreenView::Build(Engine::GameObject* parent) {
    ScreenBuilder screen("LoadingScreenView", parent);
    screen.DrawAt(kSortingOrder);
    auto* view = screen.root()->AddComponent<LoadingScreenView>();
    // Background, pictures and text all hang below this group, so the closing fade needs to change
    // a single alpha.
    Engine::GameObject* content = screen.Stretched("Content", screen.root());
    view->Content = content->AddComponent<Engine::UI::CanvasGroup>();
    screen.Stretched("Background", content)->AddComponent<Engine::UI::Image>()->SetColor({0.99f, 0.91f, 0.78f, 1});
    view->LoadingSprite = screen.Picture("LoadingSprite", content, "loading_sprite_1", {0, 120});
    view->LoadingSprite2 = screen.Picture("LoadingSprite2", content, "loading_sprite_2", {0, 120});
    view->LoadingText = screen.Label("LoadingText", content, {0, -160}, 56);
    return screen.root();
}

}  // namespace ZUV::Views
