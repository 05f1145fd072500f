#pragma once
#include "platform/GameObject.h"
#include "platform/resources/Resources.h"

namespace ZUV {

// Registers the builder of every screen under the screen's resource path.
void RegisterViewPrefabs();

// A screen of the scene: built from its prefab under the canvas, inactive until shown.
template <class TView>
TView* PlaceScreen(Engine::GameObject* canvas) {
    Engine::GameObject* object = Engine::Resources::Instantiate(TView::kResourcePath, canvas);
    object->SetActive(false);
    return object->GetComponent<TView>();
}

}  // namespace ZUV
