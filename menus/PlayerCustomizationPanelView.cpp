/*
 * Runs the outfit screen: Build lays out the preview, the three tabs and the item grid, and Init
 * binds them to one outfit slot. Init serves both the opening and each tab switch, so it starts by
 * dropping the previous slot's subscription. After that, a change of the slot's worn id arrives in
 * OnCustomizationIdChanged, which refreshes the cells, the texts and the chef. The three slots are
 * looked up once and kept, because the chef is drawn with head, body and hat together whichever
 * tab is open. Trying an item on changes the chef's skin and not the slots.
 */
#include "menus/PlayerCustomizationPanelView.h"

#include <utility>

#include "core/SoundManager.h"
#include "core/animation/PlayerAnimator.h"
#include "core/dialogs/InfoPanelView.h"
#include "core/subscriptions/PropertyWeakSubscription.h"
#include "core/views/ScreenBuilder.h"
#include "core/views/ViewManager.h"
#include "data/business/Customization.h"
#include "data/business/UserCustomization.h"
#include "data/business/UserCustomizationSpot.h"
#include "data/business/Vocabularies.h"
#include "kitchen/MapView.h"
#include "kitchen/PlayerView.h"
#include "menus/CustomizationList.h"
#include "menus/PlayerCustomizationElementView.h"
#include "menus/UpgradeMenuLayout.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/anim/SkeletonGraphic.h"
#include "platform/resources/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "rules/UserService.h"

namespace ZUV::Views {

namespace {

using Business::CustomizationType;

// Used both when the grid is built and when its height is fitted; the two must agree.
constexpr int kColumns = 3;
constexpr float kTopBarHeight = 170;
// Distances from the board's top edge.
constexpr float kPreviewTop = 20;
// The bands stack with gaps of 20: the preview runs from 20 to 460, the 110 high tab row from 480
// to 590, and the list starts at 610. Changing one height means moving those below it.
constexpr float kPreviewHeight = 440;
constexpr float kTabRowTop = 480;
constexpr float kListTop = 610;

// A missing slot counts as id 0, so the chef can be dressed even when one of the three slots does
// not exist.
int WornId(const std::shared_ptr<Business::UserCustomizationSpot>& spot) { return spot ? spot->CustomizationId() : 0; }

// Body and head are matched by name; whatever else comes in gets the hat animation.
const char* ChangeAnimation(const std::string& customizationType) {
    if (customizationType == CustomizationType::PlayerBody) return "ChangeBody";
    if (customizationType == CustomizationType::PlayerHead) return "ChangeHead";
    return "ChangeHat";
}

}  // namespace

// Binds the panel to the slot of the given type. Clearing first matters because this runs again on
// each tab switch: otherwise the subscription to the former slot would stay and a second one would
// be added beside it.
void PlayerCustomizationPanelView::Init(const std::string& customizationType) {
    ClearDisposables();
    const auto& service = UserService();
    // Done on the first call only, so switching tabs neither looks the slots up again nor restarts
    // the chef's idle animation.
    if (!_inited) {
        _inited = true;
        _playerHead = service->GetUserCustomizationSpot(CustomizationType::PlayerHead);
        _playerBody = service->GetUserCustomizationSpot(CustomizationType::PlayerBody);
        _playerHat = service->GetUserCustomizationSpot(CustomizationType::PlayerHat);
        PlayerAnimator->Init(PlayerView::kSkeletonDataPath);
        PlayerAnimator->PlayAnimation("IdleUI", true);
    }
    _userCustomizationSpot = service->GetUserCustomizationSpot(customizationType);
    // With no such slot the tabs and the list stay as they were, and nothing is subscribed.
    if (!_userCustomizationSpot) {
        Engine::Log::Warning("no outfit slot of type " + customizationType);
        return;
    }
    UpdateTabs(customizationType);
    // The list code is shared, so the lambda supplies the part that belongs to this panel: making
    // a cell for one item.
    CustomizationList::Fill<PlayerCustomizationElementView>(
        _elementList, CustomizationList::Listed(*service, customizationType),
        [this](const auto& item) { return CreateElementView(item); });
    // Follows the fill, so the grid is fitted and scrolled with the new tab's cells in it.
    UpgradeMenuLayout::FitList(ElementGrid.Get(), PlayerCustomizationElementView::kCellHeight, kColumns);
    UpgradeMenuLayout::ScrollToTop(ElementGrid.Get());
    // The last argument is the value the handler receives as temp, so a change reported by the
    // slot is shown off with an animation. The subscription lives until the next ClearDisposables.
    AddDisposable(Tavlek::PropertyWeakSubscription::Subscribe<Business::UserCustomizationSpot, bool>(
        _userCustomizationSpot, "CustomizationId", [this](const bool& temp) { OnCustomizationIdChanged(temp); }, true));
    // Shows the present state directly; false keeps the chef from playing the change animation
    // just because a tab was opened.
    OnCustomizationIdChanged(false);
    RefreshNewCustomizationNotice();
    // Last, because it walks the cells made above.
    RefreshLanguage();
}

// Makes a cell under the grid and binds it before handing it out. The object made from the
// resource path must carry the cell component, since the result is used without a check. The
// returned pointer conveys no ownership.
PlayerCustomizationElementView* PlayerCustomizationPanelView::CreateElementView(
    const std::shared_ptr<Business::UserCustomization>& userCustomization) {
    Engine::GameObject* object =
        Engine::Resources::Instantiate(PlayerCustomizationElementView::kResourcePath, ElementGrid.Get());
    auto* element = object->GetComponent<PlayerCustomizationElementView>();
    element->Init(userCustomization);
    return element;
}

// The two arrays are matched by index, so their order must stay the same. Opening the body tab
// makes index 1 the open one: its button is hidden and its highlight shown, while head and hat
// show their buttons and hide their highlights. The open tab therefore has no button to tap again.
void PlayerCustomizationPanelView::UpdateTabs(const std::string& customizationType) {
    const std::pair<Engine::UI::Button*, Engine::GameObject*> tabs[] = {{HeadButton.Get(), HeadButtonHighlight.Get()},
                                                                       {BodyButton.Get(), BodyButtonHighlight.Get()},
                                                                       {HatButton.Get(), HatButtonHighlight.Get()}};
    const std::string* types[] = {&CustomizationType::PlayerHead, &CustomizationType::PlayerBody,
                                  &CustomizationType::PlayerHat};
    for (std::size_t i = 0; i < std::size(tabs); ++i) {
        const bool open = *types[i] == customizationType;
        tabs[i].first->gameObject()->SetActive(!open);
        tabs[i].second->SetActive(open);
    }
}

// Brings everything that depends on the worn item up to date. It needs a bound slot, which Init
// ensures by subscribing and calling only after its null check.
void PlayerCustomizationPanelView::OnCustomizationIdChanged(bool temp) {
    const int wornId = _userCustomizationSpot->CustomizationId();
    // All cells are told, because a change affects two of them: the one put on and the one taken
    // off.
    for (const auto& element : _elementList)
        if (element) element->UpdateEquippedState(wornId);
    const auto& service = UserService();
    _currentUserCustomization = service->GetUserCustomization(wornId);
    // Null both when the user has no entry for the worn id and when the entry has no
    // customization; either way the block about the worn item is hidden.
    const auto worn = _currentUserCustomization ? _currentUserCustomization->Customization() : nullptr;
    CurrentCustomizationContainer->SetActive(worn != nullptr);
    // With nothing worn the old texts are left in place, as their container has just been hidden.
    if (worn) {
        CurrentCustomizationSkillIcon->SetActive(!worn->BonusType().empty());
        CurrentCustomizationNameText->SetText(service->GetOtherText("CustomizationName", wornId));
        if (auto* manager = ViewManager())
            CurrentCustomizationDescriptionText->SetText(manager->GetCustomizationDescription(*_currentUserCustomization));
    }
    // Uses the ids from the slots, so an item that was only being tried on disappears from the
    // chef. It comes before the return below so that taking an item off also changes the look.
    PlayerAnimator->UpdatePlayerSkin(WornId(_playerHead), WornId(_playerBody), WornId(_playerHat));
    if (!temp || !worn) return;
    // Cuts the idle animation short, plays the change once and queues the idle loop behind it, so
    // the chef does not stop after the change.
    PlayerAnimator->StopAnimation();
    PlayerAnimator->PlayAnimation(ChangeAnimation(worn->CustomizationType()), false);
    PlayerAnimator->AppendAnimation("IdleUI", true);
}

// Starts from the worn ids and replaces at most one of them. With head 3, body 5 and hat 0 worn,
// trying on hat 12 gives 3, 5, 12; passing null gives 3, 5, 0 again. An item of some other type
// leaves the preview untouched. The next worn id change overwrites the result.
void PlayerCustomizationPanelView::UpdateTemporaryCustomization(const Business::UserCustomization* userCustomization) {
    int head = WornId(_playerHead);
    int body = WornId(_playerBody);
    int hat = WornId(_playerHat);
    if (userCustomization) {
        const auto& customization = userCustomization->Customization();
        const std::string type = customization ? customization->CustomizationType() : std::string();
        const int id = userCustomization->CustomizationId();
        if (type == CustomizationType::PlayerHead) head = id;
        else if (type == CustomizationType::PlayerBody) body = id;
        else if (type == CustomizationType::PlayerHat) hat = id;
        else return;
    }
    PlayerAnimator->UpdatePlayerSkin(head, body, hat);
}

// Covers all three tabs, not just the open one, so a notice can point to items in a tab that is
// closed.
void PlayerCustomizationPanelView::RefreshNewCustomizationNotice() {
    const auto& service = UserService();
    NewHeadNotice->SetActive(service->HasNewCustomization(CustomizationType::PlayerHead));
    NewBodyNotice->SetActive(service->HasNewCustomization(CustomizationType::PlayerBody));
    NewHatNotice->SetActive(service->HasNewCustomization(CustomizationType::PlayerHat));
}

// A switch is simply another Init: it drops the old slot's subscription, while the one-time setup
// is skipped.
void PlayerCustomizationPanelView::SwitchTab(const std::string& customizationType) {
    if (auto* sound = SoundManager()) sound->PlayButtonGeneral();
    Init(customizationType);
}

void PlayerCustomizationPanelView::OnHatButtonClick() { SwitchTab(CustomizationType::PlayerHat); }
void PlayerCustomizationPanelView::OnHeadButtonClick() { SwitchTab(CustomizationType::PlayerHead); }
void PlayerCustomizationPanelView::OnBodyButtonClick() { SwitchTab(CustomizationType::PlayerBody); }

void PlayerCustomizationPanelView::OnInfoButtonClick() {
    if (auto* sound = SoundManager()) sound->PlayButtonGeneral();
    auto* manager = ViewManager();
    // Without the view manager or the dialog the tap only makes its sound.
    if (!manager || !manager->InfoPanelView) return;
    manager->InfoPanelView->Show(true);
    manager->InfoPanelView->Init(UserService()->GetUIText("CustomizationInfoText"));
}

void PlayerCustomizationPanelView::Close() {
    if (auto* manager = ViewManager(); manager && manager->MapView) manager->MapView->UpdateEditModePlayer();
    // The cells hold subscriptions apart from the panel's own, so they are cleared one by one;
    // otherwise cells of a closed panel would go on reacting.
    for (const auto& element : _elementList)
        if (element) element->ClearDisposables();
    BasePanelView::Close();
}

void PlayerCustomizationPanelView::RefreshLanguage() {
    for (const auto& element : _elementList)
        if (element) element->RefreshLanguage();
    BasePanelView::RefreshLanguage();
}

namespace {

using Handler = void (PlayerCustomizationPanelView::*)();

// A tab: its button while another tab is open, its highlight while it is the open one, and its notice.
void BuildTab(const ScreenBuilder& screen, PlayerCustomizationPanelView* view, Engine::GameObject* row, float x,
              const std::string& name, const std::string& label, Handler handler, Engine::Ref<Engine::UI::Button>& button,
              Engine::Ref<Engine::GameObject>& highlight, Engine::Ref<Engine::GameObject>& notice) {
    // The name yields the object names: "Head" gives HeadTab, HeadButton, HeadButtonHighlight and
    // NewHeadNotice. Button, highlight and notice are written straight into the view's fields
    // through the reference parameters.
    Engine::GameObject* tab = screen.Placed(name + "Tab", row, {x, 0});
    button = screen.Button(name + "Button", tab, "customization_tab", {0, 0});
    // The view is captured as a plain pointer; it sits on the root object above this button.
    button->onClick.Subscribe([view, handler] { (view->*handler)(); });
    view->UITextList.emplace_back(screen.SizedLabel(label, button->gameObject(), {0, 0}, 40, 260));
    Engine::UI::Image* selected = screen.Picture(name + "ButtonHighlight", tab, "customization_tab_select", {0, 0});
    highlight = selected->gameObject();
    // The highlight needs a label of its own, because the button and its label are hidden while
    // the tab is open. Both are registered as texts of the view.
    Engine::UI::Text* selectedLabel = screen.SizedLabel(label, highlight.Get(), {0, 0}, 40, 260);
    selectedLabel->SetColor({0.25f, 0.18f, 0.12f, 1});
    view->UITextList.emplace_back(selectedLabel);
    Engine::UI::Image* badge = screen.Picture("New" + name + "Notice", tab, "icon_new", {120, 45});
    // Lets a tap on the badge reach the tab button underneath.
    badge->SetRaycastTarget(false);
    notice = badge->gameObject();
}

// Splits the frame in two. With centred pivots the chef, 340 wide at -250, covers -420 to -80, and
// the texts, 520 wide at 190, cover -70 to 450. Both stay inside the 960 wide frame, whose edges
// lie at -480 and 480.
void BuildPreview(const ScreenBuilder& screen, PlayerCustomizationPanelView* view, Engine::GameObject* board) {
    Engine::UI::Image* frame = screen.Picture("PreviewContainer", board, "customization_preview_board", {0, 0});
    UpgradeMenuLayout::PinTop(frame->gameObject(), kPreviewTop);
    Engine::UI::RectTransform::Of(frame->gameObject())->SetSizeDelta({960, kPreviewHeight});
    Engine::GameObject* chef = screen.Placed("PlayerAnimator", frame->gameObject(), {-250, 0});
    Engine::UI::RectTransform::Of(chef)->SetSizeDelta({340, 400});
    chef->AddComponent<Engine::SkeletonGraphic>();
    view->PlayerAnimator = chef->AddComponent<::PlayerAnimator>();

    Engine::GameObject* worn = screen.Placed("CurrentCustomizationContainer", frame->gameObject(), {190, 0});
    view->CurrentCustomizationContainer = worn;
    // Only this fixed caption joins UITextList. The name and description below depend on the worn
    // item and are set in OnCustomizationIdChanged.
    view->UITextList.emplace_back(
        UpgradeMenuLayout::TextBlock(screen, "CustomizationWornText", worn, {0, 150}, 32, 520, 1));
    Engine::UI::Image* skill = screen.Picture("CurrentCustomizationSkillIcon", worn, "icon_customization_skill", {-230, 70});
    view->CurrentCustomizationSkillIcon = skill->gameObject();
    view->CurrentCustomizationNameText =
        UpgradeMenuLayout::TextBlock(screen, "CurrentCustomizationNameText", worn, {30, 70}, 44, 440, 1);
    view->CurrentCustomizationDescriptionText =
        UpgradeMenuLayout::TextBlock(screen, "CurrentCustomizationDescriptionText", worn, {0, -70}, 30, 520, 3);
}

}  // namespace

// Creates the hierarchy and fills the view's references; no user data is read here. Init relies on
// these references being set, so the fields filled here must stay in step with what it uses.
Engine::GameObject* PlayerCustomizationPanelView::Build(Engine::GameObject* parent) {
    ScreenBuilder screen("PlayerCustomizationPanelView", parent);
    auto* view = screen.root()->AddComponent<PlayerCustomizationPanelView>();
    Engine::GameObject* content = screen.PanelContent(view, UpgradeMenuLayout::kSortingOrder, true);
    content->GetComponent<Engine::UI::Image>()->SetColor({0.15f, 0.1f, 0.08f, 0.75f});

    Engine::GameObject* top = screen.TopBar("TopBar", content, kTopBarHeight, {0.36f, 0.23f, 0.16f, 1});
    Engine::UI::Text* title = screen.SizedLabel("PlayerCustomizationText", top, {0, 0}, 60, 700);
    title->SetColor({1, 1, 1, 1});
    view->UITextList.emplace_back(title);
    Engine::UI::Button* info = screen.Button("InfoButton", top, "button_info", {-460, 0});
    info->onClick.Subscribe([view] { view->OnInfoButtonClick(); });
    view->InfoButton = info;
    Engine::UI::Button* close = screen.Button("CloseButton", top, "button_close", {460, 0});
    close->onClick.Subscribe([view] { view->OnCloseButtonClick(); });

    Engine::UI::Image* board = screen.Picture("Board", content, "upgrade_menu_board", {0, 0});
    board->SetType(Engine::UI::Image::Type::Sliced);
    // The board starts at 190, which is the 170 of the top bar and a gap of 20.
    UpgradeMenuLayout::Span(board->gameObject(), kTopBarHeight + 20, 30, 30);
    BuildPreview(screen, view, board->gameObject());

    Engine::GameObject* row = screen.Placed("TabContainer", board->gameObject(), {0, 0});
    UpgradeMenuLayout::PinTop(row, kTabRowTop);
    Engine::UI::RectTransform::Of(row)->SetSizeDelta({960, 110});
    using View = PlayerCustomizationPanelView;
    // The tabs stand 330 apart, so labels 260 wide leave 70 between neighbours.
    BuildTab(screen, view, row, -330, "Head", "PlayerHeadText", &View::OnHeadButtonClick, view->HeadButton,
             view->HeadButtonHighlight, view->NewHeadNotice);
    BuildTab(screen, view, row, 0, "Body", "PlayerBodyText", &View::OnBodyButtonClick, view->BodyButton,
             view->BodyButtonHighlight, view->NewBodyNotice);
    BuildTab(screen, view, row, 330, "Hat", "PlayerHatText", &View::OnHatButtonClick, view->HatButton,
             view->HatButtonHighlight, view->NewHatNotice);

    // Takes the same column count and cell height that Init later passes to FitList. The resulting
    // grid is the parent of each cell made in CreateElementView.
    view->ElementGrid = UpgradeMenuLayout::BuildScrollList(
        screen, board->gameObject(), kListTop, 20, kColumns,
        {PlayerCustomizationElementView::kCellWidth, PlayerCustomizationElementView::kCellHeight});
    return screen.root();
}

}  // namespace ZUV::Views
