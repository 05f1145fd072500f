/*
 * Finds what lies under a screen point by walking the tree of each canvas batch in drawing order,
 * so that a later hit is on top of an earlier one. Raycast takes the batches from last to first
 * and stops at the first that has a hit; RaycastAll goes through all of them. A nested batch
 * starts at its own canvas, so the masks and groups above it are checked before its walk begins.
 */
#include "platform/ui/GraphicRaycaster.h"

#include <algorithm>

#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectTransform.h"

namespace Engine::UI {

namespace {

struct Search {
    Vector2 screen;
    Canvas* canvas;
    std::vector<RaycastResult>* all;  // null: keep only the last hit
    std::optional<RaycastResult> last;
};

// True means that the pointer passes through. That state is inherited by everything below, until a
// group that ignores its parents decides afresh.
bool Blocks(const CanvasGroup* group, bool blocked) {
    if (!group) return blocked;
    return group->ignoreParentGroups() ? !group->blocksRaycasts() : blocked || !group->blocksRaycasts();
}

void Visit(const RectTransform& rt, const Rect& parentRect, const Affine2& parentMatrix, bool blocked, bool batchRoot,
           Search& search) {
    GameObject* object = rt.gameObject();
    if (!object->activeInHierarchy()) return;
    // A canvas with its own sorting is searched as a separate batch; going into it here would
    // report its widgets at the wrong depth.
    if (!batchRoot && rt.canvas() && rt.canvas()->overrideSorting()) return;
    const Rect own = rt.SyncIn(parentRect);
    // For a batch root the matrix passed in already maps its own space to the screen, so its local
    // matrix must not be applied again.
    const Affine2 matrix = batchRoot ? parentMatrix : parentMatrix * rt.LocalMatrix();
    const bool inside = own.Contains(matrix.Inverse().Apply(search.screen));
    const Mask* mask = rt.mask();
    // Without a clipping mask the walk goes on even when the point is outside, because children
    // may reach beyond their parent's rect.
    if (!inside && mask && mask->clips()) return;
    blocked = Blocks(rt.canvasGroup(), blocked);
    if (Graphic* graphic = rt.graphic(); graphic && inside && !blocked && graphic->raycastTarget()) {
        const RaycastResult hit{object, graphic, search.canvas};
        if (search.all) search.all->push_back(hit);
        else search.last = hit;
    }
    for (std::size_t i = 0; i < object->childCount(); ++i)
        if (const RectTransform* child = RectTransform::Of(object->GetChild(i)))
            Visit(*child, own, matrix, blocked, false, search);
}

// What the tree above a nested batch says about the point: blocked by a group, or clipped.
bool AncestorsLetThrough(const RectTransform& rt, Vector2 screen, bool& blocked) {
    std::vector<const CanvasGroup*> groups;
    for (GameObject* o = rt.gameObject()->parent(); o; o = o->parent()) {
        const RectTransform* above = RectTransform::Of(o);
        if (!above) break;
        if (const Mask* mask = above->mask(); mask && mask->clips() &&
                                              !above->rect().Contains(above->ScreenMatrix().Inverse().Apply(screen)))
            return false;
        if (above->canvasGroup()) groups.push_back(above->canvasGroup());
    }
    blocked = false;
    // The groups were gathered innermost first but must be applied from the outermost. With an
    // outer group that lets the pointer through and an inner one that blocks and ignores its
    // parents, this gives false; the other order would give true.
    for (auto it = groups.rbegin(); it != groups.rend(); ++it) blocked = Blocks(*it, blocked);
    return true;
}

void SearchBatch(Canvas& canvas, Search& search) {
    const RectTransform* rt = RectTransform::Of(canvas.gameObject());
    if (!rt) return;
    bool blocked = false;
    Affine2 matrix = canvas.RootScreenMatrix();
    Rect parentRect{};
    if (!canvas.isRootCanvas()) {
        if (!AncestorsLetThrough(*rt, search.screen, blocked)) return;
        matrix = rt->ScreenMatrix();
        if (GameObject* parent = canvas.gameObject()->parent())
            if (const RectTransform* p = RectTransform::Of(parent)) parentRect = p->rect();
    }
    search.canvas = &canvas;
    Visit(*rt, parentRect, matrix, blocked, true, search);
}

std::vector<Canvas*>& Batches() {
    // One vector serves every call, so a reference to it shows the new contents after the next
    // call.
    static std::vector<Canvas*> batches;
    Canvas::SortedBatches(batches);
    return batches;
}

}  // namespace

std::optional<RaycastResult> GraphicRaycaster::Raycast(Vector2 screen) {
    const std::vector<Canvas*>& batches = Batches();
    for (auto it = batches.rbegin(); it != batches.rend(); ++it) {
        Search search{screen, nullptr, nullptr, std::nullopt};
        SearchBatch(**it, search);
        if (search.last) return search.last;
    }
    return std::nullopt;
}

void GraphicRaycaster::RaycastAll(Vector2 screen, std::vector<RaycastResult>& out) {
    out.clear();
    const std::vector<Canvas*> batches = Batches();
    for (auto it = batches.rbegin(); it != batches.rend(); ++it) {
        const std::size_t begin = out.size();
        Search search{screen, nullptr, &out, std::nullopt};
        SearchBatch(**it, search);
        // Hits were added bottom to top. Turning round only this batch's part keeps the hits of
        // higher batches in front.
        std::reverse(out.begin() + static_cast<std::ptrdiff_t>(begin), out.end());
    }
}

}  // namespace Engine::UI
