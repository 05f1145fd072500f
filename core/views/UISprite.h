#pragma once
#include <string>

namespace Engine::UI {
class Image;
}

namespace ZUV::Business {
class Recipe;
}

namespace ZUV::Managers {
class ViewManager;
}

namespace ZUV::Views {

// Puts the UI atlas's sprite on the image; a missing sprite, atlas or view manager leaves it as it was.
void SetUISprite(Managers::ViewManager* viewManager, Engine::UI::Image* image, const std::string& spriteName);
// The UI atlas's sprite at its own size; a missing one leaves the image as it was.
void SetNativeSprite(Managers::ViewManager* viewManager, Engine::UI::Image* image, const std::string& spriteName);
// The recipe's icon (the placeholder for none) at its own size, standing on the dish's line; an outline of a
// bitten dish follows it.
void SetRecipeIcon(Managers::ViewManager* viewManager, Engine::UI::Image* icon, const Business::Recipe* recipe,
                   Engine::UI::Image* outline = nullptr);

}  // namespace ZUV::Views
