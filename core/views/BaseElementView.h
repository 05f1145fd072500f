#pragma once
#include "core/views/BaseUIView.h"
#include "platform/Object.h"

namespace Engine::UI {
class RectTransform;
class ScrollRect;
}  // namespace Engine::UI

namespace ZUV::Views {

// A list cell. Inside a scroll view it keeps its content active only while it lies less than
// one viewport height from the scroll view's origin, tested ten times a second. A cell that
// overrides OnEnable or OnDisable calls these first.
class BaseElementView : public BaseUIView {
public:
    static constexpr double kCullingPeriod = 0.1;

    // Cells call it from their Init; it finds the scroll view once.
    void UpdateScrollView();

    // A re-initialised cell also drops the update job of its last Init.
    void ClearDisposables() override;

    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Routine Cull();
    void CullOnce();

    Engine::Ref<Engine::UI::ScrollRect> _scrollView;
    Engine::Ref<Engine::UI::RectTransform> _scrollViewRect;
    Engine::Ref<Engine::GameObject> _firstChild;
};

}  // namespace ZUV::Views
