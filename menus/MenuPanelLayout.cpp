/*
 * Assembles the common skeleton of a full-screen menu: BuildFrame puts a title bar and a masked,
 * vertically scrolling list on the panel's content, and Row and LabelledButton make items to go
 * into it. The list starts with no height, so a caller runs FitList once its rows exist, and again
 * after a row is shown, hidden or resized. ScrollToTop relies on the top anchor and pivot that
 * BuildFrame gives the list.
 */
#include "menus/MenuPanelLayout.h"

#include "core/views/BasePanelView.h"
#include "core/views/ScreenBuilder.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

namespace ZUV::Views::MenuPanelLayout {

namespace {

// Serves both as the gap between rows and as the padding above and below them. FitList adds up the
// same numbers, so the group's settings and that sum have to change together.
constexpr float kSpacing = 30;
constexpr float kListInset = 40;
constexpr Engine::Color kTopBarColor{0.16f, 0.36f, 0.7f, 1};

}  // namespace

Frame BuildFrame(const ScreenBuilder& screen, BasePanelView* panel, int sortingOrder, Engine::Color shade,
                 const std::string& titleKey, std::function<void()> onClose) {
    Engine::GameObject* content = screen.PanelContent(panel, sortingOrder, true);
    content->GetComponent<Engine::UI::Image>()->SetColor(shade);

    Engine::GameObject* top = screen.TopBar("TopBar", content, kTopBarHeight, kTopBarColor);
    panel->UITextList.emplace_back(ScreenBuilder::OnDark(screen.SizedLabel(titleKey, top, {0, 0}, 60, 760)));
    Engine::UI::Button* close = screen.Button("CloseButton", top, "button_close", {0, 0});
    auto* closeRect = Engine::UI::RectTransform::Of(close->gameObject());
    // Anchored to the middle of the bar's right edge, so the button keeps its 90 units from that
    // edge on any screen width.
    closeRect->SetAnchorMin({1, 0.5f});
    closeRect->SetAnchorMax({1, 0.5f});
    closeRect->SetAnchoredPosition({-90, 0});
    close->onClick.Subscribe(std::move(onClose));

    Engine::GameObject* scroll = screen.Stretched("ScrollView", content);
    auto* scrollRect = Engine::UI::RectTransform::Of(scroll);
    // The anchors stretch the view over the parent's height, so the size delta is added to that
    // height: -220 - 40 makes the view 260 units shorter. The top then sits at -220 - 20 = -240,
    // which leaves 20 units free under the bar and 20 at the bottom. On content 1920 high the view
    // is 1660 high.
    scrollRect->SetAnchorMin({0.5f, 0});
    scrollRect->SetAnchorMax({0.5f, 1});
    scrollRect->SetPivot({0.5f, 1});
    scrollRect->SetSizeDelta({kListWidth + kListInset, -kTopBarHeight - kListInset});
    scrollRect->SetAnchoredPosition({0, -kTopBarHeight - kListInset / 2});
    scroll->AddComponent<Engine::UI::Image>()->SetColor({0, 0, 0, 0.05f});
    scroll->AddComponent<Engine::UI::Mask>();
    Engine::GameObject* list = screen.Placed("MainGrid", scroll, {0, 0});
    auto* listRect = Engine::UI::RectTransform::Of(list);
    // With anchor and pivot at the top, a change of height moves only the lower edge, and y = 0
    // means scrolled to the top.
    listRect->SetAnchorMin({0.5f, 1});
    listRect->SetAnchorMax({0.5f, 1});
    listRect->SetPivot({0.5f, 1});
    listRect->SetSizeDelta({kListWidth, 0});
    auto* group = list->AddComponent<Engine::UI::VerticalLayoutGroup>();
    group->SetSpacing(kSpacing);
    group->SetPadding({0, 0, kSpacing, kSpacing});
    auto* scrollView = scroll->AddComponent<Engine::UI::ScrollRect>();
    scrollView->SetContent(listRect);
    scrollView->SetHorizontal(false);
    return {content, list, scrollView};
}

void FitList(Engine::GameObject* list) {
    float height = 2 * kSpacing;
    int shown = 0;
    for (std::size_t i = 0; i < list->childCount(); ++i) {
        Engine::GameObject* child = list->GetChild(i);
        // A hidden row takes no room in the layout group, so it must add neither its height nor a
        // gap.
        if (!child->activeSelf()) continue;
        height += Engine::UI::RectTransform::Of(child)->sizeDelta().y;
        ++shown;
    }
    // There is one gap fewer than there are shown rows. Two rows of 1230 and 150 give 60 + 1380 +
    // 30 = 1470; an empty list keeps just the 60 of padding.
    if (shown > 1) height += static_cast<float>(shown - 1) * kSpacing;
    auto* rect = Engine::UI::RectTransform::Of(list);
    rect->SetSizeDelta({rect->sizeDelta().x, height});
}

void ScrollToTop(Engine::GameObject* list) {
    auto* rect = Engine::UI::RectTransform::Of(list);
    rect->SetAnchoredPosition({rect->anchoredPosition().x, 0});
}

Engine::UI::Button* LabelledButton(const ScreenBuilder& screen, BaseUIView* view, const std::string& name,
                                   Engine::GameObject* parent, const std::string& sprite, const std::string& labelKey,
                                   std::function<void()> onClick, int fontSize) {
    Engine::UI::Button* button = screen.Button(name, parent, sprite, {0, 0});
    // The label is cut to the button's width at this moment, less 20 units on either side: 480
    // gives 440. The button therefore has to exist with its size before the label is made.
    const float width = Engine::UI::RectTransform::Of(button->gameObject())->sizeDelta().x;
    view->UITextList.emplace_back(screen.SizedLabel(labelKey, button->gameObject(), {0, 0}, fontSize, width - 40));
    button->onClick.Subscribe(std::move(onClick));
    return button;
}

Engine::GameObject* Row(const ScreenBuilder& screen, const std::string& name, Engine::GameObject* list, float height) {
    Engine::GameObject* row = screen.Placed(name, list, {0, 0});
    Engine::UI::RectTransform::Of(row)->SetSizeDelta({kListWidth, height});
    return row;
}

}  // namespace ZUV::Views::MenuPanelLayout
