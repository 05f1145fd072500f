/*
 * Builds the frames, lists, cells and price widgets that the progression menus share, and updates
 * them later from game state. A tab usually starts at BuildTabBoard, puts a BuildScrollList grid
 * on the board, fills it with cells begun by BuildRowCell and ended by FinishCell, and then calls
 * FitList so the grid is as tall as its active cells. The functions keep no state of their own:
 * callers hold the returned pointers and hand them back. Layout numbers depend on each other
 * through the constants below, so a changed inset or spacing has to agree in the builder and in
 * FitList.
 */
#include "menus/UpgradeMenuLayout.h"

#include "core/views/BasePanelView.h"
#include "core/views/Converters.h"
#include "core/views/RectLayoutExtensions.h"
#include "core/views/ScreenBuilder.h"
#include "core/views/RewardDisplay.h"
#include "core/views/UISprite.h"
#include "data/business/Vocabularies.h"
#include "platform/GameObject.h"
#include "platform/anim/TargetTweens.h"
#include "platform/Transform.h"
#include "platform/resources/SpriteTable.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "rules/UserService.h"

namespace ZUV::Views::UpgradeMenuLayout {

namespace {

// Below the main screen's currency bar and close button, above its tab row.
constexpr float kBoardTop = 250;
constexpr float kBoardBottom = 240;
constexpr float kBoardSide = 30;
// The width the grid padding is worked out from. The board itself stretches with its parent, so
// this is a reference width and not a measured one.
constexpr float kBoardWidth = 1080;
constexpr float kListSpacing = 16;
// A board of 1080 less two sides of 30 and two list insets of 20 leaves 980, so a row keeps 10
// free at each side.
constexpr float kRowWidth = 960;

}  // namespace

// Anchors at opposite corners make the offsets act as insets. Offsets count right and up, so the
// top and right insets are negated. With top 250, bottom 240 and side 30, a 1080 by 1920 parent
// leaves 1020 by 1430.
void Span(Engine::GameObject* object, float top, float bottom, float side) {
    auto* rect = Engine::UI::RectTransform::Of(object);
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetOffsetMin({side, bottom});
    rect->SetOffsetMax({-side, -top});
}

// Both anchors sit on one point, so the object keeps its own size when the parent's changes. The x
// position is carried over; only y is set, negative because y grows upwards.
void PinTop(Engine::GameObject* object, float distance) {
    auto* rect = Engine::UI::RectTransform::Of(object);
    rect->SetAnchorMin({0.5f, 1});
    rect->SetAnchorMax({0.5f, 1});
    rect->SetPivot({0.5f, 1});
    rect->SetAnchoredPosition({rect->anchoredPosition().x, -distance});
}

void SetSprite(Engine::UI::Image* image, const std::string& sprite) {
    if (auto found = Engine::SpriteTable::Find(sprite)) image->SetSprite(*found);
}

Engine::UI::Text* TextBlock(const ScreenBuilder& screen, const std::string& name, Engine::GameObject* parent,
                            Engine::Vector2 position, int fontSize, float width, int lines,
                            Engine::UI::TextAnchor alignment) {
    Engine::UI::Text* text = screen.SizedLabel(name, parent, position, fontSize, width);
    // One and a half font sizes per line: size 30 over 2 lines gives a height of 90. Longer text
    // needs a larger line count from the caller.
    RectLayoutExtensions::SetHeight(Engine::UI::RectTransform::Of(text->gameObject()),
                                    static_cast<float>(fontSize) * 1.5f * static_cast<float>(lines));
    text->SetAlignment(alignment);
    text->SetColor({0.25f, 0.18f, 0.12f, 1});
    return text;
}

Engine::UI::Text* RarityLabel(const ScreenBuilder& screen, const std::string& name, Engine::GameObject* parent,
                              Engine::Vector2 position, float width) {
    // The label is a child of the strip, so hiding the label alone leaves the strip on screen. The
    // text is 20 narrower than the strip, and its colour is left to the caller.
    Engine::GameObject* strip =
        screen.Cover(name + "Strip", parent, position, {width, 48}, {0.3f, 0.22f, 0.16f, 0.9f}, false);
    return screen.SizedLabel(name, strip, {0, 0}, 30, width - 20);
}

Engine::GameObject* BuildTabBoard(const ScreenBuilder& screen, BasePanelView* panel) {
    Engine::GameObject* content = screen.PanelContent(panel, kSortingOrder, false);
    Engine::UI::Image* board = screen.Picture("Board", content, "upgrade_menu_board", {0, 0});
    // Slicing stretches the middle of the sprite and keeps its borders, which matters because Span
    // gives the board whatever size the screen allows.
    board->SetType(Engine::UI::Image::Type::Sliced);
    Span(board->gameObject(), kBoardTop, kBoardBottom, kBoardSide);
    return board->gameObject();
}

Engine::GameObject* BuildScrollList(const ScreenBuilder& screen, Engine::GameObject* parent, float top, float bottom,
                                    int columns, Engine::Vector2 cellSize) {
    Engine::GameObject* scroll = screen.Placed("ScrollView", parent, {0, 0});
    Span(scroll, top, bottom, 20);
    // The faint image gives the view a surface of its own, for the mask to clip to and for drags
    // that begin between cells.
    scroll->AddComponent<Engine::UI::Image>()->SetColor({0, 0, 0, 0.05f});
    scroll->AddComponent<Engine::UI::Mask>();
    Engine::GameObject* grid = screen.Placed("ElementGrid", scroll, {0, 0});
    auto* gridRect = Engine::UI::RectTransform::Of(grid);
    // The grid spans the view's width and hangs from its top edge, so added height grows
    // downwards. Its height is 0 until FitList sets it, which callers have to do after filling the
    // grid or changing which cells are active.
    gridRect->SetAnchorMin({0, 1});
    gridRect->SetAnchorMax({1, 1});
    gridRect->SetPivot({0.5f, 1});
    gridRect->SetSizeDelta({0, 0});
    // A single column keeps each cell's own size and ignores `cellSize`; several columns force it
    // on every cell.
    if (columns == 1) {
        auto* layout = grid->AddComponent<Engine::UI::VerticalLayoutGroup>();
        layout->SetSpacing(kListSpacing);
        layout->SetPadding({0, 0, kListSpacing, kListSpacing});
        layout->SetChildAlignment(Engine::UI::TextAnchor::UpperCenter);
    } else {
        auto* layout = grid->AddComponent<Engine::UI::GridLayoutGroup>();
        layout->SetCellSize(cellSize);
        layout->SetSpacing({kListSpacing, kListSpacing});
        layout->SetConstraintCount(columns);
        // Cells plus the gaps between them: 3 columns of 300 take 3 * 316 - 16 = 932. The left
        // padding then centres them in the 980 the list has inside the board, (980 - 932) / 2 =
        // 24. The 40 is the list's inset of 20 on both sides.
        const float width = static_cast<float>(columns) * (cellSize.x + kListSpacing) - kListSpacing;
        layout->SetPadding({(kBoardWidth - 2 * kBoardSide - 40 - width) / 2, 0, kListSpacing, kListSpacing});
    }
    auto* scrollRect = scroll->AddComponent<Engine::UI::ScrollRect>();
    scrollRect->SetContent(gridRect);
    scrollRect->SetHorizontal(false);
    return grid;
}

Engine::GameObject* BuildRowCell(const ScreenBuilder& screen, float height) {
    screen.MakeCell({kRowWidth, height});
    SetSprite(screen.root()->AddComponent<Engine::UI::Image>(), "upgrade_cell");
    // This has to stay the first child of the root, so anything else hung on the root, such as the
    // badge of FinishCell, is added after it. The frame image sits on the root and does not go
    // away with the content.
    return screen.Stretched("Content", screen.root());
}

void FitList(Engine::GameObject* grid, float cellHeight, int columns) {
    int count = 0;
    for (std::size_t i = 0; i < grid->childCount(); ++i)
        if (grid->GetChild(i)->activeSelf()) ++count;
    // Rounds up to whole rows: 7 active cells in 3 columns give (7 + 2) / 3 = 3 rows. `columns`
    // must be at least 1.
    const auto rows = static_cast<float>((count + columns - 1) / columns);
    auto* rect = Engine::UI::RectTransform::Of(grid);
    // One spacing per row plus one more covers the gaps and the padding above and below. Three
    // rows of 250 come to 3 * 266 + 16 = 814; an empty grid keeps a height of 16.
    rect->SetSizeDelta({rect->sizeDelta().x, rows * (cellHeight + kListSpacing) + kListSpacing});
}

void ScrollToTop(Engine::GameObject* grid) {
    auto* rect = Engine::UI::RectTransform::Of(grid);
    // The grid's pivot and anchors are at the top, so y 0 lines its top edge up with the view's.
    rect->SetAnchoredPosition({rect->anchoredPosition().x, 0});
}

bool IsCurrencyPrice(const std::string& unlockType) {
    using Business::UnlockType;
    return unlockType == UnlockType::Coin || unlockType == UnlockType::Gem || unlockType == UnlockType::Cash;
}

void ShowPrice(Managers::ViewManager* viewManager, Engine::UI::Image* icon, Engine::UI::Text* amountText,
               const std::string& currencyType, std::int32_t amount, bool shorten) {
    SetUISprite(viewManager, icon, RewardDisplay::CurrencyIconName(currencyType));
    amountText->SetText(shorten ? Converters::ShortenNumberText(amount) : std::to_string(amount));
}

void ShowBuyButton(Managers::ViewManager* viewManager, Services::UserService& service, Engine::UI::Button* button,
                   Engine::UI::Image* background, const std::string& currencyType, std::int32_t amount) {
    // Gems skip the balance check, so an open button does not prove that the player can pay; the
    // purchase itself has to find that out.
    if (currencyType == "Gem") {
        button->SetInteractable(true);
        SetUISprite(viewManager, background, "button_purple_2");
        return;
    }
    const bool payable = service.CanSpendCurrency(currencyType, amount);
    button->SetInteractable(payable);
    SetUISprite(viewManager, background, payable ? "button_blue_2" : "button_grey_2");
}

LockedCover BuildLockedCover(const ScreenBuilder& screen, Engine::GameObject* content, float cellHeight,
                             const std::string& item, const std::string& sprite) {
    // In a row 960 wide the cover runs from -480 to 240, which leaves the right 240 for the price.
    Engine::GameObject* locked =
        screen.Cover("LockedContainer", content, {-120, 0}, {720, cellHeight}, {0.35f, 0.33f, 0.32f, 1}, false);
    Engine::UI::Image* icon = screen.Picture("Locked" + item + "Icon", locked, sprite, {-250, 0});
    icon->SetColor({0.4f, 0.4f, 0.4f, 1});
    const auto label = [&](const std::string& name, Engine::Vector2 position, int size, int lines) {
        return TextBlock(screen, name, locked, position, size, 440, lines, Engine::UI::TextAnchor::MiddleLeft);
    };
    Engine::UI::Text* name = label("Locked" + item + "NameText", {100, 60}, 40, 1);
    Engine::UI::Text* text = label("LockedText", {100, -40}, 30, 2);
    name->SetColor({1, 1, 1, 1});
    text->SetColor({1, 0.9f, 0.6f, 1});
    return {locked, icon, name, text};
}

// Call this last: images put into the content afterwards would still take taps away from the cell.
// The badge hangs on the root, outside the content, so its raycast is switched off separately.
Engine::GameObject* FinishCell(const ScreenBuilder& screen, Engine::GameObject* content, Engine::Vector2 badge) {
    Engine::UI::Image* newIcon = screen.Picture("NewIcon", screen.root(), "icon_new", badge);
    newIcon->SetRaycastTarget(false);
    for (Engine::UI::Image* image : content->GetComponentsInChildren<Engine::UI::Image>()) image->SetRaycastTarget(false);
    return newIcon->gameObject();
}

BuyWidgets BuildBuyButton(const ScreenBuilder& screen, Engine::GameObject* parent, Engine::Vector2 position,
                          std::function<void()> onClick) {
    Engine::UI::Button* buy = screen.Button("BuyButton", parent, "button_blue_2", position);
    buy->onClick.Subscribe(std::move(onClick));
    Engine::UI::Image* icon = screen.Picture("BuyCurrencyIcon", buy->gameObject(), "icon_coin", {-90, 0});
    icon->SetRaycastTarget(false);
    // The note shares the button's position, so the caller has to show one and hide the other.
    Engine::GameObject* locked = screen.Placed("LockedContainer", parent, position);
    Engine::UI::Text* lockedText = ScreenBuilder::Lines(screen.SizedLabel("LockedText", locked, {0, 0}, 38, 720), 2);
    lockedText->SetColor({0.7f, 0.25f, 0.2f, 1});
    // The background is the image on the button's own object, whose sprite ShowBuyButton swaps to
    // show whether the price can be paid.
    return {buy, buy->gameObject()->GetComponent<Engine::UI::Image>(), icon,
            screen.SizedLabel("BuyCurrencyAmountText", buy->gameObject(), {40, 0}, 44, 200), locked, lockedText};
}

void StartPopIn(Engine::GameObject* container, Engine::GameObject* content) {
    container->SetActive(true);
    Engine::Transform* box = content->transform();
    // Resetting the scale first makes a reopened container start its swell from the same size.
    box->SetLocalScale({0.95f, 0.95f, 0.95f});
    // OutBack runs past 0.98 and comes back to it. Nothing here starts the second half: the caller
    // has to call SettlePopIn after kPopInSettle, which equals this tween's 0.2 seconds, or the
    // content stays at 98 percent.
    Engine::TweenScale(box, 0.98f, 0.2f).SetEase(Engine::Ease::OutBack, 5).SetUnscaled();
}

void SettlePopIn(Engine::GameObject* content) {
    Engine::TweenScale(content->transform(), 1, 0.1f).SetEase(Engine::Ease::OutQuad).SetUnscaled();
}

}  // namespace ZUV::Views::UpgradeMenuLayout
