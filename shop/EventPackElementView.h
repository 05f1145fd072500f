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
class EventPackConfig;
class Reward;
class StoreProduct;
class UserStoreProduct;
}  // namespace ZUV::Business

class PetAnimator;
class ToolAnimator;

namespace ZUV::Views {

// One pack of the running event: one or two special rewards and a normal one, its price, worth
// and discount, and whether the player has bought it.
class EventPackElementView : public BaseElementView {
public:
    static constexpr const char* kResourcePath = "Views/UI/EventPackElementView";
    static constexpr int kSpecialRewardCount = 2;

    Engine::Ref<Engine::GameObject> ActiveContainer;
    Engine::Ref<Engine::GameObject> PurchasedContainer;
    Engine::Ref<Engine::UI::Text> StoreProductNameText;
    std::vector<Engine::Ref<Engine::GameObject>> SpecialRewardRectList;
    std::vector<Engine::Ref<Engine::UI::Image>> SpecialRewardIconList;
    std::vector<Engine::Ref<PetAnimator>> PetAnimatorList;
    std::vector<Engine::Ref<ToolAnimator>> ToolAnimatorList;
    Engine::Ref<Engine::GameObject> PlusRect;
    Engine::Ref<Engine::GameObject> NormalRewardRect;
    Engine::Ref<Engine::UI::Image> NormalRewardIcon;
    Engine::Ref<Engine::UI::Text> NormalRewardAmountText;
    Engine::Ref<Engine::UI::Text> BundleValueText;
    Engine::Ref<Engine::UI::Text> DiscountText;
    Engine::Ref<Engine::UI::Text> BuyIAPText;

    void Init(const Business::EventPackConfig& eventPackConfig);
    void Resubscribe();
    void OnPurchaseCountChanged();
    void OnSpecialButton1Click();
    void OnSpecialButton2Click();
    void OnBuyButtonClick();

    const std::shared_ptr<Business::StoreProduct>& StoreProduct() const { return _storeProduct; }
    const std::vector<std::shared_ptr<Business::Reward>>& SpecialRewardList() const { return _specialRewardList; }

    static Engine::GameObject* Build(Engine::GameObject* parent);

private:
    std::shared_ptr<Business::StoreProduct> _storeProduct;
    std::shared_ptr<Business::UserStoreProduct> _userStoreProduct;
    std::vector<std::shared_ptr<Business::Reward>> _specialRewardList;
};

}  // namespace ZUV::Views
