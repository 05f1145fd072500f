/*
 * Flattens the scene into draw items in screen pixels, back to front. CollectDrawList takes the
 * cameras by depth: an ordinary camera adds world sprites and then world skeletons, a UI camera
 * adds the canvas batches it serves, and batches without a camera come last. Each batch is a
 * depth-first walk that hands rect, matrix, alpha and clip down to the children, so one sibling's
 * mask or group does not affect the next. Items point at live sprites, graphics and effects rather
 * than owning them, so the list must not outlive those objects.
 */
#include "platform/ui/DrawList.h"

#include <algorithm>
#include <cmath>

#include "platform/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Shadow.h"
#include "platform/ui/Text.h"
#include "platform/world/Camera.h"
#include "platform/world/SpriteRenderer.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/SkeletonGraphic.h"

namespace Engine {

namespace {

using UI::Affine2;
using UI::Canvas;
using UI::RectTransform;

// Gives the smallest upright box around four corners that may be rotated.
Rect Bounds(const Vector2 (&c)[4]) {
    float minX = c[0].x, maxX = c[0].x, minY = c[0].y, maxY = c[0].y;
    for (const Vector2& p : c) {
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

// No value in `a` means unclipped, so `b` is taken whole. Rects that do not meet give an empty
// clip rather than a negative size: x ranges 0 to 10 and 20 to 30 give x0 = 20, x1 = 10 and a
// width of 0.
Rect Intersect(const std::optional<Rect>& a, const Rect& b) {
    if (!a) return b;
    const float x0 = std::max(a->x, b.x), y0 = std::max(a->y, b.y);
    const float x1 = std::min(a->x + a->width, b.x + b.width), y1 = std::min(a->y + a->height, b.y + b.height);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// The corner order is the one DrawItem::corners documents, and the other emitters below keep to
// it.
void Corners(const Affine2& m, const Rect& r, Vector2 (&out)[4]) {
    out[0] = m.Apply({r.x, r.y});
    out[1] = m.Apply({r.x, r.y + r.height});
    out[2] = m.Apply({r.x + r.width, r.y + r.height});
    out[3] = m.Apply({r.x + r.width, r.y});
}

// A group of 0.5 inside a tree already at 0.5 gives 0.25; if it ignores its parents it gives 0.5.
float GroupAlpha(const UI::CanvasGroup* group, float alpha) {
    if (!group) return alpha;
    return group->ignoreParentGroups() ? group->alpha() : alpha * group->alpha();
}

// Holds the caller's list by reference. Items are drawn in the order they are appended, so the
// order of calls here decides what covers what.
struct Walk {
    std::vector<DrawItem>& out;

    // Needs a frame with a graphic, since the pointer is used unchecked; Visit tests for it before
    // calling.
    void Emit(const RectTransform& rt, const Affine2& m, const Rect& own, float alpha, const std::optional<Rect>& clip) {
        const UI::Graphic* graphic = rt.graphic();
        DrawItem item;
        item.source = rt.gameObject();
        Corners(m, own, item.corners);
        item.color = graphic->color();
        item.color.a *= alpha;
        item.clip = clip;
        // For a rotation with uniform scale s, a and b are s times the cosine and sine, up to
        // sign, so the root gives s at any angle. Scale 2 turned by 30 degrees has 1.732 and 1,
        // and sqrt(3 + 1) = 2.
        item.pixelScale = std::sqrt(m.a * m.a + m.b * m.b);
        if (const auto* image = dynamic_cast<const UI::Image*>(graphic)) {
            item.kind = DrawItem::Kind::Image;
            item.image = image;
            item.sprite = &image->sprite();
        } else if (const auto* text = dynamic_cast<const UI::Text*>(graphic)) {
            item.kind = DrawItem::Kind::Text;
            item.text = text;
        } else {
            // Other kinds of graphic add no item, but Visit still goes on to their children.
            return;
        }
        for (const UI::Shadow* effect : rt.gameObject()->GetComponents<UI::Shadow>())
            if (effect->isActiveAndEnabled()) item.effects.push_back(effect);
        out.push_back(std::move(item));
    }

    // A placeholder names what plays and what the skin dresses it in.
    static void Describe(const SkeletonComponent& skeleton, DrawItem& item) {
        item.label = skeleton.animationState().animationName();
        for (const auto& [slot, attachment] : skeleton.skin().attachments()) item.attachments.push_back(attachment);
    }

    void EmitSkeleton(const SkeletonGraphic& skeleton, const Affine2& m, const Rect& own, float alpha,
                      const std::optional<Rect>& clip) {
        DrawItem item;
        item.kind = DrawItem::Kind::Skeleton;
        item.source = skeleton.gameObject();
        Corners(m, own, item.corners);
        item.color = skeleton.color();
        item.color.a *= alpha;
        item.clip = clip;
        item.pixelScale = std::sqrt(m.a * m.a + m.b * m.b);
        Describe(skeleton, item);
        out.push_back(std::move(item));
    }

    // A world skeleton has no size of its own: a placeholder box of a fixed world size stands
    // on its position, so it keeps its place among the world's sprites at any screen size.
    void WorldSkeletons(const Camera& camera) {
        for (const SkeletonAnimation* skeleton : GameObject::FindAllActive<SkeletonAnimation>()) {
            if (!skeleton->isActiveAndEnabled()) continue;
            const Vector3 at = skeleton->transform()->position();
            // Offsets are added along the world axes, so the skeleton's own rotation and scale do
            // not change the box.
            auto corner = [&](float x, float y) {
                return camera.WorldToScreenPoint({at.x + x, at.y + y, at.z}).XY();
            };
            DrawItem item;
            item.kind = DrawItem::Kind::Skeleton;
            item.source = skeleton->gameObject();
            item.corners[0] = corner(-kSkeletonHalfWidth, 0);
            item.corners[1] = corner(-kSkeletonHalfWidth, kSkeletonHeight);
            item.corners[2] = corner(kSkeletonHalfWidth, kSkeletonHeight);
            item.corners[3] = corner(kSkeletonHalfWidth, 0);
            item.color = skeleton->tint();
            item.clip = camera.pixelRect();
            // Screen pixels per sprite pixel, 100 of which make a world unit.
            item.pixelScale = camera.worldUnitsPerPixel() > 0 ? 0.01f / camera.worldUnitsPerPixel() : 1;
            Describe(*skeleton, item);
            out.push_back(std::move(item));
        }
    }

    void Visit(const RectTransform& rt, const Rect& parentRect, const Affine2& parentMatrix, float alpha,
               std::optional<Rect> clip, bool batchRoot) {
        GameObject* object = rt.gameObject();
        if (!object->activeInHierarchy()) return;
        // A nested canvas that overrides sorting has its own entry in SortedBatches, so visiting
        // it here would draw it twice. The flag lets the walk for that entry start on the canvas
        // itself.
        if (!batchRoot && rt.canvas() && rt.canvas()->overrideSorting()) return;
        const Rect own = rt.SyncIn(parentRect);
        // A batch root is given its finished matrix, with its own placement included; multiplying
        // by the local matrix again would apply that placement twice.
        const Affine2 m = batchRoot ? parentMatrix : parentMatrix * rt.LocalMatrix();
        // Applied before anything is emitted, so a group fades the graphic on its own object as
        // well as the children.
        alpha = GroupAlpha(rt.canvasGroup(), alpha);
        const UI::Mask* mask = rt.mask();
        // A mask can hide its own graphic and still clip its children.
        if (rt.graphic() && (!mask || mask->showMaskGraphic())) Emit(rt, m, own, alpha, clip);
        if (const auto* skeleton = object->GetComponent<SkeletonGraphic>(); skeleton && skeleton->isActiveAndEnabled())
            EmitSkeleton(*skeleton, m, own, alpha, clip);
        if (mask && mask->clips()) {
            Vector2 corners[4];
            Corners(m, own, corners);
            // Narrowed only after this object's items are out, so a mask clips its descendants and
            // not itself. The clip is an upright box, so a rotated mask clips to the bounds of its
            // corners.
            clip = Intersect(clip, Bounds(corners));
        }
        for (std::size_t i = 0; i < object->childCount(); ++i)
            if (const RectTransform* child = RectTransform::Of(object->GetChild(i)))
                Visit(*child, own, m, alpha, clip, false);
    }

    void Batch(const Canvas& canvas) {
        const RectTransform* rt = RectTransform::Of(canvas.gameObject());
        if (!rt) return;
        if (canvas.isRootCanvas()) {
            Visit(*rt, Rect{}, canvas.RootScreenMatrix(), 1, std::nullopt, true);
            return;
        }
        // A nested batch takes the alpha and the clipping of the tree above it.
        float alpha = 1;
        std::optional<Rect> clip;
        std::vector<const RectTransform*> above;
        for (GameObject* o = canvas.gameObject()->parent(); o; o = o->parent())
            if (const RectTransform* r = RectTransform::Of(o)) above.push_back(r);
        // The list runs from the nearest ancestor to the outermost, so it is read backwards to
        // apply outer groups first. With 0.5 outside and an inner 0.8 that ignores its parents,
        // the result is 0.8; the other order would give 0.4.
        for (auto it = above.rbegin(); it != above.rend(); ++it) {
            alpha = GroupAlpha((*it)->canvasGroup(), alpha);
            if (const UI::Mask* mask = (*it)->mask(); mask && mask->clips()) clip = Intersect(clip, (*it)->ScreenRect());
        }
        // The front of the list is the nearest ancestor with a frame.
        const Rect parentRect = above.empty() ? Rect{} : above.front()->rect();
        Visit(*rt, parentRect, rt->ScreenMatrix(), alpha, clip, true);
    }

    void World(const Camera& camera) {
        std::vector<const SpriteRenderer*> sprites;
        for (const SpriteRenderer* s : SpriteRenderer::all())
            if (s->sprite()) sprites.push_back(s);
        // The stable sort keeps sprites that tie in their registered order, so they do not swap
        // from frame to frame while that order holds.
        std::stable_sort(sprites.begin(), sprites.end(),
                         [](const SpriteRenderer* a, const SpriteRenderer* b) { return SpriteRenderer::DrawsBefore(*a, *b); });
        for (const SpriteRenderer* s : sprites) {
            DrawItem item;
            item.kind = DrawItem::Kind::Sprite;
            item.source = s->gameObject();
            const Rect r = s->localBounds();
            const Vector2 local[4] = {{r.x, r.y}, {r.x, r.y + r.height}, {r.x + r.width, r.y + r.height}, {r.x + r.width, r.y}};
            for (int i = 0; i < 4; ++i)
                item.corners[i] = camera.WorldToScreenPoint(s->transform()->TransformPoint(local[i])).XY();
            item.color = s->color();
            item.clip = camera.pixelRect();
            // At 0.01 world units per pixel this gives 100 pixels per unit. The fallback of 1
            // avoids dividing by zero.
            item.pixelScale = camera.worldUnitsPerPixel() > 0 ? 1 / camera.worldUnitsPerPixel() : 1;
            item.sprite = &s->sprite();
            item.flipX = s->flipX();
            item.flipY = s->flipY();
            out.push_back(std::move(item));
        }
    }
};

}  // namespace

void CollectDrawList(std::vector<DrawItem>& out) {
    out.clear();
    Walk walk{out};
    std::vector<Canvas*> batches;
    Canvas::SortedBatches(batches);
    // Sorts a copy, leaving the shared camera list in its own order.
    std::vector<const Camera*> cameras(Camera::allCameras().begin(), Camera::allCameras().end());
    std::stable_sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) { return a->depth() < b->depth(); });
    for (const Camera* camera : cameras) {
        if (!camera->isUICamera()) {
            walk.World(*camera);
            walk.WorldSkeletons(*camera);
            continue;
        }
        // The batches are already sorted, so filtering them by camera keeps their order.
        for (const Canvas* canvas : batches)
            if (canvas->worldCamera() == camera) walk.Batch(*canvas);
    }
    for (const Canvas* canvas : batches)
        if (!canvas->worldCamera()) walk.Batch(*canvas);
}

}  // namespace Engine
