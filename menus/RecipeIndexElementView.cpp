/*
 * Fills and builds one row of the recipe index, which stands for one tool type. Init stores the
 * type, sets the icon and hands over to Resubscribe, which reads the diner level and the collected
 * recipes again and so can be called as often as the row needs fresh figures. A click passes the
 * stored type on to RecipePanelView::OpenFromIndex. Build has to run before Init, since Init
 * writes to the widgets without checking them.
 */
#include "menus/RecipeIndexElementView.h"

#include "core/SoundManager.h"
#include "core/views/ScreenBuilder.h"
#include "core/views/UISprite.h"
#include "core/views/ViewManager.h"
#include "data/business/Tool.h"
#include "data/business/UserData.h"
#include "menus/RecipeBook.h"
#include "menus/RecipeBookLayout.h"
#include "menus/RecipePanelView.h"
#include "platform/Format.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "rules/UserService.h"

namespace ZUV::Views {

void RecipeIndexElementView::Init(const std::string& toolType) {
    _toolType = toolType;
    SetNativeSprite(ViewManager(), ToolTypeIcon.Get(), RecipeBook::ToolIconName(toolType));
    Resubscribe();
}

void RecipeIndexElementView::Resubscribe() {
    const auto& service = UserService();
    const auto tool = service->GetTool(_toolType, 0);
    ToolTypeText->SetText(service->GetUIText(_toolType + "Text"));
    // When GetTool returns nothing the level counts as 0. The level itself already opens the row:
    // with an unlock level of 5, diner level 4 is locked and 5 is not.
    const int unlockLevel = tool ? tool->UnlockDinerLevel() : 0;
    const bool locked = service->UserData()->DinerLevel() < unlockLevel;
    LockedContainer->SetActive(locked);
    RecipeProgressText->gameObject()->SetActive(!locked);
    // A locked row returns before its recipes are counted. The hidden progress text keeps its old
    // content until a call finds the row open.
    if (locked) {
        UnlockDinerLevelText->SetText(Engine::Format(service->GetUIText("LevelText2"), unlockLevel));
        return;
    }
    RecipeProgressText->SetText(RecipeBook::ProgressText(RecipeBook::OrdinaryRecipes(*service, _toolType)));
}

void RecipeIndexElementView::OnSelectButtonClick() {
    if (auto* sound = SoundManager()) sound->PlayButtonGeneral();
    RecipePanelView::OpenFromIndex(ViewManager(), _toolType, 0);
}

Engine::GameObject* RecipeIndexElementView::Build(Engine::GameObject* parent) {
    ScreenBuilder screen("RecipeIndexElementView", parent);
    auto* view = screen.root()->AddComponent<RecipeIndexElementView>();
    screen.MakeCell({900, 160});
    Engine::GameObject* content = screen.Stretched("Content", screen.root());
    RecipeBookLayout::BoundButton(screen, "SelectButton", content, "cookbook_index_cell", {0, 0},
                                  [view] { view->OnSelectButtonClick(); });
    view->ToolTypeIcon = screen.Picture("ToolTypeIcon", content, "icon_tool_pan", {-360, 0});
    // The icon is added after the button under the same parent, so it must not take the clicks
    // meant for the button.
    view->ToolTypeIcon->SetRaycastTarget(false);
    view->ToolTypeText = screen.SizedLabel("ToolTypeText", content, {-40, 0}, 44, 480);
    view->RecipeProgressText = screen.SizedLabel("RecipeProgressText", content, {330, 0}, 44, 180);
    Engine::GameObject* locked = screen.Cover("LockedContainer", content, {0, 0}, {880, 150}, {0.1f, 0.1f, 0.1f, 0.6f}, false);
    view->LockedContainer = locked;
    screen.Picture("LockIcon", locked, "icon_lock", {190, 0})->SetRaycastTarget(false);
    view->UnlockDinerLevelText = ScreenBuilder::OnDark(screen.SizedLabel("UnlockDinerLevelText", locked, {330, 0}, 36, 180));
    return screen.root();
}

}  // namespace ZUV::Views
