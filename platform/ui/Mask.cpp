/*
 * Enters an enabled mask in its RectTransform; it clips only while a graphic is entered there too.
 */
#include "platform/ui/Mask.h"

#include "platform/ui/RectTransform.h"

namespace Engine::UI {

bool Mask::clips() const { return owner_ && owner_->graphic(); }

void Mask::OnEnable() {
    owner_ = RectTransform::Of(gameObject());
    if (owner_) owner_->mask_ = this;
}

void Mask::OnDisable() {
    if (owner_ && owner_->mask_ == this) owner_->mask_ = nullptr;
}

}  // namespace Engine::UI
