#pragma once
#include <filesystem>
#include <functional>
#include <string>

namespace ZUV::Managers {
class ViewManager;
}

namespace ZUV {

// Takes the loading screen away and tells the player, in their language, that `file` cannot be
// opened; the alert's button quits.
void ShowDatabaseFailureAlert(Managers::ViewManager& viewManager, const std::filesystem::path& file);

// Tells the player the text `textKey` in their language while no player's database is open;
// `onConfirm` runs after the alert's button.
void ShowPackagedTextAlert(Managers::ViewManager& viewManager, const std::string& textKey,
                           std::function<void()> onConfirm);

}  // namespace ZUV
