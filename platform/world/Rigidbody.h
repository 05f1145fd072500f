#pragma once
#include "platform/Component.h"
#include "platform/Math.h"

namespace Engine {

enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

// A body that moves its object by its velocity each fixed step. It collides with nothing and
// has no gravity; with rotation frozen it never turns (it never turns in any case, having no
// angular motion, but the flag is kept for callers that set it).
class Rigidbody : public Component {
public:
    Vector3 velocity() const { return velocity_; }
    void SetVelocity(Vector3 v) { velocity_ = v; }
    float mass() const { return mass_; }
    void SetMass(float mass) { mass_ = mass > 0 ? mass : mass_; }
    // Velocity lost per second, as a share.
    float drag() const { return drag_; }
    void SetDrag(float drag) { drag_ = drag < 0 ? 0 : drag; }
    bool freezeRotation() const { return freezeRotation_; }
    void SetFreezeRotation(bool freeze) { freezeRotation_ = freeze; }

    // Takes effect at the next fixed step.
    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    // A force given in the object's own axes.
    void AddRelativeForce(Vector3 force, ForceMode mode = ForceMode::Force);

    void FixedUpdate() override;

private:
    Vector3 velocity_{};
    Vector3 pendingForce_{};     // integrated over the step
    Vector3 pendingImpulse_{};   // applied whole
    float mass_ = 1;
    float drag_ = 0;
    bool freezeRotation_ = false;
};

}  // namespace Engine
