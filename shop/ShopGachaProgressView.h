#pragma once
#include "core/views/BaseElementView.h"
#include "platform/Object.h"

namespace ZUV::Views {

// One progress pip of a pattern or a bonus: lit once its piece is found.
class ShopGachaProgressView : public BaseElementView {
public:
    static constexpr const char* kResourcePath = "Views/UI/ShopGachaProgressView";

    Engine::Ref<Engine::GameObject> Pip;
    Engine::Ref<Engine::GameObject> Progress;

    void Init(bool show);
    void UpdateProgress(bool earned);
    bool Earned() const;

    static Engine::GameObject* Build(Engine::GameObject* parent);
};

}  // namespace ZUV::Views
