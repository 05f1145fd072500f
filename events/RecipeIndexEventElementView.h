#pragma once

#include "core/views/BaseElementView.h"
#include "platform/Object.h"

namespace Engine::UI {
class Image;
class Text;
}  // namespace Engine::UI

namespace ZUV::Views {

// One event of the cookbook's index: its icon, name and how many of its recipes the player has unlocked.
class RecipeIndexEventElementView : public BaseElementView {
public:
    static constexpr const char* kResourcePath = "Views/UI/RecipeIndexEventElementView";

    Engine::Ref<Engine::UI::Image> EventIcon;
    Engine::Ref<Engine::UI::Text> EventNameText;
    Engine::Ref<Engine::UI::Text> EventRecipeProgressText;

    int EventId() const { return _eventId; }

    void Init(int eventId);
    // Shown only once some recipe of the event is unlocked.
    void Resubscribe();
    void OnSelectButtonClick();

    static Engine::GameObject* Build(Engine::GameObject* parent);

private:
    int _eventId = 0;
};

}  // namespace ZUV::Views
