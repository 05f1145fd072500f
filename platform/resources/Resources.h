#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/Math.h"

namespace Engine {

class GameObject;
class SkeletonData;

// Loading by resource path, confined to what is known: prefabs registered by the game, and
// the skeleton data files in the assets folder. Sprites: SpriteTable.
class Resources {
public:
    // Builds the prefab's objects under `parent` (a root when null) and returns its root.
    using PrefabBuilder = std::function<GameObject*(GameObject* parent)>;

    // The folder of the packaged files (sprites.json, skeletons/).
    static void SetAssetsDirectory(const std::filesystem::path& directory);
    static const std::filesystem::path& AssetsDirectory();

    static void RegisterPrefab(const std::string& path, PrefabBuilder builder);
    static bool HasPrefab(const std::string& path);
    // Builds the prefab inside a build scope, so its components wake seeing the whole prefab.
    // An unregistered path is a logged error and null.
    static GameObject* Instantiate(const std::string& path, GameObject* parent = nullptr);
    // The same, placed at a world position before its components wake.
    static GameObject* Instantiate(const std::string& path, Vector3 position, GameObject* parent);

    // "Animations/SkeletonData/<folders>/<name>" reads "skeletons/<name>.json" of the assets
    // folder once. A missing file is a logged warning and null, a malformed one an error and null.
    static std::shared_ptr<const SkeletonData> LoadSkeletonData(const std::string& path);

    // Nothing is held that could be released.
    static void UnloadUnusedAssets() {}
};

}  // namespace Engine
