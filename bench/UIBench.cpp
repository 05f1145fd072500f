/*
 * Measures hit-testing and frames on a built widget tree, without a window. One benchmark casts a
 * single point through 20 active panels; the other steps a frame and casts the same point with one
 * active panel, beside none or 20 inactive ones. Both set the screen size before the tree is
 * built.
 */
#include <benchmark/benchmark.h>

#include "platform/Application.h"
#include "platform/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {

using namespace Engine;
using namespace Engine::UI;

// `panels` panels of 20 cells, each cell an image with a button, an icon, a badge and two labels:
// 100 widgets a panel.
GameObject* BuildTree(int panels = 20) {
    GameObject* canvas = CreateUIObject("Canvas");
    canvas->AddComponent<Canvas>();
    for (int p = 0; p < panels; ++p) {
        GameObject* panel = CreateUIObject("Panel", canvas);
        RectTransform::Of(panel)->SetSizeDelta({1000, 1800});
        panel->AddComponent<Image>();
        auto* grid = panel->AddComponent<GridLayoutGroup>();
        grid->SetCellSize({240, 160});
        grid->SetConstraintCount(4);
        for (int c = 0; c < 20; ++c) {
            GameObject* cell = CreateUIObject("Cell", panel);
            cell->AddComponent<Image>();
            cell->AddComponent<Button>();
            // Two images and two labels join the cell itself, so a cell is five objects and 20
            // cells make the panel's 100.
            for (const char* name : {"Icon", "Badge"}) {
                GameObject* icon = CreateUIObject(name, cell);
                RectTransform::Of(icon)->SetSizeDelta({64, 64});
                icon->AddComponent<Image>();
            }
            for (const char* name : {"Name", "Price"}) {
                GameObject* label = CreateUIObject(name, cell);
                label->AddComponent<Text>()->SetText("Label");
                RectTransform::Of(label)->SetAnchoredPosition({0, -40});
            }
        }
    }
    // Lays the tree out now, because the raycast benchmark never steps a frame that could do it.
    Canvas::ForceUpdateCanvases();
    return canvas;
}

void BM_RaycastThroughTwoThousandWidgets(benchmark::State& state) {
    Application::InitVirtual();
    Screen::SetSize(1080, 1920);
    BuildTree();
    const Vector2 point{600, 900};
    // The result is otherwise unused; this keeps the compiler from dropping the call.
    for (auto _ : state) benchmark::DoNotOptimize(GraphicRaycaster::Raycast(point));
    Application::Shutdown();
}
BENCHMARK(BM_RaycastThroughTwoThousandWidgets)->Unit(benchmark::kMicrosecond);

// A frame of one shown panel beside inactive panels of 0 or 2,000 widgets: laid out, hooked
// and hit by the shown one alone, the two cost the same.
void BM_FrameBesideInactiveWidgets(benchmark::State& state) {
    Application::InitVirtual();
    Screen::SetSize(1080, 1920);
    // An argument of 0 builds one panel and 2000 builds 1 + 2000 / 100 = 21.
    GameObject* canvas = BuildTree(1 + static_cast<int>(state.range(0) / 100));
    // The canvas's children are the panels. Starting at 1 leaves the first active, so both
    // arguments show the same single panel.
    for (std::size_t i = 1; i < canvas->childCount(); ++i) canvas->GetChild(i)->SetActive(false);
    const Vector2 point{600, 900};
    for (auto _ : state) {
        Application::Step(0.02);
        benchmark::DoNotOptimize(GraphicRaycaster::Raycast(point));
    }
    Application::Shutdown();
}
BENCHMARK(BM_FrameBesideInactiveWidgets)->Arg(0)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
