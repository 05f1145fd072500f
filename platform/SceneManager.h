#pragma once
#include <functional>
#include <string>

namespace Engine {

// Scenes are builders registered by name; a load destroys the current scene's objects and
// builds the new scene at the end of the frame.
class SceneManager {
public:
    using Builder = std::function<void()>;
    static void Register(const std::string& name, Builder builder);
    static bool IsRegistered(const std::string& name);
    // Deferred to the end of the frame (phase 13).
    static void LoadScene(const std::string& name);
    static const std::string& ActiveSceneName();
    static bool HasPendingLoad();

    // Frame phase 13; also used at start-up to build the first scene at once.
    static void ProcessPendingLoad();
    static void LoadNow(const std::string& name);
    static void Reset();
};

}  // namespace Engine
