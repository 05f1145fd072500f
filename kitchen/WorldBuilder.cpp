/*
 * Creates objects of the world at a local position and gives them the renderer or collider they
 * need. Sprite builds on Placed, which puts objects at z 0, and takes the sorting order from its
 * caller. The collider helpers work on an object that exists already.
 */
#include "kitchen/WorldBuilder.h"

#include <algorithm>

#include "platform/Transform.h"
#include "platform/resources/SpriteTable.h"
#include "platform/ui/DrawList.h"
#include "platform/world/BoxCollider2D.h"
#include "platform/world/SpriteRenderer.h"

// Orthographic size is half the visible height. At 1080x2400 the aspect is 0.45, so showing the
// width takes 10.8 / 0.45 = 24 units of height and the size is 12; at 1440x1920 the width needs
// only 14.4, so the map's 19.2 wins and gives 9.6. The height must not be 0.
float WorldBuilder::MapCameraSize(int pixelWidth, int pixelHeight) {
    const float aspect = static_cast<float>(pixelWidth) / static_cast<float>(pixelHeight);
    return std::max(kMapHeight, kMapWidth / aspect) / 2;
}

Engine::GameObject* WorldBuilder::Placed(const std::string& name, Engine::GameObject* parent,
                                         Engine::Vector2 position) {
    Engine::GameObject* object = Engine::GameObject::Create(name, parent);
    object->transform()->SetLocalPosition({position.x, position.y, 0});
    return object;
}

Engine::SpriteRenderer* WorldBuilder::Sprite(const std::string& name, Engine::GameObject* parent,
                                             const std::string& sprite, Engine::Vector2 position, int order) {
    auto* renderer = Placed(name, parent, position)->AddComponent<Engine::SpriteRenderer>();
    if (auto found = Engine::SpriteTable::Find(sprite)) renderer->SetSprite(*found);
    renderer->SetSortingOrder(order);
    return renderer;
}

Engine::BoxCollider2D* WorldBuilder::Tappable(Engine::GameObject* object, Engine::Vector2 size,
                                              Engine::Vector2 offset) {
    auto* collider = object->AddComponent<Engine::BoxCollider2D>();
    collider->SetSize(size);
    collider->SetOffset(offset);
    return collider;
}

// Does nothing unless the object has both a collider and a sprite renderer. Call it again after a
// sprite change, as the collider keeps its old box until then.
void WorldBuilder::FitToSprite(Engine::GameObject* object) {
    auto* collider = object->GetComponent<Engine::BoxCollider2D>();
    const auto* renderer = object->GetComponent<Engine::SpriteRenderer>();
    if (!collider || !renderer) return;
    const Engine::Rect bounds = renderer->localBounds();
    collider->SetSize({bounds.width, bounds.height});
    collider->SetOffset(bounds.Center());
}

Engine::BoxCollider2D* WorldBuilder::TappableSkeleton(Engine::GameObject* object) {
    // Draws nothing: it only ranks the collider.
    object->AddComponent<Engine::SpriteRenderer>()->SetSortingOrder(kSkeletonTapOrder);
    // The box rises from the object's origin: half the height as offset puts its bottom edge at y
    // 0, centred on x.
    return Tappable(object, {2 * Engine::kSkeletonHalfWidth, Engine::kSkeletonHeight},
                    {0, Engine::kSkeletonHeight / 2});
}
