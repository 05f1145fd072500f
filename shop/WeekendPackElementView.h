#pragma once
#include <memory>
#include <vector>

#include "core/views/BaseElementView.h"
#include "platform/Object.h"

namespace Engine::UI {
class Image;
class Text;
}  // namespace Engine::UI

namespace ZUV::Business {
class Reward;
class StoreProduct;
class UserStoreProduct;
}  // namespace ZUV::Business

class PetAnimator;
class ToolAnimator;

namespace ZUV::Views {

// One weekend pack: its special reward and two normal ones, its price, worth and discount, and
// whether the player has bought it this weekend.
class WeekendPackElementView : public BaseElementView {
public:
    static constexpr const char* kResourcePath = "Views/UI/WeekendPackElementView";
    static constexpr int kNormalRewardCount = 2;

    Engine::Ref<Engine::GameObject> ActiveContainer;
    Engine::Ref<Engine::GameObject> PurchasedContainer;
    Engine::Ref<Engine::UI::Text> StoreProductNameText;
    Engine::Ref<Engine::UI::Image> SpecialRewardIcon;
    Engine::Ref<::PetAnimator> PetAnimator;
    Engine::Ref<::ToolAnimator> ToolAnimator;
    std::vector<Engine::Ref<Engine::UI::Image>> NormalRewardIconList;
    std::vector<Engine::Ref<Engine::UI::Text>> NormalRewardAmountTextList;
    Engine::Ref<Engine::UI::Text> BundleValueText;
    Engine::Ref<Engine::UI::Text> DiscountText;
    Engine::Ref<Engine::UI::Text> BuyIAPText;

    void Init(std::shared_ptr<Business::StoreProduct> storeProduct);
    void Resubscribe();
    void OnPurchaseCountChanged();
    void OnSpecialButtonClick();
    void OnBuyButtonClick();

    const std::shared_ptr<Business::StoreProduct>& StoreProduct() const { return _storeProduct; }

    static Engine::GameObject* Build(Engine::GameObject* parent);

private:
    std::shared_ptr<Business::StoreProduct> _storeProduct;
    std::shared_ptr<Business::UserStoreProduct> _userStoreProduct;
    std::shared_ptr<Business::Reward> _specialReward;
};

}  // namespace ZUV::Views
