/*
 * Shows one product as a row with icon, name, price and buy button. Build creates the row with a
 * default icon and keeps its widgets in the view. Init then looks the product up by SKU and fills
 * them, and the product it stores is the one a later tap on the button buys.
 */
#include "shop/PassIAPElementView.h"

#include "core/SoundManager.h"
#include "core/views/ScreenBuilder.h"
#include "core/views/ViewManager.h"
#include "data/business/StoreProduct.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "rules/UserService.h"
#include "shop/OfferLabels.h"
#include "core/views/StorePurchase.h"

namespace ZUV::Views {

// The user service and the view manager must exist by now. The cell's visibility follows the
// lookup both ways, so a cell hidden for an unknown SKU appears again when a later call finds a
// product. On a failed lookup the widgets are left as they were.
void PassIAPElementView::Init(const std::string& sku) {
    UpdateScrollView();
    _storeProduct = UserService()->GetStoreProductBySku(sku);
    gameObject()->SetActive(_storeProduct != nullptr);
    if (!_storeProduct) {
        Engine::Log::Warning("pass: no store product with sku " + sku);
        return;
    }
    // SetIcon also resizes the image to the sprite, and a sprite the atlas lacks leaves the icon
    // from Build in place.
    OfferLabels::SetIcon(*ViewManager(), StoreProductIcon.Get(), _storeProduct->Icon());
    if (StoreProductNameText) StoreProductNameText->SetText(OfferLabels::ProductName(*_storeProduct));
    if (StoreProductPriceText) StoreProductPriceText->SetText(OfferLabels::PriceLabel(*_storeProduct));
}

void PassIAPElementView::OnBuyButtonClick() {
    if (auto* sound = SoundManager()) sound->PlayButtonGeneral();
    StorePurchase::Buy(*ViewManager(), _storeProduct);
}

Engine::GameObject* PassIAPElementView::Build(Engine::GameObject* parent) {
    ScreenBuilder screen("PassIAPElementView", parent);
    auto* view = screen.root()->AddComponent<PassIAPElementView>();
    screen.MakeCell({900, 180});
    Engine::GameObject* face = screen.Stretched("Face", screen.root());
    Engine::UI::Image* board = screen.Picture("Board", face, "element_board", {0, 0});
    Engine::UI::RectTransform::Of(board->gameObject())->SetSizeDelta({900, 180});
    view->StoreProductIcon = screen.Picture("StoreProductIcon", face, "pack_pass", {-360, 0});
    view->StoreProductNameText = screen.SizedLabel("StoreProductNameText", face, {-40, 0}, 44, 420);
    // Left alignment makes the names of all rows start at the same x, -40 - 420 / 2 = -250,
    // whatever their length.
    view->StoreProductNameText->SetAlignment(Engine::UI::TextAnchor::MiddleLeft);
    Engine::UI::Button* buy = screen.Button("BuyButton", face, "button_buy", {300, 0});
    view->StoreProductPriceText =
        screen.SizedLabel("StoreProductPriceText", buy->gameObject(), {0, 0}, 40, 240);
    buy->onClick.Subscribe([view] { view->OnBuyButtonClick(); });
    return screen.root();
}

}  // namespace ZUV::Views
