/*
 * Keeps hold of the scroll view's two bars and attaches them to it only while a drag is under way.
 * Awake must store the bars before its first ToggleScrollbar call, because detaching clears the
 * references they are read from.
 */
#include "core/views/ToggleScrollRect.h"

#include "platform/GameObject.h"

namespace {

void SetShown(Engine::UI::Scrollbar* bar, bool shown) {
    if (bar) bar->gameObject()->SetActive(shown);
}

}  // namespace

void ToggleScrollRect::Awake() {
    _actualHorizontalScrollbar = horizontalScrollbar();
    _actualVerticalScrollbar = verticalScrollbar();
    ToggleScrollbar(false);
}

void ToggleScrollRect::ToggleScrollbar(bool active) {
    SetHorizontalScrollbar(active ? _actualHorizontalScrollbar.Get() : nullptr);
    SetVerticalScrollbar(active ? _actualVerticalScrollbar.Get() : nullptr);
    // Detaching alone would leave a bar's object active, so its visibility is switched as well. A
    // view without a bar on one axis passes null, which SetShown skips.
    SetShown(_actualHorizontalScrollbar.Get(), active);
    SetShown(_actualVerticalScrollbar.Get(), active);
}

void ToggleScrollRect::OnEnable() {
    ScrollRect::OnEnable();
    ToggleScrollbar(false);
}

// Leaves the scroll view as the scene defined it.
void ToggleScrollRect::OnDisable() {
    // The bars go back before the base class runs, so its own clean-up finds them attached.
    SetHorizontalScrollbar(_actualHorizontalScrollbar.Get());
    SetVerticalScrollbar(_actualVerticalScrollbar.Get());
    ScrollRect::OnDisable();
}

void ToggleScrollRect::OnDestroy() {
    SetHorizontalScrollbar(_actualHorizontalScrollbar.Get());
    SetVerticalScrollbar(_actualVerticalScrollbar.Get());
    ScrollRect::OnDestroy();
}

void ToggleScrollRect::OnBeginDrag(Engine::UI::PointerEventData& data) {
    ToggleScrollbar(true);
    ScrollRect::OnBeginDrag(data);
}

void ToggleScrollRect::OnEndDrag(Engine::UI::PointerEventData& data) {
    ToggleScrollbar(false);
    ScrollRect::OnEndDrag(data);
}
