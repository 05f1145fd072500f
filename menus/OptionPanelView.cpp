/*
 * Runs the options hub: Build creates the menu's objects and stores references to them, and Init,
 * which needs those references, brings texts, notices and subscriptions up to date. Each click
 * handler plays the button sound and then takes its own route. Profile, mail, settings, news,
 * invites, daily bonus and other games open over the menu, which stays open. Store, cookbook,
 * storage and tools go through ReplaceWith, which closes the menu before the destination opens.
 * The notices are read from the user data, both during Init and when a watched property changes.
 */
#include "menus/OptionPanelView.h"

#include "core/SoundManager.h"
#include "core/services/ApplicationDetails.h"
#include "core/services/SC.h"
#include "core/services/ZUVFacebookService.h"
#include "core/subscriptions/PropertyWeakSubscription.h"
#include "core/views/ColorCode.h"
#include "core/views/GameOverlayView.h"
#include "core/views/ScreenBuilder.h"
#include "core/views/ViewManager.h"
#include "data/business/UserData.h"
#include "kitchen/HUDView.h"
#include "menus/DailyBonusPanelView.h"
#include "menus/IngredientPanelView.h"
#include "menus/MenuPanelLayout.h"
#include "menus/MoreGamePanelView.h"
#include "menus/ProfilePanelView.h"
#include "menus/RecipeIndexPanelView.h"
#include "menus/SettingPanelView.h"
#include "menus/SocialService.h"
#include "menus/WhatsNewPanelView.h"
#include "online/ServerMailPanelView.h"
#include "online/FBInviteRewardPanelView.h"
#include "platform/Device.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/services/GameService.h"
#include "platform/ui/Button.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "rules/StatsType.h"
#include "rules/UserService.h"
#include "shop/StoreProductPanelView.h"

namespace ZUV::Views {

namespace {

using Stats = Services::StatsType;
using Tavlek::PropertyWeakSubscription;

// Two cells of 480 and one gap of 40 add up to 1000, exactly the list's width. A wider cell or gap
// would no longer fit.
constexpr int kMenuColumns = 2;
constexpr Engine::Vector2 kMenuCell{480, 150};
constexpr Engine::Vector2 kMenuSpacing{40, 30};
// Half a cell is 240 by 75, so this offset from the middle puts the icon close to the top right
// corner.
constexpr Engine::Vector2 kNoticeOffset{210, 55};

Engine::GameObject* Notice(const ScreenBuilder& screen, const std::string& name, Engine::UI::Button* button) {
    Engine::UI::Image* image = screen.Picture(name, button->gameObject(), "icon_new", kNoticeOffset);
    // The icon lies over the button and would otherwise catch the clicks meant for it.
    image->SetRaycastTarget(false);
    return image->gameObject();
}

// A grid of cells in `columns` columns, as tall as `count` cells need.
Engine::GameObject* ButtonGrid(const ScreenBuilder& screen, const std::string& name, Engine::GameObject* list,
                               Engine::Vector2 cell, Engine::Vector2 spacing, int columns, int count) {
    // Integer division rounded up, so a last row that is only partly filled still counts: 14 cells
    // in 2 columns give 15 / 2 = 7 rows, and 15 cells give 8. The number of columns must not be
    // zero.
    const int rows = (count + columns - 1) / columns;
    // Each row is counted with a gap below it and the one gap too many is taken off: 7 * (150 +
    // 30) - 30 = 1230. This expects at least one cell, as a count of zero would give a negative
    // height.
    Engine::GameObject* grid =
        MenuPanelLayout::Row(screen, name, list, static_cast<float>(rows) * (cell.y + spacing.y) - spacing.y);
    auto* layout = grid->AddComponent<Engine::UI::GridLayoutGroup>();
    layout->SetCellSize(cell);
    layout->SetSpacing(spacing);
    layout->SetConstraintCount(columns);
    // The left padding is half the width the columns leave over, which centres them. For the menu
    // that is (1000 - 960 - 40) / 2 = 0; three columns of 300 with gaps of 20 would get 30.
    layout->SetPadding({(MenuPanelLayout::kListWidth - columns * cell.x - (columns - 1) * spacing.x) / 2, 0, 0, 0});
    return grid;
}

}  // namespace

void OptionPanelView::Init() {
    // Init may run again on the same view. Without this, the subscriptions of the earlier run
    // would stay and each change would be handled twice.
    ClearDisposables();
    auto* manager = ViewManager();
    if (manager) manager->ShowAnimatedBackground(ColorCode::Blue, 2);
    // The count and the label go back together, so a count from an earlier run does not carry over
    // into this one.
    _resetCount = 0;
    ResetText->SetText("Reset Game!");
    InvokeCommitDatabase();
    const auto details = Tavlek::ApplicationDetails::FindCurrent();
    // Without application details the grid stays hidden, just as when cheats are off. This has to
    // be settled before FitList below, which measures active children only; otherwise the list
    // would scroll too far or too short.
    CheatGrid->SetActive(details && details->EnableCheat);
    RefreshCurrentDinerLevelText();
    RefreshCheatForceShinyText();
    RefreshCheatShowHintText();
    RefreshCheatEventSeatCooldownText();
    MenuPanelLayout::FitList(MenuGrid.Get());

    const auto& data = UserService()->UserData();
    // Each notice gets a subscription for later changes and a direct update for the state right
    // now. The lambdas capture this without keeping the view alive, so the subscriptions are
    // handed to AddDisposable and end with the view's other disposables.
    AddDisposable(PropertyWeakSubscription::Subscribe(data, "HasUserRefund", [this] { UpdateMailNotice(); }));
    AddDisposable(PropertyWeakSubscription::Subscribe(data, "HasServerMail", [this] { UpdateMailNotice(); }));
    UpdateMailNotice();
    AddDisposable(PropertyWeakSubscription::Subscribe(data, "HasFBReward", [this] { UpdateFBRewardNotice(); }));
    UpdateFBRewardNotice();
    AddDisposable(PropertyWeakSubscription::Subscribe(data, "HasDailyBonus", [this] { UpdateDailyBonusNotice(); }));
    UpdateDailyBonusNotice();

    // A menu opened again starts at its first row rather than where it was last scrolled to.
    MenuPanelLayout::ScrollToTop(MenuGrid.Get());
    UpdateGooglePlayButton(false);
    RefreshLanguage();
}

void OptionPanelView::UpdateMailNotice() {
    const auto& data = UserService()->UserData();
    // Two kinds of mail share one notice, so it stays on until both flags are cleared. That is why
    // Init watches both properties with the same handler.
    MailNotice->SetActive(data->HasUserRefund() || data->HasServerMail());
}

void OptionPanelView::UpdateFBRewardNotice() { FBRewardNotice->SetActive(UserService()->UserData()->HasFBReward()); }

void OptionPanelView::UpdateDailyBonusNotice() {
    DailyBonusNotice->SetActive(UserService()->UserData()->HasDailyBonus());
}

// The argument is not read: the parameter only lets the sign-in callback pass its result along.
// The decision rests on the service's own Inited flag, so the button shows while there is no
// service or it is not initialised, and goes away afterwards.
void OptionPanelView::UpdateGooglePlayButton(bool /*inited*/) {
    const auto& social = SocialService();
    GooglePlayButton->SetActive(!social || !social->Inited);
}

// The counterpart of ShowAnimatedBackground in Init: a way of closing that went past this override
// would leave the backdrop on.
void OptionPanelView::Close() {
    if (auto* manager = ViewManager()) manager->HideAnimatedBackground();
    BasePanelView::Close();
}

void OptionPanelView::PlayButtonSound() {
    if (auto* sound = SoundManager()) sound->PlayButtonGeneral();
}

void OptionPanelView::TrackFirstOpen(std::string_view statsType) {
    UserService()->TrackFirstOpenStats(std::string(statsType));
}

// Closing and opening are packed into one callback, because the overlay may run it after this
// method has returned. The callback therefore owns `opening` and holds the view through a Ref
// instead of a bare this.
void OptionPanelView::ReplaceWith(std::function<void()> opening) {
    const Engine::Ref<OptionPanelView> self(this);
    const auto run = [self, opening = std::move(opening)] {
        // The view may be gone by the time the callback runs. Then there is nothing to close, but
        // the destination still opens.
        if (self) self->Close();
        opening();
    };
    auto* manager = ViewManager();
    // With no overlay there is no black-out to wait for, so the switch happens at once.
    if (manager && manager->GameOverlayView) manager->GameOverlayView->ShowFastBlackOutOverlay(run);
    else run();
}

void OptionPanelView::OnStoreProductButtonClick() {
    PlayButtonSound();
    TrackFirstOpen(Stats::FirstOpenOptionStore);
    auto* manager = ViewManager();
    ReplaceWith([manager] {
        if (!manager->StoreProductPanelView) return;
        // Init comes before Show here, the other way round from the other panels this menu opens.
        manager->StoreProductPanelView->Init("Store");
        manager->StoreProductPanelView->Show(true);
    });
}

void OptionPanelView::OnCookbookButtonClick() {
    PlayButtonSound();
    TrackFirstOpen(Stats::FirstOpenOptionRecipe);
    auto* manager = ViewManager();
    // The panel and the HUD are handled independently: a missing recipe panel does not stop the
    // HUD from switching to its Cook menu.
    ReplaceWith([manager] {
        if (manager->RecipeIndexPanelView) {
            manager->RecipeIndexPanelView->Show(true);
            manager->RecipeIndexPanelView->Init();
        }
        if (manager->HUDView) manager->HUDView->ToggleMenu(HUDMenuType::Cook, true);
    });
}

void OptionPanelView::OnProfileButtonClick() {
    PlayButtonSound();
    TrackFirstOpen(Stats::FirstOpenOptionProfile);
    // The first open is recorded before the panel is looked for, so it counts even if there is no
    // panel to show. The menu stays open beneath, as ReplaceWith is not used.
    auto* manager = ViewManager();
    if (!manager || !manager->ProfilePanelView) return;
    manager->ProfilePanelView->Show(true);
    manager->ProfilePanelView->Init();
}

void OptionPanelView::OnIngredientButtonClick() {
    PlayButtonSound();
    TrackFirstOpen(Stats::FirstOpenOptionIngredient);
    auto* manager = ViewManager();
    ReplaceWith([manager] {
        // The HUD's menu is switched to None before the storage appears, and also when there is no
        // storage panel.
        if (manager->HUDView) manager->HUDView->ToggleMenu(HUDMenuType::None, true);
        if (!manager->IngredientPanelView) return;
        manager->IngredientPanelView->Show(true);
        manager->IngredientPanelView->Init();
    });
}

void OptionPanelView::OnToolButtonClick() {
    PlayButtonSound();
    TrackFirstOpen(Stats::FirstOpenOptionTool);
    auto* manager = ViewManager();
    ReplaceWith([manager] {
        // The tool panel belongs to the HUD, so this asks the HUD for it instead of showing a
        // panel of the view manager.
        if (manager->HUDView) manager->HUDView->ShowToolPanel();
    });
}

void OptionPanelView::OnServeMailButtonClick() {
    PlayButtonSound();
    TrackFirstOpen(Stats::FirstOpenOptionMailbox);
    auto* manager = ViewManager();
    if (!manager || !manager->ServerMailPanelView) return;
    manager->ServerMailPanelView->Show(true);
    manager->ServerMailPanelView->Init();
}

void OptionPanelView::OnSettingButtonClick() {
    PlayButtonSound();
    TrackFirstOpen(Stats::FirstOpenOptionSetting);
    auto* manager = ViewManager();
    if (!manager || !manager->SettingPanelView) return;
    manager->SettingPanelView->Show(true);
    manager->SettingPanelView->Init();
}

void OptionPanelView::OnWhatsNewButtonClick() {
    PlayButtonSound();
    TrackFirstOpen(Stats::FirstOpenOptionWhatsNew);
    auto* manager = ViewManager();
    if (!manager || !manager->WhatsNewPanelView) return;
    manager->WhatsNewPanelView->Show(true);
    manager->WhatsNewPanelView->Init();
}

void OptionPanelView::OnFBInviteButtonClick() {
    PlayButtonSound();
    // No first open is recorded for this entry, unlike the store, profile or mail entries.
    auto* manager = ViewManager();
    if (!manager || !manager->FBInviteRewardPanelView) return;
    manager->FBInviteRewardPanelView->Show(true);
    manager->FBInviteRewardPanelView->Init();
}

void OptionPanelView::OnInstagramButtonClick() {
    PlayButtonSound();
    // The address comes from the view manager's links, so without a manager the click only makes
    // its sound.
    if (auto* manager = ViewManager()) Engine::Device::OpenURL(manager->Links.InstagramPage);
}

void OptionPanelView::OnDailyBonusButtonClick() {
    PlayButtonSound();
    auto* manager = ViewManager();
    if (!manager || !manager->DailyBonusPanelView) return;
    manager->DailyBonusPanelView->Show(true);
    manager->DailyBonusPanelView->Init();
}

void OptionPanelView::OnMoreGameButtonClick() {
    PlayButtonSound();
    auto* manager = ViewManager();
    if (!manager || !manager->MoreGamePanelView) return;
    manager->MoreGamePanelView->Show(true);
    manager->MoreGamePanelView->Init();
}

void OptionPanelView::OnLeaderboardButtonClick() { PlayButtonSound(); }

// Signs in if needed and then initialises the social service; both ways end in `refresh`, which
// decides anew whether the button shows. Without a service the click does nothing beyond the
// sound.
void OptionPanelView::OnGooglePlayButtonClick() {
    PlayButtonSound();
    const auto& social = SocialService();
    if (!social) return;
    // Initialising may finish after the view has been destroyed, so `refresh` tests a Ref rather
    // than using this.
    const Engine::Ref<OptionPanelView> self(this);
    const auto refresh = [self](bool inited) {
        if (self) self->UpdateGooglePlayButton(inited);
    };
    // A player who is already signed in needs no second sign-in, only the service's own
    // initialisation.
    if (social->Platform().IsAuthenticated()) {
        Engine::Log::Info("We're already signed in play services");
        social->Init(refresh);
        return;
    }
    // The weak pointer keeps a pending sign-in from holding the service alive. The result only
    // picks the log line: Init runs after a failed sign-in too, and the button then follows the
    // Inited flag.
    social->Platform().Authenticate(
        [weak = std::weak_ptr<Services::SocialService>(social), refresh](bool success) {
            Engine::Log::Info(success ? "sign in play services" : "not sign in play services");
            if (const auto service = weak.lock()) service->Init(refresh);
        },
        true);
}

// The field is passed in as the place to keep the service. The result may be empty, so callers
// test it before use.
const std::shared_ptr<Services::SocialService>& OptionPanelView::SocialService() {
    return Tavlek::SC::TryResolveKept(_SocialService);
}

const std::shared_ptr<Services::ZUVFacebookService>& OptionPanelView::FacebookService() {
    return Tavlek::SC::TryResolveKept(_FacebookService);
}

Engine::GameObject* OptionPanelView::Build(Engine::GameObject* parent) {
    ScreenBuilder screen("OptionPanelView", parent);
    // The view is created before the frame, since the frame adds the title to the view's text list
    // and the close button calls back into the view.
    auto* view = screen.root()->AddComponent<OptionPanelView>();
    const MenuPanelLayout::Frame frame = MenuPanelLayout::BuildFrame(
        screen, view, kSortingOrder, MenuPanelLayout::kOverBackdrop, "OptionTitleText",
        [view] { view->OnCloseButtonClick(); });
    // Despite its name, MenuGrid is the whole scrolling list. The grid of buttons is the local
    // `menu`, one row inside that list.
    view->MenuGrid = frame.list;

    struct Entry {
        const char* name;
        const char* label;
        void (OptionPanelView::*handler)();
    };
    // The order of the entries is the order of the buttons in the grid. The names matter beyond
    // this table: the loop below compares four of them, so a rename has to be made in both places.
    static constexpr Entry kEntries[] = {
        {"StoreProductButton", "OptionStoreButtonText", &OptionPanelView::OnStoreProductButtonClick},
        {"CookbookButton", "OptionCookbookButtonText", &OptionPanelView::OnCookbookButtonClick},
        {"ProfileButton", "OptionProfileButtonText", &OptionPanelView::OnProfileButtonClick},
        {"IngredientButton", "OptionIngredientButtonText", &OptionPanelView::OnIngredientButtonClick},
        {"ToolButton", "OptionToolButtonText", &OptionPanelView::OnToolButtonClick},
        {"ServeMailButton", "OptionMailButtonText", &OptionPanelView::OnServeMailButtonClick},
        {"SettingButton", "OptionSettingButtonText", &OptionPanelView::OnSettingButtonClick},
        {"WhatsNewButton", "OptionWhatsNewButtonText", &OptionPanelView::OnWhatsNewButtonClick},
        {"FBInviteButton", "OptionFBInviteButtonText", &OptionPanelView::OnFBInviteButtonClick},
        {"DailyBonusButton", "OptionDailyBonusButtonText", &OptionPanelView::OnDailyBonusButtonClick},
        {"InstagramButton", "OptionInstagramButtonText", &OptionPanelView::OnInstagramButtonClick},
        {"MoreGameButton", "OptionMoreGameButtonText", &OptionPanelView::OnMoreGameButtonClick},
        {"LeaderboardButton", "OptionLeaderboardButtonText", &OptionPanelView::OnLeaderboardButtonClick},
        {"GooglePlayButton", "OptionGooglePlayButtonText", &OptionPanelView::OnGooglePlayButtonClick},
    };
    // The row count follows from the table's size, so a new entry makes the grid taller without
    // further changes: 14 entries need 7 rows.
    Engine::GameObject* menu = ButtonGrid(screen, "MenuButtons", frame.list, kMenuCell, kMenuSpacing, kMenuColumns,
                                          static_cast<int>(std::size(kEntries)));
    for (const Entry& entry : kEntries) {
        Engine::UI::Button* button = MenuPanelLayout::LabelledButton(
            screen, view, entry.name, menu, "option_menu_button", entry.label,
            [view, handler = entry.handler] { (view->*handler)(); });
        const std::string name = entry.name;
        // These references are filled only when a name matches. Init uses all four without a test,
        // so an entry that is renamed or removed here would break it.
        if (name == "ServeMailButton") view->MailNotice = Notice(screen, "MailNotice", button);
        if (name == "FBInviteButton") view->FBRewardNotice = Notice(screen, "FBRewardNotice", button);
        if (name == "DailyBonusButton") view->DailyBonusNotice = Notice(screen, "DailyBonusNotice", button);
        if (name == "GooglePlayButton") view->GooglePlayButton = button->gameObject();
    }
    // Added after the menu buttons, so the cheat grid comes below them in the list. It is built in
    // any case; Init decides whether it shows.
    BuildCheatGrid(screen, view, frame.list);
    return screen.root();
}

}  // namespace ZUV::Views
