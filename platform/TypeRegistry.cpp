/*
 * Finds components by type name: the name picks a collector from the table, which is then run on
 * the active objects of each root's tree.
 */
#include "platform/TypeRegistry.h"

namespace Engine {

std::map<std::string, TypeRegistry::Collector>& TypeRegistry::Table() {
    // Built on first use, so registering during static initialisation works whatever the file
    // order.
    static std::map<std::string, Collector> table;
    return table;
}

std::vector<Component*> TypeRegistry::FindAllActive(const std::string& name) {
    std::vector<Component*> found;
    auto it = Table().find(name);
    if (it == Table().end()) return found;
    Hierarchy::ForEachRoot([&](GameObject& root) {
        root.Walk([&](GameObject& object) {
            if (!object.activeInHierarchy()) return false;
            it->second(object, found);
            return true;
        });
        return true;
    });
    return found;
}

}  // namespace Engine
