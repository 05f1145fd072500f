/*
 * Puts atlas sprites on images through the view manager, which owns the atlases and the rules for
 * placing recipe icons.
 */
#include "core/views/UISprite.h"

#include "core/views/Atlas.h"
#include "core/views/ViewManager.h"
#include "data/business/Recipe.h"
#include "platform/ui/Image.h"

namespace ZUV::Views {

void SetUISprite(Managers::ViewManager* viewManager, Engine::UI::Image* image, const std::string& spriteName) {
    if (!viewManager || !viewManager->UIAtlas || !image) return;
    if (auto sprite = viewManager->UIAtlas->GetSprite(spriteName)) image->SetSprite(*sprite);
}

void SetNativeSprite(Managers::ViewManager* viewManager, Engine::UI::Image* image, const std::string& spriteName) {
    SetUISprite(viewManager, image, spriteName);
    image->SetNativeSize();
}

void SetRecipeIcon(Managers::ViewManager* viewManager, Engine::UI::Image* icon, const Business::Recipe* recipe,
                   Engine::UI::Image* outline) {
    if (!viewManager) return;
    if (const auto sprite = viewManager->GetRecipeSprite(recipe ? recipe->Icon() : std::string())) icon->SetSprite(*sprite);
    icon->SetNativeSize();
    // Comes after the sprite is assigned, because the position is computed from the pivot and
    // height of the sprite the icon then holds. If the icon kept its earlier sprite, that one is
    // measured.
    viewManager->UpdateRecipeIconPosition(icon, outline);
}

}  // namespace ZUV::Views
