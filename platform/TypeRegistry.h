#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/GameObject.h"

namespace Engine {

// Component types findable by name (the developer console looks objects up by type name).
class TypeRegistry {
public:
    template <class T>
    static void Register(const std::string& name) {
        Table()[name] = [](GameObject& object, std::vector<Component*>& out) {
            for (T* c : object.GetComponents<T>()) out.push_back(c);
        };
    }
    static bool IsRegistered(const std::string& name) { return Table().contains(name); }
    // Components of the named type on active objects, in tree order; none for an unknown name.
    static std::vector<Component*> FindAllActive(const std::string& name);

private:
    using Collector = std::function<void(GameObject&, std::vector<Component*>&)>;
    static std::map<std::string, Collector>& Table();
};

}  // namespace Engine
