/*
 * Declares the view component behind the main screen: references to its widgets on one side,
 * reactions to the player's data and to taps on the other. Build makes the object tree, attaches
 * the view to the root and stores the widgets in the public fields; Init is a separate, later
 * step. Bind ties a property of the player to a parameterless method, which runs at once and again
 * on each change. Taps arrive through the button handlers. CurrentMenuType starts as Kitchen,
 * which agrees with the tree Build leaves behind, where the edit and upgrade menus are inactive.
 */
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/views/BaseUIView.h"
#include "events/ServerEventInfo.h"
#include "platform/Object.h"
#include "platform/Routine.h"

namespace Engine {
class GameObject;
namespace UI {
class Button;
class Image;
class Text;
}  // namespace UI
}  // namespace Engine

namespace ZUV::Business {
// A shared_ptr member accepts an incomplete type, so these declarations are enough here and the
// headers of the player's data stay out of this one.
class UserBuff;
class UserCookSpot;
class UserData;
class UserStarterPack;
class UserTutorial;
}  // namespace ZUV::Business

namespace ZUV::Views {

class BasePanelView;
class CookSpotPopoverView;
class HUDBuffElementView;

// The menus of the main screen.
struct HUDMenuType {
    // Compare a menu through a std::string, such as CurrentMenuType, so that the text decides.
    // With == between two plain const char* values the addresses would be compared, and equal text
    // at two addresses would count as different.
    static constexpr const char* Kitchen = "Kitchen";
    static constexpr const char* Cook = "Cook";
    static constexpr const char* Upgrade = "Upgrade";
    static constexpr const char* Edit = "Edit";
    // Like Cook, this value has no container of its own among the fields below, which hold one
    // each for Kitchen, Edit and Upgrade.
    static constexpr const char* None = "None";
};

// The main screen over the kitchen map: currencies, diner level, notices, offer and event
// buttons with their timers, buff badges, cook-spot popovers, the four menus and the buttons
// that lead to every other screen. Its bindings keep running while it is hidden.
class HUDView : public BaseUIView {
public:
    static constexpr const char* kResourcePath = "Views/UI/HUDView";
    // How far the popover row floats above the kitchen table, in canvas units.
    static constexpr float kPopoverRaise = 110;

    // The displaying half.
    Engine::Ref<Engine::UI::Text> CoinText;
    Engine::Ref<Engine::UI::Text> GemText;
    Engine::Ref<Engine::UI::Text> CashText;
    Engine::Ref<Engine::UI::Text> DinerLevelText;
    Engine::Ref<Engine::UI::Text> ChefChallengeProgressText;
    // This countdown and the next two are children of their pack's button, so hiding the button
    // takes the time with it.
    Engine::Ref<Engine::UI::Text> StarterPackRemainTimeText;
    Engine::Ref<Engine::UI::Text> EventPackRemainTimeText;
    Engine::Ref<Engine::UI::Text> WeekendPackRemainTimeText;
    Engine::Ref<Engine::UI::Text> EventRemainTimeText;
    // Lies on EventLockedBackground and is seen only together with it.
    Engine::Ref<Engine::UI::Text> EventUnlockDinerLevelText;
    Engine::Ref<Engine::UI::Image> NpcIcon;
    Engine::Ref<Engine::UI::Image> StarterPackIcon;
    Engine::Ref<Engine::GameObject> NpcButton;
    Engine::Ref<Engine::GameObject> StarterPackButton;
    Engine::Ref<Engine::GameObject> EventPackButton;
    Engine::Ref<Engine::GameObject> WeekendPackButton;
    Engine::Ref<Engine::GameObject> FacebookConnectButton;
    Engine::Ref<Engine::UI::Button> EventButton;
    Engine::Ref<Engine::GameObject> ChefChallengeProgressContainer;
    Engine::Ref<Engine::GameObject> AchievementNotice;
    Engine::Ref<Engine::GameObject> OptionNotice;
    Engine::Ref<Engine::GameObject> ShopRefreshedBubble;
    Engine::Ref<Engine::GameObject> EventQuestCompletedNotice;
    Engine::Ref<Engine::GameObject> EventBackground;
    Engine::Ref<Engine::GameObject> EventLockedBackground;
    // Sits on the upgrade button of the bottom bar. The tool and player skill notices sit on the
    // tabs inside the upgrade menu, so they can't be seen until that menu is open.
    Engine::Ref<Engine::GameObject> NewUpgradeNotice;
    Engine::Ref<Engine::GameObject> NewToolNotice;
    Engine::Ref<Engine::GameObject> NewPlayerSkillNotice;
    Engine::Ref<Engine::GameObject> NewCustomizationNotice;
    // Moving this object moves NewTableNotice with it; the other notices of the edit menu are
    // placed directly on the map frame.
    Engine::Ref<Engine::GameObject> NewCustomizationNoticeContainer;
    Engine::Ref<Engine::GameObject> NewPlayerCustomizationNotice;
    Engine::Ref<Engine::GameObject> NewBackgroundNotice;
    Engine::Ref<Engine::GameObject> NewTableNotice;
    Engine::Ref<Engine::GameObject> NewDecoration1Notice;
    Engine::Ref<Engine::GameObject> NewDecoration2Notice;
    Engine::Ref<Engine::GameObject> NewDecoration3Notice;
    Engine::Ref<Engine::GameObject> NewDecoration4Notice;
    Engine::Ref<Engine::GameObject> NewWindowNotice;
    Engine::Ref<Engine::GameObject> NewPetNotice;
    Engine::Ref<Engine::GameObject> BuffElementGrid;
    Engine::Ref<Engine::GameObject> CookSpotPopoverGrid;

    // The interactive half.
    std::string CurrentMenuType = HUDMenuType::Kitchen;
    // Parent of the popover row, the buff column, the side columns and the bottom bar. The
    // currency bar and MainMenuTopContainer hang on the root instead, so hiding this one leaves
    // them alone.
    Engine::Ref<Engine::GameObject> KitchenMenuContainer;
    Engine::Ref<Engine::GameObject> EditMenuContainer;
    Engine::Ref<Engine::GameObject> UpgradeMenuContainer;
    Engine::Ref<Engine::GameObject> MainMenuTopContainer;
    // Holds more than a top row: the store and pass buttons, and both side columns with the packs,
    // the event, the NPC and the Facebook button.
    Engine::Ref<Engine::GameObject> KitchenMenuTopContainer;
    Engine::Ref<Engine::GameObject> KitchenMenuBottomContainer;
    Engine::Ref<Engine::GameObject> CurrencyContainer;
    Engine::Ref<Engine::GameObject> MainCookbookButton;
    Engine::Ref<Engine::GameObject> MainUpgradeButton;
    Engine::Ref<Engine::GameObject> PassIAPPanelButton;
    Engine::Ref<Engine::UI::Button> PlayerSkillButton;
    Engine::Ref<Engine::UI::Button> ToolButton;
    Engine::Ref<Engine::UI::Button> BoosterButton;
    // The visible face of a tab is this separate image. The button's own image is transparent and
    // serves as the hit area.
    Engine::Ref<Engine::UI::Image> PlayerSkillBg;
    Engine::Ref<Engine::UI::Image> ToolBg;
    Engine::Ref<Engine::UI::Image> BoosterBg;
    std::shared_ptr<Business::UserTutorial> PreShopDialog;
    std::shared_ptr<Business::UserTutorial> ShopKeeperDialog;
    std::shared_ptr<Business::UserTutorial> FinishShopDialog;
    std::shared_ptr<Business::UserTutorial> FinishDialog;

    // Called once by the view manager, after the map.
    void Init();

    // Bindings.
    void OnUserCoinChanged();
    // Bind takes methods without parameters, so a handler of this form gets no value passed in and
    // has to read the current state itself.
    void OnUserGemChanged();
    void OnUserCashChanged();
    void OnDinerLevelChanged();
    void OnHasAchievementRewardChanged();
    void UpdateOptionNotice();
    void OnShowShopRefreshedChanged();
    void OnCurrentNpcUpdated();
    void OnStarterPackActionTypeChanged();
    void OnStarterPackActionRemainTimeChanged();
    void OnEventRemainTimeChanged();
    void OnServerEventIdChanged();
    void UpdateEventPackButton();
    void OnEventPackRemainTimeChanged();
    void OnHasCompletedEventQuestChanged();
    void UpdateWeekendPackButton();
    void OnWeekendPackRemainTimeChanged();
    void RefreshNewUpgradeNotice();
    void RefreshNewCustomizationNotice();
    void UpdateChefChallengeProgress();
    void HideFacebookConnectButton();

    void CreateBuffElementView(const std::shared_ptr<Business::UserBuff>& userBuff);
    void CreateCookSpotPopoverView(const std::shared_ptr<Business::UserCookSpot>& userCookSpot);
    void OnCookSpotPopoverClick(const Business::UserCookSpot& userCookSpot);
    void RefreshLanguage() override;

    // Menus and the tutorial's gating.
    void ToggleMenu(const std::string& menuType, bool updateBG);
    void UpdateMenuTopContainer();
    void UpdateTutorialBlock();
    // The tutorial comes in as an argument, so this method doesn't fit the handler type of Bind.
    void OnTutorialActionTypeChanged(const std::shared_ptr<Business::UserTutorial>& userTutorial);
    void ShowToolPanel();
    void ShowBoosterPanel();

    // Buttons.
    void OnChefChallengeButtonClick();
    // The layout code takes the addresses of these handlers from free functions outside the class,
    // so a handler used there must stay public and parameterless.
    void OnShopButtonClick();
    void OnRecipeButtonClick();
    void OnNpcButtonClick();
    void OnUpgradeButtonClick();
    void OnPlayerSkillButtonClick();
    void OnToolButtonClick();
    void OnBoosterButtonClick();
    void OnCloseUpgradeMenuButtonClick();
    void OnEditButtonClick();
    void OnCloseEditMenuButtonClick();
    void OnIngredientButtonClick();
    void OnCloseAchievementMenuButtonClick();
    void OnStoreProductButtonClick();
    void OnAchievementButtonClick();
    void OnOptionButtonClick();
    void OnStarterPackButtonClick();
    void OnEventPackButtonClick();
    void OnWeekendPackButtonClick();
    void OnFacebookConnectButtonClick();
    void OnEventButtonClick();
    void OnPassIAPPanelButtonClick();

    // Asks the backend for the running event; the loading indicator covers the wait.
    Engine::Routine GetEventData();
    // A Unix time as the local date "d/M".
    static std::string GetDateString(std::int64_t seconds);
    // The grant of a delivered store product, given its SKU.
    void PurchaseSuccessAction(const std::string& productId);

    // In the order of the buff rows.
    const std::vector<Engine::Ref<HUDBuffElementView>>& BuffElementList() const { return _buffElementList; }
    // In descending `Spot` order.
    const std::vector<Engine::Ref<CookSpotPopoverView>>& CookSpotPopoverList() const { return _cookSpotPopoverList; }
    // The result doesn't own the popover; the reference in the list does its own bookkeeping, so
    // don't store this pointer for later.
    CookSpotPopoverView* FindCookSpotPopover(const Business::UserCookSpot& userCookSpot) const;

    // Returns the root object, not the view, and doesn't call Init.
    static Engine::GameObject* Build(Engine::GameObject* parent);

private:
    static void SetShown(Engine::GameObject* object, bool shown);
    void UpdatePassIAPPanelButton();
    // Runs `handler` now and on every change of the player's `property`.
    void Bind(const char* property, void (HUDView::*handler)());
    void BindUserData();
    void BindEvents();
    void BindStore();
    void PlaceCookSpotPopoverGrid();
    bool IsFinished(const std::shared_ptr<Business::UserTutorial>& userTutorial) const;
    int EventUnlockDinerLevel();
    // The optional keeps two cases apart: no list at all, and a list without events.
    void OnEventListReceived(const std::optional<Tavlek::EventService::ServerEventInfoList>& list);
    void OpenEventPanel();
    void ShowAlert(const std::string& textKey);
    // `opening` is taken by value, so it can be kept and run after the caller has returned. What
    // it captures must still exist by then.
    void BlackOut(std::function<void()> opening);
    void SelectUpgradeTab(Engine::UI::Button* tab);
    // Closes the open upgrade tabs but the one `opening`.
    void CloseUpgradeTabs(const BasePanelView* opening);
    void PlayButtonSound();
    void OnGrantSuccess();

    std::shared_ptr<Business::UserData> _userData;
    std::shared_ptr<Business::UserStarterPack> _userStarterPack;
    std::vector<Engine::Ref<HUDBuffElementView>> _buffElementList;
    // An insertion has to keep the promised order: spots 1, 2 and 3 are held as 3, 2, 1.
    std::vector<Engine::Ref<CookSpotPopoverView>> _cookSpotPopoverList;
};

}  // namespace ZUV::Views
