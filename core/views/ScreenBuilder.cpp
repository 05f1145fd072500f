/*
 * Builds interface trees by creating objects, then setting their anchors, sizes and components.
 * Placed, Picture and Label make the basic widgets, and the other makers combine or adjust them
 * under a root that starts out stretched over its parent. Positions are first given from the
 * centre of the reference screen; Pin and SpanHeight then convert them into distances from the
 * screen's edges, so they must run after a widget has its design position and size.
 */
#include "core/views/ScreenBuilder.h"

#include "core/animation/UIAnimation.h"
#include "core/views/BasePanelView.h"
#include "core/views/FitToHeight.h"

#include "platform/GameObject.h"
#include "platform/resources/SpriteTable.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {

// Default label width, in the same units as the 1080-wide reference screen; SizedLabel replaces
// it.
constexpr float kLabelWidth = 900;

// The anchor line of an edge, and how far it lies from the centre at the reference.
float EdgeAnchor(ScreenEdge edge) { return edge == ScreenEdge::Top ? 1.0f : 0.0f; }
// Measured upward from the centre: 960 for the top edge and -960 for the bottom.
float EdgeOffset(ScreenEdge edge) {
    return edge == ScreenEdge::Top ? ScreenBuilder::kReferenceHeight / 2 : -ScreenBuilder::kReferenceHeight / 2;
}

}  // namespace

// Stretched is called here while root_ is still unset, so it must not read root_.
ScreenBuilder::ScreenBuilder(const std::string& name, Engine::GameObject* parent)
    : root_(Stretched(name, parent)) {}

void ScreenBuilder::DrawAt(int sortingOrder) const {
    auto* canvas = root_->AddComponent<Engine::UI::Canvas>();
    // The sorting order of a canvas nested in another counts only when it overrides the inherited
    // sorting.
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(sortingOrder);
}

Engine::GameObject* ScreenBuilder::Stretched(const std::string& name, Engine::GameObject* parent) const {
    Engine::GameObject* object = Engine::UI::CreateUIObject(name, parent);
    Engine::UI::RectTransform* rect = Engine::UI::RectTransform::Of(object);
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    // With the anchors on the parent's corners, the size delta is the difference from the parent's
    // size, so zero means exactly as large at any screen shape.
    rect->SetSizeDelta({0, 0});
    return object;
}

Engine::GameObject* ScreenBuilder::Placed(const std::string& name, Engine::GameObject* parent,
                                          Engine::Vector2 position) const {
    Engine::GameObject* object = Engine::UI::CreateUIObject(name, parent);
    Engine::UI::RectTransform::Of(object)->SetAnchoredPosition(position);
    return object;
}

Engine::UI::Image* ScreenBuilder::Picture(const std::string& name, Engine::GameObject* parent,
                                          const std::string& sprite, Engine::Vector2 position) const {
    Engine::GameObject* object = Placed(name, parent, position);
    auto* image = object->AddComponent<Engine::UI::Image>();
    // The image is returned even when the sprite isn't found, so callers can go on configuring it;
    // only the sprite and the native size are skipped.
    if (auto found = Engine::SpriteTable::Find(sprite)) {
        image->SetSprite(*found);
        image->SetNativeSize();
    }
    return image;
}

Engine::UI::Text* ScreenBuilder::Label(const std::string& name, Engine::GameObject* parent, Engine::Vector2 position,
                                       int fontSize) const {
    Engine::GameObject* object = Engine::UI::CreateUIObject(name, parent);
    auto* text = object->AddComponent<Engine::UI::Text>();
    text->SetFontSize(fontSize);
    text->SetAlignment(Engine::UI::TextAnchor::MiddleCenter);
    // Wider than most buttons: it must not take the taps meant for its neighbours.
    text->SetRaycastTarget(false);
    Engine::UI::RectTransform* rect = Engine::UI::RectTransform::Of(object);
    // One line gets one and a half times the font size: 36 gives a height of 54.
    rect->SetSizeDelta({kLabelWidth, static_cast<float>(fontSize) * 1.5f});
    rect->SetAnchoredPosition(position);
    return text;
}

Engine::GameObject* ScreenBuilder::ProgressBar(const std::string& name, Engine::GameObject* parent,
                                              Engine::Vector2 position, const std::string& fill,
                                              Engine::Ref<Engine::UI::Image>& bar,
                                              Engine::Ref<Engine::UI::Text>& text) const {
    Engine::GameObject* container = Placed(name + "Container", parent, position);
    // Frame, fill and count are made from back to front, so this order keeps the fill above the
    // frame and the text above both.
    Picture(name + "Frame", container, "result_progress_frame", {0, 0});
    Engine::UI::Image* image = Picture(name, container, fill, {0, 0});
    image->SetType(Engine::UI::Image::Type::Filled);
    image->SetFillMethod(Engine::UI::Image::FillMethod::Horizontal);
    image->SetFillOrigin(0);
    bar = image;
    // The count lies over the fill and the frame at once: white reads on both.
    text = OnDark(SizedLabel(name + "Text", container, {0, 0}, 36, 300));
    return container;
}

Engine::UI::Button* ScreenBuilder::Button(const std::string& name, Engine::GameObject* parent,
                                          const std::string& sprite, Engine::Vector2 position) const {
    Engine::UI::Image* image = Picture(name, parent, sprite, position);
    return image->gameObject()->AddComponent<Engine::UI::Button>();
}

Engine::UI::Text* ScreenBuilder::OnDark(Engine::UI::Text* label) {
    label->SetColor({1, 1, 1, 1});
    return label;
}

Engine::UI::Text* ScreenBuilder::Lines(Engine::UI::Text* label, int lines) {
    Engine::UI::RectTransform* rect = Engine::UI::RectTransform::Of(label->gameObject());
    // Keeps the width and replaces the height, so a font size of 36 and three lines give 162. The
    // label's font size must be final before this call.
    rect->SetSizeDelta({rect->sizeDelta().x, static_cast<float>(label->fontSize()) * 1.5f * static_cast<float>(lines)});
    return label;
}

Engine::UI::Text* ScreenBuilder::SizedLabel(const std::string& name, Engine::GameObject* parent,
                                            Engine::Vector2 position, int fontSize, float width) const {
    Engine::UI::Text* text = Label(name, parent, position, fontSize);
    Engine::UI::RectTransform::Of(text->gameObject())->SetSizeDelta({width, static_cast<float>(fontSize) * 1.5f});
    return text;
}

Engine::GameObject* ScreenBuilder::Cover(const std::string& name, Engine::GameObject* parent,
                                         Engine::Vector2 position, Engine::Vector2 size, Engine::Color color,
                                         bool blocksTaps) const {
    Engine::GameObject* object = Placed(name, parent, position);
    Engine::UI::RectTransform::Of(object)->SetSizeDelta(size);
    auto* image = object->AddComponent<Engine::UI::Image>();
    image->SetColor(color);
    image->SetRaycastTarget(blocksTaps);
    return object;
}

void ScreenBuilder::MakeCell(Engine::Vector2 size) const {
    Engine::UI::RectTransform* rect = Engine::UI::RectTransform::Of(root_);
    // Moving both anchors to one point makes the size delta the cell's actual size; with the
    // root's stretched anchors it would be added to the parent's size.
    rect->SetAnchorMin({0.5f, 0.5f});
    rect->SetAnchorMax({0.5f, 0.5f});
    rect->SetSizeDelta(size);
}

// Adds a canvas and a fade to the root on each call, so call it once per builder. The fade sits on
// the root but works on the content's canvas group, and the panel receives it as its opening
// transition.
Engine::GameObject* ScreenBuilder::PanelContent(ZUV::Views::BasePanelView* panel, int sortingOrder,
                                                bool blocksTaps) const {
    DrawAt(sortingOrder);
    Engine::GameObject* content = Stretched("Content", root_);
    auto* fade = root_->AddComponent<FadeInAnimation>();
    fade->Content = content->AddComponent<Engine::UI::CanvasGroup>();
    panel->TransitionInAnimation = fade;
    // Fully transparent, this image is there only to catch taps, not to be seen.
    if (blocksTaps) content->AddComponent<Engine::UI::Image>()->SetColor({0, 0, 0, 0});
    return content;
}

Engine::GameObject* ScreenBuilder::Pin(Engine::GameObject* part, ScreenEdge edge) const {
    Engine::UI::RectTransform* rect = Engine::UI::RectTransform::Of(part);
    // Read before the anchors move, and taken as an offset from the vertical centre. Pinning the
    // same part twice would subtract the edge offset twice.
    const Engine::Vector2 design = rect->anchoredPosition();
    const float anchor = EdgeAnchor(edge);
    rect->SetAnchorMin({rect->anchorMin().x, anchor});
    rect->SetAnchorMax({rect->anchorMax().x, anchor});
    // A part at y 800 pinned to the top gets 800 - 960 = -160. On a screen 2400 high it then sits
    // at 1200 - 160 = 1040 above the centre, still 160 below the edge.
    rect->SetAnchoredPosition({design.x, design.y - EdgeOffset(edge)});
    return part;
}

Engine::GameObject* ScreenBuilder::TopBar(const std::string& name, Engine::GameObject* parent, float height,
                                          Engine::Color color) const {
    // The zero width becomes the parent's full width once the anchors below span it. The pivot on
    // the top edge makes the bar's height extend downward from there.
    Engine::GameObject* bar = Cover(name, parent, {0, 0}, {0, height}, color, false);
    Engine::UI::RectTransform* rect = Engine::UI::RectTransform::Of(bar);
    rect->SetAnchorMin({0, 1});
    rect->SetAnchorMax({1, 1});
    rect->SetPivot({0.5f, 1});
    rect->SetAnchoredPosition({0, 0});
    return bar;
}

void ScreenBuilder::PinChildren(Engine::GameObject* group, ScreenEdge edge) const {
    // Reaches direct children only; deeper objects move along with their parents.
    for (std::size_t i = 0; i < group->childCount(); ++i) Pin(group->GetChild(i), edge);
}

void ScreenBuilder::SpanHeight(Engine::GameObject* object) const {
    Engine::UI::RectTransform* rect = Engine::UI::RectTransform::Of(object);
    const Engine::Vector2 centre = rect->anchoredPosition();
    const float height = rect->sizeDelta().y;
    // Both distances are worked out from the centred design before the anchors change. A list
    // centred at y -100, 1400 high with pivot 0.5, gives bottom 160 and top -360: it is 1400 high
    // on a 1920 screen and 1880 on a 2400 one.
    const float bottom = centre.y - height * rect->pivot().y - EdgeOffset(ScreenEdge::Bottom);
    const float top = centre.y + height * (1 - rect->pivot().y) - EdgeOffset(ScreenEdge::Top);
    rect->SetAnchorMin({rect->anchorMin().x, 0});
    rect->SetAnchorMax({rect->anchorMax().x, 1});
    rect->SetOffsetMin({rect->offsetMin().x, bottom});
    rect->SetOffsetMax({rect->offsetMax().x, top});
}

void ScreenBuilder::FitHeight(Engine::GameObject* body, float designHeight) const {
    auto* fit = body->AddComponent<FitToHeight>();
    // The design height is set before Fit is called, and that call sizes the body during building.
    fit->DesignHeight = designHeight;
    fit->Fit();
}
