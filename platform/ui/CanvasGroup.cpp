/*
 * Links a canvas group to its frame while enabled, and walks up from an object to decide whether
 * its groups permit input.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/ui/RectTransform.h"

namespace Engine::UI {

void CanvasGroup::SetAlpha(float alpha) { alpha_ = Clamp01(alpha); }

bool CanvasGroup::AllowsInteraction(const GameObject* object) {
    for (const GameObject* o = object; o; o = o->parent()) {
        const RectTransform* rect = RectTransform::Of(o);
        const CanvasGroup* group = rect ? rect->canvasGroup() : nullptr;
        if (!group) continue;
        // Tested before the ignore flag: a group that refuses input does so even when it ignores
        // its parents.
        if (!group->interactable_) return false;
        if (group->ignoreParentGroups_) return true;
    }
    return true;
}

void CanvasGroup::OnEnable() {
    owner_ = RectTransform::Of(gameObject());
    if (owner_) owner_->group_ = this;
}

void CanvasGroup::OnDisable() {
    if (owner_ && owner_->group_ == this) owner_->group_ = nullptr;
}

}  // namespace Engine::UI
