/*
 * Switches off the content of list cells that lie too far from their scroll view. UpdateScrollView
 * finds the scroll view and the cell's first child; while the cell is enabled, the Cull routine
 * compares positions and switches that child. Until the lookup has succeeded, CullOnce does
 * nothing.
 */
#include "core/views/BaseElementView.h"

#include <cmath>

#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

namespace ZUV::Views {

namespace {

Engine::UI::ScrollRect* ScrollViewOf(const Engine::GameObject* object) {
    return object ? object->GetComponent<Engine::UI::ScrollRect>() : nullptr;
}

}  // namespace

void BaseElementView::UpdateScrollView() {
    if (_scrollView) return;
    const Engine::GameObject* parent = gameObject()->parent();
    const Engine::GameObject* grandparent = parent ? parent->parent() : nullptr;
    Engine::UI::ScrollRect* scrollView = ScrollViewOf(grandparent);
    // Looks two levels up first, then three, which allows for one more object between cell and
    // scroll view.
    if (!scrollView && grandparent) scrollView = ScrollViewOf(grandparent->parent());
    _scrollView = scrollView;
    if (!scrollView) return;
    _scrollViewRect = Engine::UI::RectTransform::Of(scrollView->gameObject());
    _firstChild = gameObject()->childCount() > 0 ? gameObject()->GetChild(0) : nullptr;
}

void BaseElementView::ClearDisposables() {
    ClearUpdateJob();
    DisposeTokens();
}

void BaseElementView::OnEnable() { StartRoutine(Cull()); }

void BaseElementView::OnDisable() { StopAllRoutines(); }

Engine::Routine BaseElementView::Cull() {
    for (;;) {
        CullOnce();
        co_await Engine::RealSeconds(kCullingPeriod);
    }
}

void BaseElementView::CullOnce() {
    if (!_scrollView || !_firstChild || !_scrollViewRect) return;
    const Engine::Vector3 local = _scrollViewRect->InverseTransformPoint(transform()->position());
    // With a viewport 800 high, a cell at local y 799 or -799 is shown and one at 800 is hidden.
    const bool shouldShow = std::fabs(local.y) < _scrollViewRect->rect().height;
    // The child is switched and not the cell, whose own deactivation would run OnDisable and stop
    // the routine that must show it again.
    if (_firstChild->activeSelf() != shouldShow) _firstChild->SetActive(shouldShow);
}

}  // namespace ZUV::Views
