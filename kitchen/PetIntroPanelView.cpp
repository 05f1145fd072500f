/*
 * Runs the pet's introduction as a dialogue of four steps, with two routines that take turns.
 * ChoiceAnimation pops the bubble, types the question and shows the buttons of the current step. A
 * button handler goes through Answer, which starts AnswerAnimation to type the reply, animate the
 * pet and set up the next question before ChoiceAnimation starts again. The routines share the
 * current text key and step number, so both are set before either routine is started. Feeding
 * leads from step 1 to step 3, refusing goes through step 2, and petting leads to step 4, which
 * closes the panel.
 */
#include "kitchen/PetIntroPanelView.h"

#include "core/SoundManager.h"
#include "core/animation/Animators.h"
#include "core/dialogs/QuitGamePanelView.h"
#include "core/views/GameOverlayView.h"
#include "core/views/ScreenBuilder.h"
#include "core/views/ViewManager.h"
#include "data/business/UserCustomization.h"
#include "data/business/UserCustomizationSpot.h"
#include "data/business/Vocabularies.h"
#include "kitchen/IntroBubble.h"
#include "kitchen/PlayerSpot.h"
#include "platform/GameObject.h"
#include "platform/anim/SkeletonGraphic.h"
#include "platform/anim/WidgetTweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "rules/UserService.h"

namespace ZUV::Views {

namespace {

constexpr Engine::Vector2 kPetPlace{0, -160};
// The pet starts this far to the right of its place: it walks from x = 80 to x = 0 at a constant y
// of -160.
constexpr float kWalkIn = 80;
// From the bubble down to the answers.
constexpr float kContentHeight = 1600;

}  // namespace

// The pet is unlocked and assigned before the first question, so the answers change what is said
// and played, not whether the pet is owned. If the customization isn't found, both calls are
// skipped and the dialogue still runs.
void PetIntroPanelView::Init() {
    if (auto* sound = SoundManager()) sound->PlayMusic("BG_kitchen");
    const auto& service = UserService();
    if (const auto pet = service->GetUserCustomization(kPetCustomizationId)) {
        service->UnlockUserCustomization(*pet, true);
        service->AssignUserCustomization(*pet);
    }
    service->ResetPetWaitTime();
    // Read after the assignment, so the animator is set up with the id the spot holds by then;
    // without a spot, kPetCustomizationId is used directly.
    _kitchenPet = service->GetUserCustomizationSpot(Business::CustomizationType::KitchenPet);
    PetAnimator->Init(_kitchenPet ? _kitchenPet->CustomizationId() : kPetCustomizationId, "SadWalk", true);
    PetHand->gameObject()->SetActive(false);
    ViewManager()->ShowAnimatedBackground("Yellow", 6);
    RefreshLanguage();
    _currentBubbleText = "PetStep1BubbleText";
    _currentStep = 1;
    // An inactive PetRect is what makes ChoiceAnimation play the walk-in, so a new Init plays it
    // again.
    PetRect->SetActive(false);
    IntroBubble::Hide(TopBubble.Get(), TopBubbleText.Get());
    HideAnswers();
    StartRoutine(ChoiceAnimation());
}

// Switches off the buttons of every step, so the routines can start without knowing which ones
// were showing.
void PetIntroPanelView::HideAnswers() {
    for (Engine::GameObject* button : {FeedButton.Get(), RejectButton.Get(), MustFeedButton.Get(), MustPetButton.Get()})
        button->SetActive(false);
}

Engine::Routine PetIntroPanelView::ChoiceAnimation() {
    IntroBubble::Hide(TopBubble.Get(), TopBubbleText.Get());
    HideAnswers();
    co_await Engine::RealSeconds(0.5);
    // True only in the first round after Init; later rounds find the pet in place and go straight
    // to the bubble.
    if (!PetRect->activeSelf()) {
        PetRect->SetActive(true);
        auto* rect = Engine::UI::RectTransform::Of(PetRect.Get());
        rect->SetAnchoredPosition({kPetPlace.x + kWalkIn, kPetPlace.y});
        // The tween is unscaled because the waits are in real seconds: the one-second walk and the
        // one-second wait end together even if game time is slowed or paused.
        Engine::TweenAnchorPosX(rect, kPetPlace.x, 1).SetUnscaled();
        PetAnimator->PlayAnimation("SadWalk", true);
        co_await Engine::RealSeconds(1);
        PetAnimator->PlayAnimation("Sad", true);
        co_await Engine::RealSeconds(1);
    }
    IntroBubble::Pop(TopBubble.Get(), SoundManager());
    co_await Engine::RealSeconds(0.3);
    // Type's result is used as the typing time in seconds, which keeps the answers hidden until
    // the question is complete.
    co_await Engine::RealSeconds(
        IntroBubble::Type(*ViewManager(), TopBubbleText.Get(), UserService()->GetUIText(_currentBubbleText)));
    // Step 1 offers two answers, steps 2 and 3 offer one each, and step 4 offers none.
    FeedButton->SetActive(_currentStep == 1);
    RejectButton->SetActive(_currentStep == 1);
    MustFeedButton->SetActive(_currentStep == 2);
    MustPetButton->SetActive(_currentStep == 3);
    // In steps 1 to 3 the routine ends here and the dialogue waits for a button; step 4 has no
    // button, so it goes on by itself.
    if (_currentStep != 4) co_return;
    co_await Engine::RealSeconds(3);
    ViewManager()->GameOverlayView->ShowSwitchSceneOverlay(
        [this] {
            auto* manager = ViewManager();
            manager->HideAnimatedBackground();
            manager->ResumeMapMusic();
            manager->ShowRateUsPanel();
            Close();
        },
        MapType::Kitchen, false);
}

// The step passed in is the one that follows the reply, and AnswerAnimation sets the same number
// again along with the next question's key. The reply's key picks the branch there, so a new reply
// needs its own branch or it falls into the last one, which is petting.
void PetIntroPanelView::Answer(const char* bubbleText, int step) {
    if (auto* sound = SoundManager()) sound->PlayButtonGeneral();
    _currentBubbleText = bubbleText;
    _currentStep = step;
    StartRoutine(AnswerAnimation());
}

void PetIntroPanelView::OnFeedButtonClick() { Answer("PetStep1YesBubbleText", 3); }
void PetIntroPanelView::OnRejectButtonClick() { Answer("PetStep1NoBubbleText", 2); }
void PetIntroPanelView::OnMustFeedButtonClick() { Answer("PetStep2YesBubbleText", 3); }
void PetIntroPanelView::OnMustPetButtonClick() { Answer("PetStep3YesBubbleText", 4); }

Engine::Routine PetIntroPanelView::AnswerAnimation() {
    IntroBubble::Hide(TopBubble.Get(), TopBubbleText.Get());
    HideAnswers();
    co_await Engine::RealSeconds(0.2);
    IntroBubble::Pop(TopBubble.Get(), SoundManager());
    co_await Engine::RealSeconds(0.3);
    const std::string key = _currentBubbleText;
    const float typing = IntroBubble::Type(*ViewManager(), TopBubbleText.Get(), UserService()->GetUIText(key));
    if (key == "PetStep1YesBubbleText" || key == "PetStep2YesBubbleText") {
        PetAnimator->PlayAnimation(std::vector<std::string>{"HeartGood", "Idle"}, true);
        co_await Engine::RealSeconds(typing + 3);
        _currentBubbleText = "PetStep3BubbleText";
        _currentStep = 3;
    } else if (key == "PetStep1NoBubbleText") {
        // The wait covers the typing plus three seconds for reading: a reply that types in 2
        // seconds stays for 5.
        co_await Engine::RealSeconds(typing + 3);
        _currentBubbleText = "PetStep2BubbleText";
        _currentStep = 2;
    } else {
        // Only "PetStep3YesBubbleText" gets here, as the other three replies are matched above.
        // The hand starts transparent so that the fade has something to bring in.
        PetHand->gameObject()->SetActive(true);
        PetHand->SetColor({1, 1, 1, 0});
        Engine::TweenFade(PetHand.Get(), 1, 0.1f).SetUnscaled();
        PetAnimator->PlayAnimation("IdleHold", true);
        // Counted from the start of the fade-in, so the hand is gone 2 seconds after it began to
        // appear: 1.9 seconds of waiting and 0.1 of fading out.
        co_await Engine::RealSeconds(1.9);
        Engine::TweenFade(PetHand.Get(), 0, 0.1f).SetUnscaled();
        PetAnimator->AppendAnimation("HeartGreat", true);
        co_await Engine::RealSeconds(typing + 3);
        _currentBubbleText = "PetFinishBubbleText";
        _currentStep = 4;
    }
    // The new key and step must be in place by now, since ChoiceAnimation reads them for its
    // question and buttons.
    StartRoutine(ChoiceAnimation());
}

// Opens the quit dialog over the intro instead of closing it, so going back doesn't skip the
// dialogue. Without a manager or that dialog, nothing happens.
void PetIntroPanelView::OnBackButtonClick() {
    if (auto* manager = ViewManager(); manager && manager->QuitGamePanelView) {
        manager->QuitGamePanelView->Init();
        manager->QuitGamePanelView->Show(true);
    }
}

namespace {

Engine::GameObject* AnswerButton(const ScreenBuilder& screen, PetIntroPanelView* view, Engine::GameObject* parent,
                                 const std::string& name, const std::string& labelKey, Engine::Vector2 position,
                                 void (PetIntroPanelView::*handler)()) {
    Engine::UI::Button* button = screen.Button(name, parent, "button_green_2", position);
    button->onClick.Subscribe([view, handler] { (view->*handler)(); });
    view->UITextList.emplace_back(screen.SizedLabel(labelKey, button->gameObject(), {0, 0}, 38, 330));
    return button->gameObject();
}

}  // namespace

Engine::GameObject* PetIntroPanelView::Build(Engine::GameObject* parent) {
    ScreenBuilder screen("PetIntroPanelView", parent);
    auto* view = screen.root()->AddComponent<PetIntroPanelView>();
    Engine::GameObject* content = screen.PanelContent(view, kSortingOrder, true);
    screen.FitHeight(content, kContentHeight);
    Engine::GameObject* pet = screen.Placed("PetRect", content, kPetPlace);
    Engine::UI::RectTransform::Of(pet)->SetSizeDelta({420, 380});
    pet->AddComponent<Engine::SkeletonGraphic>();
    view->PetAnimator = pet->AddComponent<::PetAnimator>();
    view->PetRect = pet;
    view->PetHand = screen.Picture("PetHand", pet, "pet_hand", {0, 160});
    IntroBubble::Build(screen, content, view->TopBubble, view->TopBubbleText);
    Engine::GameObject* answers = screen.Placed("AnswerContainer", content, {0, -700});
    view->FeedButton = AnswerButton(screen, view, answers, "FeedButton", "PetFeedButtonText", {-210, 0},
                                    &PetIntroPanelView::OnFeedButtonClick);
    view->RejectButton = AnswerButton(screen, view, answers, "RejectButton", "PetRejectButtonText", {210, 0},
                                      &PetIntroPanelView::OnRejectButtonClick);
    // Shares the centre position with MustPetButton, which works because steps 2 and 3 never show
    // their buttons together.
    view->MustFeedButton = AnswerButton(screen, view, answers, "MustFeedButton", "PetMustFeedButtonText", {0, 0},
                                        &PetIntroPanelView::OnMustFeedButtonClick);
    view->MustPetButton = AnswerButton(screen, view, answers, "MustPetButton", "PetMustPetButtonText", {0, 0},
                                       &PetIntroPanelView::OnMustPetButtonClick);
    return screen.root();
}

}  // namespace ZUV::Views
