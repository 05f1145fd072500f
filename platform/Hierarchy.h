#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class Component;
class GameObject;
class Object;

// The object tree's bookkeeping: roots, the lifecycle calls, deferred destroys.
class Hierarchy {
public:
    static void ForEachRoot(const std::function<bool(GameObject&)>& visit);
    static std::size_t RootCount();
    static std::size_t ObjectCount();

    // While a build scope is open, Awake and OnEnable wait until the outermost scope closes,
    // so a builder's components see the whole tree they were built in.
    static void BeginBuild();
    static void EndBuild();

    // Frame phases.
    static void RunStartAndUpdate();
    static void RunFixedUpdate();
    static void RunLateUpdate();
    static void RunOnGUI();
    static void ProcessDestroys();

    static void MarkForDestroy(Object* object);
    static void DestroyNow(Object* object);
    // Destroys every root that is not kept across scene loads.
    static void DestroySceneObjects();
    static void DestroyAll();

    // Calls a lifecycle hook, logging what it throws.
    static void Call(Component* component, void (Component::*hook)());

private:
    friend class GameObject;
    friend class Component;
    static GameObject* AddRoot(std::unique_ptr<GameObject> root);
    static std::unique_ptr<GameObject> TakeRoot(GameObject* root);
    static void InsertRoot(std::unique_ptr<GameObject> root, std::size_t index);
    static std::vector<std::unique_ptr<GameObject>>& Roots();
    static void Attached(Component* component);
    static void Activate(Component* component);
    static void Deactivate(Component* component);
    static void Forget(Component* component);
    static void DestroyObject(GameObject* object);
    static void DestroyComponent(Component* component);
    static void CompactComponents();
    static void RunHook(void (Component::*hook)(), unsigned bit);
};

}  // namespace Engine
