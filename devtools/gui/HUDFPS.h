#pragma once
#include <memory>
#include <vector>

#include "devtools/gui/DevSingleton.h"
#include "platform/Math.h"
#include "platform/devgui/DevGuiStyle.h"
#include "platform/devgui/Texture2D.h"

namespace Kit {

// A small frame-rate overlay: the measured frames per second over a bar graph of the last samples.
class HUDFPS : public DevSingleton<HUDFPS> {
public:
    struct ColorSet {
        Engine::Color32 fast{0, 255, 0, 255};
        Engine::Color32 normal{255, 255, 0, 255};
        Engine::Color32 none{0, 0, 0, 51};
        float blend = 0.5f;
    };

    // One sample: a column of colours, index 0 at the bottom.
    struct EachBar {
        EachBar(int fps, const ColorSet& colorSet, int maxLength);
        std::vector<Engine::Color32> bar;
    };

    void FPSUpdate();
    void FPSDisplay();
    std::shared_ptr<Engine::Texture2D> FPSImage() const;

    void OnEnable() override;
    void Update() override { FPSUpdate(); }
    void OnGUI() override { FPSDisplay(); }

    float fps() const { return fps_; }
    const std::vector<EachBar>& History() const { return fpsHistory; }
    const std::shared_ptr<Engine::Texture2D>& Image() const { return fpsImg; }
    const Engine::DevGuiStyle& Style() const { return ImageStyle; }

    float updateInterval = 0.5f;
    Engine::Rect widgetRect{10, 10, 50, 50};
    ColorSet colorSet;

private:
    float accumulate = 0;
    int frames = 0;
    float timeCount = 0;
    float fps_ = 0;
    std::vector<EachBar> fpsHistory;
    std::shared_ptr<Engine::Texture2D> fpsImg;
    int fpsWidth = 0;
    int fpsHeight = 0;
    Engine::DevGuiStyle ImageStyle;
};

}  // namespace Kit
