/*
 * Turns ScreenBuilder's basic objects into sized labels, coloured covers, fixed-size cells and
 * fading panel content, and swaps image sprites from the UI atlas. The functions keep no state
 * between calls; they work on the objects they create or are handed.
 */
#include "kitchen/GachaRecipeLayout.h"

#include "core/animation/UIAnimation.h"
#include "core/views/Atlas.h"
#include "core/views/BasePanelView.h"
#include "core/views/ScreenBuilder.h"
#include "core/views/ViewManager.h"
#include "platform/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace ZUV::Views::GachaRecipeLayout {

Engine::UI::Text* SizedLabel(const ScreenBuilder& screen, const std::string& name, Engine::GameObject* parent,
                             Engine::Vector2 position, int fontSize, float width) {
    Engine::UI::Text* text = screen.Label(name, parent, position, fontSize);
    // The height follows the font at one and a half times its size: size 36 gives a box 54 high.
    Engine::UI::RectTransform::Of(text->gameObject())->SetSizeDelta({width, static_cast<float>(fontSize) * 1.5f});
    return text;
}

Engine::GameObject* Cover(const ScreenBuilder& screen, const std::string& name, Engine::GameObject* parent,
                          Engine::Vector2 position, Engine::Vector2 size, Engine::Color color, bool blocksTaps) {
    Engine::GameObject* object = screen.Placed(name, parent, position);
    Engine::UI::RectTransform::Of(object)->SetSizeDelta(size);
    auto* image = object->AddComponent<Engine::UI::Image>();
    image->SetColor(color);
    image->SetRaycastTarget(blocksTaps);
    return object;
}

void MakeCell(Engine::GameObject* root, Engine::Vector2 size) {
    Engine::UI::RectTransform* rect = Engine::UI::RectTransform::Of(root);
    // Both anchors meet in the centre, so the size delta becomes the cell's own size instead of a
    // difference from the parent's.
    rect->SetAnchorMin({0.5f, 0.5f});
    rect->SetAnchorMax({0.5f, 0.5f});
    rect->SetSizeDelta(size);
}

Engine::GameObject* PanelContent(const ScreenBuilder& screen, BasePanelView* panel, int sortingOrder, bool blocksTaps) {
    screen.DrawAt(sortingOrder);
    Engine::GameObject* content = screen.Stretched("Content", screen.root());
    auto* fade = screen.root()->AddComponent<FadeInAnimation>();
    // The animation sits on the root but fades the group on the content, so whatever else hangs on
    // the root is not part of the fade.
    fade->Content = content->AddComponent<Engine::UI::CanvasGroup>();
    panel->TransitionInAnimation = fade;
    // Fully transparent: the image is there to catch taps, not to be seen.
    if (blocksTaps) content->AddComponent<Engine::UI::Image>()->SetColor({0, 0, 0, 0});
    return content;
}

void SetUISprite(Managers::ViewManager* viewManager, Engine::UI::Image* image, const std::string& spriteName) {
    if (!viewManager || !viewManager->UIAtlas || !image) return;
    if (auto sprite = viewManager->UIAtlas->GetSprite(spriteName)) image->SetSprite(*sprite);
}

}  // namespace ZUV::Views::GachaRecipeLayout
