/*
 * Lowers the z angle each frame and sets x and y to 0.
 */
#include "core/animation/RotateObject.h"

#include "platform/Transform.h"

void RotateObject::Update() {
    const Engine::Vector3 euler = transform()->localEulerAngles();
    transform()->SetLocalEulerAngles({0, 0, euler.z - rotateSpeed});
}
