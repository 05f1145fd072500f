#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextAnchor.h"

namespace Engine::UI {

struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
};

// Places the active children of its object in sibling order when the canvases are laid
// out; inactive children take no place. Children keep their own sizes unless a group sets them.
class LayoutGroup : public Component {
public:
    RectOffset padding() const { return padding_; }
    void SetPadding(RectOffset padding) { padding_ = padding; }
    TextAnchor childAlignment() const { return alignment_; }
    void SetChildAlignment(TextAnchor anchor) { alignment_ = anchor; }

    // Places the children inside `ownRect` (this object's local rect).
    virtual void Arrange(const Rect& ownRect) = 0;

    void OnEnable() override;
    void OnDisable() override;

protected:
    // The active children with a RectTransform, with their current sizes.
    void CollectChildren(const Rect& ownRect);
    // Anchors the child to the upper left corner and puts its top-left corner at `offset`
    // (from the upper left of the parent, y downwards).
    static void Place(RectTransform& child, const Rect& ownRect, Vector2 offset, Vector2 size);

    struct Child {
        RectTransform* rect;
        Vector2 size;
    };
    std::vector<Child> children_;

private:
    RectOffset padding_;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    RectTransform* owner_ = nullptr;
};

// Children in a row or a column with a spacing between them.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing() const { return spacing_; }
    void SetSpacing(float spacing) { spacing_ = spacing; }
    void Arrange(const Rect& ownRect) override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

private:
    bool vertical_;
    float spacing_ = 0;
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

}  // namespace Engine::UI
