/*
 * Shows one tag as a button and passes its taps to the search panel. The cell keeps no selected
 * flag: a tap calls the panel's UpdateSelectedTag, which edits the shared list and then calls
 * UpdateButton on the cells, so each cell derives its look from that list.
 */
#include "menus/SearchElementView.h"

#include <algorithm>

#include "core/SoundManager.h"
#include "core/views/ScreenBuilder.h"
#include "core/views/UISprite.h"
#include "data/business/Tag.h"
#include "menus/RecipeBookLayout.h"
#include "menus/SearchPanelView.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace ZUV::Views {

void SearchElementView::Init(SearchPanelView* parent, std::shared_ptr<Business::Tag> tag) {
    _parent = parent;
    _tag = std::move(tag);
    SetUISprite(ViewManager(), TagIcon.Get(), _tag->Icon());
    // Starts unselected and uncovered; the panel passes the real list afterwards.
    UpdateButton({});
}

void SearchElementView::UpdateButton(const std::vector<std::shared_ptr<Business::Tag>>& selectedTagList) {
    // Compares pointers, so the list must hold the same Tag object and not an equal copy.
    const bool selected = std::ranges::find(selectedTagList, _tag) != selectedTagList.end();
    SetUISprite(ViewManager(), Background.Get(), selected ? "trend_button_select" : "trend_button");
    // With two tags chosen, the others are covered, but the chosen two stay free so that a tap can
    // remove them.
    Block->SetActive(!selected && selectedTagList.size() >= SearchPanelView::kMaxSelectedTags);
}

void SearchElementView::OnSelectButtonClick() {
    if (auto* sound = SoundManager()) sound->PlayButtonGeneral();
    if (_parent) _parent->UpdateSelectedTag(_tag);
}

Engine::GameObject* SearchElementView::Build(Engine::GameObject* parent) {
    ScreenBuilder screen("SearchElementView", parent);
    auto* view = screen.root()->AddComponent<SearchElementView>();
    screen.MakeCell({150, 150});
    Engine::GameObject* content = screen.Stretched("Content", screen.root());
    Engine::UI::Button* button = RecipeBookLayout::BoundButton(screen, "SelectButton", content, "trend_button", {0, 0},
                                                               [view] { view->OnSelectButtonClick(); });
    view->Background = button->gameObject()->GetComponent<Engine::UI::Image>();
    view->TagIcon = screen.Picture("TagIcon", content, "tag_global", {0, 0});
    // Lets taps on the icon reach the button behind it.
    view->TagIcon->SetRaycastTarget(false);
    // Over the button, it takes the taps that would choose a third tag.
    view->Block = screen.Cover("Block", content, {0, 0}, {150, 150}, {0.2f, 0.2f, 0.2f, 0.6f}, true);
    return screen.root();
}

}  // namespace ZUV::Views
