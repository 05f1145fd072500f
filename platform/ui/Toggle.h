#pragma once
#include "platform/Event.h"
#include "platform/Object.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"

namespace Engine::UI {

// An on/off switch; a click flips it. Its graphic (the check mark) is enabled while it is on.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    bool isOn() const { return isOn_; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    Graphic* graphic() const { return graphic_.Get(); }
    void SetGraphic(Graphic* graphic);

    Event<bool> onValueChanged;

    void OnPointerClick(PointerEventData&) override;

private:
    void ShowGraphic();

    bool isOn_ = true;
    Ref<Graphic> graphic_;
};

}  // namespace Engine::UI
