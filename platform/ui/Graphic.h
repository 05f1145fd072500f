#pragma once
#include <optional>

#include "platform/Component.h"
#include "platform/Math.h"

namespace Engine::UI {

class RectTransform;

// A widget that draws something in its rect and may catch the pointer there.
class Graphic : public Component {
public:
    Color color() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    // Whether the pointer stops at this widget.
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool value) { raycastTarget_ = value; }
    RectTransform* rectTransform() const;

    void OnEnable() override;
    void OnDisable() override;

protected:
    explicit Graphic(Color color = {}) : color_(color) {}

private:
    Color color_;
    bool raycastTarget_ = true;
    RectTransform* owner_ = nullptr;
};

}  // namespace Engine::UI
