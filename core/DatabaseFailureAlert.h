#pragma once
#include <filesystem>

namespace ZUV::Managers {
class ViewManager;
}

namespace ZUV {

// Takes the loading screen away and tells the player, in their language, that `file` cannot be
// opened; the alert's button quits.
void ShowDatabaseFailureAlert(Managers::ViewManager& viewManager, const std::filesystem::path& file);

}  // namespace ZUV
