#pragma once
#include <memory>

#include "core/views/BaseElementView.h"
#include "platform/Object.h"

namespace Engine::UI {
class Image;
}

namespace ZUV::Business {
class Ingredient;
}

namespace ZUV::Views {

// One cell of a pattern's preview: a piece of the ingredient or a gap.
class ShopGachaPatternView : public BaseElementView {
public:
    static constexpr const char* kResourcePath = "Views/UI/ShopGachaPatternView";

    Engine::Ref<Engine::UI::Image> Background;
    Engine::Ref<Engine::UI::Image> IngredientIcon;

    const std::shared_ptr<Business::Ingredient>& Ingredient() const { return _ingredient; }
    void Init(std::shared_ptr<Business::Ingredient> ingredient);

    static Engine::GameObject* Build(Engine::GameObject* parent);

private:
    std::shared_ptr<Business::Ingredient> _ingredient;
};

}  // namespace ZUV::Views
