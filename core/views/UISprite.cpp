#include "core/views/UISprite.h"

#include "core/views/Atlas.h"
#include "core/views/ViewManager.h"
#include "platform/ui/Image.h"

namespace ZUV::Views {

void SetUISprite(Managers::ViewManager* viewManager, Engine::UI::Image* image, const std::string& spriteName) {
    if (!viewManager || !viewManager->UIAtlas || !image) return;
    if (auto sprite = viewManager->UIAtlas->GetSprite(spriteName)) image->SetSprite(*sprite);
}

}  // namespace ZUV::Views
