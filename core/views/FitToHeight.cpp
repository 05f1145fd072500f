/*
 * Scales its object by the parent's height over DesignHeight, at most 1, and leaves it untouched
 * while either height is not positive.
 */
#include "core/views/FitToHeight.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/ui/RectTransform.h"

void FitToHeight::Fit() {
    Engine::UI::RectTransform* rect = Engine::UI::RectTransform::Of(gameObject());
    const Engine::UI::RectTransform* parent = rect ? Engine::UI::RectTransform::Of(gameObject()->parent()) : nullptr;
    if (!parent || DesignHeight <= 0) return;
    const Engine::Rect room = parent->rect();
    if (room.height <= 0) return;
    const float scale = std::min(1.0f, room.height / DesignHeight);
    rect->SetLocalScale({scale, scale, 1});
    if (rect->anchorMin() == rect->anchorMax()) return;
    // At scale 0.75 this is a third: a parent 900 wide adds 300, and 1200 times 0.75 covers the
    // 900 again.
    const float grow = 1 / scale - 1;
    rect->SetSizeDelta({room.width * grow, room.height * grow});
}
