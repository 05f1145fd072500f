/*
 * Keeps scene builders by name and switches between them. LoadScene only notes a known name, the
 * last request winning; ProcessPendingLoad later hands it to LoadNow, which clears the old scene
 * and runs the builder.
 */
#include "platform/SceneManager.h"

#include <map>
#include <optional>

#include "platform/Hierarchy.h"
#include "platform/Log.h"

namespace Engine {

namespace {

struct State {
    std::map<std::string, SceneManager::Builder> builders;
    std::string active;
    std::optional<std::string> pending;
};

State& S() {
    static State state;
    return state;
}

}  // namespace

void SceneManager::Register(const std::string& name, Builder builder) { S().builders[name] = std::move(builder); }

bool SceneManager::IsRegistered(const std::string& name) { return S().builders.contains(name); }

void SceneManager::LoadScene(const std::string& name) {
    if (!IsRegistered(name)) {
        Log::Error("Scene '" + name + "' couldn't be loaded because it has not been added to the build settings");
        return;
    }
    S().pending = name;
}

const std::string& SceneManager::ActiveSceneName() { return S().active; }
bool SceneManager::HasPendingLoad() { return S().pending.has_value(); }

void SceneManager::ProcessPendingLoad() {
    if (!S().pending) return;
    const std::string name = *S().pending;
    // Cleared before the builder runs, so a LoadScene from inside it stays pending for the next
    // call.
    S().pending.reset();
    LoadNow(name);
}

void SceneManager::LoadNow(const std::string& name) {
    auto it = S().builders.find(name);
    if (it == S().builders.end()) {
        Log::Error("Scene '" + name + "' is not registered");
        return;
    }
    // Comes after the lookup: an unknown name leaves the current scene standing.
    Hierarchy::DestroySceneObjects();
    S().active = name;
    // A copy, so a builder that registers its own name again does not replace the function being
    // run.
    const Builder builder = it->second;
    Hierarchy::BeginBuild();
    try {
        builder();
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
    Hierarchy::EndBuild();
}

void SceneManager::Reset() {
    S().active.clear();
    S().pending.reset();
}

}  // namespace Engine
