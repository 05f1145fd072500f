#pragma once
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/Object.h"
#include "platform/Routine.h"
#include "platform/Scheduler.h"

namespace Engine {

class GameObject;
class Transform;

// A behaviour attached to a GameObject. The engine calls the lifecycle hooks; see GameObject
// for when Awake, OnEnable and Start run.
class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The per-frame hooks note when the empty default ran, so the frame loop stops calling
    // them on components that do not override them. An override must not call these.
    virtual void Update() { unusedHooks_ |= kUpdateHook; }
    virtual void FixedUpdate() { unusedHooks_ |= kFixedUpdateHook; }
    virtual void LateUpdate() { unusedHooks_ |= kLateUpdateHook; }
    virtual void OnGUI() { unusedHooks_ |= kOnGUIHook; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Runs the body up to its first wait inside this call.
    RoutineHandle StartRoutine(Routine routine) { return Scheduler::Start(this, std::move(routine)); }
    void StopRoutine(const RoutineHandle& routine) { Scheduler::Stop(routine); }
    void StopAllRoutines() { Scheduler::StopAll(this); }

    void Invoke(std::string name, double seconds, std::function<void()> fn, TimeKind kind = TimeKind::Scaled) {
        Scheduler::Invoke(this, std::move(name), seconds, std::move(fn), kind);
    }
    void CancelInvoke() { Scheduler::CancelInvoke(this); }
    void CancelInvoke(const std::string& name) { Scheduler::CancelInvoke(this, name); }
    bool IsInvoking() const { return Scheduler::IsInvoking(this); }
    bool IsInvoking(const std::string& name) const { return Scheduler::IsInvoking(this, name); }

    // What a tree dump shows beside the object's name (a label's text, say).
    virtual std::string DumpText() const { return {}; }

    // SendMessage targets.
    void RegisterMessage(std::string name, std::function<void()> handler);
    bool HandleMessage(const std::string& name);

private:
    friend class GameObject;
    friend class Hierarchy;
    friend class Scheduler;
    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;
    std::size_t updateIndex_ = 0;
    static constexpr unsigned kUpdateHook = 1, kFixedUpdateHook = 2, kLateUpdateHook = 4, kOnGUIHook = 8;
    unsigned unusedHooks_ = 0;
    std::vector<std::shared_ptr<RoutineState>> routines_;
    std::vector<std::pair<std::string, std::function<void()>>> messages_;
};

}  // namespace Engine

// Users of Component also need GameObject; its templates are defined there.
#include "platform/GameObject.h"
