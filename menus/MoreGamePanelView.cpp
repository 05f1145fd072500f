/*
 * Shows a popup with one row for each entry of kTitles: an icon, a name and a play button. A click
 * runs from the button's lambda through the entry's member pointer to a handler, which hands its
 * own ViewManager method to OpenLink. Build creates the view before the rows, because the lambdas
 * and the list of labels both need it.
 */
#include "menus/MoreGamePanelView.h"

#include <array>

#include "core/SoundManager.h"
#include "core/dialogs/PopupLayout.h"
#include "core/views/ScreenBuilder.h"
#include "core/views/ViewManager.h"
#include "menus/UpgradeMenuLayout.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace ZUV::Views {

void MoreGamePanelView::OnOrlunButtonClick() { OpenLink(&Managers::ViewManager::OpenOrlunLink); }
void MoreGamePanelView::OnKesmitButtonClick() { OpenLink(&Managers::ViewManager::OpenKesmitLink); }
void MoreGamePanelView::OnPelvarButtonClick() { OpenLink(&Managers::ViewManager::OpenPelvarLink); }
void MoreGamePanelView::OnWostryButtonClick() { OpenLink(&Managers::ViewManager::OpenWostryLink); }
void MoreGamePanelView::OnFenlagButtonClick() { OpenLink(&Managers::ViewManager::OpenFenlagLink); }

// Both managers are looked up at the click and skipped when absent, so the sound does not depend
// on the link or the link on the sound.
void MoreGamePanelView::OpenLink(LinkOpener open) {
    if (auto* sound = SoundManager()) sound->PlayButtonGeneral();
    if (auto* manager = ViewManager()) (manager->*open)();
}

namespace {

struct Title {
    const char* name;  // names the button, and the title's label "MoreGame" + name + "Text"
    const char* icon;
    void (MoreGamePanelView::*handler)();
};

// The order here is the order of the rows from top to bottom. The size is fixed by hand: with
// fewer entries than it says, the rest would be filled with null names, which Build cannot turn
// into strings.
constexpr std::array<Title, 5> kTitles{{
    {"Orlun", "more_game_orlun", &MoreGamePanelView::OnOrlunButtonClick},
    {"Kesmit", "more_game_kesmit", &MoreGamePanelView::OnKesmitButtonClick},
    {"Pelvar", "more_game_pelvar", &MoreGamePanelView::OnPelvarButtonClick},
    {"Wostry", "more_game_wostry", &MoreGamePanelView::OnWostryButtonClick},
    {"Fenlag", "more_game_fenlag", &MoreGamePanelView::OnFenlagButtonClick},
}};

constexpr float kRowHeight = 150;

}  // namespace

Engine::GameObject* MoreGamePanelView::Build(Engine::GameObject* parent) {
    ScreenBuilder screen("MoreGamePanelView", parent);
    auto* view = screen.root()->AddComponent<MoreGamePanelView>();
    screen.DrawAt(kNoticeSortingOrder);
    Engine::GameObject* content = BuildPopup(screen, view, "more_game_board");
    view->UITextList.emplace_back(UpgradeMenuLayout::TextBlock(screen, "MoreGameTitleText", content, {0, 420}, 48, 680, 1));
    // Starts at 2 * 150 - 40 = 260 and goes down by 150, so the five rows lie at 260, 110, -40,
    // -190 and -340. Another number of rows needs another start to stay centred on -40.
    float y = 2 * kRowHeight - 40;
    for (const Title& title : kTitles) {
        const std::string name = title.name;
        screen.Picture(name + "Icon", content, title.icon, {-290, y})->SetRaycastTarget(false);
        view->UITextList.emplace_back(screen.SizedLabel("MoreGame" + name + "Text", content, {-20, y}, 38, 260));
        Engine::UI::Button* button = screen.Button(name + "Button", content, "button_blue_2", {230, y});
        // The lambda keeps a plain pointer to the view, which works because the button sits below
        // the same root object.
        button->onClick.Subscribe([view, handler = title.handler] { (view->*handler)(); });
        view->UITextList.emplace_back(screen.SizedLabel("MoreGamePlayText", button->gameObject(), {0, 0}, 36, 280));
        y -= kRowHeight;
    }
    return screen.root();
}

}  // namespace ZUV::Views
