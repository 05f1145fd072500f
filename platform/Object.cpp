/*
 * Threads live objects onto a doubly linked list in creation order and gives each a rising id and
 * a shared handle. The destructor unlinks the object and empties the handle, which makes the
 * remaining Refs read as empty.
 */
#include "platform/Object.h"

namespace Engine {

namespace {
int nextInstanceId = 0;
// The registry of live objects, a list through the objects themselves.
Object* oldest = nullptr;
Object* newest = nullptr;
}  // namespace

Object::Object(std::string name)
    : previous_(newest), name_(std::move(name)), instanceId_(++nextInstanceId), handle_(std::make_shared<ObjectHandle>()) {
    handle_->object = this;
    (newest ? newest->next_ : oldest) = this;
    newest = this;
}

Object::~Object() {
    handle_->object = nullptr;
    (previous_ ? previous_->next_ : oldest) = next_;
    (next_ ? next_->previous_ : newest) = previous_;
}

void Object::ForEachLive(const std::function<void(const Object&)>& visit) {
    for (const Object* o = oldest; o;) {
        // Read before the call, so the visit may end the life of the object it is given, but not
        // of the one after it.
        const Object* following = o->next_;
        visit(*o);
        o = following;
    }
}

}  // namespace Engine
