/*
 * Moves the hand onto its target after each frame's updates and hides its skeleton while there is
 * no target. Target keeps the object it found and searches again only when that object is gone or
 * inactive.
 */
#include "kitchen/tutorial/TutorialHandTarget.h"

#include "platform/GameObject.h"
#include "platform/anim/SkeletonGraphic.h"
#include "platform/ui/RectTransform.h"

namespace ZUV::Views {

namespace {

// Searches depth first, a parent before its children; an inactive object rules out its whole
// subtree.
Engine::GameObject* FindActive(Engine::GameObject* object, const std::string& name) {
    if (!object->activeInHierarchy()) return nullptr;
    if (object->name() == name) return object;
    for (std::size_t i = 0; i < object->childCount(); ++i)
        if (Engine::GameObject* found = FindActive(object->GetChild(i), name)) return found;
    return nullptr;
}

}  // namespace

Engine::GameObject* TutorialHandTarget::Target() {
    if (_target && _target->activeInHierarchy()) return _target.Get();
    Engine::GameObject* owner = Engine::GameObject::FindByPath(OwnerPath);
    _target = !owner ? nullptr : TargetName.empty() ? owner : FindActive(owner, TargetName);
    return _target.Get();
}

void TutorialHandTarget::LateUpdate() {
    Engine::GameObject* target = Target();
    // A hand pointing at nothing would only mislead.
    if (auto* hand = gameObject()->GetComponent<Engine::SkeletonGraphic>()) hand->SetEnabled(target != nullptr);
    const auto* targetRect = target ? Engine::UI::RectTransform::Of(target) : nullptr;
    auto* rect = Engine::UI::RectTransform::Of(gameObject());
    if (!targetRect || !rect) return;
    Engine::Vector3 corners[4];
    targetRect->GetWorldCorners(corners);
    // Corners 0 and 2 are opposite, so their midpoint is the centre whatever the pivot: x 100 and
    // 300 give 200. Setting the position afresh each time keeps the offset added next from piling
    // up.
    rect->SetPosition({(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2, corners[0].z});
    rect->SetAnchoredPosition(rect->anchoredPosition() + Offset);
}

}  // namespace ZUV::Views
