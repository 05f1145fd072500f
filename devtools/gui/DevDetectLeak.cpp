#include "devtools/gui/DevDetectLeak.h"

#include <algorithm>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/GameObject.h"
#include "platform/devgui/DevGui.h"
#include "platform/devgui/TypeName.h"

namespace Kit {

namespace {

// An object counts while it is active: a game object in the hierarchy, a component on one.
bool IsActive(const Engine::Object& object) {
    if (object.IsDestroyMarked()) return false;
    if (const auto* go = dynamic_cast<const Engine::GameObject*>(&object)) return go->activeInHierarchy();
    if (const auto* c = dynamic_cast<const Engine::Component*>(&object))
        return c->gameObject() && c->gameObject()->activeInHierarchy();
    return true;
}

}  // namespace

void DevDetectLeak::HandleDebugGUI() {
    // By type, in the order the types were first met.
    std::vector<std::pair<std::string, int>> counts;
    std::unordered_map<std::type_index, std::size_t> rows;
    Engine::Object::ForEachLive([&](const Engine::Object& object) {
        if (!IsActive(object)) return;
        const auto [row, added] = rows.try_emplace(std::type_index(typeid(object)), counts.size());
        if (added) counts.emplace_back(Engine::FullTypeName(typeid(object)), 0);
        ++counts[row->second].second;
    });
    Engine::DevGui& gui = Engine::DevGui::Current();
    gui.Box("Object Watcher :");
    sorting = gui.Toggle(sorting, "Sorting");
    if (sorting)
        std::stable_sort(counts.begin(), counts.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    for (const auto& [type, count] : counts) gui.Label(type + ": " + std::to_string(count));
}

}  // namespace Kit
