/*
 * Turns an existing object into a vertical scroll view by adding a masked background, a column for
 * the rows and the scroll component that moves it.
 */
#include "core/views/ScrollList.h"

#include "core/views/ScreenBuilder.h"
#include "platform/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

ScrollList ScrollList::Make(const ScreenBuilder& screen, Engine::GameObject* scroll, float width, float height,
                            float spacing) {
    scroll->AddComponent<Engine::UI::Image>()->SetColor({0, 0, 0, 0.05f});
    // The mask takes its shape from the image added just above, so the two belong on the same
    // object.
    scroll->AddComponent<Engine::UI::Mask>();
    Engine::GameObject* list = screen.Placed("ElementGrid", scroll, {0, 0});
    auto* listRect = Engine::UI::RectTransform::Of(list);
    // Anchors and pivot meet at the view's top centre, so the column hangs from there and extra
    // height extends downward.
    listRect->SetAnchorMin({0.5f, 1});
    listRect->SetAnchorMax({0.5f, 1});
    listRect->SetPivot({0.5f, 1});
    listRect->SetSizeDelta({width, height});
    list->AddComponent<Engine::UI::VerticalLayoutGroup>()->SetSpacing(spacing);
    auto* scrollView = scroll->AddComponent<Engine::UI::ScrollRect>();
    scrollView->SetContent(listRect);
    scrollView->SetHorizontal(false);
    return {scrollView, list};
}
