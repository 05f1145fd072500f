#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "core/pools/PoolManager.h"
#include "platform/Math.h"
#include "platform/Object.h"

namespace Engine {
class Camera;
class Sequence;
}

namespace ZUV::Managers {

class SoundManager;

// The interface's pool and its ready-made flying effects; every tween and wait runs on real time.
class UIPoolManager : public PoolManager {
public:
    using Callback = std::function<void()>;

    static constexpr const char* kPoolName = "SpawnPool (UI)";
    static constexpr const char* kEarnGemEffect = "EarnGemEffect";
    static constexpr const char* kEarnRatingEffect = "EarnRatingEffect";
    static constexpr const char* kMagicPowderTextEffect = "MagicPowderTextEffect";
    static constexpr int kMaxFlyingStars = 5;

    void Init();

    // Rises and fades out; the callback runs as it goes back to the pool, 1.8 s after the start.
    void UIEarnGemEffect(Engine::Vector3 uiPosition, std::int64_t amount, Engine::GameObject* parent, Callback callback);
    // Rises slowly and fades out; the callback runs as it goes back to the pool, 3.2 s after the start.
    void SpawnMagicPowderTextEffect(Engine::Vector3 uiPosition, const std::string& text, Callback callback);
    // Up to five stars fly from the map position to the star icon; the callback runs at 1.6 s.
    void EarnRatingEffect(int earnRating, Engine::Vector3 worldPosition, Callback callback);

private:
    Managers::SoundManager* Sound();
    Engine::GameObject* StarIcon();
    Engine::GameObject* StarParent();
    Engine::Vector3 ToInterfaceWorld(Engine::Vector3 worldPosition) const;
    // At `at` seconds of real time the sequence returns the effect to its pool, then calls back.
    void EndEffectAt(Engine::Sequence& sequence, float at, Engine::GameObject* effect, Callback callback);

    Engine::Ref<Managers::SoundManager> _SoundManager;
    Engine::Ref<Engine::GameObject> _StarIcon;
    Engine::Ref<Engine::GameObject> _StarParent;
    Engine::Ref<Engine::Camera> _mainCamera;
    Engine::Ref<Engine::Camera> _uiCamera;
    Engine::Ref<Engine::GameObject> _overlayItemParent;
};

}  // namespace ZUV::Managers
