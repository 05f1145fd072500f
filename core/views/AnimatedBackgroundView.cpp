/*
 * Builds and shows a backdrop of two tinted layers, a plain fill and a pattern. Build assembles
 * the objects and wires the layers and the canvas into the view; ShowAnimatedBackground activates
 * it, tints both layers for one colour code and sets the sorting. Hiding only deactivates the
 * object, so the same one can be shown again.
 */
#include "core/views/AnimatedBackgroundView.h"

#include "core/animation/AnimatedBackground.h"
#include "core/views/ColorCode.h"
#include "core/views/ScreenBuilder.h"
#include "core/views/TextColor.h"
#include "platform/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"

namespace ZUV::Views {

// Both tables need the same keys, since showing a code looks it up in each; a new colour goes into
// both.
AnimatedBackgroundView::AnimatedBackgroundView()
    : _BGColorDict{{ColorCode::White, ColorFromBytes(238, 238, 238)},
                   {ColorCode::Blue, ColorFromBytes(128, 243, 249)},
                   {ColorCode::Purple, ColorFromBytes(191, 191, 243)},
                   {ColorCode::Yellow, ColorFromBytes(249, 213, 120)}},
      _FGColorDict{{ColorCode::White, ColorFromBytes(255, 255, 255)},
                   {ColorCode::Blue, ColorFromBytes(159, 255, 239)},
                   {ColorCode::Purple, ColorFromBytes(211, 200, 255)},
                   {ColorCode::Yellow, ColorFromBytes(251, 225, 142)}} {}

void AnimatedBackgroundView::ShowAnimatedBackground(const std::string& colorCode, int depth) {
    gameObject()->SetActive(true);
    // The code must be a key of the table: at() throws std::out_of_range for an unknown one
    // instead of adding an entry.
    if (Background) Background->SetColor(_BGColorDict.at(colorCode));
    if (Foreground) Foreground->SetColor(_FGColorDict.at(colorCode));
    if (!Canvas) return;
    // At depth 0 it stays among the screens of the main canvas, under those placed after it.
    Canvas->SetOverrideSorting(depth != 0);
    Canvas->SetSortingOrder(depth);
}

void AnimatedBackgroundView::HideAnimatedBackground() { gameObject()->SetActive(false); }

Engine::GameObject* AnimatedBackgroundView::Build(Engine::GameObject* parent) {
    ScreenBuilder screen("AnimatedBackgroundView", parent);
    auto* view = screen.root()->AddComponent<AnimatedBackgroundView>();
    view->Canvas = screen.root()->AddComponent<Engine::UI::Canvas>();
    view->Canvas->SetOverrideSorting(true);
    view->Background = screen.Stretched("Background", screen.root())->AddComponent<Engine::UI::Image>();
    view->Foreground = screen.Picture("Foreground", screen.root(), "animated_background_pattern", {0, 0});
    // The animation component goes on the pattern's object alone; the plain fill gets none.
    view->Foreground->gameObject()->AddComponent<AnimatedBackground>();
    return screen.root();
}

}  // namespace ZUV::Views
