#pragma once
#include <functional>
#include <memory>
#include <string>

namespace Engine {

class Object;

// Shared by every Ref to one object; cleared when the object is really destroyed.
struct ObjectHandle {
    Object* object = nullptr;
};

class Object {
public:
    explicit Object(std::string name = {});
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    int GetInstanceID() const { return instanceId_; }
    const std::shared_ptr<ObjectHandle>& Handle() const { return handle_; }
    // True from Destroy until the object is gone.
    bool IsDestroyMarked() const { return destroyMarked_; }

    // Every object that exists, oldest first.
    static void ForEachLive(const std::function<void(const Object&)>& visit);

private:
    friend class Hierarchy;
    Object* previous_ = nullptr;
    Object* next_ = nullptr;
    std::string name_;
    int instanceId_;
    bool destroyMarked_ = false;
    std::shared_ptr<ObjectHandle> handle_;
};

// A weak reference to an engine object: reads as empty once the object is destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : handle_(object ? object->Handle() : nullptr), ptr_(object) {}
    template <class U>
    Ref(const Ref<U>& other) : handle_(other.handle_), ptr_(other.ptr_) {}

    T* Get() const { return handle_ && handle_->object ? ptr_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    void Reset() { handle_.reset(), ptr_ = nullptr; }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    template <class U>
    friend class Ref;
    std::shared_ptr<ObjectHandle> handle_;
    T* ptr_ = nullptr;
};

}  // namespace Engine
