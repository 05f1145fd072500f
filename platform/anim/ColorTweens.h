#pragma once
#include "platform/Math.h"
#include "platform/anim/Tweens.h"

namespace Engine {

// Colour and fade tweens for anything with color() and SetColor(c) (graphics, skeleton graphics).
template <class T>
Tweener<Color> TweenObjectColor(T* g, Color color, float duration) {
    return Tweens::To<Color>(g, [g] { return g->color(); }, [g](Color c) { g->SetColor(c); }, color, duration);
}

template <class T>
Tweener<float> TweenObjectAlpha(T* g, float alpha, float duration) {
    return Tweens::To<float>(
        g, [g] { return g->color().a; },
        [g](float a) {
            Color c = g->color();
            c.a = a;
            g->SetColor(c);
        },
        alpha, duration);
}

}  // namespace Engine
