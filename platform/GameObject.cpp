/*
 * Builds and changes the tree of objects and looks things up in it. A parent's child list owns its
 * children and the Hierarchy's list owns the roots, so moving an object hands a unique_ptr from
 * one list to another while raw pointers to it stay valid. The effective active state is cached in
 * each object; SetActive and SetParent recompute it downwards through RefreshActive, which has the
 * Hierarchy run the components' hooks.
 */
#include "platform/GameObject.h"

#include <algorithm>

#include "platform/Hierarchy.h"
#include "platform/Log.h"
#include "platform/Transform.h"

namespace Engine {

std::size_t GameObject::liveCount_ = 0;

namespace {

// Empty parts are dropped, so A//B/ gives A and B, and an empty path gives no parts.
std::vector<std::string> SplitPath(const std::string& path) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t slash = path.find('/', start);
        const std::size_t end = slash == std::string::npos ? path.size() : slash;
        if (end > start) parts.push_back(path.substr(start, end - start));
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return parts;
}

GameObject* ChildNamed(const GameObject& parent, const std::string& name) {
    for (std::size_t i = 0; i < parent.childCount(); ++i)
        if (parent.GetChild(i)->name() == name) return parent.GetChild(i);
    return nullptr;
}

}  // namespace

GameObject::GameObject(std::string name) : Object(std::move(name)) { ++liveCount_; }

GameObject::~GameObject() {
    // Components go first so their routines end while the subtree still exists.
    components_.clear();
    children_.clear();
    --liveCount_;
}

GameObject* GameObject::Create(std::string name, GameObject* parent) {
    std::unique_ptr<GameObject> object(new GameObject(std::move(name)));
    GameObject* raw = object.get();
    if (parent) {
        // The state must be in place before AttachTransform, because Hierarchy::Attached reads it
        // to decide whether the component is activated now.
        raw->activeInHierarchy_ = parent->activeInHierarchy_;
        parent->Adopt(std::move(object), parent->children_.size());
    } else {
        Hierarchy::AddRoot(std::move(object));
    }
    raw->AttachTransform(std::make_unique<Transform>());
    return raw;
}

// The transform is kept at index 0 of the components, which is why replacing it, as CreateWith
// does, can erase the first element. The old one must leave the hook lists before it is freed, as
// they are given plain pointers.
void GameObject::AttachTransform(std::unique_ptr<Transform> transform) {
    if (transform_) {
        Hierarchy::Forget(transform_);
        components_.erase(components_.begin());
    }
    transform_ = transform.get();
    transform->gameObject_ = this;
    components_.insert(components_.begin(), std::move(transform));
    Hierarchy::Attached(transform_);
}

// On an active object outside a build, Attached runs Awake and perhaps OnEnable before this
// returns, so values the caller sets on the result come too late for them.
Component* GameObject::Attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->gameObject_ = this;
    components_.push_back(std::move(component));
    Hierarchy::Attached(raw);
    return raw;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    // Under an inactive parent only the object's own flag changes and no hook runs; a root counts
    // as having an active parent.
    RefreshActive(parent_ ? parent_->activeInHierarchy_ : true);
}

void GameObject::RefreshActive(bool parentActive) {
    const bool now = parentActive && activeSelf_;
    if (now != activeInHierarchy_) {
        activeInHierarchy_ = now;
        for (std::size_t i = 0; i < components_.size(); ++i) {
            if (now) Hierarchy::Activate(components_[i].get());
            else Hierarchy::Deactivate(components_[i].get());
        }
    }
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->RefreshActive(activeInHierarchy_);
}

// An index past the end means the end. A caller that changes the parent has to refresh the active
// state itself.
void GameObject::Adopt(std::unique_ptr<GameObject> child, std::size_t index) {
    child->parent_ = this;
    index = std::min(index, children_.size());
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), std::move(child));
}

// The returned pointer is the sole owner: dropping it frees the object with its whole subtree,
// which is how DestroyObject frees it.
std::unique_ptr<GameObject> GameObject::Detach() {
    if (!parent_) return Hierarchy::TakeRoot(this);
    auto& siblings = parent_->children_;
    auto it = std::find_if(siblings.begin(), siblings.end(), [&](const auto& c) { return c.get() == this; });
    std::unique_ptr<GameObject> owned = std::move(*it);
    siblings.erase(it);
    parent_ = nullptr;
    return owned;
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    for (GameObject* p = parent; p; p = p->parent_)
        if (p == this) {
            Log::Error("Cannot make '" + name() + "' a child of its own descendant");
            return;
        }
    // Read before Detach, while the old parent still applies. Only the position is restored later,
    // and before RefreshActive, so an OnEnable it triggers sees the object in place.
    const Vector3 world = transform_->position();
    std::unique_ptr<GameObject> owned = Detach();
    if (parent) parent->Adopt(std::move(owned), parent->children_.size());
    else Hierarchy::AddRoot(std::move(owned));
    if (worldPositionStays) transform_->SetPosition(world);
    RefreshActive(parent ? parent->activeInHierarchy_ : true);
}

std::size_t GameObject::GetSiblingIndex() const {
    const auto& siblings = parent_ ? parent_->children_ : Hierarchy::Roots();
    for (std::size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == this) return i;
    return 0;
}

// The index counts the siblings without this object: in A, B, C, moving A to 1 first leaves B, C
// and then gives B, A, C. The parent is saved because Detach clears it.
void GameObject::SetSiblingIndex(std::size_t index) {
    GameObject* parent = parent_;
    std::unique_ptr<GameObject> owned = Detach();
    if (parent) parent->Adopt(std::move(owned), index);
    else Hierarchy::InsertRoot(std::move(owned), index);
}

void GameObject::SetAsLastSibling() { SetSiblingIndex(static_cast<std::size_t>(-1)); }
void GameObject::SetAsFirstSibling() { SetSiblingIndex(0); }

// An empty path gives this object itself. Each step takes the first match and does not go back to
// try a second child of the same name.
GameObject* GameObject::FindChild(const std::string& path) const {
    const GameObject* current = this;
    for (const std::string& part : SplitPath(path)) {
        current = ChildNamed(*current, part);
        if (!current) return nullptr;
    }
    return const_cast<GameObject*>(current);
}

std::string GameObject::Path() const {
    return parent_ ? parent_->Path() + "/" + name() : name();
}

void GameObject::SendMessage(const std::string& name) {
    for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->HandleMessage(name);
}

void GameObject::Walk(const std::function<bool(GameObject&)>& visit) {
    if (!visit(*this)) return;
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->Walk(visit);
}

void GameObject::ForEachComponentInChildren(bool includeInactive,
                                            const std::function<bool(Component*)>& visit) const {
    // Returning false from a Walk visitor only skips a subtree, so this flag is what ends the
    // search in the remaining siblings.
    bool going = true;
    const_cast<GameObject*>(this)->Walk([&](GameObject& o) {
        if (!going || (!includeInactive && !o.activeInHierarchy_)) return false;
        // `visit` must not add or remove components: this loop holds iterators into the list.
        for (const auto& c : o.components_)
            if (!visit(c.get())) {
                going = false;
                return false;
            }
        return true;
    });
}

GameObject* GameObject::FindByPath(const std::string& path) {
    const std::vector<std::string> parts = SplitPath(path);
    if (parts.empty()) return nullptr;
    GameObject* found = nullptr;
    Hierarchy::ForEachRoot([&](GameObject& root) {
        if (root.name() != parts[0]) return true;
        GameObject* current = &root;
        for (std::size_t i = 1; i < parts.size() && current; ++i) current = ChildNamed(*current, parts[i]);
        found = current;
        return found == nullptr;
    });
    return found;
}

GameObject* GameObject::Find(const std::string& nameOrPath) {
    if (nameOrPath.find('/') != std::string::npos) {
        GameObject* found = FindByPath(nameOrPath);
        return found && found->activeInHierarchy_ ? found : nullptr;
    }
    GameObject* found = nullptr;
    Hierarchy::ForEachRoot([&](GameObject& root) {
        root.Walk([&](GameObject& o) {
            if (found || !o.activeInHierarchy_) return false;
            if (o.name() == nameOrPath) found = &o;
            return found == nullptr;
        });
        return found == nullptr;
    });
    return found;
}

GameObject* GameObject::FindWithTag(const std::string& tag) {
    GameObject* found = nullptr;
    Hierarchy::ForEachRoot([&](GameObject& root) {
        root.Walk([&](GameObject& o) {
            if (found || !o.activeInHierarchy_) return false;
            if (o.tag_ == tag) found = &o;
            return found == nullptr;
        });
        return found == nullptr;
    });
    return found;
}

void Destroy(Object* object) { Hierarchy::MarkForDestroy(object); }
void DestroyImmediate(Object* object) {
    if (object) Hierarchy::DestroyNow(object);
}

void DontDestroyOnLoad(GameObject* object) {
    // The flag goes on the top object because DestroySceneObjects looks at roots only; the whole
    // tree is kept.
    GameObject* root = object;
    while (root->parent()) root = root->parent();
    root->persistent_ = true;
}

}  // namespace Engine
