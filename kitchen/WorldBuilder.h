#pragma once
#include <string>

#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/anim/SkeletonAnimation.h"

namespace Engine {
class BoxCollider2D;
class SpriteRenderer;
}  // namespace Engine

// Builds a part of the world in code: sprites, skeletons and tap targets, in world units.
class WorldBuilder {
public:
    // The sorting orders of the kitchen, bottom first.
    static constexpr int kBackgroundOrder = 0;
    static constexpr int kWallOrder = 1;
    static constexpr int kDecorationOrder = 2;
    static constexpr int kTableOrder = 3;
    static constexpr int kNoticeOrder = 5;
    // Skeletons are drawn over every sprite, so their taps rank above the sprites' too.
    static constexpr int kSkeletonTapOrder = 10;

    // The map is 10.8 units wide and 19.2 high around the origin.
    static constexpr float kMapWidth = 10.8f;
    static constexpr float kMapHeight = 19.2f;
    // The main camera's orthographic size that shows the whole map on a screen of that shape: the width on a
    // tall screen, as the canvas matches it, and the height on a shorter one.
    static float MapCameraSize(int pixelWidth, int pixelHeight);

    // An empty object at `position` under `parent`.
    static Engine::GameObject* Placed(const std::string& name, Engine::GameObject* parent, Engine::Vector2 position);
    // A sprite of the sprite table at its own size; a missing sprite leaves it empty.
    static Engine::SpriteRenderer* Sprite(const std::string& name, Engine::GameObject* parent,
                                          const std::string& sprite, Engine::Vector2 position, int order);
    // A collider of `size` around `offset`.
    static Engine::BoxCollider2D* Tappable(Engine::GameObject* object, Engine::Vector2 size, Engine::Vector2 offset);
    // The object's collider laid over its sprite, which may have changed since it was built.
    static void FitToSprite(Engine::GameObject* object);
    // A collider over the box a skeleton is drawn in, ranked as the skeleton is drawn.
    static Engine::BoxCollider2D* TappableSkeleton(Engine::GameObject* object);

    // A skeleton driven by an animator of type `TAnimator`.
    template <class TAnimator>
    static TAnimator* Skeleton(const std::string& name, Engine::GameObject* parent, Engine::Vector2 position) {
        Engine::GameObject* object = Placed(name, parent, position);
        object->AddComponent<Engine::SkeletonAnimation>();
        return object->AddComponent<TAnimator>();
    }
};
