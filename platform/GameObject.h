#pragma once
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Object.h"

namespace Engine {

class Transform;

// A node of the object tree. Objects are owned by their parent (roots by the scene) and
// live until destroyed; hold them with Ref<T> wherever they may be destroyed first.
class GameObject : public Object {
public:
    // A new active object under `parent`, or a root of the current scene.
    static GameObject* Create(std::string name, GameObject* parent = nullptr);
    // The same with a transform of another type (RectTransform for widgets).
    template <class TTransform>
    static GameObject* CreateWith(std::string name, GameObject* parent = nullptr);

    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    Transform* transform() const { return transform_; }
    GameObject* parent() const { return parent_; }
    void SetParent(GameObject* parent, bool worldPositionStays = false);
    std::size_t childCount() const { return children_.size(); }
    GameObject* GetChild(std::size_t index) const { return children_[index].get(); }
    std::size_t GetSiblingIndex() const;
    void SetSiblingIndex(std::size_t index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    // Child by relative path "A/B".
    GameObject* FindChild(const std::string& path) const;
    // "Root/Child/Leaf" from the top of the tree.
    std::string Path() const;

    template <class T, class... Args>
    T* AddComponent(Args&&... args);
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Runs each component's handler registered under `name`, in component order.
    void SendMessage(const std::string& name);

    // Look-ups over the whole tree (active objects only, like a finger sees them).
    static GameObject* Find(const std::string& nameOrPath);
    static GameObject* FindWithTag(const std::string& tag);
    static GameObject* FindByPath(const std::string& path);
    template <class T>
    static T* FindFirstActive();
    template <class T>
    static std::vector<T*> FindAllActive();

    // Visits this object and its descendants, parents first; return false to skip a subtree.
    void Walk(const std::function<bool(GameObject&)>& visit);

private:
    friend class Hierarchy;
    friend class Component;
    friend void DontDestroyOnLoad(GameObject* object);
    explicit GameObject(std::string name);
public:
    ~GameObject() override;

private:
    Component* Attach(std::unique_ptr<Component> component);
    void AttachTransform(std::unique_ptr<Transform> transform);
    void Adopt(std::unique_ptr<GameObject> child, std::size_t index);
    std::unique_ptr<GameObject> Detach();
    void RefreshActive(bool parentActive);
    void ForEachComponentInChildren(bool includeInactive, const std::function<bool(Component*)>& visit) const;

    std::string tag_ = "Untagged";
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool persistent_ = false;
    bool dying_ = false;
    static std::size_t liveCount_;
    GameObject* parent_ = nullptr;
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

// Marks for destruction at the end of the frame (phase 12); a second call does nothing.
void Destroy(Object* object);
void DestroyImmediate(Object* object);
// Keeps a root object alive across scene loads.
void DontDestroyOnLoad(GameObject* object);

template <class TTransform>
GameObject* GameObject::CreateWith(std::string name, GameObject* parent) {
    static_assert(std::is_base_of_v<Transform, TTransform>);
    GameObject* object = Create(std::move(name), parent);
    object->AttachTransform(std::make_unique<TTransform>());
    return object;
}

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    Attach(std::move(component));
    return raw;
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& c : components_)
        if (auto* typed = dynamic_cast<T*>(c.get()); typed && !c->IsDestroyMarked()) return typed;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> found;
    for (const auto& c : components_)
        if (auto* typed = dynamic_cast<T*>(c.get())) found.push_back(typed);
    return found;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    T* found = nullptr;
    ForEachComponentInChildren(includeInactive, [&](Component* c) {
        found = dynamic_cast<T*>(c);
        return found == nullptr;
    });
    return found;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    ForEachComponentInChildren(includeInactive, [&](Component* c) {
        if (auto* typed = dynamic_cast<T*>(c)) found.push_back(typed);
        return true;
    });
    return found;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (T* found = o->GetComponent<T>()) return found;
    return nullptr;
}

template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}

}  // namespace Engine

#include "platform/Hierarchy.h"

namespace Engine {

template <class T>
T* GameObject::FindFirstActive() {
    T* found = nullptr;
    Hierarchy::ForEachRoot([&](GameObject& root) {
        if (!found && root.activeInHierarchy()) found = root.GetComponentInChildren<T>(false);
        return found == nullptr;
    });
    return found;
}

template <class T>
std::vector<T*> GameObject::FindAllActive() {
    std::vector<T*> found;
    Hierarchy::ForEachRoot([&](GameObject& root) {
        if (root.activeInHierarchy())
            for (T* c : root.GetComponentsInChildren<T>(false)) found.push_back(c);
        return true;
    });
    return found;
}

}  // namespace Engine
