#pragma once
#include <string>

#include "core/views/BaseElementView.h"
#include "platform/Object.h"

namespace Engine::UI {
class Image;
class Text;
}  // namespace Engine::UI

namespace ZUV::Views {

// One tool type of the recipe book's index: how many of its recipes are collected, or the level that opens it.
class RecipeIndexElementView : public BaseElementView {
public:
    static constexpr const char* kResourcePath = "Views/UI/RecipeIndexElementView";

    Engine::Ref<Engine::UI::Image> ToolTypeIcon;
    Engine::Ref<Engine::UI::Text> ToolTypeText;
    Engine::Ref<Engine::UI::Text> RecipeProgressText;
    Engine::Ref<Engine::UI::Text> UnlockDinerLevelText;
    Engine::Ref<Engine::GameObject> LockedContainer;

    const std::string& ToolType() const { return _toolType; }

    void Init(const std::string& toolType);
    void Resubscribe();
    // Opens the tool's pages, locked or not.
    void OnSelectButtonClick();

    static Engine::GameObject* Build(Engine::GameObject* parent);

private:
    std::string _toolType;
};

}  // namespace ZUV::Views
