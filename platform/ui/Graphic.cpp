/*
 * Enters an enabled graphic in its object's RectTransform, where raycasts and masks find it; the
 * last one enabled holds the slot.
 */
#include "platform/ui/Graphic.h"

#include "platform/ui/RectTransform.h"

namespace Engine::UI {

RectTransform* Graphic::rectTransform() const { return RectTransform::Of(gameObject()); }

void Graphic::OnEnable() {
    owner_ = rectTransform();
    if (owner_) owner_->graphic_ = this;
}

void Graphic::OnDisable() {
    if (owner_ && owner_->graphic_ == this) owner_->graphic_ = nullptr;
}

}  // namespace Engine::UI
