#pragma once
#include "core/views/BasePanelView.h"
#include "events/ChefChallengeRequirement.h"
#include "platform/Object.h"

namespace Engine::UI {
class Text;
}  // namespace Engine::UI

namespace ZUV::Business {
class UserChefChallengeRecipe;
class UserEventChallengeRecipe;
}  // namespace ZUV::Business

namespace ZUV::Views {

// What an open challenge slot that names no recipe asks for, in icons and one sentence; serves
// the chef challenge's slots and the event guests' slots.
class ChefChallengeRecipeDetailPanelView : public BasePanelView, public ChefChallengeRequirement {
public:
    static constexpr const char* kResourcePath = "Views/UI/ChefChallengeRecipeDetailPanelView";
    // Above the board it is opened from.
    static constexpr int kSortingOrder = 12;

    Engine::Ref<Engine::UI::Text> DescriptionText;

    // The caller shows the panel first.
    void Init(const Business::UserChefChallengeRecipe& userChefChallengeRecipe);
    void Init(const Business::UserEventChallengeRecipe& userEventChallengeRecipe);

    static Engine::GameObject* Build(Engine::GameObject* parent);

private:
    // Any kind but the shown ones leaves the panel empty.
    void Draw(const std::string& kind, int rating, int tagId, const std::string& toolType);
};

}  // namespace ZUV::Views
