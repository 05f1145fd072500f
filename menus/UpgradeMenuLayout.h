#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "platform/Math.h"
#include "platform/ui/TextAnchor.h"

class ScreenBuilder;

namespace Engine {
class Component;
class GameObject;
namespace UI {
class Button;
class Image;
class Text;
}  // namespace UI
}  // namespace Engine

namespace ZUV::Managers {
class ViewManager;
}
namespace ZUV::Services {
class UserService;
}

namespace ZUV::Views {

class BasePanelView;

// The frames and widgets the progression menus share.
namespace UpgradeMenuLayout {

// Above the main screen, whose upgrade tabs stay in reach beneath.
constexpr int kSortingOrder = 10;
// The confirmations and containers that open over a menu.
constexpr int kPopupSortingOrder = 12;

// Keeps `object` covering its parent but `top` below its top edge and `bottom` above its bottom edge,
// `side` in from each side: it takes the height a screen of any shape leaves it.
void Span(Engine::GameObject* object, float top, float bottom, float side);
// Keeps `object` `distance` below its parent's top edge (its pivot at its own top).
void PinTop(Engine::GameObject* object, float distance);

// The sprite of the table on an image a builder made; a missing sprite leaves it plain.
void SetSprite(Engine::UI::Image* image, const std::string& sprite);

// A dark label `lines` lines high that wraps inside `width`.
Engine::UI::Text* TextBlock(const ScreenBuilder& screen, const std::string& name, Engine::GameObject* parent,
                            Engine::Vector2 position, int fontSize, float width, int lines,
                            Engine::UI::TextAnchor alignment = Engine::UI::TextAnchor::MiddleCenter);

// A rarity's name, in its rarity's colour on a dark strip that every colour reads on.
Engine::UI::Text* RarityLabel(const ScreenBuilder& screen, const std::string& name, Engine::GameObject* parent,
                              Engine::Vector2 position, float width);

// The tab's board between the main screen's currency bar and its tabs; returns the board.
Engine::GameObject* BuildTabBoard(const ScreenBuilder& screen, BasePanelView* panel);
// A clipped list that scrolls vertically and fills `parent` less the insets; returns its grid, anchored at the
// top, in `columns` columns of cells of `cellSize`.
Engine::GameObject* BuildScrollList(const ScreenBuilder& screen, Engine::GameObject* parent, float top, float bottom,
                                    int columns, Engine::Vector2 cellSize);
// Turns the screen's root into a row of an upgrade list, `height` high on the row's frame; returns the row's content,
// its first child, which the scroll view's culling switches.
Engine::GameObject* BuildRowCell(const ScreenBuilder& screen, float height);
// Gives the grid the height of the rows of its active cells, so it scrolls just as far as they reach.
void FitList(Engine::GameObject* grid, float cellHeight, int columns);
// The grid back at the top of its scroll view.
void ScrollToTop(Engine::GameObject* grid);

// A tool priced in "Coin", "Gem" or "Cash"; the other unlock types cost nothing.
bool IsCurrencyPrice(const std::string& unlockType);
// A price: "icon_" + the currency and the amount, shortened when `shorten`.
void ShowPrice(Managers::ViewManager* viewManager, Engine::UI::Image* icon, Engine::UI::Text* amountText,
               const std::string& currencyType, std::int32_t amount, bool shorten);
// A buy button: gems keep it open on purple; another currency opens it only while the player can pay.
void ShowBuyButton(Managers::ViewManager* viewManager, Services::UserService& service, Engine::UI::Button* button,
                   Engine::UI::Image* background, const std::string& currencyType, std::int32_t amount);

// A dark cover over a row cell but its price, with the item's greyed picture, its name and why it is locked,
// named "LockedContainer", "Locked" + item + "Icon", "Locked" + item + "NameText" and "LockedText".
struct LockedCover {
    Engine::GameObject* container;
    Engine::UI::Image* icon;
    Engine::UI::Text* nameText;
    Engine::UI::Text* text;
};
LockedCover BuildLockedCover(const ScreenBuilder& screen, Engine::GameObject* content, float cellHeight,
                             const std::string& item, const std::string& sprite);
// The cell's new badge at `badge`; the pictures of its content leave the taps to the cell's own button.
Engine::GameObject* FinishCell(const ScreenBuilder& screen, Engine::GameObject* content, Engine::Vector2 badge);

// A confirmation's buy button with its price, and at its place the note of why the item cannot be bought yet.
struct BuyWidgets {
    Engine::UI::Button* button;
    Engine::UI::Image* background;
    Engine::UI::Image* currencyIcon;
    Engine::UI::Text* amountText;
    Engine::GameObject* lockedContainer;
    Engine::UI::Text* lockedText;
};
BuyWidgets BuildBuyButton(const ScreenBuilder& screen, Engine::GameObject* parent, Engine::Vector2 position,
                          std::function<void()> onClick);
// The same, kept in the confirmation's fields of those names and bound to its OnBuyButtonClick.
template <typename Confirmation>
void BuildBuyButton(const ScreenBuilder& screen, Engine::GameObject* parent, Engine::Vector2 position,
                    Confirmation* view) {
    const BuyWidgets buy = BuildBuyButton(screen, parent, position, [view] { view->OnBuyButtonClick(); });
    view->BuyButton = buy.button;
    view->BuyButtonBackground = buy.background;
    view->BuyCurrencyIcon = buy.currencyIcon;
    view->BuyCurrencyAmountText = buy.amountText;
    view->LockedContainer = buy.lockedContainer;
    view->LockedText = buy.lockedText;
}

// A container's pop-in, on real time: shows it and swells its content, then, `kPopInSettle` seconds of real
// time later, settles the content at its full size.
constexpr double kPopInSettle = 0.2;
void StartPopIn(Engine::GameObject* container, Engine::GameObject* content);
void SettlePopIn(Engine::GameObject* content);

}  // namespace UpgradeMenuLayout

}  // namespace ZUV::Views
