/*
 * Turns products and rewards into the strings and pictures that shop cells show. The label
 * functions only return text, looked up through UserServiceCalls, and leave placing it to the
 * caller. The reward functions change the widgets they are given: callers pick one of the two with
 * IsSpecialReward, and both can end in SetIcon, which reads the UI atlas. Nothing is kept between
 * calls.
 */
#include "shop/OfferLabels.h"

#include "core/animation/Animators.h"
#include "core/views/Atlas.h"
#include "core/views/Converters.h"
#include "core/views/UserServiceCalls.h"
#include "core/views/ViewManager.h"
#include "data/business/Buff.h"
#include "data/business/Customization.h"
#include "data/business/Reward.h"
#include "data/business/StoreProduct.h"
#include "data/business/Tool.h"
#include "platform/Format.h"
#include "platform/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "rules/UserService.h"

namespace ZUV::Views::OfferLabels {

namespace {

// Switches the whole game object, not just the component. Null is accepted, so a cell may lack any
// of the pictures.
void SetShown(const Engine::Component* component, bool shown) {
    if (component) component->gameObject()->SetActive(shown);
}

}  // namespace

// For a currency the cast drops any fraction of the cost, and the text key is the purchase type
// plus "sText": a type "Gem" looks up "GemsText". If that text is missing, the amount and the
// space after it remain.
std::string PriceLabel(const Business::StoreProduct& storeProduct) {
    // A price in a game currency is an amount of it, never dollars.
    if (storeProduct.PurchaseType() != "IAP")
        return Converters::ShortenNumberText(static_cast<std::int32_t>(storeProduct.PurchaseCost())) + " " +
               UserServiceCalls::GetUIText(storeProduct.PurchaseType() + "sText").value_or(std::string());
    return Engine::Format(UserServiceCalls::GetUIText("USDText").value_or(std::string()), storeProduct.PurchaseCost());
}

// The worth is held as the SKU of another product, so it is that product's price that is shown,
// and it may itself be in a game currency.
std::string WorthLabel(Services::UserService& service, const Business::StoreProduct& storeProduct) {
    const auto worth = service.GetStoreProductBySku(storeProduct.BundleValueSku());
    return worth ? PriceLabel(*worth) : std::string();
}

std::string DiscountLabel(const Business::StoreProduct& storeProduct) { return storeProduct.DiscountText() + " OFF"; }

std::string CountdownLabel(const std::string& key, int seconds) {
    return Engine::Format(UserServiceCalls::GetUIText(key).value_or(std::string()),
                          Converters::UnitTimerText(seconds, true, 2));
}

std::string ProductName(const Business::StoreProduct& storeProduct) {
    return UserServiceCalls::GetOtherText("StoreProductName", storeProduct.StoreProductId()).value_or(std::string());
}

bool IsSpecialReward(const Business::Reward& reward) {
    const std::string& type = reward.RewardType();
    return type == "Customization" || type == "Tool" || type == "Buff";
}

// Each lookup runs only for its own reward type, so at most one of them finds something.
// Visibility is set for all three pictures before any is filled, so a cell reused for another
// reward does not keep the old picture on show. A tool whose ID finds nothing leaves `tool` null:
// the icon is shown, with the sprite it already had.
void ShowSpecialReward(Managers::ViewManager& viewManager, Services::UserService& service,
                       const Business::Reward& reward, Engine::UI::Image* icon, PetAnimator* petAnimator,
                       ToolAnimator* toolAnimator) {
    const std::string& type = reward.RewardType();
    const auto tool = type == "Tool" ? service.GetTool(reward.RewardReferenceId()) : nullptr;
    const auto customization = type == "Customization" ? service.GetCustomization(reward.RewardReferenceId()) : nullptr;
    const bool pet = customization && customization->CustomizationType() == "KitchenPet";
    SetShown(toolAnimator, tool != nullptr);
    SetShown(petAnimator, pet);
    SetShown(icon, !tool && !pet);
    if (tool && toolAnimator) toolAnimator->Init(*tool, "UIIdle", true);
    else if (pet && petAnimator) petAnimator->Init(customization->CustomizationId(), "Ready", true);
    else if (customization && icon) {
        // Customization sprites come from the view manager, not through SetIcon, so the image
        // keeps its size here.
        if (auto sprite = viewManager.GetCustomizationSprite(customization->CustomizationId())) icon->SetSprite(*sprite);
    } else if (const auto buff = type == "Buff" ? service.GetBuff(reward.RewardReferenceId()) : nullptr) {
        SetIcon(viewManager, icon, buff->BigIcon());
    }
}

void ShowNormalReward(Managers::ViewManager& viewManager, const Business::Reward& reward, Engine::UI::Image* icon,
                      Engine::UI::Text* amount) {
    // The sprite name is derived from the type, so a new reward type needs an atlas sprite of that
    // name: "Gem" gives "icon_gem".
    SetIcon(viewManager, icon, "icon_" + Converters::LowerText(reward.RewardType()));
    if (!amount) return;
    amount->SetText(Converters::ShortenNumberText(reward.RewardAmount()));
    viewManager.UpdateCurrencyText(amount, reward.RewardType());
}

void SetIcon(Managers::ViewManager& viewManager, Engine::UI::Image* image, const std::string& spriteName) {
    if (!image || !viewManager.UIAtlas) return;
    if (auto sprite = viewManager.UIAtlas->GetSprite(spriteName)) {
        image->SetSprite(*sprite);
        // This replaces a size set when the image was built, so the sprite decides how large the
        // icon is.
        image->SetNativeSize();
    }
}

}  // namespace ZUV::Views::OfferLabels
