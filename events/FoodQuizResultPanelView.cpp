/*
 * Plays the closing scene of the quiz and pays out at its end. Build creates the widgets that Init
 * fills; Init then starts ResultAnimation, which hides most of them and brings them back step by
 * step. The active flags of the recipe slots carry the result of UpdateRecipe into the animation.
 * The confirm button's flag likewise tells OnBackButtonClick that the scene is over. The reward
 * waits in two fields until the player confirms.
 */
#include "events/FoodQuizResultPanelView.h"

#include <algorithm>

#include "core/SoundManager.h"
#include "core/animation/NpcAnimator.h"
#include "core/animation/UIAnimation.h"
#include "core/views/GameOverlayView.h"
#include "core/views/ScreenBuilder.h"
#include "core/views/ViewManager.h"
#include "data/business/Recipe.h"
#include "data/business/Tag.h"
#include "data/business/UserRecipe.h"
#include "events/EventLayout.h"
#include "core/views/UISprite.h"
#include "platform/Format.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/anim/SkeletonGraphic.h"
#include "platform/anim/TargetTweens.h"
#include "platform/anim/WidgetTweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "menus/EarnPanelView.h"
#include "rules/UserService.h"

namespace ZUV::Views {

namespace {

constexpr float kContentHeight = 1680;

Engine::UI::RectTransform* RectOf(Engine::GameObject* object) { return Engine::UI::RectTransform::Of(object); }

// Picks the text key from the number of right answers: {true, false, true} gives 2 of 3 and so
// "FoodQuizCorrectSome". Zero is tested first, so an empty list yields "FoodQuizCorrectNone";
// otherwise 0 of 0 would count as all right.
std::string Verdict(const std::vector<bool>& correctList) {
    const auto right = std::ranges::count(correctList, true);
    if (right == 0) return "FoodQuizCorrectNone";
    return right == static_cast<std::ptrdiff_t>(correctList.size()) ? "FoodQuizCorrectAll" : "FoodQuizCorrectSome";
}

}  // namespace

// The lists are only read during this call, so the caller need not keep them afterwards. Their
// order matters, since dish, answer and slot are matched by index.
void FoodQuizResultPanelView::Init(int npcId, const std::vector<std::shared_ptr<Business::Tag>>& tagList,
                                   const std::vector<std::shared_ptr<Business::UserRecipe>>& serveRecipeList,
                                   const std::vector<bool>& correctList, const std::string& rewardCurrencyType,
                                   int rewardAmount) {
    auto* manager = ViewManager();
    manager->ShowAnimatedBackground("White", 5);
    // Runs over the icons, not the tags. With the two icons from Build, a single tag hides the
    // second icon, and a third tag would not be shown.
    for (std::size_t i = 0; i < TagIconList.size(); ++i) {
        TagIconList[i]->gameObject()->SetActive(i < tagList.size());
        if (i < tagList.size()) SetUISprite(manager, TagIconList[i].Get(), tagList[i]->Icon());
    }
    const auto& service = UserService();
    NpcAnimator->Init(npcId, "Idle", true, false);
    NpcNameText->SetText(service->GetOtherText("NpcName", npcId));
    // A verdict of some right answers writes their count as "[AMOUNT]".
    std::string verdict = service->GetOtherText(Verdict(correctList), npcId);
    Engine::ReplaceAll(verdict, "[AMOUNT]", std::to_string(std::ranges::count(correctList, true)));
    NpcBubbleText->SetText(verdict);
    UpdateRecipe(serveRecipeList, correctList);
    // Stored because payment happens at the confirm click, long after this call has returned.
    _rewardCurrencyType = rewardCurrencyType;
    _rewardAmount = rewardAmount;
    RefreshLanguage();
    // Must come after UpdateRecipe, as the animation reveals answers only for slots that are
    // active.
    StartRoutine(ResultAnimation());
}

void FoodQuizResultPanelView::UpdateRecipe(const std::vector<std::shared_ptr<Business::UserRecipe>>& serveRecipeList,
                                           const std::vector<bool>& answerList) {
    auto* manager = ViewManager();
    for (std::size_t i = 0; i < RecipeContainerList.size(); ++i) {
        // The size check comes before the indexing, so a short list is never read past its end. A
        // null entry counts as not served and hides its slot as well.
        const bool served = i < serveRecipeList.size() && serveRecipeList[i];
        RecipeContainerList[i]->SetActive(served);
        if (!served) continue;
        SetRecipeIcon(manager, RecipeIconList[i].Get(), serveRecipeList[i]->Recipe().get());
        Engine::UI::Image* answer = AnswerIconList[i].Get();
        // A dish without an answer gets a cross: three dishes with answers {true, false} show
        // tick, cross, cross.
        SetUISprite(manager, answer, i < answerList.size() && answerList[i] ? "mc_tick" : "mc_cross");
        // Follows the sprite change because the native size is that of the picture currently set.
        answer->SetNativeSize();
        answer->gameObject()->SetActive(true);
    }
}

// Runs as a coroutine whose fixed waits add up to 6.3 seconds, plus 0.8 for each served dish, so
// three dishes take about 8.7 seconds. The overlay pointer is held across all these waits and must
// stay valid until the end.
Engine::Routine FoodQuizResultPanelView::ResultAnimation() {
    auto* overlay = ViewManager()->GameOverlayView.Get();
    // Blocks input for the whole scene. The matching HideUIBlocker is the last statement, so an
    // early exit added in between would have to lift the block itself.
    overlay->ShowUIBlocker();
    TopContainer->SetAlpha(0);
    // The answer icons stay active and are only made transparent, so a fade is enough to reveal
    // them later.
    for (const auto& answer : AnswerIconList) answer->SetColor({1, 1, 1, 0});
    for (Engine::GameObject* object : {NpcAnimator->gameObject(), TagBubble.Get(), TagBottomBubble.Get(), NpcBubble.Get(),
                                       NpcBubbleArrow.Get(), NpcNameFrame.Get(), NpcBubbleText->gameObject(),
                                       ConfirmButton.Get()})
        object->SetActive(false);
    co_await Engine::RealSeconds(0.1);
    auto* npc = RectOf(NpcAnimator->gameObject());
    NpcAnimator->gameObject()->SetActive(true);
    // Starts the guest 250 units to the right and slides to 0, keeping the height set in Build.
    npc->SetAnchoredPosition({250, npc->anchoredPosition().y});
    Engine::TweenAnchorPosX(npc, 0, 0.25f);
    co_await Engine::RealSeconds(1.2);
    TagBottomBubble->SetActive(true);
    co_await Engine::RealSeconds(0.5);
    if (auto* sound = SoundManager()) sound->Play("SFX_speech_bubble");
    auto* tagBubble = RectOf(TagBubble.Get());
    // The narrow start size is set before the bubble is activated, so it never appears at full
    // width before growing.
    tagBubble->SetSizeDelta({100, tagBubble->sizeDelta().y});
    Engine::TweenSizeDelta(tagBubble, {256, 136}, 0.4f).SetEase(Engine::Ease::OutBack, 1);
    TagBubble->SetActive(true);
    Engine::TweenFade(TopContainer.Get(), 1, 0.1f);
    co_await Engine::RealSeconds(1.5);
    for (std::size_t i = 0; i < RecipeContainerList.size(); ++i) {
        // Hidden slots are skipped together with their pause, so fewer dishes shorten the scene.
        if (!RecipeContainerList[i]->activeSelf()) continue;
        Engine::UI::Image* answer = AnswerIconList[i].Get();
        Engine::TweenFade(answer, 1, 0.1f);
        answer->transform()->SetLocalScale({0.9f, 0.9f, 0.9f});
        Engine::TweenScale(answer->transform(), 1, 0.1f).SetEase(Engine::Ease::OutBack, 10);
        co_await Engine::RealSeconds(0.8);
    }
    co_await Engine::RealSeconds(1);
    NpcBubbleArrow->SetActive(true);
    if (auto* sound = SoundManager()) sound->Play("SFX_speech_bubble");
    auto* bubble = RectOf(NpcBubble.Get());
    bubble->SetSizeDelta({160, bubble->sizeDelta().y});
    Engine::TweenSizeDelta(bubble, {620, 268}, 0.4f).SetEase(Engine::Ease::OutBack, 1);
    // The name frame and text are children of this bubble, but their own flags are still off. They
    // stay hidden while it grows and appear half a second later.
    NpcBubble->SetActive(true);
    co_await Engine::RealSeconds(0.5);
    NpcNameFrame->SetActive(true);
    NpcBubbleText->gameObject()->SetActive(true);
    co_await Engine::RealSeconds(1.5);
    // From here on the back button works too, since it checks this flag.
    ConfirmButton->SetActive(true);
    overlay->HideUIBlocker();
}

// Leaves the panel, and pays only for a positive amount. With a reward of 0 no currency is earned
// and no earn panel opens, but the map music still resumes. The reward fields are read after
// Close, so the object has to outlive that call.
void FoodQuizResultPanelView::OnConfirmButtonClick() {
    if (auto* sound = SoundManager()) sound->PlayButtonGeneral();
    auto* manager = ViewManager();
    manager->HideAnimatedBackground();
    Close();
    if (_rewardAmount > 0) {
        UserService()->EarnCurrency(_rewardCurrencyType, _rewardAmount);
        // Shown before Init, the same order this panel asks of its own callers.
        manager->EarnPanelView->Show(true);
        manager->EarnPanelView->Init(_rewardCurrencyType, _rewardAmount);
    }
    manager->ResumeMapMusic();
}

void FoodQuizResultPanelView::OnBackButtonClick() {
    // Once the scene is over, back does the same as confirm, so leaving this way still pays the
    // reward. Before that the press is ignored.
    if (ConfirmButton->activeSelf()) OnConfirmButtonClick();
}

Engine::GameObject* FoodQuizResultPanelView::Build(Engine::GameObject* parent) {
    ScreenBuilder screen("FoodQuizResultPanelView", parent);
    auto* view = screen.root()->AddComponent<FoodQuizResultPanelView>();
    Engine::GameObject* content = screen.PanelContent(view, kSortingOrder, true);
    // From the answered dishes down to the confirm button.
    screen.FitHeight(content, kContentHeight);
    Engine::GameObject* top = screen.Placed("TopContainer", content, {0, 420});
    view->TopContainer = top->AddComponent<Engine::UI::CanvasGroup>();
    // Places the slots at x -300, 0 and 300. Each pass adds one entry to all three lists, which
    // keeps them equally long; UpdateRecipe relies on that when it indexes them by slot.
    for (int i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i + 1);
        Engine::GameObject* slot = screen.Picture("Recipe" + n + "Container", top, "button_white", {-300.0f + 300.0f * i, 0})->gameObject();
        view->RecipeContainerList.emplace_back(slot);
        screen.Picture("Recipe" + n + "Dish", slot, "dish_1", {0, -20});
        view->RecipeIconList.emplace_back(screen.Picture("Recipe" + n + "Icon", slot, "recipe_dummy", {0, 10}));
        view->AnswerIconList.emplace_back(screen.Picture("Answer" + n + "Icon", slot, "mc_tick", {80, 80}));
    }
    Engine::GameObject* npc = screen.Placed("NpcCharacter", content, {0, -250});
    Engine::UI::RectTransform::Of(npc)->SetSizeDelta({360, 540});
    npc->AddComponent<Engine::SkeletonGraphic>();
    view->NpcAnimator = npc->AddComponent<::NpcAnimator>();
    view->TagBottomBubble = screen.Picture("TagBottomBubble", content, "speech_bubble_arrow", {0, 160})->gameObject();
    view->TagBubble = screen.Picture("TagBubble", content, "speech_bubble", {0, 240})->gameObject();
    // The two tag icons land at x -60 and 60 inside the bubble.
    for (int i = 0; i < 2; ++i)
        view->TagIconList.emplace_back(
            screen.Picture("Tag" + std::to_string(i + 1) + "Icon", view->TagBubble.Get(), "tag_global", {-60.0f + 120.0f * i, 0}));
    view->NpcBubble = screen.Picture("NpcBubble", content, "speech_bubble", {0, 60})->gameObject();
    // The arrow is a child of the content, not of the bubble, so hiding or showing the bubble does
    // not affect it and the animation switches it separately.
    view->NpcBubbleArrow = screen.Picture("NpcBubbleArrow", content, "speech_bubble_arrow", {-60, -80})->gameObject();
    view->NpcNameFrame = screen.Picture("NpcNameFrame", view->NpcBubble.Get(), "food_quiz_name_frame", {-140, 125})->gameObject();
    view->NpcNameText = ScreenBuilder::OnDark(screen.SizedLabel("NpcNameText", view->NpcNameFrame.Get(), {0, 0}, 34, 280));
    view->NpcBubbleText = screen.SizedLabel("NpcBubbleText", view->NpcBubble.Get(), {0, 0}, 36, 540);
    Engine::UI::Button* confirm = screen.Button("ConfirmButton", content, "button_confirm", {0, -760});
    // Captures the bare view pointer; the button belongs to the same widget tree as the view.
    confirm->onClick.Subscribe([view] { view->OnConfirmButtonClick(); });
    view->ConfirmButton = confirm->gameObject();
    view->UITextList.emplace_back(screen.SizedLabel("ConfirmButtonText", confirm->gameObject(), {0, 0}, 44, 280));
    return screen.root();
}

}  // namespace ZUV::Views
