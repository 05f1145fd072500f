#pragma once
#include <string>
#include <vector>

#include "platform/Screen.h"
#include "platform/input/InputQueue.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "tests/support/EngineFixture.h"

namespace ZuvTest {

// A 1080 x 1920 screen with an event system and one overlay canvas (canvas units = pixels).
class UIFixture : public EngineFixture {
protected:
    UIFixture() {
        Engine::Screen::SetSize(1080, 1920);
        eventSystem = Engine::GameObject::Create("EventSystem")->AddComponent<Engine::UI::EventSystem>();
        canvas = MakeCanvas("Canvas", 0);
    }

    static Engine::GameObject* MakeCanvas(const std::string& name, int order) {
        Engine::GameObject* object = Engine::UI::CreateUIObject(name);
        object->AddComponent<Engine::UI::Canvas>()->SetSortingOrder(order);
        return object;
    }

    // A box centred `x`, `y` pixels from the parent's centre.
    static Engine::GameObject* MakeBox(const std::string& name, Engine::GameObject* parent, float x, float y, float w,
                                       float h, bool image = true) {
        Engine::GameObject* object = Engine::UI::CreateUIObject(name, parent);
        auto* rect = Engine::UI::RectTransform::Of(object);
        rect->SetSizeDelta({w, h});
        rect->SetAnchoredPosition({x, y});
        if (image) object->AddComponent<Engine::UI::Image>();
        return object;
    }

    // A button that writes its name into `clicks` when clicked.
    Engine::UI::Button* MakeButton(const std::string& name, Engine::GameObject* parent, float x = 0, float y = 0,
                                   float w = 200, float h = 100) {
        auto* button = MakeBox(name, parent, x, y, w, h)->AddComponent<Engine::UI::Button>();
        button->onClick.Subscribe([this, name] { clicks.push_back(name); });
        return button;
    }

    // Screen point of a canvas offset from the centre.
    static Engine::Vector2 At(float x, float y) { return {540 + x, 960 + y}; }

    void Click(Engine::Vector2 p) {
        Engine::InputQueue::PointerDown(p.x, p.y);
        Frame();
        Engine::InputQueue::PointerUp(p.x, p.y);
        Frame();
    }

    Engine::UI::EventSystem* eventSystem;
    Engine::GameObject* canvas;
    std::vector<std::string> clicks;
};

}  // namespace ZuvTest
