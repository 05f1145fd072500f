#pragma once
#include <string>
#include <vector>

#include "devtools/gui/DevBehaviour.h"
#include "platform/GameObject.h"
#include "platform/Math.h"

namespace Kit {

// The developer window "DevComponentLoader": makes and deletes clones of object templates.
class DevComponentLoader : public DevBehaviour {
public:
    // One template: a prefab by its resource path, where its clones go and how many may live.
    struct ScriptSetting {
        std::string templatePath;  // empty: not offered
        Engine::Ref<Engine::GameObject> parent{};
        Engine::Ref<Engine::GameObject> spawnPoint{};
        int AllowCloned = 1;  // 0: no limit
        Engine::Vector2 scroll{};
        std::vector<Engine::Ref<Engine::GameObject>> createdObject{};

        // The template's name: the last part of its path.
        std::string TemplateName() const;
    };

    void HandleDebugGUI() override;
    void EachComponent(ScriptSetting& entry);
    void OnDisable() override;

    float rowHeightFix = 20;
    std::vector<ScriptSetting> templateLoader;

private:
    void Create(ScriptSetting& entry);
};

}  // namespace Kit
