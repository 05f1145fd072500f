#pragma once
#include <functional>
#include <memory>
#include <string>

#include "core/views/BaseElementView.h"
#include "platform/Math.h"
#include "platform/Object.h"

class PetAnimator;
class ScreenBuilder;
class ToolAnimator;

namespace Engine::UI {
class Image;
class Text;
}  // namespace Engine::UI

namespace ZUV::Business {
class Reward;
class StoreProduct;
class UserStoreProduct;
}  // namespace ZUV::Business

namespace ZUV::Views {

// What the event-pack and weekend-pack cells share: the product's name, price, worth and
// discount, its buy button, and whether the player has bought it.
class PackElementView : public BaseElementView {
public:
    Engine::Ref<Engine::GameObject> ActiveContainer;
    Engine::Ref<Engine::GameObject> PurchasedContainer;
    Engine::Ref<Engine::UI::Text> StoreProductNameText;
    Engine::Ref<Engine::UI::Text> BundleValueText;
    Engine::Ref<Engine::UI::Text> DiscountText;
    Engine::Ref<Engine::UI::Text> BuyIAPText;

    void Resubscribe();
    void OnPurchaseCountChanged();
    void OnBuyButtonClick();

    const std::shared_ptr<Business::StoreProduct>& StoreProduct() const { return _storeProduct; }

protected:
    // A special-reward frame: an icon with the pet and tool skeletons over it.
    struct SpecialFrame {
        Engine::GameObject* rect;
        Engine::UI::Image* icon;
        ::PetAnimator* pet;
        ::ToolAnimator* tool;
    };

    // A special reward's frame explains its reward; a frame without one only answers with the sound.
    void OnSpecialRewardTap(const Business::Reward* reward);

    // The cell's board with the name and discount; returns the face the rewards go on.
    static Engine::GameObject* BuildFace(const ScreenBuilder& screen, PackElementView* view);
    static SpecialFrame BuildSpecialFrame(const ScreenBuilder& screen, const std::string& name, Engine::GameObject* parent,
                                          Engine::Vector2 position, std::function<void()> onTap);
    // The worth and the buy button while the pack is unbought, the bought label after.
    static void BuildPurchaseRow(const ScreenBuilder& screen, PackElementView* view, Engine::GameObject* face);

    std::shared_ptr<Business::StoreProduct> _storeProduct;
    std::shared_ptr<Business::UserStoreProduct> _userStoreProduct;
};

}  // namespace ZUV::Views
