/*
 * Builds widget tweens by pairing a getter and a setter for one property, or by handing over to
 * the colour helpers. The lambdas hold plain pointers, so the widget is passed as the target as
 * well: the runner's check of the target is what keeps them from being called once the widget is
 * destroyed.
 */
#include "platform/anim/WidgetTweens.h"

#include "platform/anim/ColorTweens.h"
#include "platform/anim/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace Engine {

Tweener<float> TweenFade(UI::CanvasGroup* g, float alpha, float duration) {
    return Tweens::To<float>(g, [g] { return g->alpha(); }, [g](float a) { g->SetAlpha(a); }, alpha, duration);
}

Tweener<Color> TweenColor(UI::Graphic* g, Color color, float duration) {
    return TweenObjectColor(g, color, duration);
}

Tweener<float> TweenFade(UI::Graphic* g, float alpha, float duration) {
    return TweenObjectAlpha(g, alpha, duration);
}

Tweener<float> TweenFillAmount(UI::Image* image, float amount, float duration) {
    return Tweens::To<float>(
        image, [image] { return image->fillAmount(); }, [image](float v) { image->SetFillAmount(v); }, amount,
        duration);
}

Tweener<Vector2> TweenAnchorPos(UI::RectTransform* r, Vector2 position, float duration) {
    return Tweens::To<Vector2>(
        r, [r] { return r->anchoredPosition(); }, [r](Vector2 p) { r->SetAnchoredPosition(p); }, position, duration);
}

// Each step writes the current y back beside the new x, so an x tween and a y tween can run on one
// rect together. With y at 7, a step to x = 40 sets {40, 7}.
Tweener<float> TweenAnchorPosX(UI::RectTransform* r, float x, float duration) {
    return Tweens::To<float>(
        r, [r] { return r->anchoredPosition().x; },
        [r](float v) { r->SetAnchoredPosition({v, r->anchoredPosition().y}); }, x, duration);
}

Tweener<float> TweenAnchorPosY(UI::RectTransform* r, float y, float duration) {
    return Tweens::To<float>(
        r, [r] { return r->anchoredPosition().y; },
        [r](float v) { r->SetAnchoredPosition({r->anchoredPosition().x, v}); }, y, duration);
}

Tweener<Vector2> TweenSizeDelta(UI::RectTransform* r, Vector2 size, float duration) {
    return Tweens::To<Vector2>(
        r, [r] { return r->sizeDelta(); }, [r](Vector2 s) { r->SetSizeDelta(s); }, size, duration);
}

}  // namespace Engine
