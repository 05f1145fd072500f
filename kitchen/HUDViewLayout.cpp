// The main screen's object tree, in canvas units around the screen's centre. The kitchen map
// beneath puts its decorations at the top, the table just below the middle with the popover row
// above it, and the pet and the gem box at the bottom corners.
#include <iterator>
#include <string>

#include "core/views/ScreenBuilder.h"
#include "kitchen/HUDBuffElementView.h"
#include "kitchen/HUDView.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace ZUV::Views {

namespace {

using Handler = void (HUDView::*)();

constexpr Engine::Vector2 kPopoverGridSize{1000, 170};
// With four popovers the three gaps take 120 of the row's 1000 units, which leaves 220 for each
// popover.
constexpr float kPopoverSpacing = 40;
constexpr float kCurrencyY = 890;
constexpr float kTopRowY = 770;
// Shared by the bottom bar, the confirm button of the edit menu and the upgrade tabs, so the menus
// put their controls at the same height when they replace one another.
constexpr float kBottomRowY = -855;
constexpr float kSideX = 465;
// The side columns, top down; they end above the popover row.
constexpr float kSideY[] = {630, 480, 340};
// Continues the top row inwards. That row has its items at 300 and 440 on both sides, and one more
// step of 140 gives 160, so a change to one of these values upsets the even spacing.
constexpr float kTopInnerX = 160;
// Measured from the centre of the button that carries the notice, towards its upper right.
constexpr Engine::Vector2 kNoticeOffset{45, 45};
// The tabs stand 330 apart, so a width of 300 leaves a gap of 30 between neighbours.
constexpr Engine::Vector2 kTabSize{300, 130};

// Makes a button whose tap calls `handler` on `view`. The view is held as a plain pointer and must
// live as long as the button; it does, because the view sits on the root and the buttons are made
// beneath that root.
Engine::UI::Button* HudButton(const ScreenBuilder& screen, HUDView* view, const std::string& name,
                              Engine::GameObject* parent, const std::string& sprite, Engine::Vector2 position,
                              Handler handler) {
    Engine::UI::Button* button = screen.Button(name, parent, sprite, position);
    // The parentheses around `view->*handler` are needed: a call binds tighter than ->*, so the
    // line wouldn't compile without them.
    button->onClick.Subscribe([view, handler] { (view->*handler)(); });
    return button;
}

// A label of the screen texts under a bottom-bar button or on a tab.
void ButtonLabel(const ScreenBuilder& screen, HUDView* view, const std::string& key, Engine::GameObject* button,
                 Engine::Vector2 position, float width) {
    Engine::UI::Text* label = screen.SizedLabel(key, button, position, 26, width);
    label->SetColor({1, 1, 1, 1});
    // Membership in this list separates a label from a ValueText: the list holds the fixed screen
    // texts, while a ValueText stays out because the bindings write its content.
    view->UITextList.emplace_back(label);
}

// A group over the map: in it, 100 canvas units are a unit of the world on every screen, as the main camera
// shows the whole map.
Engine::GameObject* MapFrame(const ScreenBuilder& screen, const std::string& name, Engine::GameObject* parent) {
    // Children of the frame are placed in the map's measure: a notice at {110, 740} lies 1.1 world
    // units to the right of the centre and 7.4 above it.
    Engine::GameObject* frame = screen.Stretched(name, parent);
    screen.FitHeight(frame, ScreenBuilder::kReferenceHeight);
    return frame;
}

Engine::GameObject* Notice(const ScreenBuilder& screen, const std::string& name, Engine::GameObject* parent,
                           Engine::Vector2 position) {
    Engine::UI::Image* image = screen.Picture(name, parent, "icon_new", position);
    // The icon lies over a button or an item of the map and must not catch the tap meant for what
    // is below it.
    image->SetRaycastTarget(false);
    return image->gameObject();
}

// A value that the bindings set, such as a count or a time.
Engine::UI::Text* ValueText(const ScreenBuilder& screen, const std::string& name, Engine::GameObject* parent,
                            Engine::Vector2 position, int fontSize, float width) {
    Engine::UI::Text* text = screen.SizedLabel(name, parent, position, fontSize, width);
    text->SetColor({1, 1, 1, 1});
    return text;
}

void BuildCurrencyBar(const ScreenBuilder& screen, HUDView* view) {
    // A child of the root and not of a menu's container, so switching a menu container off doesn't
    // remove the currencies.
    Engine::GameObject* bar = screen.Pin(screen.Placed("CurrencyContainer", screen.root(), {0, kCurrencyY}), ScreenEdge::Top);
    view->CurrencyContainer = bar;
    screen.Picture("CurrencyBackground", bar, "hud_currency_bar", {0, 0})->SetRaycastTarget(false);
    // `x` is the middle of one entry, with the icon 110 to its left and the amount 30 to its
    // right. For the coins at -340 that puts the icon at -450 and the text at -310. The text goes
    // out through the reference, which fills the view's field directly.
    const auto currency = [&](const std::string& name, const char* icon, float x, Engine::Ref<Engine::UI::Text>& text) {
        screen.Picture(name + "Icon", bar, icon, {x - 110, 0})->SetRaycastTarget(false);
        text = ValueText(screen, name + "Text", bar, {x + 30, 0}, 40, 220);
    };
    currency("Coin", "icon_coin", -340, view->CoinText);
    currency("Gem", "icon_gem", 0, view->GemText);
    currency("Cash", "icon_cash", 340, view->CashText);
}

void BuildTopRow(const ScreenBuilder& screen, HUDView* view) {
    // Hangs on the root, while the store and pass buttons at the same height belong to the kitchen
    // menu. The two groups can therefore be shown and hidden separately, although they look like
    // one row.
    Engine::GameObject* row = screen.Pin(screen.Placed("MainMenuTopContainer", screen.root(), {0, kTopRowY}), ScreenEdge::Top);
    view->MainMenuTopContainer = row;
    Engine::UI::Image* badge = screen.Picture("DinerLevelBadge", row, "hud_diner_level_badge", {-440, 0});
    badge->SetRaycastTarget(false);
    view->DinerLevelText = ValueText(screen, "DinerLevelText", badge->gameObject(), {0, 0}, 48, 110);
    Engine::UI::Button* chef = HudButton(screen, view, "ChefChallengeButton", row, "button_hud_chef_challenge",
                                         {-300, 0}, &HUDView::OnChefChallengeButtonClick);
    // The box is the parent of the progress text, so the view needs to hide just this container to
    // remove both.
    Engine::UI::Image* progress =
        screen.Picture("ChefChallengeProgressContainer", chef->gameObject(), "hud_progress_box", {0, -62});
    progress->SetRaycastTarget(false);
    view->ChefChallengeProgressContainer = progress->gameObject();
    view->ChefChallengeProgressText = ValueText(screen, "ChefChallengeProgressText", progress->gameObject(), {0, 0}, 28, 140);
    Engine::UI::Button* achievement = HudButton(screen, view, "AchievementButton", row, "button_hud_achievement",
                                                {300, 0}, &HUDView::OnAchievementButtonClick);
    view->AchievementNotice = Notice(screen, "AchievementNotice", achievement->gameObject(), kNoticeOffset);
    Engine::UI::Button* option =
        HudButton(screen, view, "OptionButton", row, "button_hud_option", {440, 0}, &HUDView::OnOptionButtonClick);
    view->OptionNotice = Notice(screen, "OptionNotice", option->gameObject(), kNoticeOffset);
}

// A side button whose countdown runs under it.
Engine::UI::Button* TimedButton(const ScreenBuilder& screen, HUDView* view, const std::string& name,
                                Engine::GameObject* parent, const std::string& sprite, Engine::Vector2 position,
                                Handler handler, Engine::Ref<Engine::UI::Text>& timer) {
    Engine::UI::Button* button = HudButton(screen, view, name, parent, sprite, position, handler);
    Engine::UI::Image* box = screen.Picture(name + "TimerBox", button->gameObject(), "hud_timer_box", {0, -58});
    box->SetRaycastTarget(false);
    // `name` has to end in "Button", as its last six characters are cut without a check.
    // "StarterPackButton" has 17, keeps 11 and becomes "StarterPackRemainTimeText", the same name
    // as the view's field.
    const std::string timerName = name.substr(0, name.size() - std::string("Button").size()) + "RemainTimeText";
    timer = ValueText(screen, timerName, box->gameObject(), {0, 0}, 24, 140);
    return button;
}

void BuildEventButton(const ScreenBuilder& screen, HUDView* view, Engine::GameObject* parent) {
    // Doesn't go through TimedButton, because this button has two faces and its timer text needs
    // room for two lines.
    Engine::UI::Button* event = HudButton(screen, view, "EventButton", parent, "button_hud_event", {kSideX, kSideY[0]},
                                          &HUDView::OnEventButtonClick);
    view->EventButton = event;
    Engine::GameObject* face = event->gameObject();
    // The open and the locked face share the button's centre. Both are made here and neither is
    // hidden, so choosing the one to show is left to the view.
    Engine::UI::Image* open = screen.Picture("EventBackground", face, "hud_event_background", {0, 0});
    open->SetRaycastTarget(false);
    view->EventBackground = open->gameObject();
    Engine::UI::Image* locked = screen.Picture("EventLockedBackground", face, "hud_event_locked_background", {0, 0});
    locked->SetRaycastTarget(false);
    view->EventLockedBackground = locked->gameObject();
    // Placed on the locked face and not on the button, so the required level disappears when the
    // event is open and that face is hidden.
    view->EventUnlockDinerLevelText = ValueText(screen, "EventUnlockDinerLevelText", locked->gameObject(), {0, 0}, 24, 110);
    // Two lines: it also tells the player when no event can be reached.
    Engine::UI::Image* box = screen.Picture("EventTimerBox", face, "hud_event_timer_box", {0, -60});
    box->SetRaycastTarget(false);
    Engine::UI::Text* timer = ValueText(screen, "EventRemainTimeText", box->gameObject(), {0, 0}, 22, 150);
    // The size replaces width and height together, hence the 150 once more. Two lines at font size
    // 22 need at least 44 units, which fit into 58.
    Engine::UI::RectTransform::Of(timer->gameObject())->SetSizeDelta({150, 58});
    view->EventRemainTimeText = timer;
    view->EventQuestCompletedNotice = Notice(screen, "EventQuestCompletedNotice", face, kNoticeOffset);
}

void BuildSideColumns(const ScreenBuilder& screen, HUDView* view, Engine::GameObject* kitchen) {
    // Stretched over the whole parent, so the children can use the constants above as they are,
    // measured from the centre of the screen.
    Engine::GameObject* sides = screen.Stretched("KitchenMenuTopContainer", kitchen);
    view->KitchenMenuTopContainer = sides;
    // No field keeps this button; the tap handler is its only link to the view.
    HudButton(screen, view, "StoreProductButton", sides, "button_hud_store", {-kTopInnerX, kTopRowY},
              &HUDView::OnStoreProductButtonClick);
    view->PassIAPPanelButton = HudButton(screen, view, "PassIAPPanelButton", sides, "button_hud_pass",
                                         {kTopInnerX, kTopRowY}, &HUDView::OnPassIAPPanelButtonClick)
                                   ->gameObject();
    // The packs take fixed places in the left column, at heights 630, 480 and 340. No layout group
    // closes the ranks, so a hidden button leaves its place empty.
    Engine::UI::Button* starter = TimedButton(screen, view, "StarterPackButton", sides, "button_hud_pack",
                                              {-kSideX, kSideY[0]}, &HUDView::OnStarterPackButtonClick,
                                              view->StarterPackRemainTimeText);
    view->StarterPackButton = starter->gameObject();
    // The sprite named here is just the one the icon starts with. The field lets the view reach
    // the image after the build; the same goes for NpcIcon below.
    view->StarterPackIcon = screen.Picture("StarterPackIcon", starter->gameObject(), "pack_starter_1", {0, 8});
    view->StarterPackIcon->SetRaycastTarget(false);
    view->EventPackButton = TimedButton(screen, view, "EventPackButton", sides, "button_hud_event_pack",
                                        {-kSideX, kSideY[1]}, &HUDView::OnEventPackButtonClick,
                                        view->EventPackRemainTimeText)
                                ->gameObject();
    view->WeekendPackButton = TimedButton(screen, view, "WeekendPackButton", sides, "button_hud_weekend_pack",
                                          {-kSideX, kSideY[2]}, &HUDView::OnWeekendPackButtonClick,
                                          view->WeekendPackRemainTimeText)
                                  ->gameObject();

    BuildEventButton(screen, view, sides);
    Engine::UI::Button* npc =
        HudButton(screen, view, "NpcButton", sides, "button_hud_npc", {kSideX, kSideY[1]}, &HUDView::OnNpcButtonClick);
    view->NpcButton = npc->gameObject();
    view->NpcIcon = screen.Picture("NpcIcon", npc->gameObject(), "icon_task_npc_1", {0, 0});
    view->NpcIcon->SetRaycastTarget(false);
    view->FacebookConnectButton = HudButton(screen, view, "FacebookConnectButton", sides, "button_hud_facebook",
                                            {kSideX, kSideY[2]}, &HUDView::OnFacebookConnectButtonClick)
                                      ->gameObject();
    // Comes last because it works on the children present at the time of the call; a button added
    // after it would not be tied to the top edge.
    screen.PinChildren(sides, ScreenEdge::Top);
}

void BuildBottomBar(const ScreenBuilder& screen, HUDView* view, Engine::GameObject* kitchen) {
    // The bar is pinned as a whole. Its buttons are placed at height 0 relative to it and follow
    // along without pins of their own.
    Engine::GameObject* bar =
        screen.Pin(screen.Placed("KitchenMenuBottomContainer", kitchen, {0, kBottomRowY}), ScreenEdge::Bottom);
    view->KitchenMenuBottomContainer = bar;
    // The order of the rows counts, since the code after the loop picks the buttons by index. The
    // buttons stand 210 apart, from -420 to 420.
    const struct {
        const char* name;
        const char* sprite;
        const char* label;
        float x;
        Handler handler;
    } buttons[] = {
        {"MainCookbookButton", "button_hud_recipe", "HUDRecipeButtonText", -420, &HUDView::OnRecipeButtonClick},
        {"MainUpgradeButton", "button_hud_upgrade", "HUDUpgradeButtonText", -210, &HUDView::OnUpgradeButtonClick},
        {"ShopButton", "button_hud_shop", "HUDShopButtonText", 0, &HUDView::OnShopButtonClick},
        {"EditButton", "button_hud_edit", "HUDEditButtonText", 210, &HUDView::OnEditButtonClick},
        {"IngredientButton", "button_hud_ingredient", "HUDIngredientButtonText", 420, &HUDView::OnIngredientButtonClick},
    };
    // Takes its length from the table, so a new row gets its slot without another change.
    Engine::GameObject* made[std::size(buttons)] = {};
    for (std::size_t i = 0; i < std::size(buttons); ++i) {
        const auto& button = buttons[i];
        made[i] = HudButton(screen, view, button.name, bar, button.sprite, {button.x, 0}, button.handler)->gameObject();
        // A label width of 190 against a step of 210 keeps 20 units free between neighbouring
        // labels.
        ButtonLabel(screen, view, button.label, made[i], {0, -52}, 190);
    }
    // Index 0 is the cookbook, 1 the upgrade, 2 the shop and 3 the edit button. A row inserted
    // before one of these shifts the numbers and would put the notices and the bubble on the wrong
    // buttons.
    view->MainCookbookButton = made[0];
    view->MainUpgradeButton = made[1];
    view->NewUpgradeNotice = Notice(screen, "NewUpgradeNotice", made[1], {55, 55});
    Engine::GameObject* shop = made[2];
    Engine::UI::Image* bubble = screen.Picture("ShopRefreshedBubble", shop, "hud_bubble", {0, 120});
    bubble->SetRaycastTarget(false);
    view->ShopRefreshedBubble = bubble->gameObject();
    // Made without ButtonLabel, which would colour it white. It therefore has to be added to
    // UITextList by hand to count as a screen text.
    Engine::UI::Text* refreshed = screen.SizedLabel("HUDShopRefreshedText", bubble->gameObject(), {0, 5}, 26, 170);
    view->UITextList.emplace_back(refreshed);
    view->NewCustomizationNotice = Notice(screen, "NewCustomizationNotice", made[3], {55, 55});
}

void BuildEditMenu(const ScreenBuilder& screen, HUDView* view) {
    Engine::GameObject* menu = screen.Stretched("EditMenuContainer", screen.root());
    view->EditMenuContainer = menu;
    // Over the items of the map that they announce.
    Engine::GameObject* onMap = MapFrame(screen, "MapNoticeContainer", menu);
    view->NewWindowNotice = Notice(screen, "NewWindowNotice", onMap, {110, 740});
    // The four decoration notices form a grid with columns at -250 and 470 and rows at 740 and
    // 470. These are places on the map, so a decoration moved there needs its notice moved here.
    view->NewDecoration1Notice = Notice(screen, "NewDecoration1Notice", onMap, {-250, 740});
    view->NewDecoration2Notice = Notice(screen, "NewDecoration2Notice", onMap, {470, 740});
    view->NewDecoration3Notice = Notice(screen, "NewDecoration3Notice", onMap, {-250, 470});
    view->NewDecoration4Notice = Notice(screen, "NewDecoration4Notice", onMap, {470, 470});
    view->NewBackgroundNotice = Notice(screen, "NewBackgroundNotice", onMap, {-470, 250});
    view->NewPetNotice = Notice(screen, "NewPetNotice", onMap, {470, -700});
    view->NewPlayerCustomizationNotice = Notice(screen, "NewPlayerCustomizationNotice", onMap, {120, -420});
    // Follows the table's height; the notices in it keep their place beside the table.
    Engine::GameObject* atTable = screen.Placed("NewCustomizationNoticeContainer", onMap, {0, 0});
    // Shift this container and not the notice in it. With the container at height -100, the table
    // notice at 60 appears at -40 in the map frame.
    view->NewCustomizationNoticeContainer = atTable;
    view->NewTableNotice = Notice(screen, "NewTableNotice", atTable, {300, 60});
    Engine::GameObject* close = HudButton(screen, view, "CloseEditMenuButton", menu, "button_confirm", {0, kBottomRowY},
                                          &HUDView::OnCloseEditMenuButtonClick)
                                    ->gameObject();
    // The button is a child of the menu and not of the map frame, so it keeps to the lower edge of
    // the screen whatever the scale of the map.
    screen.Pin(close, ScreenEdge::Bottom);
    ButtonLabel(screen, view, "HUDEditDoneText", close, {0, 0}, 260);
    // The screen starts with the kitchen menu, as CurrentMenuType says, so this menu waits
    // inactive with its tree complete and its fields filled.
    menu->SetActive(false);
}

Engine::UI::Button* Tab(const ScreenBuilder& screen, HUDView* view, const std::string& name, Engine::GameObject* parent,
                        float x, Handler handler, const std::string& label, Engine::Ref<Engine::UI::Image>& background) {
    // Built by hand and not through HudButton, because the visible background has to be an image
    // apart from the one that takes the taps.
    Engine::GameObject* object = screen.Pin(screen.Placed(name, parent, {x, kBottomRowY}), ScreenEdge::Bottom);
    Engine::UI::RectTransform::Of(object)->SetSizeDelta(kTabSize);
    auto* hit = object->AddComponent<Engine::UI::Image>();
    // Alpha 0 makes the image invisible, yet it still gives the tab a hit area of 300 by 130. The
    // background and its sprite can then change without touching the part that reacts.
    hit->SetColor({1, 1, 1, 0});
    auto* button = object->AddComponent<Engine::UI::Button>();
    button->onClick.Subscribe([view, handler] { (view->*handler)(); });
    // The same cut as in TimedButton: "ToolButton" loses six of its ten characters, and the image
    // is called "ToolBg".
    const std::string base = name.substr(0, name.size() - std::string("Button").size());
    // Each tab starts with the inactive sprite, so none looks selected until the view changes one.
    // The image is written to the caller's field through the reference.
    background = screen.Picture(base + "Bg", object, "menu_button_inactive", {0, 0});
    background->SetRaycastTarget(false);
    ButtonLabel(screen, view, label, object, {0, 0}, 270);
    return button;
}

void BuildUpgradeMenu(const ScreenBuilder& screen, HUDView* view) {
    Engine::GameObject* menu = screen.Stretched("UpgradeMenuContainer", screen.root());
    view->UpgradeMenuContainer = menu;
    view->PlayerSkillButton = Tab(screen, view, "PlayerSkillButton", menu, -330, &HUDView::OnPlayerSkillButtonClick,
                                  "HUDPlayerSkillTabText", view->PlayerSkillBg);
    view->ToolButton =
        Tab(screen, view, "ToolButton", menu, 0, &HUDView::OnToolButtonClick, "HUDToolTabText", view->ToolBg);
    view->BoosterButton = Tab(screen, view, "BoosterButton", menu, 330, &HUDView::OnBoosterButtonClick,
                              "HUDBoosterTabText", view->BoosterBg);
    // Reads the button fields, so it has to follow the Tab calls that fill them. The offset {120,
    // 50} stays just inside the tab's upper right corner at {150, 65}.
    view->NewPlayerSkillNotice = Notice(screen, "NewPlayerSkillNotice", view->PlayerSkillButton->gameObject(), {120, 50});
    view->NewToolNotice = Notice(screen, "NewToolNotice", view->ToolButton->gameObject(), {120, 50});
    screen.Pin(HudButton(screen, view, "CloseUpgradeMenuButton", menu, "button_close", {470, kTopRowY},
                         &HUDView::OnCloseUpgradeMenuButtonClick),
               ScreenEdge::Top);
    // Hidden at the start for the same reason as the edit menu.
    menu->SetActive(false);
}

void BuildBuffRow(const ScreenBuilder& screen, HUDView* view, Engine::GameObject* kitchen) {
    // Below the popover row, beside the leftmost cook spot.
    Engine::GameObject* grid = screen.Placed("BuffElementGrid", MapFrame(screen, "MapBuffContainer", kitchen), {-kSideX, -460});
    Engine::UI::RectTransform::Of(grid)->SetSizeDelta({150, 460});
    auto* layout = grid->AddComponent<Engine::UI::VerticalLayoutGroup>();
    layout->SetSpacing(10);
    // The column fills from the top, so a single badge stands at the upper end and not in the
    // middle of the 460 units.
    layout->SetChildAlignment(Engine::UI::TextAnchor::UpperCenter);
    view->BuffElementGrid = grid;
}

void BuildPopoverRow(const ScreenBuilder& screen, HUDView* view, Engine::GameObject* kitchen) {
    // The position is a starting value. The row belongs above the table, at the distance
    // kPopoverRaise gives, and the view keeps the grid in a field to place it.
    Engine::GameObject* grid = screen.Placed("CookSpotPopoverGrid", kitchen, {0, 0});
    auto* rect = Engine::UI::RectTransform::Of(grid);
    rect->SetSizeDelta(kPopoverGridSize);
    // With the pivot at the bottom centre, the grid's height above the map means its lower edge:
    // placed at 0, the row covers 0 to 170 and reaches upwards from there.
    rect->SetPivot({0.5f, 0});
    // Over the cook spots, at the map's scale.
    screen.FitHeight(grid, ScreenBuilder::kReferenceHeight);
    auto* layout = grid->AddComponent<Engine::UI::HorizontalLayoutGroup>();
    layout->SetSpacing(kPopoverSpacing);
    // Popovers of different heights stand on one lower line, and a row that isn't full gathers
    // around the centre.
    layout->SetChildAlignment(Engine::UI::TextAnchor::LowerCenter);
    view->CookSpotPopoverGrid = grid;
}

}  // namespace

Engine::GameObject* HUDView::Build(Engine::GameObject* parent) {
    ScreenBuilder screen("HUDView", parent);
    // The view has to exist before the first widget, as the builders below write into its fields
    // and bind its handlers.
    auto* view = screen.root()->AddComponent<HUDView>();
    // Passed to the next four builders, whose groups vanish together when this object is switched
    // off. The four builders after them attach to the root, which keeps the top row, the
    // currencies and the other two menus independent of it.
    Engine::GameObject* kitchen = screen.Stretched("KitchenMenuContainer", screen.root());
    view->KitchenMenuContainer = kitchen;
    BuildPopoverRow(screen, view, kitchen);
    BuildBuffRow(screen, view, kitchen);
    BuildSideColumns(screen, view, kitchen);
    BuildBottomBar(screen, view, kitchen);
    BuildTopRow(screen, view);
    BuildEditMenu(screen, view);
    BuildUpgradeMenu(screen, view);
    BuildCurrencyBar(screen, view);
    // The tap handlers captured the view and a method pointer, not the local builder, so they
    // don't depend on it after the return.
    return screen.root();
}

}  // namespace ZUV::Views
