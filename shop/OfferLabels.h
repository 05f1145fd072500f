#pragma once
#include <string>

namespace Engine::UI {
class Image;
class Text;
}  // namespace Engine::UI

namespace ZUV::Business {
class Reward;
class StoreProduct;
}  // namespace ZUV::Business

namespace ZUV::Services {
class UserService;
}

namespace ZUV::Managers {
class ViewManager;
}

class PetAnimator;
class ToolAnimator;

namespace ZUV::Views {

// The labels and reward pictures the store and the offer packs share.
namespace OfferLabels {

// The product's price in real money, or as an amount of its currency.
std::string PriceLabel(const Business::StoreProduct& storeProduct);
// The price of the product that the offer is worth; empty when no product has that SKU.
std::string WorthLabel(Services::UserService& service, const Business::StoreProduct& storeProduct);
std::string DiscountLabel(const Business::StoreProduct& storeProduct);
// The UI text `key` with the remaining time, in its two largest units, for its placeholder.
std::string CountdownLabel(const std::string& key, int seconds);
std::string ProductName(const Business::StoreProduct& storeProduct);

// A tool, a customization or a buff; currencies and ingredients are normal rewards.
bool IsSpecialReward(const Business::Reward& reward);
// A tool as its animation, a pet as its own, anything else as its icon.
void ShowSpecialReward(Managers::ViewManager& viewManager, Services::UserService& service,
                       const Business::Reward& reward, Engine::UI::Image* icon, PetAnimator* petAnimator,
                       ToolAnimator* toolAnimator);
// The icon of the reward's type and its amount, coloured for the type.
void ShowNormalReward(Managers::ViewManager& viewManager, const Business::Reward& reward, Engine::UI::Image* icon,
                      Engine::UI::Text* amount);
// The UI atlas's sprite at its native size; a missing one leaves the image as it was.
void SetIcon(Managers::ViewManager& viewManager, Engine::UI::Image* image, const std::string& spriteName);

}  // namespace OfferLabels

}  // namespace ZUV::Views
