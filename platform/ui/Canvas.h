#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/ui/Affine2.h"

namespace Engine {
class Camera;
}

namespace Engine::UI {

class RectTransform;

// A tree of widgets drawn and hit as one batch. A root canvas covers its camera's pixel rect
// (the camera tagged "UICamera", or the whole screen when there is none) at a scale matched
// to a reference width of 1080. A nested canvas joins its parent's batch unless it overrides
// the sorting order. Batches go bottom to top by camera depth (screen overlays last), then
// sorting order, then hierarchy order.
class Canvas : public Component {
public:
    static constexpr float kReferenceWidth = 1080;
    static constexpr float kPlaneDistance = 100;

    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    bool overrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool value) { overrideSorting_ = value; }
    // An explicit camera; by default the camera tagged "UICamera".
    void SetWorldCamera(Camera* camera);
    Camera* worldCamera() const;

    bool isRootCanvas() const;
    Canvas* rootCanvas() const;
    // Screen pixels per canvas unit.
    float scaleFactor() const;
    Rect pixelRect() const;
    // Screen pixels from the root's local units.
    Affine2 RootScreenMatrix() const;

    // Lays out every canvas now (also done each frame before drawing).
    static void ForceUpdateCanvases();
    // The batches, bottom first.
    static void SortedBatches(std::vector<Canvas*>& out);

    void OnEnable() override;
    void OnDisable() override;

private:
    void PlaceRoot() const;
    float DrawGroup() const;

    int sortingOrder_ = 0;
    bool overrideSorting_ = false;
    Ref<Camera> camera_;
    RectTransform* rect_ = nullptr;
};

}  // namespace Engine::UI
