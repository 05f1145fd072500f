/*
 * Sizes an image to its sprite, first bringing the anchors together so that the size delta alone
 * is the size.
 */
#include "platform/ui/Image.h"

#include "platform/ui/RectTransform.h"

namespace Engine::UI {

void Image::SetNativeSize() {
    RectTransform* rect = rectTransform();
    if (!rect || !sprite_) return;
    rect->SetAnchorMax(rect->anchorMin());
    rect->SetSizeDelta(sprite_.size);
}

}  // namespace Engine::UI
