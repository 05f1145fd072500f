/*
 * Fills a 1080 x 1920 window with 500 texts and 1,500 images on one canvas and times the engine's
 * step, with the window opened and the widgets built beforehand.
 */
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "bench/WindowSupport.h"
#include "platform/Application.h"
#include "platform/GameObject.h"
#include "platform/Screen.h"
#include "platform/backends/desktop/DesktopBackend.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {

// A frame of a 2,000-widget interface drawn in the window (run under Xvfb).
void BM_WindowFrameWith2000Widgets(benchmark::State& state) {
    Engine::Desktop::DesktopBackend backend;
    if (!ZuvBench::OpenWindow(state, backend, 1080, 1920)) return;
    Engine::GameObject* canvas = Engine::UI::CreateUIObject("Canvas");
    canvas->AddComponent<Engine::UI::Canvas>();
    for (int i = 0; i < 2000; ++i) {
        Engine::GameObject* cell = Engine::UI::CreateUIObject("Cell", canvas);
        auto* rect = Engine::UI::RectTransform::Of(cell);
        rect->SetSizeDelta({40, 30});
        // Places 25 cells to a row and 80 rows. The last, i = 1999, has column 24 and row 79, so
        // it stands at x = 24 * 42 - 520 = 488 and y = 79 * 22 - 900 = 838.
        rect->SetAnchoredPosition({static_cast<float>(i % 25) * 42 - 520, static_cast<float>(i / 25) * 22 - 900});
        if (i % 4 == 0) cell->AddComponent<Engine::UI::Text>()->SetText(std::to_string(i % 10));
        else cell->AddComponent<Engine::UI::Image>()->SetColor({0.2f, 0.5f, 0.8f, 1});
    }
    for (auto _ : state) Engine::Application::Step(0.02);
    Engine::Application::Shutdown();
}
BENCHMARK(BM_WindowFrameWith2000Widgets)->Unit(benchmark::kMillisecond);

}  // namespace
