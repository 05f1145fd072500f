#pragma once
#include "platform/Event.h"
#include "platform/Object.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Scrollbar.h"

namespace Engine::UI {

// Moves its content inside the viewport when dragged, with inertia after release and an
// elastic (or clamped) return to the edges, on unscaled time.
class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    RectTransform* content() const { return content_.Get(); }
    void SetContent(RectTransform* content) { content_ = content; }
    // By default the scroll view's own rect.
    RectTransform* viewport() const;
    void SetViewport(RectTransform* viewport) { viewport_ = viewport; }
    bool horizontal() const { return horizontal_; }
    void SetHorizontal(bool value) { horizontal_ = value; }
    bool vertical() const { return vertical_; }
    void SetVertical(bool value) { vertical_ = value; }
    MovementType movementType() const { return movement_; }
    void SetMovementType(MovementType type) { movement_ = type; }
    bool inertia() const { return inertia_; }
    void SetInertia(bool value) { inertia_ = value; }
    float decelerationRate() const { return deceleration_; }
    void SetDecelerationRate(float rate) { deceleration_ = rate; }
    float elasticity() const { return elasticity_; }
    void SetElasticity(float value) { elasticity_ = value; }
    // A scroll bar shows the position and moves the content when its value is set; null detaches it.
    Scrollbar* horizontalScrollbar() const { return bars_[0].bar.Get(); }
    void SetHorizontalScrollbar(Scrollbar* bar) { Attach(0, bar); }
    Scrollbar* verticalScrollbar() const { return bars_[1].bar.Get(); }
    void SetVerticalScrollbar(Scrollbar* bar) { Attach(1, bar); }

    Vector2 velocity() const { return velocity_; }
    void SetVelocity(Vector2 v) { velocity_ = v; }
    void StopMovement() { velocity_ = {}; }
    // 0 at the left or bottom end, 1 at the right or top end.
    Vector2 normalizedPosition() const;
    void SetNormalizedPosition(Vector2 position);
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetVerticalNormalizedPosition(float y);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float x);

    Event<Vector2> onValueChanged;

    void OnInitializePotentialDrag(PointerEventData&) override { velocity_ = {}; }
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData&) override { dragging_ = false; }
    void LateUpdate() override;
    void OnDisable() override;

private:
    struct Bounds {
        Vector2 min, max;
    };
    // The viewport and the content, in the viewport's local units.
    Bounds ViewBounds() const;
    Bounds ContentBounds() const;
    // What moving the content by `delta` (viewport units) would need to get back in bounds.
    Vector2 CalculateOffset(Vector2 delta) const;
    // From viewport units to the units of the content's anchored position.
    Vector2 ViewToContentParent(Vector2 v) const;
    Vector2 PointerInView(Vector2 screen) const;
    // Moves the content along the scrolling axes only; MoveContent along both.
    void SetContentPosition(Vector2 anchored);
    void MoveContent(Vector2 anchored);
    void SetAxisNormalized(int axis, float value);
    void UpdateScrollbars();
    void Attach(int axis, Scrollbar* bar);

    Ref<RectTransform> content_, viewport_;
    struct Attached {
        Ref<Scrollbar> bar;
        Event<float>::Id subscription = 0;
    };
    Attached bars_[2];
    bool horizontal_ = true, vertical_ = true;
    MovementType movement_ = MovementType::Elastic;
    bool inertia_ = true;
    float deceleration_ = 0.135f;
    float elasticity_ = 0.1f;
    Vector2 velocity_{};
    bool dragging_ = false;
    Vector2 pointerStart_{}, contentStart_{}, previous_{};
};

}  // namespace Engine::UI
