#pragma once
#include "platform/Component.h"

namespace Engine::UI {

class RectTransform;

// Clips its children, in drawing and in hits, to the rect of the graphic on its object
// (a rectangle: the sprite's shape plays no part). Without a graphic nothing is clipped.
class Mask : public Component {
public:
    bool showMaskGraphic() const { return showMaskGraphic_; }
    void SetShowMaskGraphic(bool value) { showMaskGraphic_ = value; }
    bool clips() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    bool showMaskGraphic_ = true;
    RectTransform* owner_ = nullptr;
};

}  // namespace Engine::UI
