#pragma once
#include <memory>

#include "core/views/BaseElementView.h"
#include "platform/Object.h"

namespace Engine::UI {
class Image;
class Text;
}  // namespace Engine::UI

namespace ZUV::Business {
class UserIngredient;
}

namespace ZUV::Views {

// An ingredient of the storage: its rarity and the quantity held; shown only while some is held.
class IngredientElementView : public BaseElementView {
public:
    static constexpr const char* kResourcePath = "Views/UI/IngredientElementView";

    Engine::Ref<Engine::UI::Image> IngredientIcon;
    Engine::Ref<Engine::GameObject> RemoveButton;
    Engine::Ref<Engine::UI::Text> RarityText;
    Engine::Ref<Engine::UI::Text> QuantityText;

    const std::shared_ptr<Business::UserIngredient>& UserIngredient() const { return _userIngredient; }

    void Init(std::shared_ptr<Business::UserIngredient> userIngredient);
    void Resubscribe();
    void OnQuantityChanged();
    void OnRemoveButtonClick();

    static Engine::GameObject* Build(Engine::GameObject* parent);

private:
    std::shared_ptr<Business::UserIngredient> _userIngredient;
};

}  // namespace ZUV::Views
