#include "devtools/gui/DevComponentLoader.h"

#include <algorithm>
#include <cstdio>

#include "platform/Transform.h"
#include "platform/devgui/DevGui.h"
#include "platform/resources/Resources.h"

namespace Kit {

std::string DevComponentLoader::ScriptSetting::TemplateName() const {
    return templatePath.substr(templatePath.rfind('/') + 1);
}

void DevComponentLoader::HandleDebugGUI() {
    for (ScriptSetting& entry : templateLoader)
        if (!entry.templatePath.empty()) EachComponent(entry);
    Engine::DevGui::Current().FlexibleSpace();
}

void DevComponentLoader::Create(ScriptSetting& entry) {
    if (entry.AllowCloned != 0 && static_cast<int>(entry.createdObject.size()) >= entry.AllowCloned) return;
    const Engine::GameObject* spawn = entry.spawnPoint.Get();
    const Engine::Vector3 position = spawn ? spawn->transform()->position() : Engine::Vector3{};
    Engine::GameObject* clone = Engine::Resources::Instantiate(entry.templatePath, position, entry.parent.Get());
    if (!clone) return;
    clone->transform()->SetLocalEulerAngles(spawn ? spawn->transform()->localEulerAngles() : Engine::Vector3{});
    char number[16];
    std::snprintf(number, sizeof number, "%03d", static_cast<int>(entry.createdObject.size()) + 1);
    clone->SetName(entry.TemplateName() + "(Clone " + number + ")");
    entry.createdObject.emplace_back(clone);
}

void DevComponentLoader::EachComponent(ScriptSetting& entry) {
    Engine::DevGui& gui = Engine::DevGui::Current();
    gui.BeginHorizontal();
    gui.Box(entry.TemplateName());
    if (gui.Button("Create")) Create(entry);
    if (gui.Button("Delete All")) {
        for (const auto& clone : entry.createdObject) Engine::DestroyImmediate(clone.Get());
        entry.createdObject.clear();
    }
    gui.EndHorizontal();
    if (!entry.createdObject.empty()) {
        const float height = std::min(rowHeightFix * static_cast<float>(entry.createdObject.size()), 100.0f);
        entry.scroll = gui.BeginScrollView(entry.scroll, {.maxHeight = height});
        for (std::size_t i = entry.createdObject.size(); i-- > 0;) {
            Engine::GameObject* clone = entry.createdObject[i].Get();
            if (!clone) {
                entry.createdObject.erase(entry.createdObject.begin() + static_cast<std::ptrdiff_t>(i));
                continue;
            }
            gui.BeginHorizontal();
            gui.Label(clone->name());
            const bool deleted = gui.Button("Delete");
            if (deleted) {
                Engine::DestroyImmediate(clone);
                entry.createdObject.erase(entry.createdObject.begin() + static_cast<std::ptrdiff_t>(i));
            }
            gui.EndHorizontal();
            if (deleted) break;
        }
        gui.EndScrollView();
    }
    gui.Space(1);
}

void DevComponentLoader::OnDisable() {
    DevBehaviour::OnDisable();
    for (ScriptSetting& entry : templateLoader) {
        // Destroyed at the end of the frame; one already gone is skipped.
        for (const auto& clone : entry.createdObject)
            if (clone) Engine::Destroy(clone.Get());
        entry.createdObject.clear();
    }
}

}  // namespace Kit
