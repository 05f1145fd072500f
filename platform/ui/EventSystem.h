#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/input/InputQueue.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/GraphicRaycaster.h"

namespace Engine::UI {

// Turns the queued input into pointer and selection events. The pointer hits the topmost
// widget, else (through the main camera) the topmost 2D collider of the world. A press that
// moves the drag threshold or more from where it went down is no longer a click. Only the
// event system enabled last (`current`) handles input.
class EventSystem : public Component {
public:
    static EventSystem* current();

    int pixelDragThreshold() const { return dragThreshold_; }
    void SetPixelDragThreshold(int pixels) { dragThreshold_ = pixels; }

    GameObject* currentSelectedGameObject() const { return selected_.Get(); }
    // Sends deselect to the old selection and select to the new one.
    void SetSelectedGameObject(GameObject* object);

    // Whether the pointer was over a widget at its last event.
    bool IsPointerOverGameObject() const { return overUI_; }
    const PointerEventData& pointer() const { return pointer_; }

    // Widgets at a point, topmost first.
    static void RaycastAll(Vector2 screen, std::vector<RaycastResult>& out) { GraphicRaycaster::RaycastAll(screen, out); }
    // What a finger at `screen` touches: the topmost widget, else the world's topmost collider.
    static GameObject* Pick(Vector2 screen, bool* isUI = nullptr);

    void OnEnable() override;
    void OnDisable() override;

private:
    void Handle(const InputEvent& event);
    void Press(Vector2 position);
    void Move(Vector2 position);
    void Release(Vector2 position);
    GameObject* Hover(Vector2 position);

    int dragThreshold_ = 10;
    PointerEventData pointer_;
    Ref<GameObject> selected_;
    bool overUI_ = false;
    Event<const InputEvent&>::Id subscription_ = 0;
};

}  // namespace Engine::UI
