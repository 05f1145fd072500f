/*
 * Runs the creation of the player's chef as a chain of steps: choose a gender, watch the chef walk
 * in, type a name, confirm. The button handlers check the input, hide the control just used and
 * start a coroutine, which plays the timed animation and brings up what the next step needs. The
 * gender waits in _currentGender and the name in the input field until the last confirmation
 * stores both and leads to the kitchen. Build creates the widgets and wires the handlers; Init
 * must follow it, because Init sets what is hidden at the start.
 */
#include "kitchen/CreatePlayerPanelView.h"

#include "core/SoundManager.h"
#include "core/animation/PlayerAnimator.h"
#include "core/services/ProjectApplicationDetails.h"
#include "core/views/GameOverlayView.h"
#include "core/views/PlayerName.h"
#include "core/views/ScreenBuilder.h"
#include "core/views/ViewManager.h"
#include "data/business/UserCustomization.h"
#include "data/business/UserCustomizationSpot.h"
#include "data/business/UserTutorial.h"
#include "data/business/Vocabularies.h"
#include "data/models/UserTutorialDao.h"
#include "core/views/UISprite.h"
#include "kitchen/PlayerSpot.h"
#include "kitchen/tutorial/TutorialListView.h"
#include "platform/Format.h"
#include "platform/GameObject.h"
#include "platform/anim/SkeletonGraphic.h"
#include "platform/anim/TargetTweens.h"
#include "platform/anim/WidgetTweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "rules/StatsType.h"
#include "rules/UserService.h"

namespace ZUV::Views {

namespace {

// These two values are compared in ChosenHeadId and also passed to UpdatePlayer, so changing one
// changes what is stored for the player.
constexpr const char* kMale = "Male";
constexpr const char* kFemale = "Female";
constexpr float kBubblePop = 0.3f;
// The chef starts this far to the side and walks to 0 in 3 seconds, which is 150 units a second.
constexpr float kWalkInX = 450;
// The title sits at y 600 and the skip buttons at -700, 1300 apart; the other 340 leave room for
// their own height and a margin.
constexpr float kContentHeight = 1640;

// A missing spot gives id 0, so UpdatePlayerSkin can be called before the player wears anything
// there.
int SpotId(const std::shared_ptr<Business::UserCustomizationSpot>& spot) { return spot ? spot->CustomizationId() : 0; }

// Scales to 0.8 at once, then grows to 1 while it fades in.
void PopBubble(Engine::UI::CanvasGroup* group) {
    // The opacity is not reset here: the group must already be at 0, as Init leaves it, or there
    // is no fade to see. OutBack carries the scale a little past 1 before it settles, which makes
    // the pop. Both tweens run on unscaled time, like the real-time waits of the routines.
    Engine::Transform* transform = group->transform();
    transform->SetLocalScale({0.8f, 0.8f, 0.8f});
    Engine::TweenScale(transform, 1, kBubblePop).SetEase(Engine::Ease::OutBack, 2).SetUnscaled();
    Engine::TweenFade(group, 1, kBubblePop).SetUnscaled();
}

void SetSprite(Managers::ViewManager* manager, Engine::UI::Image* image, const char* sprite) {
    SetUISprite(manager, image, sprite);
}

}  // namespace

void CreatePlayerPanelView::Init() {
    const auto& service = UserService();
    // The spots are kept as members because OnNextButtonClick reads their ids again after it has
    // assigned the chosen head.
    PlayerHead = service->GetUserCustomizationSpot("PlayerHead");
    PlayerBody = service->GetUserCustomizationSpot("PlayerBody");
    PlayerHat = service->GetUserCustomizationSpot("PlayerHat");
    PlayerAnimator->Init(kSkeletonDataPath);
    PlayerAnimator->UpdatePlayerSkin(SpotId(PlayerHead), SpotId(PlayerBody), SpotId(PlayerHat));
    if (auto* manager = ViewManager()) manager->ShowAnimatedBackground("Yellow", 6);
    // The steps and bubbles are hidden by opacity because the routines fade them in or out, while
    // the single controls below are switched on and off whole.
    for (Engine::UI::CanvasGroup* group : {Step1Container.Get(), Step2Container.Get(), IntroBubble.Get(), ConfirmBubble.Get()})
        group->SetAlpha(0);
    for (Engine::GameObject* hidden : {NextButton.Get(), PlayerNameContainer.Get(), ConfirmNameButton.Get(), ConfirmPlayerButton.Get()})
        hidden->SetActive(false);
    // Without a gender OnNextButtonClick and OnConfirmPlayerButtonClick return at once, so a
    // choice from an earlier run cannot carry over.
    _currentGender.clear();
    StartRoutine(StepOneAnimation());
    ClearDisposables();
    const auto details = ProjectApplicationDetails::CurrentDetails();
    // Both conditions must hold: the cheat flag in the application details and a debug build.
    // Without any details the skip buttons stay hidden.
    const bool cheats = details && details->EnableCheat && IsDebugBuild();
    SkipInitTutorialButton->SetActive(cheats);
    SkipAllTutorialButton->SetActive(cheats);
    PlayerNameText->SetKeyboardType(Engine::UI::InputField::KeyboardType::NamePhonePad);
    RefreshLanguage();
}

Engine::Routine CreatePlayerPanelView::StepOneAnimation() {
    // The gender choice stays invisible for the first second, then pops in like a speech bubble.
    co_await Engine::RealSeconds(1);
    PopBubble(Step1Container.Get());
}

void CreatePlayerPanelView::ChooseGender(const std::string& gender) {
    if (auto* sound = SoundManager()) sound->PlayButtonGeneral();
    // Can run many times before Next: each tap replaces the choice, swaps the two backgrounds and
    // sends the stat again, "1" for male and "0" for female. Nothing is stored for the player yet.
    _currentGender = gender;
    const bool male = gender == kMale;
    SetSprite(ViewManager(), MaleButtonBackground.Get(), male ? "button_select" : "button_white");
    SetSprite(ViewManager(), FemaleButtonBackground.Get(), male ? "button_white" : "button_select");
    NextButton->SetActive(true);
    // Once a gender is picked the skip buttons go, and nothing but another Init brings them back.
    SkipInitTutorialButton->SetActive(false);
    SkipAllTutorialButton->SetActive(false);
    UserService()->TrackStats(Services::StatsType::CreatePlayer1, male ? "1" : "0", "", "");
}

void CreatePlayerPanelView::OnMaleButtonClick() { ChooseGender(kMale); }

void CreatePlayerPanelView::OnFemaleButtonClick() { ChooseGender(kFemale); }

// "Male" gives head 106; every other value, an unset gender included, gives 102. Callers therefore
// check first that a gender has been chosen.
int CreatePlayerPanelView::ChosenHeadId() const { return _currentGender == kMale ? _maleHeadId : _femaleHeadId; }

void CreatePlayerPanelView::OnNextButtonClick() {
    if (_currentGender.empty()) return;
    if (auto* sound = SoundManager()) sound->PlayButtonGeneral();
    // Hidden before the routine starts, so a second tap cannot start the walk-in twice.
    NextButton->SetActive(false);
    const auto& service = UserService();
    // The head has to be assigned before UpdatePlayerSkin below, which takes its id from the
    // PlayerHead spot. An unknown head id skips the assignment and the chef keeps the current
    // head.
    if (const auto head = service->GetUserCustomization(ChosenHeadId())) service->AssignUserCustomization(*head);
    PlayerAnimator->PlayAnimation("Walk", true);
    PlayerAnimator->UpdatePlayerSkin(SpotId(PlayerHead), SpotId(PlayerBody), SpotId(PlayerHat));
    service->TrackStats(Services::StatsType::CreatePlayer2, "", "", "");
    StartRoutine(StepTwoAnimation());
}

// Timeline in real seconds from the tap on Next: at 0.2 the choice slides out, at 1.2 the chef
// starts walking, at 4.2 the chef stops and the name box and bubble appear, at 4.6 the field takes
// the focus.
Engine::Routine CreatePlayerPanelView::StepTwoAnimation() {
    co_await Engine::RealSeconds(0.2);
    auto* step1 = Engine::UI::RectTransform::Of(Step1Container->gameObject());
    // Off the screen for good: there is no way back to the choice.
    Engine::TweenAnchorPosX(step1, -640, 0.5f)
        .SetEase(Engine::Ease::InBack, 1)
        .SetUnscaled()
        .OnComplete([this] { Step1Container->gameObject()->SetActive(false); });
    // The chef is moved to the start of the walk while Step2Container still has opacity 0, so the
    // jump is not seen. The height set in Build is kept.
    auto* chef = Engine::UI::RectTransform::Of(PlayerAnimator->gameObject());
    chef->SetAnchoredPosition({kWalkInX, chef->anchoredPosition().y});
    co_await Engine::RealSeconds(1);

    Step2Container->SetAlpha(1);
    // The 3 seconds here and in the wait below belong together: with a shorter wait the chef would
    // stand idle while still sliding. Linear easing keeps the speed even under the looping walk.
    Engine::TweenAnchorPosX(chef, 0, 3).SetEase(Engine::Ease::Linear).SetUnscaled();
    co_await Engine::RealSeconds(3);

    PlayerAnimator->PlayAnimation("IdleUI", true);
    PlayerNameContainer->SetActive(true);
    if (auto* sound = SoundManager()) sound->Play("SFX_speech_bubble");
    PopBubble(IntroBubble.Get());
    // Slightly longer than the 0.3 second pop, so the field is activated once the bubble is at
    // rest.
    co_await Engine::RealSeconds(0.4);
    PlayerNameText->ActivateInputField();
}

void CreatePlayerPanelView::OnInputFieldUpdated() {
    // Runs on every edit, so the button also disappears again when the name is deleted. A name of
    // spaces alone trims to nothing and counts as empty.
    ConfirmNameButton->SetActive(!PlayerName::Trimmed(PlayerNameText->text()).empty());
}

void CreatePlayerPanelView::OnConfirmNameButtonClick() {
    if (PlayerName::Trimmed(PlayerNameText->text()).empty()) return;
    if (auto* sound = SoundManager()) sound->PlayButtonGeneral();
    ConfirmNameButton->SetActive(false);
    // The field goes out of sight with its container but keeps its text, which StepThreeAnimation
    // and OnConfirmPlayerButtonClick still read.
    PlayerNameContainer->SetActive(false);
    UserService()->TrackStats(Services::StatsType::CreatePlayer3, "", "", "");
    StartRoutine(StepThreeAnimation());
}

Engine::Routine CreatePlayerPanelView::StepThreeAnimation() {
    PlayerAnimator->PlayAnimation("Happy", true);
    Engine::TweenFade(IntroBubble.Get(), 0, 0.2f).SetUnscaled();
    // The text is filled in while ConfirmBubble is still invisible. The name is put into the
    // language's own sentence, so word order is up to the translation.
    ConfirmBubbleText->SetText(
        Engine::Format(UserService()->GetUIText("SelectCharacterPanelText4"), PlayerName::Trimmed(PlayerNameText->text())));
    // The intro bubble needs 0.2 seconds to fade. Both bubbles stand at the same place, so the
    // second must not come up before the first is gone.
    co_await Engine::RealSeconds(0.5);
    if (auto* sound = SoundManager()) sound->Play("SFX_speech_bubble");
    PopBubble(ConfirmBubble.Get());
    ConfirmPlayerButton->SetActive(true);
}

void CreatePlayerPanelView::OnConfirmPlayerButtonClick() {
    const std::string name = PlayerName::Trimmed(PlayerNameText->text());
    // Checked again because this is the step that stores the player: neither an empty name nor a
    // missing gender may get through.
    if (name.empty() || _currentGender.empty()) return;
    if (auto* sound = SoundManager()) sound->PlayButtonGeneral();
    ConfirmPlayerButton->SetActive(false);
    const auto service = UserService();
    service->UpdatePlayer(name, _currentGender);
    // Saved with the name: a quit during the switch to the kitchen must not leave a named chef
    // without a tutorial step. The dialogue shows only after its delay, past the switch point.
    service->CheckStartTutorial(Business::Tutorial::IntroDialog);
    // The head was assigned at Next for the preview; it is unlocked for the player here, after the
    // confirmation.
    if (const auto head = service->GetUserCustomization(ChosenHeadId())) service->UnlockUserCustomization(*head, true);
    service->TrackStats(Services::StatsType::CreatePlayer4, "", "", "");
    auto* manager = ViewManager();
    // Shared by both ways out: handed to the scene switch overlay as its callback, or run directly
    // when there is no overlay. It asks for the view manager again, since it may run later.
    const auto enterKitchen = [this] {
        if (auto* views = ViewManager()) views->HideAnimatedBackground();
        Close();
    };
    if (!manager || !manager->GameOverlayView) {
        enterKitchen();
        return;
    }
    manager->GameOverlayView->ShowSwitchSceneOverlay(enterKitchen, MapType::Kitchen, false);
}

void CreatePlayerPanelView::SkipTutorial(const std::string& lastStep) {
    if (auto* sound = SoundManager()) sound->PlayButtonGeneral();
    const auto& service = UserService();
    // Marks the player as having used a cheat before any progress is changed.
    service->UpdateUsedCheat();
    // No choice was made on this path, so it settles on the female chef and the fixed name
    // "Player".
    _currentGender = kFemale;
    if (const auto head = service->GetUserCustomization(_femaleHeadId)) service->UnlockUserCustomization(*head, true);
    service->UpdatePlayer("Player", kFemale);
    // Each row is saved before its name is compared, so `lastStep` itself ends up finished too.
    // With rows A, B, C and `lastStep` B, A and B are finished and C is untouched. A name that
    // matches no row finishes them all.
    for (const auto& row : service->UserTutorialDict().Values()) {
        row->SetActionType(Business::TutorialActionType::Finished);
        Models::UserTutorialDao::Save(*row);
        if (row->TutorialName() == lastStep) break;
    }
    if (auto* manager = ViewManager()) manager->HideAnimatedBackground();
    Close();
}

void CreatePlayerPanelView::OnSkipInitTutorialButtonClick() { SkipTutorial(Business::Tutorial::FinishDialog); }

void CreatePlayerPanelView::OnSkipAllTutorialButtonClick() {
    // The tutorial list drops its subscriptions first, so it does not react while the loop in
    // SkipTutorial finishes row after row.
    if (auto* manager = ViewManager(); manager && manager->TutorialListView) manager->TutorialListView->ClearDisposables();
    SkipTutorial("");
}

namespace {

// Makes a button and ties its click to a method of the view. The label is optional; when there is
// one it also goes into UITextList with the panel's other fixed texts. The click handler keeps a
// plain pointer to the view, which sits on the root of the same screen.
Engine::UI::Button* Bound(const ScreenBuilder& screen, CreatePlayerPanelView* view, const std::string& name,
                          Engine::GameObject* parent, const std::string& sprite, Engine::Vector2 position,
                          const std::string& label, void (CreatePlayerPanelView::*handler)()) {
    Engine::UI::Button* button = screen.Button(name, parent, sprite, position);
    button->onClick.Subscribe([view, handler] { (view->*handler)(); });
    if (!label.empty())
        view->UITextList.emplace_back(screen.SizedLabel(label, button->gameObject(), {0, 0}, 44, 280));
    return button;
}

// A speech bubble of the chef with its text; shown by its opacity.
Engine::UI::CanvasGroup* SpeechBubble(const ScreenBuilder& screen, const std::string& name, Engine::GameObject* parent,
                                      Engine::Vector2 position, Engine::UI::Text*& text, const std::string& textName) {
    // Returns the group that fades the whole bubble and hands the label back through `text`, so
    // the caller decides whether it joins UITextList. The label is 680 by 180 inside a 760 by 220
    // board, a margin of 40 at the sides and 20 above and below.
    Engine::UI::Image* board = screen.Picture(name, parent, "speech_bubble", position);
    Engine::UI::RectTransform::Of(board->gameObject())->SetSizeDelta({760, 220});
    board->SetRaycastTarget(false);
    text = screen.SizedLabel(textName, board->gameObject(), {0, 0}, 44, 680);
    Engine::UI::RectTransform::Of(text->gameObject())->SetSizeDelta({680, 180});
    text->SetColor({0.2f, 0.15f, 0.1f, 1});
    return board->gameObject()->AddComponent<Engine::UI::CanvasGroup>();
}

void BuildGenderStep(const ScreenBuilder& screen, CreatePlayerPanelView* view, Engine::GameObject* content) {
    Engine::GameObject* step = screen.Stretched("Step1Container", content);
    view->Step1Container = step->AddComponent<Engine::UI::CanvasGroup>();
    view->UITextList.emplace_back(screen.SizedLabel("SelectCharacterPanelText1", step, {0, 600}, 64, 900));
    // Builds one gender's button and returns its background, whose sprite ChooseGender swaps. The
    // gender forms the names: "Male" gives "MaleButton", "MalePortrait" and
    // "SelectCharacterMaleText". The portrait ignores taps so that they reach the button under it.
    const auto choice = [&](const std::string& gender, const std::string& portrait, float x,
                            void (CreatePlayerPanelView::*handler)()) {
        Engine::UI::Button* button = Bound(screen, view, gender + "Button", step, "button_white", {x, 100}, "", handler);
        Engine::UI::RectTransform::Of(button->gameObject())->SetSizeDelta({400, 560});
        Engine::UI::Image* background = button->GetComponent<Engine::UI::Image>();
        screen.Picture(gender + "Portrait", button->gameObject(), portrait, {0, 40})->SetRaycastTarget(false);
        view->UITextList.emplace_back(
            screen.SizedLabel("SelectCharacter" + gender + "Text", button->gameObject(), {0, -220}, 48, 360));
        return background;
    };
    // At 400 wide and 230 to either side, the buttons cover -430 to -30 and 30 to 430, which
    // leaves a gap of 60.
    view->MaleButtonBackground = choice("Male", "create_player_male", -230, &CreatePlayerPanelView::OnMaleButtonClick);
    view->FemaleButtonBackground = choice("Female", "create_player_female", 230, &CreatePlayerPanelView::OnFemaleButtonClick);
    view->NextButton = Bound(screen, view, "NextButton", step, "button_confirm", {0, -400}, "SelectCharacterNextText",
                             &CreatePlayerPanelView::OnNextButtonClick)
                           ->gameObject();
    view->SkipInitTutorialButton = Bound(screen, view, "SkipInitTutorialButton", step, "button_skip", {-200, -700},
                                         "SelectCharacterSkipInitText", &CreatePlayerPanelView::OnSkipInitTutorialButtonClick)
                                       ->gameObject();
    view->SkipAllTutorialButton = Bound(screen, view, "SkipAllTutorialButton", step, "button_skip", {200, -700},
                                        "SelectCharacterSkipAllText", &CreatePlayerPanelView::OnSkipAllTutorialButtonClick)
                                      ->gameObject();
}

void BuildNamingStep(const ScreenBuilder& screen, CreatePlayerPanelView* view, Engine::GameObject* content) {
    Engine::GameObject* step = screen.Stretched("Step2Container", content);
    view->Step2Container = step->AddComponent<Engine::UI::CanvasGroup>();
    Engine::GameObject* chef = screen.Placed("PlayerAnimator", step, {0, -150});
    Engine::UI::RectTransform::Of(chef)->SetSizeDelta({420, 620});
    chef->AddComponent<Engine::SkeletonGraphic>();
    view->PlayerAnimator = chef->AddComponent<::PlayerAnimator>();

    Engine::UI::Text* intro = nullptr;
    view->IntroBubble = SpeechBubble(screen, "IntroBubble", step, {0, 400}, intro, "SelectCharacterPanelText2");
    view->UITextList.emplace_back(intro);
    Engine::UI::Text* confirm = nullptr;
    view->ConfirmBubble = SpeechBubble(screen, "ConfirmBubble", step, {0, 400}, confirm, "ConfirmBubbleText");
    // Not added to UITextList, unlike the intro text, because StepThreeAnimation writes this one
    // with the player's name in it.
    view->ConfirmBubbleText = confirm;

    Engine::GameObject* naming = screen.Placed("PlayerNameContainer", step, {0, -560});
    view->PlayerNameContainer = naming;
    Engine::UI::Image* box = screen.Picture("PlayerNameText", naming, "name_field", {0, 0});
    Engine::UI::RectTransform::Of(box->gameObject())->SetSizeDelta({760, 120});
    // The field sits on the picture's own object and draws through two labels at the same place:
    // one for the typed text, one for the hint.
    auto* field = box->gameObject()->AddComponent<Engine::UI::InputField>();
    field->SetCharacterLimit(CreatePlayerPanelView::kNameCharacterLimit);
    Engine::UI::Text* typed = screen.SizedLabel("NameText", box->gameObject(), {0, 0}, 48, 700);
    typed->SetColor({0.2f, 0.15f, 0.1f, 1});
    field->SetTextComponent(typed);
    Engine::UI::Text* placeholder =
        screen.SizedLabel("SelectCharacterPanelText3", box->gameObject(), {0, 0}, 44, 700);
    placeholder->SetColor({0.55f, 0.5f, 0.45f, 1});
    view->UITextList.emplace_back(placeholder);
    field->SetPlaceholder(placeholder);
    // The new value is ignored; the handler reads the field itself, so the check for a usable name
    // stays in one place.
    field->onValueChanged.Subscribe([view](const std::string&) { view->OnInputFieldUpdated(); });
    view->PlayerNameText = field;
    view->ConfirmNameButton = Bound(screen, view, "ConfirmNameButton", step, "button_confirm", {0, -740},
                                    "SelectCharacterConfirmText", &CreatePlayerPanelView::OnConfirmNameButtonClick)
                                  ->gameObject();
    view->ConfirmPlayerButton = Bound(screen, view, "ConfirmPlayerButton", step, "button_confirm", {0, -600},
                                      "SelectCharacterGoText", &CreatePlayerPanelView::OnConfirmPlayerButtonClick)
                                    ->gameObject();
}

}  // namespace

Engine::GameObject* CreatePlayerPanelView::Build(Engine::GameObject* parent) {
    // Builds the widgets without setting the opening state. The gender step is added after the
    // naming step and so comes later among the children of the content object.
    ScreenBuilder screen("CreatePlayerPanelView", parent);
    auto* view = screen.root()->AddComponent<CreatePlayerPanelView>();
    screen.DrawAt(kSortingOrder);
    Engine::GameObject* content = screen.Stretched("Content", screen.root());
    // Takes the taps meant for the kitchen beneath.
    content->AddComponent<Engine::UI::Image>()->SetColor({0, 0, 0, 0});
    // From the gender choice's title down to the skip buttons.
    screen.FitHeight(content, kContentHeight);
    BuildNamingStep(screen, view, content);
    BuildGenderStep(screen, view, content);
    return screen.root();
}

}  // namespace ZUV::Views
