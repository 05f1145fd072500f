/*
 * Builds the two pieces that large shop panels are made of: a framed board and a vertical scroll
 * list. BuildFrame comes first, since the content object it returns is the parent for the panel's
 * own widgets, including the list. Positions are offsets from the centre of the parent, so the
 * layout follows from the sizes passed in.
 */
#include "shop/OfferPanelLayout.h"

#include "core/animation/UIAnimation.h"
#include "core/views/BasePanelView.h"
#include "core/views/ScreenBuilder.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

namespace ZUV::Views::OfferPanelLayout {

namespace {

// Kept free above and below the board on a screen too short for it.
constexpr float kBoardMargin = 40;

}  // namespace

// The canvas group for the fade sits on the content, so the board and its button fade in while the
// backdrop is outside the fade. The height to fit includes both margins: a board 1600 high asks
// for 1600 + 2 * 40 = 1680. The close button's centre is 50 in from both edges, at (450, 750) on a
// board of 1000 by 1600.
Engine::GameObject* BuildFrame(const ScreenBuilder& screen, BasePanelView* panel, Engine::Vector2 boardSize) {
    screen.DrawAt(kSortingOrder);
    screen.Stretched("Backdrop", screen.root())->AddComponent<Engine::UI::Image>()->SetColor({0, 0, 0, 0.6f});
    Engine::GameObject* content = screen.Stretched("Content", screen.root());
    auto* fade = screen.root()->AddComponent<FadeInAnimation>();
    fade->Content = content->AddComponent<Engine::UI::CanvasGroup>();
    panel->TransitionInAnimation = fade;
    screen.FitHeight(content, boardSize.y + 2 * kBoardMargin);
    Engine::UI::Image* board = screen.Picture("Board", content, "popup_board", {0, 0});
    Engine::UI::RectTransform::Of(board->gameObject())->SetSizeDelta(boardSize);
    Engine::UI::Button* close =
        screen.Button("CloseButton", content, "button_close", {boardSize.x / 2 - 50, boardSize.y / 2 - 50});
    close->onClick.Subscribe([panel] { panel->OnCloseButtonClick(); });
    return content;
}

Engine::GameObject* BuildScrollList(const ScreenBuilder& screen, Engine::GameObject* parent, Engine::Vector2 position,
                                    Engine::Vector2 size, float listHeight) {
    Engine::GameObject* scroll = screen.Placed("ScrollView", parent, position);
    Engine::UI::RectTransform::Of(scroll)->SetSizeDelta(size);
    scroll->AddComponent<Engine::UI::Image>()->SetColor({0, 0, 0, 0.05f});
    scroll->AddComponent<Engine::UI::Mask>();
    Engine::GameObject* list = screen.Placed("List", scroll, {0, 0});
    auto* listRect = Engine::UI::RectTransform::Of(list);
    // Anchors and pivot all lie at the top centre, so the list hangs from the view's top edge and
    // a greater height only extends it downwards.
    listRect->SetAnchorMin({0.5f, 1});
    listRect->SetAnchorMax({0.5f, 1});
    listRect->SetPivot({0.5f, 1});
    // The height is the caller's to work out and must cover all cells plus the spacing of 20
    // between them, as nothing here derives it from the children.
    listRect->SetSizeDelta({size.x, listHeight});
    auto* layout = list->AddComponent<Engine::UI::VerticalLayoutGroup>();
    layout->SetSpacing(20);
    layout->SetChildAlignment(Engine::UI::TextAnchor::UpperCenter);
    auto* scrollRect = scroll->AddComponent<Engine::UI::ScrollRect>();
    scrollRect->SetContent(listRect);
    scrollRect->SetHorizontal(false);
    return list;
}

}  // namespace ZUV::Views::OfferPanelLayout
