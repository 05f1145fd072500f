#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/views/BaseElementView.h"
#include "platform/Object.h"

namespace Engine::UI {
class Image;
class Text;
}  // namespace Engine::UI

namespace ZUV::Business {
class Ingredient;
class UserIngredient;
}  // namespace ZUV::Business

namespace ZUV::Views {

class GachaRecipeIngredientElementView;
class GachaRecipePanelView;

// One ingredient type of the cook panel with the player's ingredients of that type.
class GachaRecipeIngredientRowView : public BaseElementView {
public:
    static constexpr const char* kResourcePath = "Views/UI/GachaRecipeIngredientRowView";

    Engine::Ref<Engine::UI::Image> Background;
    Engine::Ref<Engine::GameObject> NoEventFrame;
    Engine::Ref<Engine::GameObject> EventIcon;
    Engine::Ref<Engine::UI::Text> IngredientTypeText;
    Engine::Ref<Engine::GameObject> ElementGrid;
    Engine::Ref<Engine::GameObject> SelectBlock;

    // The type's common ingredient: its type and event are the row's.
    const std::shared_ptr<Business::Ingredient>& Ingredient() const { return _ingredient; }
    const std::vector<Engine::Ref<GachaRecipeIngredientElementView>>& ElementList() const { return _elementList; }

    void Init(const std::string& ingredientType);
    void Resubscribe();
    GachaRecipeIngredientElementView* CreateElementView(std::shared_ptr<Business::UserIngredient> userIngredient);
    // The elements' subscriptions, then the row's own.
    void ClearDisposables() override;

    static Engine::GameObject* Build(Engine::GameObject* parent);

private:
    bool HasEventConflict() const;
    bool IsSelectBlocked() const;

    std::shared_ptr<Business::Ingredient> _ingredient;
    std::vector<Engine::Ref<GachaRecipeIngredientElementView>> _elementList;
    Engine::Ref<GachaRecipePanelView> _parent;
};

}  // namespace ZUV::Views
