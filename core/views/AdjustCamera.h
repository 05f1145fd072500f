#pragma once
#include "platform/Component.h"

// Fits the map's orthographic camera to the screen's shape, once when created, and scales the
// drag threshold of the event system with the screen's width.
class AdjustCamera : public Engine::Component {
public:
    float _originalWidth = 640;

    struct Fit {
        float orthographicSize;
        float cameraY;
    };
    // For a screen of that many pixels.
    static Fit FitFor(int pixelWidth, int pixelHeight, float originalWidth);

    void Awake() override;
    void DoAdjust();
};
