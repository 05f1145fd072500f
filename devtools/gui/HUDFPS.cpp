/*
 * Samples the frame rate and draws it as a number over a bar graph. FPSUpdate averages the frames
 * of one interval, appends a bar to the history and has FPSImage rebuild the texture; FPSDisplay
 * only draws the latest result. OnEnable must run first, because the graph size and text style are
 * set there.
 */
#include "devtools/gui/HUDFPS.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "devtools/gui/TextureExtensions.h"
#include "platform/Time.h"
#include "platform/devgui/DevGui.h"
#include "platform/resources/Resources.h"

namespace Kit {

namespace {

// The clamp keeps a `t` outside 0 to 1 from overflowing the byte; Mix(255, 51, 0.5) is 153.
std::uint8_t Mix(std::uint8_t from, std::uint8_t to, float t) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(from + (to - from) * t, 0.0f, 255.0f)));
}

}  // namespace

HUDFPS::EachBar::EachBar(int fps, const ColorSet& colorSet, int maxLength) {
    const Engine::Color32 colour = fps < 30 ? colorSet.normal : colorSet.fast;
    const Engine::Color32 faded{Mix(colour.r, colorSet.none.r, colorSet.blend), Mix(colour.g, colorSet.none.g, colorSet.blend),
                                Mix(colour.b, colorSet.none.b, colorSet.blend), Mix(colour.a, colorSet.none.a, colorSet.blend)};
    // With maxLength 50, 20 fps puts the full colour at index 20, the faded one below it and
    // `none` above; 60 fps stops at index 49.
    const int top = std::clamp(fps, 0, std::max(maxLength - 1, 0));
    bar.reserve(static_cast<std::size_t>(std::max(maxLength, 0)));
    for (int i = 0; i < maxLength; ++i) bar.push_back(i == top ? colour : i < top ? faded : colorSet.none);
}

void HUDFPS::OnEnable() {
    // Read once here: a later change of the widget's size reaches the graph only at the next
    // OnEnable.
    fpsWidth = static_cast<int>(std::floor(widgetRect.width));
    fpsHeight = static_cast<int>(std::floor(widgetRect.height));
    timeCount = updateInterval;
    fpsHistory.clear();
    ImageStyle = {};
    ImageStyle.fixedWidth = static_cast<float>(fpsWidth);
    ImageStyle.fixedHeight = static_cast<float>(fpsHeight);
    ImageStyle.fontSize = 10;
    ImageStyle.padding = {5, 5, 5, 5};
}

void HUDFPS::FPSUpdate() {
    const auto step = static_cast<float>(Engine::Time::deltaTime);
    // A frame that took no game time (the time scale at 0) has no rate: it is not counted.
    if (step <= 0) return;
    timeCount -= step;
    // Dividing the time scale by the scaled step gives the real rate: at scale 0.5 a 0.02 s frame
    // has a step of 0.01, so 50.
    accumulate += static_cast<float>(Engine::Time::timeScale) / step;
    ++frames;
    if (timeCount > 0) return;
    fps_ = accumulate / static_cast<float>(frames);
    fpsHistory.emplace_back(static_cast<int>(std::floor(fps_)), colorSet, fpsHeight);
    // The oldest bars go first, leaving at most one per pixel of width.
    if (const auto kept = static_cast<std::size_t>(std::max(fpsWidth, 0)); fpsHistory.size() > kept)
        fpsHistory.erase(fpsHistory.begin(), fpsHistory.end() - static_cast<std::ptrdiff_t>(kept));
    fpsImg = FPSImage();
    timeCount = updateInterval;
    accumulate = 0;
    frames = 0;
    Engine::Resources::UnloadUnusedAssets();
}

std::shared_ptr<Engine::Texture2D> HUDFPS::FPSImage() const {
    auto image = std::make_shared<Engine::Texture2D>(fpsWidth, fpsHeight);
    std::vector<Engine::Color32> pixels;
    pixels.reserve(static_cast<std::size_t>(fpsWidth) * static_cast<std::size_t>(fpsHeight));
    // Each bar is laid down as a row, oldest first, and missing samples are padded with `none`. On
    // the default square widget the left turn then stands the bars up, with the oldest at the
    // right.
    for (std::size_t i = 0; i < static_cast<std::size_t>(fpsWidth); ++i) {
        if (i < fpsHistory.size()) pixels.insert(pixels.end(), fpsHistory[i].bar.begin(), fpsHistory[i].bar.end());
        else pixels.insert(pixels.end(), static_cast<std::size_t>(fpsHeight), colorSet.none);
    }
    image->SetPixels(std::move(pixels));
    image->Apply();
    TextureExtensions::Rotate(*image, TextureExtensions::Rotation::Left);
    return image;
}

void HUDFPS::FPSDisplay() {
    Engine::DevGui& gui = Engine::DevGui::Current();
    ImageStyle.normal.textColor = fps_ < 10 ? Engine::Color{1, 0, 0, 1} : fps_ < 30 ? Engine::Color{1, 0.92f, 0.016f, 1}
                                                                                   : Engine::Color{0, 1, 0, 1};
    if (fpsImg) gui.DrawTexture(widgetRect, fpsImg);
    char text[32];
    std::snprintf(text, sizeof text, "%.2f FPS", static_cast<double>(fps_));
    gui.LabelAt(widgetRect, text, ImageStyle);
}

}  // namespace Kit
