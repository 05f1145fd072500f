#pragma once
#include "platform/Component.h"

namespace Engine::UI {

class RectTransform;

// Settings shared by a subtree: alpha (nested groups multiply), whether its selectables take
// input, and whether its graphics stop the pointer.
class CanvasGroup : public Component {
public:
    float alpha() const { return alpha_; }
    void SetAlpha(float alpha);
    bool interactable() const { return interactable_; }
    void SetInteractable(bool value) { interactable_ = value; }
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool value) { blocksRaycasts_ = value; }
    // The groups above are not consulted.
    bool ignoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool value) { ignoreParentGroups_ = value; }

    // Whether every enabled group at or above `object` lets its selectables take input.
    static bool AllowsInteraction(const GameObject* object);

    void OnEnable() override;
    void OnDisable() override;

private:
    float alpha_ = 1;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
    RectTransform* owner_ = nullptr;
};

}  // namespace Engine::UI
