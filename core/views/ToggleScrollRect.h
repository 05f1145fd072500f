#pragma once
#include "platform/Object.h"
#include "platform/ui/ScrollRect.h"

// A scroll view whose scroll bars show only while it is dragged.
class ToggleScrollRect : public Engine::UI::ScrollRect {
public:
    void ToggleScrollbar(bool active);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnBeginDrag(Engine::UI::PointerEventData& data) override;
    void OnEndDrag(Engine::UI::PointerEventData& data) override;

private:
    Engine::Ref<Engine::UI::Scrollbar> _actualHorizontalScrollbar;
    Engine::Ref<Engine::UI::Scrollbar> _actualVerticalScrollbar;
};
