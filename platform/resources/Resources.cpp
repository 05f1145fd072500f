#include "platform/resources/Resources.h"

#include <cctype>
#include <exception>
#include <fstream>
#include <map>
#include <sstream>

#include "platform/GameObject.h"
#include "platform/Hierarchy.h"
#include "platform/Log.h"
#include "platform/Transform.h"
#include "platform/anim/SkeletonData.h"

namespace Engine {

namespace {

constexpr std::string_view kSkeletonPrefix = "Animations/SkeletonData/";

struct State {
    std::filesystem::path assets;
    std::map<std::string, Resources::PrefabBuilder> prefabs;
    std::map<std::string, std::shared_ptr<const SkeletonData>> skeletons;
};

State& S() {
    static State state;
    return state;
}

// A file name that cannot leave the skeleton folder.
bool IsPlainName(std::string_view name) {
    if (name.empty() || name.front() == '.') return false;
    for (char c : name)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.' || c == ':'))
            return false;
    return true;
}

// Closes the build scope even when a builder throws.
struct BuildScope {
    BuildScope() { Hierarchy::BeginBuild(); }
    ~BuildScope() { Hierarchy::EndBuild(); }
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;
};

GameObject* Build(const std::string& path, GameObject* parent, const Vector3* position) {
    auto it = S().prefabs.find(path);
    if (it == S().prefabs.end()) {
        Log::Error("The resource you are loading is not registered: " + path);
        return nullptr;
    }
    const Resources::PrefabBuilder builder = it->second;
    try {
        BuildScope scope;
        GameObject* root = builder(parent);
        if (root && position) root->transform()->SetPosition(*position);
        return root;
    } catch (const std::exception& error) {
        Log::Exception(error);
        return nullptr;
    }
}

}  // namespace

void Resources::SetAssetsDirectory(const std::filesystem::path& directory) {
    S().assets = directory;
    S().skeletons.clear();
}

const std::filesystem::path& Resources::AssetsDirectory() { return S().assets; }

void Resources::RegisterPrefab(const std::string& path, PrefabBuilder builder) {
    S().prefabs[path] = std::move(builder);
}

bool Resources::HasPrefab(const std::string& path) { return S().prefabs.contains(path); }

GameObject* Resources::Instantiate(const std::string& path, GameObject* parent) { return Build(path, parent, nullptr); }

GameObject* Resources::Instantiate(const std::string& path, Vector3 position, GameObject* parent) {
    return Build(path, parent, &position);
}

std::shared_ptr<const SkeletonData> Resources::LoadSkeletonData(const std::string& path) {
    const std::string name = path.substr(path.find_last_of('/') + 1);
    if (!path.starts_with(kSkeletonPrefix) || !IsPlainName(name)) {
        Log::Error("No skeleton data at resource path: " + path);
        return nullptr;
    }
    if (auto cached = S().skeletons.find(name); cached != S().skeletons.end()) return cached->second;
    std::ifstream file(S().assets / "skeletons" / (name + ".json"), std::ios::binary);
    if (!file) {
        // Content that names a skeleton the files lack: the caller draws its placeholder.
        Log::Warning("No skeleton data at resource path: " + path);
        return nullptr;
    }
    std::ostringstream text;
    text << file.rdbuf();
    auto data = SkeletonData::Parse(name, text.str());
    if (data) S().skeletons[name] = data;
    return data;
}

}  // namespace Engine
