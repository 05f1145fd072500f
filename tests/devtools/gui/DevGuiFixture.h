#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "devtools/gui/DevManager.h"
#include "platform/DataPaths.h"
#include "platform/GameObject.h"
#include "platform/Preferences.h"
#include "platform/Screen.h"
#include "platform/devgui/RecordingDevGui.h"
#include "platform/input/InputQueue.h"
#include "tests/support/TempDir.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LogCapture.h"

namespace ZuvTest {

// The developer GUI headless: a fresh engine, the recorder as the GUI, a preference store of the
// test's own and a 1280 x 720 screen.
class DevGuiFixture : public EngineFixture {
protected:
    DevGuiFixture() {
        Engine::DataPaths::SetDataFolder(data.Path());
        Engine::Preferences::ResetShared();
        Engine::Screen::SetSize(1280, 720);
        Engine::DevGui::SetCurrent(gui);
    }
    void TearDown() override {
        EngineFixture::TearDown();
        Engine::DevGui::SetCurrent(nullptr);
        Engine::Preferences::ResetShared();
        Engine::Screen::SetSize(1080, 1920);
    }

    // The host, shown unless told, with the GUI drawn at its pixels.
    Kit::DevManager* MakeHost(bool visible = true) {
        auto* host = Engine::GameObject::Create("DevManager")->AddComponent<Kit::DevManager>();
        host->visible = visible;
        return host;
    }
    template <class T>
    T* Place(const std::string& name) {
        return Engine::GameObject::Create(name)->AddComponent<T>();
    }
    // A press and release of `key` in the next frame.
    void PressKey(Engine::KeyCode key) {
        Engine::InputQueue::KeyDown(key);
        Engine::InputQueue::KeyUp(key);
        Frame();
    }
    // What the preference file holds now, as a restart would read it.
    static Engine::Preferences Reloaded() { return Engine::Preferences(Engine::Preferences::Shared().File()); }

    ZUV::Testing::TempDir data;
    std::shared_ptr<Engine::RecordingDevGui> gui = std::make_shared<Engine::RecordingDevGui>();
    LogCapture log;
};

}  // namespace ZuvTest
