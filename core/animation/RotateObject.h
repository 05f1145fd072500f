#pragma once
#include "platform/Component.h"

// Turns clockwise by rotateSpeed degrees every frame (per frame, not per second).
class RotateObject : public Engine::Component {
public:
    float rotateSpeed = 0.3f;

    void Update() override;
};
