#pragma once
#include "platform/Component.h"

// Shrinks an object evenly while its parent is shorter than the height it was laid out for. One that covers its
// parent is widened by as much, so it still covers it (a backdrop still fills the screen, a blocker still holds
// every tap) while what is placed in it stays inside.
class FitToHeight : public Engine::Component {
public:
    float DesignHeight = 1920;

    void OnEnable() override { Fit(); }
    void Fit();
};
