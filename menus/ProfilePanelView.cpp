/*
 * Creates the profile panel in two phases. Build makes the widget tree in code and stores the
 * widgets that change later in the view's public fields; Init then fills those fields from the
 * player's data, so Build has to run first. The name popup is a hidden part of the same screen:
 * opening it copies the stored name into the input field, each edit re-evaluates the confirm
 * button, and confirming writes the name through UserService and shows it on the panel again. The
 * data objects are fetched in the first Init and shared by the other methods, which rely on them
 * being set.
 */
#include "menus/ProfilePanelView.h"

#include <algorithm>

#include "core/SoundManager.h"
#include "core/animation/Animators.h"
#include "core/animation/PlayerAnimator.h"
#include "core/views/PlayerName.h"
#include "core/views/ScreenBuilder.h"
#include "core/views/TextColor.h"
#include "core/views/UISprite.h"
#include "core/views/ViewManager.h"
#include "data/business/Customization.h"
#include "data/business/UserCustomization.h"
#include "data/business/UserCustomizationSpot.h"
#include "data/business/UserData.h"
#include "data/business/UserRecipe.h"
#include "data/business/UserStats.h"
#include "menus/UpgradeMenuLayout.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/anim/SkeletonGraphic.h"
#include "platform/anim/TargetTweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Shadow.h"
#include "platform/ui/Text.h"
#include "rules/UserService.h"

namespace ZUV::Views {

namespace {

// Length of the popup's first scaling step in real seconds; the second step takes half of it.
constexpr float kEditSeconds = 0.2f;
// Both positions place the chef's top centre, measured from the top left corner of the 440 by 600
// stage. The chef is 280 wide, so it spans x 24 to 304 when alone and 50 to 330 with the pet, a
// shift of 26 to the right.
constexpr Engine::Vector2 kChefWithPet{190, -159};
constexpr Engine::Vector2 kChefAlone{164, -159};
constexpr Engine::Color kCollectionDone = ColorFromBytes(173, 255, 120);
constexpr Engine::Color kCollectionOpen = ColorFromBytes(229, 222, 194);
// Sets the board's own height and, with 60 added, the height the body is fitted to, so a change
// here keeps both in step.
constexpr float kBoardHeight = 1500;

// A missing spot becomes id 0, so Init can pass head, body and hat on without checking each of
// them.
int SpotId(const std::shared_ptr<Business::UserCustomizationSpot>& spot) { return spot ? spot->CustomizationId() : 0; }

// "unlocked/total" on the counter, green with its mark once everything is in.
void ShowCollection(Engine::UI::Image* background, Engine::UI::Text* text, Engine::GameObject* done, int count,
                    int total) {
    // Completion is plain equality: 12 of 40 reads "12/40" in the open colour without the mark, 40
    // of 40 turns green with it, and an empty collection reads "0/0" and counts as complete.
    // Colour and mark are set in both cases, so an earlier state is overwritten.
    text->SetText(std::to_string(count) + "/" + std::to_string(total));
    const bool complete = count == total;
    background->SetColor(complete ? kCollectionDone : kCollectionOpen);
    done->SetActive(complete);
}

}  // namespace

// May run more than once. The guarded block fetches the data objects and starts the chef's looping
// idle animation a single time, while the rest reads the current values out of those objects on
// every call.
void ProfilePanelView::Init() {
    const auto& service = UserService();
    if (!_inited) {
        _inited = true;
        _userData = service->UserData();
        _userStats = service->UserStats();
        _playerHead = service->GetUserCustomizationSpot("PlayerHead");
        _playerBody = service->GetUserCustomizationSpot("PlayerBody");
        _playerHat = service->GetUserCustomizationSpot("PlayerHat");
        _kitchenPet = service->GetUserCustomizationSpot("KitchenPet");
        PlayerAnimator->Init(kSkeletonDataPath);
        PlayerAnimator->PlayAnimation("IdleUI", true);
        EditPlayerNameText->SetKeyboardType(Engine::UI::InputField::KeyboardType::NamePhonePad);
    }
    ChefTitleText->SetText(service->GetOtherText("ChefTitle", _userData->DinerLevel()));
    DinerLevelText->SetText(std::to_string(_userData->DinerLevel()));
    PlayerNameText->SetText(_userData->Name());
    // The outfit is applied outside the guard, after the skeleton has been initialised, so a
    // repeated Init picks up changed spot ids without restarting the idle animation.
    PlayerAnimator->UpdatePlayerSkin(SpotId(_playerHead), SpotId(_playerBody), SpotId(_playerHat));
    ShowPet();
    ShowCustomizationCollection();
    ShowRecipeCollection();
    WinFoodQuizCountText->SetText(std::to_string(_userStats->WinFoodQuizCount()));
    UseMagicPowderCountText->SetText(std::to_string(_userStats->UseMagicPowderCount()));
    ShinyRecipeGachaCountText->SetText(std::to_string(_userStats->ShinyCookCount()));
    RecipeGachaCountText->SetText(std::to_string(_userStats->CookCount()));
    // Hides a popup left open from before, so the panel starts on the profile itself after every
    // Init.
    EditContainer->SetActive(false);
    RefreshLanguage();
}

// Decides whether the pet is on stage and moves the chef to match. It needs _kitchenPet and
// _userData from Init.
void ProfilePanelView::ShowPet() {
    const auto& pet = _kitchenPet ? _kitchenPet->Customization() : nullptr;
    // The pet needs both a customization in its spot and a high enough diner level. The comparison
    // is inclusive: with an unlock level of 8 it stays hidden at 7 and appears at 8.
    const bool shown = pet && _userData->DinerLevel() >= pet->UnlockDinerLevel();
    PetAnimator->gameObject()->SetActive(shown);
    // Shown can be true only if _kitchenPet is set, so the pointer needs no second check here.
    if (shown) PetAnimator->Init(_kitchenPet->CustomizationId(), "Idle", true);
    // Written in both cases, so the chef also returns to its lone position if the pet is no longer
    // shown.
    Engine::UI::RectTransform::Of(PlayerAnimator->gameObject())->SetAnchoredPosition(shown ? kChefWithPet : kChefAlone);
}

void ProfilePanelView::ShowCustomizationCollection() {
    const auto& items = UserService()->UserCustomizationDict().Values();
    // The total covers all entries of the dictionary, locked ones included; only the unlocked ones
    // are counted as collected.
    const auto unlocked = std::ranges::count_if(items, [](const auto& item) { return item->IsUnlocked(); });
    ShowCollection(CustomizationCollectionBg.Get(), CustomizationCollectionText.Get(), CustomizationCollectionDone.Get(),
                   static_cast<int>(unlocked), static_cast<int>(items.size()));
}

void ProfilePanelView::ShowRecipeCollection() {
    const auto& recipes = UserService()->UserRecipeDict().Values();
    // A recipe counts here only at a rating of exactly 5. With 30 recipes of which 4 have five
    // stars the counter reads "4/30", however many of the others the player already cooks.
    const auto fiveStar = std::ranges::count_if(recipes, [](const auto& recipe) { return recipe->Rating() == 5; });
    ShowCollection(RecipeCollectionBg.Get(), RecipeCollectionText.Get(), RecipeCollectionDone.Get(),
                   static_cast<int>(fiveStar), static_cast<int>(recipes.size()));
}

void ProfilePanelView::OnOpenEditContainerClick() {
    if (auto* sound = SoundManager()) sound->PlayButtonGeneral();
    StartRoutine(ShowEditContainerAnimation());
}

// Pops the edit box in over about 0.4 seconds: scale 0.95 to 0.98 in 0.2 seconds with an
// overshoot, then on to 1 in 0.1 seconds. Tweens and waits both use unscaled time, so they stay in
// step whatever the game's time scale is.
Engine::Routine ProfilePanelView::ShowEditContainerAnimation() {
    EditContainer->SetActive(true);
    // Starts from the stored name each time, which drops whatever was typed and abandoned in an
    // earlier opening.
    EditPlayerNameText->SetText(_userData->Name());
    // Called directly so that the confirm button matches the filled-in name from the start,
    // without depending on the field to report a change made by code.
    OnEditPlayerNameTextChanged();
    Engine::Transform* content = EditContent->transform();
    content->SetLocalScale({0.95f, 0.95f, 0.95f});
    Engine::TweenScale(content, 0.98f, kEditSeconds).SetEase(Engine::Ease::OutBack, 5).SetUnscaled();
    co_await Engine::RealSeconds(kEditSeconds);
    Engine::TweenScale(content, 1, kEditSeconds / 2).SetEase(Engine::Ease::OutQuad).SetUnscaled();
    // Waits the full 0.2 seconds although the last tween takes 0.1, so the field gets the focus
    // only after the box has come to rest.
    co_await Engine::RealSeconds(kEditSeconds);
    EditPlayerNameText->ActivateInputField();
}

// Runs on every change of the field. The name is judged after trimming, by the same rule as in
// OnConfirmButtonClick, so a name made only of blanks greys out the button.
void ProfilePanelView::OnEditPlayerNameTextChanged() {
    const bool blank = PlayerName::Trimmed(EditPlayerNameText->text()).empty();
    SetUISprite(ViewManager(), ConfirmButtonBackground.Get(), blank ? "button_grey_2" : "button_green_2");
    // The label may carry several outlines, and all of them are recoloured to match the button's
    // sprite.
    for (Engine::UI::Outline* outline : ConfirmButtonText->gameObject()->GetComponents<Engine::UI::Outline>())
        outline->SetEffectColor(blank ? OutlineColor::GreyOutline : OutlineColor::GreenOutline);
    ConfirmButton->SetInteractable(!blank);
}

void ProfilePanelView::OnConfirmButtonClick() {
    // A tap that still arrives on a blank name stores nothing.
    const std::string name = PlayerName::Trimmed(EditPlayerNameText->text());
    // Leaves before the sound, so a blank name gives no feedback and the popup stays open.
    if (name.empty()) return;
    if (auto* sound = SoundManager()) sound->PlayButtonGeneral();
    // UpdatePlayer takes name and gender together, so the current gender is passed back unchanged.
    UserService()->UpdatePlayer(name, _userData->Gender());
    // Shows the name as the user data now holds it rather than the typed text, so the label agrees
    // with what a later Init would display.
    PlayerNameText->SetText(_userData->Name());
    EditContainer->SetActive(false);
}

// Only hides the popup. The typed text stays in the field until the next opening overwrites it,
// and the stored name is not touched.
void ProfilePanelView::OnCloseEditContainerClick() {
    if (auto* sound = SoundManager()) sound->PlayButtonClose();
    EditContainer->SetActive(false);
}

namespace {

// A labelled row of the statistics: its key on the left, its value on the right.
Engine::UI::Text* StatRow(const ScreenBuilder& screen, ProfilePanelView* view, Engine::GameObject* parent,
                          const std::string& key, const std::string& valueName, float y) {
    // The key names both the row and its label, while the value gets its own name. Only the label
    // joins UITextList, because Init writes the value as a number.
    Engine::GameObject* row = screen.Cover(key + "Row", parent, {0, y}, {860, 96}, {1, 1, 1, 0.35f}, false);
    view->UITextList.emplace_back(
        UpgradeMenuLayout::TextBlock(screen, key, row, {-140, 0}, 36, 540, 1, Engine::UI::TextAnchor::MiddleLeft));
    return UpgradeMenuLayout::TextBlock(screen, valueName, row, {300, 0}, 40, 200, 1, Engine::UI::TextAnchor::MiddleRight);
}

// A collection counter: its key above, the count on a coloured strip with the done mark beside it.
void CollectionCounter(const ScreenBuilder& screen, ProfilePanelView* view, Engine::GameObject* parent,
                       const std::string& key, const std::string& name, Engine::Vector2 position,
                       Engine::Ref<Engine::UI::Image>& background, Engine::Ref<Engine::UI::Text>& text,
                       Engine::Ref<Engine::GameObject>& done) {
    // The last three parameters are references to the view's fields, which lets one helper fill
    // either collection's widgets. ShowCollection later sets the final colour and mark.
    view->UITextList.emplace_back(UpgradeMenuLayout::TextBlock(screen, key, parent, {position.x, position.y + 60}, 30,
                                                               420, 1));
    Engine::GameObject* strip = screen.Cover(name + "Bg", parent, position, {420, 70}, kCollectionOpen, false);
    background = strip->GetComponent<Engine::UI::Image>();
    text = UpgradeMenuLayout::TextBlock(screen, name + "Text", strip, {0, 0}, 36, 300, 1);
    // The count's box is 300 wide and ends at x 150, so a mark centred at 170 sits to its right,
    // inside the strip's half width of 210.
    done = screen.Picture(name + "Done", strip, "event_reward_claimed", {170, 0})->gameObject();
}

// Creates the rename popup under the content object rather than the board, and leaves it hidden.
// The handlers capture the raw view, a component on the root of the same screen.
void BuildEditContainer(const ScreenBuilder& screen, ProfilePanelView* view, Engine::GameObject* content) {
    Engine::GameObject* container = screen.Cover("EditContainer", content, {0, 0}, {0, 0}, {0, 0, 0, 0.6f}, true);
    UpgradeMenuLayout::Span(container, 0, 0, 0);
    view->EditContainer = container;
    Engine::UI::Image* box = screen.Picture("EditContent", container, "popup_board", {0, 0});
    Engine::GameObject* edit = box->gameObject();
    view->EditContent = edit;
    view->UITextList.emplace_back(UpgradeMenuLayout::TextBlock(screen, "ProfileEditTitleText", edit, {0, 220}, 48, 700, 1));
    screen.Button("CloseEditContainerButton", edit, "button_close", {390, 270})
        ->onClick.Subscribe([view] { view->OnCloseEditContainerClick(); });
    Engine::UI::Image* fieldBox = screen.Picture("EditPlayerNameText", edit, "name_field", {0, 40});
    Engine::UI::RectTransform::Of(fieldBox->gameObject())->SetSizeDelta({760, 120});
    auto* field = fieldBox->gameObject()->AddComponent<Engine::UI::InputField>();
    Engine::UI::Text* typed = screen.SizedLabel("NameText", fieldBox->gameObject(), {0, 0}, 44, 720);
    typed->SetColor({0.2f, 0.15f, 0.1f, 1});
    field->SetTextComponent(typed);
    // The handler uses the confirm button, its background and its label, which are stored further
    // down. That works because no text is put into the field while the screen is being built.
    field->onValueChanged.Subscribe([view](const std::string&) { view->OnEditPlayerNameTextChanged(); });
    view->EditPlayerNameText = field;
    Engine::UI::Button* confirm = screen.Button("ConfirmButton", edit, "button_green_2", {0, -180});
    confirm->onClick.Subscribe([view] { view->OnConfirmButtonClick(); });
    view->ConfirmButton = confirm;
    view->ConfirmButtonBackground = confirm->gameObject()->GetComponent<Engine::UI::Image>();
    Engine::UI::Text* label = screen.SizedLabel("ProfileConfirmText", confirm->gameObject(), {0, 0}, 44, 320);
    auto* outline = label->gameObject()->AddComponent<Engine::UI::Outline>();
    outline->SetEffectColor(OutlineColor::GreenOutline);
    outline->SetEffectDistance({2, -2});
    view->ConfirmButtonText = label;
    view->UITextList.emplace_back(label);
    container->SetActive(false);
}

}  // namespace

// Returns the root with the changing texts still unfilled; Init has to follow before the panel
// shows the player's data.
Engine::GameObject* ProfilePanelView::Build(Engine::GameObject* parent) {
    ScreenBuilder screen("ProfilePanelView", parent);
    auto* view = screen.root()->AddComponent<ProfilePanelView>();
    Engine::GameObject* content = screen.PanelContent(view, UpgradeMenuLayout::kSortingOrder, true);
    UpgradeMenuLayout::Span(screen.Cover("Dim", content, {0, 0}, {0, 0}, {0, 0, 0, 0.6f}, true), 0, 0, 0);
    Engine::GameObject* body = screen.Stretched("Body", content);
    screen.FitHeight(body, kBoardHeight + 60);
    Engine::UI::Image* boardImage = screen.Picture("Board", body, "profile_board", {0, 0});
    boardImage->SetType(Engine::UI::Image::Type::Sliced);
    Engine::UI::RectTransform::Of(boardImage->gameObject())->SetSizeDelta({1020, kBoardHeight});
    Engine::GameObject* board = boardImage->gameObject();
    view->UITextList.emplace_back(UpgradeMenuLayout::TextBlock(screen, "ProfilePanelTitleText", board, {0, 670}, 60, 760, 1));
    screen.Button("CloseButton", board, "button_close", {440, 680})->onClick.Subscribe([view] { view->OnCloseButtonClick(); });

    // The chef (and the pet) stand in a frame whose top left corner their positions are measured from.
    Engine::GameObject* stage = screen.Cover("CharacterContainer", board, {-250, 320}, {440, 600}, {1, 1, 1, 0.3f}, false);
    // Anchors to the parent's top left corner but pivots on the object's own top centre, so x
    // gives the middle of the figure and y its upper edge.
    const auto topLeft = [](Engine::GameObject* object, Engine::Vector2 size, Engine::Vector2 position) {
        auto* rect = Engine::UI::RectTransform::Of(object);
        rect->SetAnchorMin({0, 1});
        rect->SetAnchorMax({0, 1});
        rect->SetPivot({0.5f, 1});
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition(position);
    };
    Engine::GameObject* pet = screen.Placed("PetAnimator", stage, {0, 0});
    // At 160 wide the pet spans x 270 to 430, within the 440 stage. Its lower edge is at -580 and
    // the chef's at -579, so the two stand practically level.
    topLeft(pet, {160, 180}, {350, -400});
    pet->AddComponent<Engine::SkeletonGraphic>();
    // The view has a field of the same name as the type, so the leading colons are needed to reach
    // the global class. The same goes for PlayerAnimator.
    view->PetAnimator = pet->AddComponent<::PetAnimator>();
    Engine::GameObject* chef = screen.Placed("PlayerAnimator", stage, {0, 0});
    topLeft(chef, {280, 420}, kChefAlone);
    chef->AddComponent<Engine::SkeletonGraphic>();
    view->PlayerAnimator = chef->AddComponent<::PlayerAnimator>();

    // The name, the level and the collections beside the chef.
    view->PlayerNameText = UpgradeMenuLayout::TextBlock(screen, "PlayerNameText", board, {200, 560}, 44, 380, 1);
    screen.Button("OpenEditContainerButton", board, "button_rename", {440, 560})
        ->onClick.Subscribe([view] { view->OnOpenEditContainerClick(); });
    view->ChefTitleText = UpgradeMenuLayout::TextBlock(screen, "ChefTitleText", board, {230, 470}, 36, 440, 1);
    view->UITextList.emplace_back(UpgradeMenuLayout::TextBlock(screen, "ProfileDinerLevelText", board, {160, 380}, 36,
                                                               300, 1, Engine::UI::TextAnchor::MiddleRight));
    view->DinerLevelText = UpgradeMenuLayout::TextBlock(screen, "DinerLevelText", board, {390, 380}, 48, 140, 1,
                                                        Engine::UI::TextAnchor::MiddleLeft);
    CollectionCounter(screen, view, board, "ProfileCustomizationText", "CustomizationCollection", {230, 230},
                      view->CustomizationCollectionBg, view->CustomizationCollectionText, view->CustomizationCollectionDone);
    CollectionCounter(screen, view, board, "ProfileRecipeText", "RecipeCollection", {230, 70}, view->RecipeCollectionBg,
                      view->RecipeCollectionText, view->RecipeCollectionDone);

    // The lifetime statistics across the lower half.
    view->UITextList.emplace_back(UpgradeMenuLayout::TextBlock(screen, "ProfileStatsTitleText", board, {0, -80}, 44, 860, 1));
    // The rows are 120 apart and 96 high, which leaves a gap of 24. The last one ends at -598,
    // above the board's lower edge at -750.
    view->WinFoodQuizCountText = StatRow(screen, view, board, "ProfileWinFoodQuizText", "WinFoodQuizCountText", -190);
    view->UseMagicPowderCountText = StatRow(screen, view, board, "ProfileUseMagicPowderText", "UseMagicPowderCountText", -310);
    view->ShinyRecipeGachaCountText = StatRow(screen, view, board, "ProfileShinyRecipeText", "ShinyRecipeGachaCountText", -430);
    view->RecipeGachaCountText = StatRow(screen, view, board, "ProfileRecipeGachaText", "RecipeGachaCountText", -550);

    BuildEditContainer(screen, view, content);
    return screen.root();
}

}  // namespace ZUV::Views
