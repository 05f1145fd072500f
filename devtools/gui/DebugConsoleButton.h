#pragma once
#include <memory>
#include <string>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/devgui/DevGuiStyle.h"
#include "platform/ui/TextAnchor.h"

namespace Kit {

class DevManager;

// An on-screen button that shows and hides the whole developer GUI.
class DebugConsoleButton : public Engine::Component {
public:
    void Awake() override;
    void Start() override;
    void OnGUI() override;

    std::string text = "C";
    Engine::Color textColor{0, 1, 0, 1};
    Engine::UI::TextAnchor align = Engine::UI::TextAnchor::MiddleCenter;
    int fontSize = 40;
    std::shared_ptr<Engine::Texture2D> texture;
    // Fractions of the host's usable area.
    Engine::Vector2 pos{};
    // GUI units.
    Engine::Vector2 size{};

    Engine::Rect rect() const { return _rect; }

private:
    void ComputeRect();

    Engine::Rect _rect{};
    Engine::DevGuiStyle _skin;
    Engine::Ref<DevManager> _devManager;
};

}  // namespace Kit
