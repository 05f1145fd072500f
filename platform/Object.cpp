#include "platform/Object.h"

namespace Engine {

namespace {
int nextInstanceId = 0;
}

Object::Object(std::string name)
    : name_(std::move(name)), instanceId_(++nextInstanceId), handle_(std::make_shared<ObjectHandle>()) {
    handle_->object = this;
}

Object::~Object() { handle_->object = nullptr; }

}  // namespace Engine
