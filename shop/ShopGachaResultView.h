#pragma once
#include <optional>

#include "core/views/BaseElementView.h"
#include "platform/Object.h"
#include "rules/GachaItemInfo.h"

namespace Engine::UI {
class Image;
class Text;
}  // namespace Engine::UI

namespace ZUV::Views {

// One row of a gacha game's result: an ingredient with its rarity, or a currency.
class ShopGachaResultView : public BaseElementView {
public:
    static constexpr const char* kResourcePath = "Views/UI/ShopGachaResultView";

    Engine::Ref<Engine::UI::Text> RewardTypeText;
    Engine::Ref<Engine::UI::Image> IngredientIcon;
    Engine::Ref<Engine::UI::Image> CurrencyIcon;
    Engine::Ref<Engine::UI::Text> RewardAmountText;
    Engine::Ref<Engine::GameObject> BonusFrame;

    // Nothing, or an entry with neither ingredient nor currency, hides the row.
    void Init(const std::optional<Services::GachaItemInfo>& info, bool withBonus);

    static Engine::GameObject* Build(Engine::GameObject* parent);
};

}  // namespace ZUV::Views
