#pragma once
#include <string>

#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/Transform.h"
#include "platform/ui/Affine2.h"

namespace Engine::UI {

class Canvas;
class CanvasGroup;
class Graphic;
class LayoutGroup;
class Mask;

enum class Axis { Horizontal, Vertical };

// A widget's frame: a rectangle placed by anchors in the parent's rectangle. The anchored
// values are the source of truth; the base Transform's local position follows them, and a
// local or world position written through the base Transform is taken over as a new
// anchored position.
class RectTransform : public Transform {
public:
    static RectTransform* Of(const GameObject* object);

    Vector2 anchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vector2 v);
    Vector2 anchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vector2 v);
    Vector2 pivot() const { return pivot_; }
    void SetPivot(Vector2 v);
    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(Vector2 v);
    Vector2 sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vector2 v);
    // Edges relative to the anchors: lower left and upper right.
    Vector2 offsetMin() const;
    void SetOffsetMin(Vector2 v);
    Vector2 offsetMax() const;
    void SetOffsetMax(Vector2 v);
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // The rectangle in local units, relative to the pivot.
    Rect rect() const;

    // World-space versions that bring the frames above up to date first.
    Vector3 position() const;
    void SetPosition(Vector3 world);
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    // Lower left, upper left, upper right, lower right, in world space.
    void GetWorldCorners(Vector3 (&corners)[4]) const;

    // Screen pixels (origin lower left) from local units.
    Affine2 ScreenMatrix() const;
    void GetScreenCorners(Vector2 (&corners)[4]) const;
    // The screen-space bounds of the corners.
    Rect ScreenRect() const;
    // The canvas at the root of this widget's tree, if any.
    Canvas* rootCanvas() const;

    // The UI parts on this object, kept here while enabled so the tree walks need no look-ups.
    Graphic* graphic() const { return graphic_; }
    CanvasGroup* canvasGroup() const { return group_; }
    Mask* mask() const { return mask_; }
    Canvas* canvas() const { return canvas_; }
    LayoutGroup* layoutGroup() const { return layout_; }

    // Places this frame in a parent rectangle (local units of the parent); returns the new rect.
    Rect SyncIn(const Rect& parentRect) const;
    // The same for the whole subtree below, children placed in this frame's rect.
    void SyncChildren(const Rect& ownRect) const;
    // This frame's map into its parent's local units (after SyncIn).
    Affine2 LocalMatrix() const;

private:
    friend class Canvas;
    friend class CanvasGroup;
    friend class Graphic;
    friend class LayoutGroup;
    friend class Mask;

    RectTransform* ParentRect() const;
    Rect ParentRectValue() const;
    Vector2 AnchorReference(const Rect& parentRect) const;
    void Absorb(const Rect& parentRect) const;
    // After a change of this frame's size or anchors: re-place it and everything below.
    void Changed();
    void Moved();

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    mutable Vector2 anchored_{};
    Vector2 sizeDelta_{100, 100};
    // The local position last written from the anchored values.
    mutable Vector2 applied_{};

    Graphic* graphic_ = nullptr;
    CanvasGroup* group_ = nullptr;
    Mask* mask_ = nullptr;
    Canvas* canvas_ = nullptr;
    LayoutGroup* layout_ = nullptr;
};

// A new active UI object (with a RectTransform) under `parent`, or a root.
GameObject* CreateUIObject(std::string name, GameObject* parent = nullptr);

}  // namespace Engine::UI
