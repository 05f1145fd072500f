#pragma once
#include "platform/Component.h"

// Safe-area and status-bar components; this platform has neither a notch nor a status bar.
class IPhoneXAnchor : public Engine::Component {
public:
    enum class AnchoringType { Top = 0, Bottom = 1 };
    enum class AdjustmentType { Height = 0, Position = 1 };

    AnchoringType Anchoring = AnchoringType::Top;
    AdjustmentType AdjustType = AdjustmentType::Height;
};

class IPhoneXStretch : public Engine::Component {};

// Hides its own object.
class UpdateIOSStatusBar : public Engine::Component {
public:
    void Awake() override { gameObject()->SetActive(false); }
};
