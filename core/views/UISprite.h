#pragma once
#include <string>

namespace Engine::UI {
class Image;
}

namespace ZUV::Managers {
class ViewManager;
}

namespace ZUV::Views {

// Puts the UI atlas's sprite on the image; a missing sprite, atlas or view manager leaves it as it was.
void SetUISprite(Managers::ViewManager* viewManager, Engine::UI::Image* image, const std::string& spriteName);

}  // namespace ZUV::Views
