/*
 * Drives the life of components and objects: it runs their hooks, owns the root objects and
 * destroys what is marked. Attached numbers a component and activates it if its object is active;
 * Activate runs Awake once, enters the component in the hook lists and runs OnEnable, and the Run
 * functions then walk those lists. Deactivate and the destroy functions take it out again, which
 * has to happen before its memory is freed.
 */
#include "platform/Hierarchy.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <exception>

#include "platform/GameObject.h"
#include "platform/HookList.h"
#include "platform/Log.h"
#include "platform/Transform.h"

namespace Engine {

namespace {

struct State {
    std::vector<std::unique_ptr<GameObject>> roots;
    // The enabled components, per hook, so a frame costs by them alone: those yet to start, and
    // those taking each per-frame hook (until its empty default shows they do not). A component
    // switched off by its enabled flag leaves when a walk comes to it.
    HookList starting, update, fixedUpdate, lateUpdate, onGUI;
    // The next attach number, kept in the component's update index.
    std::uint64_t nextOrder = 0;
    int buildDepth = 0;
    std::vector<std::pair<std::shared_ptr<ObjectHandle>, Component*>> pendingActivation;
    std::vector<std::shared_ptr<ObjectHandle>> destroyQueue;
};

State& S() {
    static State state;
    return state;
}

// The lists in one row: those yet to start, then one per hook bit.
std::array<HookList*, 5> Lists(State& s) { return {&s.starting, &s.update, &s.fixedUpdate, &s.lateUpdate, &s.onGUI}; }

// The hook's list, from its bit (Update 1, FixedUpdate 2, LateUpdate 4, OnGUI 8).
HookList& ListFor(State& s, unsigned bit) { return *Lists(s)[1 + static_cast<std::size_t>(std::countr_zero(bit))]; }

// A component whose OnEnable ran joins the lists of what it still has to run.
void Join(State& s, Component* component, std::uint64_t order, bool started, unsigned unusedHooks) {
    if (!started) s.starting.Add(component, order);
    for (unsigned bit = 1; bit <= 8; bit <<= 1)
        if (!(unusedHooks & bit)) ListFor(s, bit).Add(component, order);
}

void Leave(State& s, std::uint64_t order) {
    for (HookList* list : Lists(s)) list->Remove(order);
}

void Subtree(GameObject& root, std::vector<GameObject*>& out) {
    out.push_back(&root);
    for (std::size_t i = 0; i < root.childCount(); ++i) Subtree(*root.GetChild(i), out);
}

}  // namespace

// An error in one component's hook is logged and the remaining components still run; only types
// derived from std::exception are caught.
void Hierarchy::Call(Component* component, void (Component::*hook)()) {
    try {
        (component->*hook)();
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

// Forgets every component at once.
void Hierarchy::CompactComponents() {
    for (HookList* list : Lists(S())) list->Clear();
}

std::vector<std::unique_ptr<GameObject>>& Hierarchy::Roots() { return S().roots; }

void Hierarchy::ForEachRoot(const std::function<bool(GameObject&)>& visit) {
    auto& roots = S().roots;
    for (std::size_t i = 0; i < roots.size(); ++i)
        if (!visit(*roots[i])) return;
}

std::size_t Hierarchy::RootCount() { return S().roots.size(); }
std::size_t Hierarchy::ObjectCount() { return GameObject::liveCount_; }

GameObject* Hierarchy::AddRoot(std::unique_ptr<GameObject> root) {
    GameObject* raw = root.get();
    S().roots.push_back(std::move(root));
    return raw;
}

std::unique_ptr<GameObject> Hierarchy::TakeRoot(GameObject* root) {
    auto& roots = S().roots;
    auto it = std::find_if(roots.begin(), roots.end(), [&](const auto& r) { return r.get() == root; });
    if (it == roots.end()) return nullptr;
    std::unique_ptr<GameObject> taken = std::move(*it);
    roots.erase(it);
    return taken;
}

void Hierarchy::InsertRoot(std::unique_ptr<GameObject> root, std::size_t index) {
    auto& roots = S().roots;
    index = std::min(index, roots.size());
    roots.insert(roots.begin() + static_cast<std::ptrdiff_t>(index), std::move(root));
}

void Hierarchy::BeginBuild() { ++S().buildDepth; }

// Builds nest, and only the outermost end activates, in the order the components were queued, so
// their hooks find the whole built tree in place.
void Hierarchy::EndBuild() {
    State& s = S();
    if (--s.buildDepth > 0) return;
    // Moved out first, since a hook run below may open a build of its own and queue more.
    auto pending = std::move(s.pendingActivation);
    s.pendingActivation.clear();
    for (auto& [handle, component] : pending)
        if (handle->object && component->gameObject()->activeInHierarchy()) Activate(component);
}

void Hierarchy::Attached(Component* component) {
    // Set before Activate, whose Join files the component under this number. It stays the same
    // through later switching off and on.
    component->updateIndex_ = S().nextOrder++;
    if (component->gameObject()->activeInHierarchy()) Activate(component);
}

void Hierarchy::Activate(Component* component) {
    State& s = S();
    if (s.buildDepth > 0) {
        s.pendingActivation.emplace_back(component->Handle(), component);
        return;
    }
    // Awake runs even when the component's enabled flag is off. The mark is set before the call so
    // that a nested activation cannot repeat it.
    if (!component->awoken_) {
        component->awoken_ = true;
        Call(component, &Component::Awake);
    }
    // Tested after Awake, which may have switched off the component or its object, or already
    // brought about OnEnable through a nested call.
    if (component->enabled_ && !component->enabledCalled_ && component->gameObject()->activeInHierarchy() &&
        component->Handle()->object) {
        component->enabledCalled_ = true;
        // Joining precedes OnEnable, so a component whose object is switched off there is taken
        // out by Deactivate; joined afterwards, it would stay listed.
        Join(S(), component, component->updateIndex_, component->started_, component->unusedHooks_);
        Call(component, &Component::OnEnable);
    }
}

// Routines stop even if OnEnable never ran. OnDisable runs only as the partner of an OnEnable;
// started_ is kept, so the next enabling does not repeat Start.
void Hierarchy::Deactivate(Component* component) {
    Scheduler::StopAll(component);
    if (component->enabledCalled_) {
        component->enabledCalled_ = false;
        Leave(S(), component->updateIndex_);
        Call(component, &Component::OnDisable);
    }
}

void Hierarchy::Forget(Component* component) { Leave(S(), component->updateIndex_); }

void Hierarchy::RunStartAndUpdate() {
    State& s = S();
    s.starting.ForEach(UINT64_MAX, [&](Component* c) {
        // Taken out and marked before the call, so Start runs once even if it throws.
        s.starting.Remove(c->updateIndex_);
        if (!c->enabledCalled_ || c->started_) return;
        c->started_ = true;
        Call(c, &Component::Start);
    });
    RunHook(&Component::Update, Component::kUpdateHook);
}

// Components attached during the walk wait for the next frame; Update waits for Start.
void Hierarchy::RunHook(void (Component::*hook)(), unsigned bit) {
    HookList& list = ListFor(S(), bit);
    // nextOrder is read before the walk: if 0 to 2 are given out, the limit is 3, the number the
    // next attached component gets.
    list.ForEach(S().nextOrder, [&](Component* c) {
        if (!c->enabledCalled_) {
            list.Remove(c->updateIndex_);
            return;
        }
        if (bit == Component::kUpdateHook && !c->started_) return;
        Call(c, hook);
        if (c->unusedHooks_ & bit) list.Remove(c->updateIndex_);
    });
}

void Hierarchy::RunFixedUpdate() { RunHook(&Component::FixedUpdate, Component::kFixedUpdateHook); }
void Hierarchy::RunLateUpdate() { RunHook(&Component::LateUpdate, Component::kLateUpdateHook); }
void Hierarchy::RunOnGUI() { RunHook(&Component::OnGUI, Component::kOnGUIHook); }

void Hierarchy::MarkForDestroy(Object* object) {
    if (!object || object->destroyMarked_) return;
    object->destroyMarked_ = true;
    S().destroyQueue.push_back(object->Handle());
}

void Hierarchy::ProcessDestroys() {
    State& s = S();
    // OnDisable and OnDestroy may queue more, which this loop handles in the same pass. The handle
    // is copied because growing the queue can move its elements.
    for (std::size_t i = 0; i < s.destroyQueue.size(); ++i) {
        std::shared_ptr<ObjectHandle> handle = s.destroyQueue[i];
        if (handle->object) DestroyNow(handle->object);
    }
    s.destroyQueue.clear();
}

void Hierarchy::DestroyNow(Object* object) {
    if (auto* go = dynamic_cast<GameObject*>(object)) DestroyObject(go);
    else if (auto* component = dynamic_cast<Component*>(object)) DestroyComponent(component);
}

void Hierarchy::DestroyObject(GameObject* object) {
    if (object->dying_) return;
    std::vector<GameObject*> subtree;
    Subtree(*object, subtree);
    std::vector<std::shared_ptr<ObjectHandle>> handles;
    for (GameObject* o : subtree) {
        // The whole subtree is marked before the first hook runs, so destroying an object of it
        // from a hook returns at once instead of nesting.
        o->dying_ = true;
        handles.push_back(o->Handle());
    }
    // Parents come before children; within one object the OnDisable calls run before the first
    // OnDestroy.
    for (std::size_t k = 0; k < subtree.size(); ++k) {
        if (!handles[k]->object) continue;
        GameObject* o = subtree[k];
        for (std::size_t i = 0; i < o->components_.size(); ++i) {
            Component* c = o->components_[i].get();
            Scheduler::StopAll(c);
            if (c->enabledCalled_) {
                c->enabledCalled_ = false;
                Leave(S(), c->updateIndex_);
                Call(c, &Component::OnDisable);
            }
        }
        for (std::size_t i = 0; i < o->components_.size(); ++i) {
            Component* c = o->components_[i].get();
            if (c->awoken_) Call(c, &Component::OnDestroy);
            // Stopped again, as OnDisable or OnDestroy may have started new routines.
            Scheduler::StopAll(c);
            Scheduler::DropDelayedCalls(c);
            Forget(c);
        }
    }
    // Frees the subtree at the end of the scope, after its hooks have run with the tree still
    // joined.
    std::unique_ptr<GameObject> owned = object->Detach();
}

void Hierarchy::DestroyComponent(Component* component) {
    GameObject* owner = component->gameObject();
    if (component == owner->transform()) {
        Log::Error("Can't destroy Transform component of '" + owner->name() + "'");
        return;
    }
    Scheduler::StopAll(component);
    if (component->enabledCalled_) {
        component->enabledCalled_ = false;
        Leave(S(), component->updateIndex_);
        Call(component, &Component::OnDisable);
    }
    if (component->awoken_) Call(component, &Component::OnDestroy);
    Scheduler::StopAll(component);
    Scheduler::DropDelayedCalls(component);
    Forget(component);
    auto& list = owner->components_;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& c) { return c.get() == component; });
    if (it != list.end()) list.erase(it);
}

void Hierarchy::DestroySceneObjects() {
    // Collected first, because DestroyObject changes the list of roots.
    std::vector<GameObject*> doomed;
    for (auto& root : S().roots)
        if (!root->persistent_) doomed.push_back(root.get());
    for (GameObject* root : doomed) DestroyObject(root);
    // Handles what the hooks of the doomed objects marked, instead of leaving it for the next
    // round.
    ProcessDestroys();
}

// Persistent roots go too. The list is checked anew each time, so roots that a hook creates are
// also destroyed.
void Hierarchy::DestroyAll() {
    while (!S().roots.empty()) DestroyObject(S().roots.back().get());
    S().destroyQueue.clear();
    S().pendingActivation.clear();
    CompactComponents();
}

}  // namespace Engine
