/*
 * Collects forces between fixed steps and spends them in FixedUpdate, which updates velocity,
 * applies drag and then moves the object. The queues are cleared each step, so a lasting push must
 * be added again every step.
 */
#include "platform/world/Rigidbody.h"

#include <algorithm>

#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/world/EulerRotation.h"

namespace Engine {

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    switch (mode) {
        // Mass is applied here, so a later SetMass doesn't alter queued forces.
        case ForceMode::Force: pendingForce_ = pendingForce_ + force * (1 / mass_); break;
        case ForceMode::Acceleration: pendingForce_ = pendingForce_ + force; break;
        case ForceMode::Impulse: pendingImpulse_ = pendingImpulse_ + force * (1 / mass_); break;
        case ForceMode::VelocityChange: pendingImpulse_ = pendingImpulse_ + force; break;
    }
}

void Rigidbody::AddRelativeForce(Vector3 force, ForceMode mode) {
    Vector3 euler = transform()->localEulerAngles();
    if (Transform* parent = transform()->parent()) euler.z += parent->worldRotationZ();
    AddForce(RotateByEuler(force, euler), mode);
}

void Rigidbody::FixedUpdate() {
    const auto dt = static_cast<float>(Time::fixedDeltaTime);
    velocity_ = velocity_ + pendingImpulse_ + pendingForce_ * dt;
    pendingImpulse_ = pendingForce_ = {};
    // Drag 60 with a step of 0.02 would give a factor of -0.2; the floor stops the body instead of
    // reversing it.
    velocity_ = velocity_ * std::max(0.0f, 1 - drag_ * dt);
    transform()->SetPosition(transform()->position() + velocity_ * dt);
}

}  // namespace Engine
