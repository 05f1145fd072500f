/*
 * Ties a tab button to one tool type and turns a tap into a switch of the panel's list. Build
 * creates the object and wires the tap; Init must follow with a spot that is not null, since the
 * updates read the tool type from it. A tap calls the panel's Init, which in turn calls
 * UpdateSelectedState on its buttons.
 */
#include "menus/ToolButtonElementView.h"

#include "core/SoundManager.h"
#include "core/views/ScreenBuilder.h"
#include "core/views/UISprite.h"
#include "data/business/UserToolSpot.h"
#include "data/business/Vocabularies.h"
#include "menus/RecipeBook.h"
#include "menus/ToolPanelView.h"
#include "menus/UpgradeMenuLayout.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "rules/UserService.h"

namespace ZUV::Views {

void ToolButtonElementView::Init(ToolPanelView* parent, std::shared_ptr<Business::UserToolSpot> userToolSpot) {
    _userToolSpot = std::move(userToolSpot);
    _parent = parent;
    SetUISprite(ViewManager(), ToolIcon.Get(), RecipeBook::ToolIconName(_userToolSpot->ToolType()));
    UpdateSelectedState(nullptr);
    UpdateNewIcon();
}

// Compares the spot objects themselves, not their types. Null matches no initialised button, which
// is how Init starts with the grey look.
void ToolButtonElementView::UpdateSelectedState(const Business::UserToolSpot* userToolSpot) {
    SetUISprite(ViewManager(), Background.Get(),
                userToolSpot == _userToolSpot.get() ? "button_tool_select" : "hud_button_grey_s");
}

void ToolButtonElementView::UpdateNewIcon() { NewIcon->SetActive(UserService()->HasNewTool(_userToolSpot->ToolType())); }

void ToolButtonElementView::OnToolButtonClick() {
    if (auto* sound = SoundManager()) sound->PlayButtonGeneral();
    const auto& service = UserService();
    using Step = Business::Tutorial;
    // The next tutorial step has to start before the panel's Init below, because that Init
    // schedules a check of ToolElementArrow to decide whether the list may scroll.
    if (service->IsTutorialStarted(Step::ToolTypeButtonArrow)) {
        service->CheckFinishTutorial(Step::ToolTypeButtonArrow);
        service->CheckStartTutorial(Step::ToolElementArrow);
    }
    if (_parent) _parent->Init(_userToolSpot);
}

Engine::GameObject* ToolButtonElementView::Build(Engine::GameObject* parent) {
    ScreenBuilder screen("ToolButtonElementView", parent);
    auto* view = screen.root()->AddComponent<ToolButtonElementView>();
    screen.MakeCell({150, 130});
    view->Background = screen.root()->AddComponent<Engine::UI::Image>();
    UpgradeMenuLayout::SetSprite(view->Background.Get(), "hud_button_grey_s");
    screen.root()->AddComponent<Engine::UI::Button>()->onClick.Subscribe([view] { view->OnToolButtonClick(); });
    view->ToolIcon = screen.Picture("ToolIcon", screen.root(), "icon_tool_pan", {0, 0});
    // The icon and the badge take no touches, so the Background image behind them receives the
    // tap.
    view->ToolIcon->SetRaycastTarget(false);
    Engine::UI::Image* badge = screen.Picture("NewIcon", screen.root(), "icon_new", {50, 48});
    badge->SetRaycastTarget(false);
    view->NewIcon = badge->gameObject();
    return screen.root();
}

}  // namespace ZUV::Views
