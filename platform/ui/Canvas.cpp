/*
 * Keeps a list of the enabled canvases, fits the root ones to their camera or the screen, and lays
 * out the frames below them. Enabling a canvas registers and places it at once; a draw-phase hook
 * then places each root again and walks down its active frames, parents before children.
 * SortedBatches turns the same list into drawing order. Whether a canvas is a root is worked out
 * from its ancestors on each call, so no stored flag has to follow a change of parent.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <limits>

#include "platform/Application.h"
#include "platform/Screen.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/world/Camera.h"

namespace Engine::UI {

namespace {

// A function-local static is built on first use, so it is ready whatever order static initialisers
// run in. The pointers are raw and not owned; OnDisable takes them out.
std::vector<Canvas*>& Registry() {
    static std::vector<Canvas*> canvases;
    return canvases;
}

// The comma expression runs the registration during static initialisation and yields true just to
// have a value to store.
const bool registered = (Application::RegisterModule([] {
                             Application::AddPhaseHook(Phase::Draw, [] { Canvas::ForceUpdateCanvases(); });
                         }),
                         true);

// Sibling indices from the root: pre-order position in the tree.
void HierarchyKey(const GameObject* object, std::vector<std::size_t>& key) {
    // Indices are gathered from the object upwards, then reversed to compare from the root. An
    // object at index 1 under a root at index 0 gives {0, 1}, which sorts after its parent's {0}
    // because a prefix compares less.
    key.clear();
    for (const GameObject* o = object; o; o = o->parent()) key.push_back(o->GetSiblingIndex());
    std::reverse(key.begin(), key.end());
}

// Inactive subtrees are skipped: nothing there is drawn or hit, and whatever reads a frame's place
// (a tap, a screen rect) brings the frames above it up to date itself.
void Arrange(RectTransform& rt, const Rect& parentRect) {
    // The frame's own rect comes first, as the layout group and the children are both measured
    // against it. The group runs before the descent, so children sync after it has arranged them.
    const Rect own = rt.SyncIn(parentRect);
    if (LayoutGroup* layout = rt.layoutGroup()) layout->Arrange(own);
    GameObject* object = rt.gameObject();
    for (std::size_t i = 0; i < object->childCount(); ++i) {
        GameObject* child = object->GetChild(i);
        if (!child->activeSelf()) continue;
        if (RectTransform* childRect = RectTransform::Of(child)) Arrange(*childRect, own);
    }
}

}  // namespace

void Canvas::OnEnable() {
    rect_ = RectTransform::Of(gameObject());
    // This link is how rootCanvas() on a nested canvas finds this one.
    if (rect_) rect_->canvas_ = this;
    Registry().push_back(this);
    PlaceRoot();
}

void Canvas::OnDisable() {
    // Cleared only if it still points here, so a link since taken by another canvas survives.
    if (rect_ && rect_->canvas_ == this) rect_->canvas_ = nullptr;
    std::erase(Registry(), this);
}

Canvas* Canvas::rootCanvas() const {
    const Canvas* root = this;
    // The walk does not stop at the first canvas found: each higher one replaces it, so the
    // topmost wins.
    for (GameObject* o = gameObject()->parent(); o; o = o->parent())
        if (RectTransform* rt = RectTransform::Of(o); rt && rt->canvas()) root = rt->canvas();
    return const_cast<Canvas*>(root);
}

bool Canvas::isRootCanvas() const { return rootCanvas() == this; }

void Canvas::SetWorldCamera(Camera* camera) { camera_ = camera; }

Camera* Canvas::worldCamera() const {
    // A nested canvas uses its root's camera, so a camera set on the nested one has no effect
    // while it is nested.
    if (!isRootCanvas()) return rootCanvas()->worldCamera();
    if (Camera* explicitCamera = camera_.Get()) return explicitCamera;
    for (Camera* camera : Camera::allCameras())
        if (camera->isUICamera()) return camera;
    return nullptr;
}

// A screen 1440 pixels wide gives 1440 / 1080 = 1.33. The screen's width counts here, not the
// width of the camera's pixel rect.
float Canvas::scaleFactor() const { return static_cast<float>(Screen::width) / kReferenceWidth; }

Rect Canvas::pixelRect() const {
    if (Camera* camera = worldCamera()) return camera->pixelRect();
    return {0, 0, static_cast<float>(Screen::width), static_cast<float>(Screen::height)};
}

Affine2 Canvas::RootScreenMatrix() const {
    const Rect pixels = pixelRect();
    const float s = scaleFactor();
    // The root's origin sits at the centre of the pixel rect: with 540 by 960 pixels at (0, 0) the
    // scale is 0.5 and local (0, 0) lands on (270, 480).
    return {s, 0, 0, s, pixels.x + pixels.width / 2, pixels.y + pixels.height / 2};
}

void Canvas::PlaceRoot() const {
    if (!rect_ || !isRootCanvas()) return;
    const Rect pixels = pixelRect();
    const float s = scaleFactor();
    RectTransform& rt = *rect_;
    rt.anchorMin_ = rt.anchorMax_ = {0, 0};
    rt.pivot_ = {0.5f, 0.5f};
    Vector3 position{pixels.x + pixels.width / 2, pixels.y + pixels.height / 2, 0};
    float worldScale = s;
    Vector3 euler{};
    if (Camera* camera = worldCamera()) {
        const Vector3 eye = camera->transform()->position();
        position = {eye.x, eye.y, eye.z + kPlaneDistance};
        // One canvas unit covers s pixels, so its world size is s times the world size of a pixel.
        worldScale = s * camera->worldUnitsPerPixel();
        euler.z = camera->eulerAngles().z;
    }
    rt.SetLocalScale({worldScale, worldScale, worldScale});
    rt.SetLocalEulerAngles(euler);
    rt.SetLocalPosition(position);
    const Vector2 size{pixels.width / s, pixels.height / s};
    if (!(rt.sizeDelta() == size)) rt.SetSizeDelta(size);
    rt.SetAnchoredPosition(position.XY());
}

float Canvas::DrawGroup() const {
    Camera* camera = worldCamera();
    // Infinity sorts canvases without a camera above those of any camera with a finite depth.
    return camera ? camera->depth() : std::numeric_limits<float>::infinity();
}

void Canvas::SortedBatches(std::vector<Canvas*>& out) {
    out.clear();
    for (Canvas* canvas : Registry())
        if (canvas->isRootCanvas() || canvas->overrideSorting_) out.push_back(canvas);
    if (out.size() < 2) return;
    static std::vector<std::size_t> keyA, keyB;
    std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
        if (a->DrawGroup() != b->DrawGroup()) return a->DrawGroup() < b->DrawGroup();
        if (a->sortingOrder_ != b->sortingOrder_) return a->sortingOrder_ < b->sortingOrder_;
        HierarchyKey(a->gameObject(), keyA);
        HierarchyKey(b->gameObject(), keyB);
        return keyA < keyB;
    });
}

void Canvas::ForceUpdateCanvases() {
    // The loop runs over a copy, so its iterators stay valid if the registry changes during
    // layout.
    const std::vector<Canvas*> canvases = Registry();
    for (Canvas* canvas : canvases) {
        if (!canvas->rect_ || !canvas->isRootCanvas()) continue;
        canvas->PlaceRoot();
        Arrange(*canvas->rect_, Rect{});
    }
}

}  // namespace Engine::UI
