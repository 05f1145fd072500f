/*
 * Shows a pip as two nested objects, an empty frame and the light inside it. Init decides whether
 * the pip appears and puts the light out, so UpdateProgress has to come after it.
 */
#include "shop/ShopGachaProgressView.h"

#include "core/views/ScreenBuilder.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/ui/Image.h"

namespace ZUV::Views {

void ShopGachaProgressView::Init(bool show) {
    Pip->SetActive(show);
    Progress->SetActive(false);
}

void ShopGachaProgressView::UpdateProgress(bool earned) { Progress->SetActive(earned); }

// Both flags count: after Init(false), UpdateProgress(true) still leaves this false.
bool ShopGachaProgressView::Earned() const { return Pip->activeSelf() && Progress->activeSelf(); }

Engine::GameObject* ShopGachaProgressView::Build(Engine::GameObject* parent) {
    ScreenBuilder screen("ShopGachaProgressView", parent);
    auto* view = screen.root()->AddComponent<ShopGachaProgressView>();
    screen.MakeCell({36, 36});
    Engine::UI::Image* pip = screen.Picture("Pip", screen.root(), "shop_gacha_progress_empty", {0, 0});
    view->Pip = pip->gameObject();
    view->Progress = screen.Picture("Progress", pip->gameObject(), "shop_gacha_progress", {0, 0})->gameObject();
    return screen.root();
}

}  // namespace ZUV::Views
