/*
 * Runs a quiz in which a character asks and the player picks one of several dishes. Open shows the
 * panel and Init draws a quiz; then coroutines take over: IntroAnimation, ShowChoiceAnimation and
 * AnswerAnimation in turn for each question, and FinishAnimation, which ends in Close and the
 * result panel. _currentIndex tells which question is on, and _answering shuts out choices while
 * an animation plays. The panel stands over the map, from which Init takes positions and which
 * shows the restaurant until Close returns it to the kitchen.
 */
#include "events/FoodQuizPanelView.h"

#include <string>

#include "core/SoundManager.h"
#include "core/animation/NpcAnimator.h"
#include "core/animation/UIAnimation.h"
#include "core/dialogs/QuitGamePanelView.h"
#include "core/views/GameOverlayView.h"
#include "core/views/ScreenBuilder.h"
#include "core/views/ViewManager.h"
#include "data/business/FoodQuizConfig.h"
#include "data/business/Recipe.h"
#include "data/business/Tag.h"
#include "data/business/UserRecipe.h"
#include "events/EventLayout.h"
#include "events/FoodQuizResultPanelView.h"
#include "core/views/UISprite.h"
#include "kitchen/HUDView.h"
#include "kitchen/MapView.h"
#include "kitchen/PlayerSpot.h"
#include "platform/Transform.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/anim/SkeletonGraphic.h"
#include "platform/anim/WidgetTweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/world/Camera.h"
#include "platform/world/SpriteRenderer.h"
#include "rules/ContentDraws.h"
#include "rules/StatsType.h"
#include "rules/UserService.h"

namespace ZUV::Views {

namespace {

constexpr float kNpcDrop = 70;
// Used both to build the choice buttons and as the end of the hop in OnChoiceButtonClick, so that
// a tapped button returns to where it was built.
constexpr float kChoiceRestY = 33;
// A dish on a choice, smaller than the one served.
constexpr Engine::Vector2 kChoiceDishSize{230, 90};
constexpr Engine::Vector2 kChoiceIconSize{150, 150};

Engine::UI::RectTransform* RectOf(const Engine::Component* widget) {
    return Engine::UI::RectTransform::Of(widget->gameObject());
}

void SetMaskAlpha(Engine::UI::Image* mask, float alpha) { mask->SetColor({0, 0, 0, alpha}); }

}  // namespace

void FoodQuizPanelView::Open(Managers::ViewManager& viewManager, int npcId) {
    viewManager.FoodQuizPanelView->Show(true);
    viewManager.FoodQuizPanelView->Init(npcId);
}

void FoodQuizPanelView::Init(int npcId) {
    if (auto* sound = SoundManager()) sound->PlayMusic("BG_event");
    if (const MapView* map = ViewManager()->MapView.Get()) {
        PlaceOnMap(RestaurantTable.Get(), map->RestaurantTable.Get());
        PlaceOnMap(NpcAnimator.Get(), map->NpcChair.Get());
        auto* npc = RectOf(NpcAnimator.Get());
        // PlaceOnMap has just set a position taken from the chair, so the drop of 70 does not add
        // up from one opening to the next.
        npc->SetAnchoredPosition(npc->anchoredPosition() - Engine::Vector2{0, kNpcDrop});
        RestaurantTable->SetSprite(map->RestaurantTable->sprite());
        RestaurantTable->SetNativeSize();
    }
    _npcId = npcId;
    // The list of right answers is emptied in IntroAnimation instead; both have to be empty before
    // the first answer, since Close passes them on as a pair.
    _serveRecipeList.clear();
    // The last quiz's choices stay in place until the first question replaces them.
    _answering = true;
    // Draws the quiz as well as the tags, so it has to come before the intro, whose coroutines
    // read _quiz.
    InitTagList();
    UserService()->ResetNpc();
    RefreshLanguage();
    PlayIntroAnimation();
}

// The map object seen through the main camera, at the same place on the screen.
void FoodQuizPanelView::PlaceOnMap(Engine::Component* widget, Engine::Component* mapObject) {
    const Engine::Camera* camera = Engine::Camera::Main();
    // Without a main camera or a map object the widget stays where it is.
    if (!camera || !mapObject) return;
    const Engine::Vector2 screen = camera->WorldToScreenPoint(mapObject->transform()->position()).XY();
    const auto* parent = Engine::UI::RectTransform::Of(widget->gameObject()->parent());
    // The inverse of the parent's matrix turns screen pixels into the parent's own coordinates, so
    // the result holds at whatever scale the panel has.
    RectOf(widget)->SetAnchoredPosition(parent->ScreenMatrix().Inverse().Apply(screen));
}

void FoodQuizPanelView::InitTagList() {
    _quiz = UserService()->GetFoodQuizQuestionData();
    for (std::size_t i = 0; i < TagContainerList.size(); ++i) {
        // A quiz may have fewer tags than there are slots, or an empty entry among them; such a
        // slot is hidden. With one tag only the first slot shows.
        const bool shown = i < _quiz.TagList.size() && _quiz.TagList[i];
        TagContainerList[i]->SetActive(shown);
        if (shown) SetUISprite(ViewManager(), TagIconList[i].Get(), _quiz.TagList[i]->Icon());
    }
}

void FoodQuizPanelView::PlayIntroAnimation() {
    const auto& service = UserService();
    NpcAnimator->Init(_npcId, "Sit", true, false);
    NpcNameText->SetText(service->GetOtherText("NpcName", _npcId));
    NpcBubbleText->SetText(service->GetOtherText("FoodQuizQuestion", _npcId));
    StartRoutine(IntroAnimation());
}

Engine::Routine FoodQuizPanelView::IntroAnimation() {
    _currentChoice = 0;
    _currentIndex = 0;
    _correctList.clear();
    auto* manager = ViewManager();
    if (manager->HUDView) manager->HUDView->gameObject()->SetActive(false);
    if (MapView* map = manager->MapView.Get()) {
        map->EnterCutsceneAnimation("FoodQuiz");
        map->UpdateMap(MapType::Restaurant);
    }
    // Bubble, dish and choices start invisible under full white while the map switches. The white
    // then fades for 0.8 of the 1 second waited, so the first question begins about 1.6 seconds
    // after the start.
    NpcBubble->SetAlpha(0);
    RecipeContainer->SetAlpha(0);
    ChoiceContainer->SetAlpha(0);
    WhiteOutOverlay->SetAlpha(1);
    co_await Engine::RealSeconds(0.6);
    Engine::TweenFade(WhiteOutOverlay.Get(), 0, 0.8f).SetUnscaled();
    co_await Engine::RealSeconds(1);
    StartRoutine(ShowChoiceAnimation());
}

void FoodQuizPanelView::ShowRecipe(Engine::UI::Image* icon, Engine::UI::Image* dish, const Business::UserRecipe& userRecipe,
                                   Engine::UI::Image* outline) {
    auto* manager = ViewManager();
    const auto& recipe = userRecipe.Recipe();
    SetRecipeIcon(manager, icon, recipe.get(), outline);
    // A recipe with an event id above 0 gets the event dish; a missing recipe gets the plain one.
    SetUISprite(manager, dish, recipe && recipe->EventId() > 0 ? "dish_event" : "dish_1");
}

Engine::Routine FoodQuizPanelView::ShowChoiceAnimation() {
    // A quiz drawn without questions has nothing to ask: it ends at once.
    if (_currentIndex >= static_cast<int>(_quiz.RecipeList.size())) {
        StartRoutine(FinishAnimation());
        co_return;
    }
    // Only this copy is shuffled. The order in _quiz has to stay, because IsRight takes its first
    // entry as the right answer. AnswerAnimation indexes the choice widgets by the length of this
    // list, so a question may hold at most kChoiceCount recipes.
    _currentFoodQuizRecipeList = Services::ContentDraws::RandomOrder(_quiz.RecipeList[static_cast<std::size_t>(_currentIndex)]);
    auto* manager = ViewManager();
    for (int i = 0; i < kChoiceCount; ++i) {
        const auto index = static_cast<std::size_t>(i);
        const bool shown = index < _currentFoodQuizRecipeList.size();
        ChoiceBackgroundList[index]->gameObject()->SetActive(shown);
        if (!shown) continue;
        // Undoes what the last answer left behind: hidden info buttons, a highlighted background,
        // a cross and masks.
        ChoiceInfoButtonList[index]->SetActive(true);
        SetUISprite(manager, ChoiceBackgroundList[index].Get(), "button_white");
        ShowRecipe(ChoiceRecipeIconList[index].Get(), ChoiceRecipeDishList[index].Get(), *_currentFoodQuizRecipeList[index],
                   nullptr);
        RectOf(ChoiceRecipeIconList[index].Get())->SetSizeDelta(kChoiceIconSize);
        ChoiceCrossIconList[index]->gameObject()->SetActive(false);
        ChoiceMaskList[index]->gameObject()->SetActive(false);
    }
    if (auto* sound = SoundManager()) sound->Play("SFX_speech_bubble");
    Engine::TweenFade(NpcBubble.Get(), 1, 0.3f);
    Engine::TweenFade(ChoiceContainer.Get(), 1, 0.3f);
    co_await Engine::RealSeconds(0.3);
    // Choices count only from here on, once the fade has had its 0.3 seconds.
    _answering = false;
}

// The first recipe of the question in _quiz is the right one, wherever the shuffle put it: with A,
// B, C shown as C, A, B, choice 1 is right. This holds only while _currentIndex points at the
// question on screen, so AnswerAnimation raises the index after its last use.
bool FoodQuizPanelView::IsRight(int choice) const {
    const auto& question = _quiz.RecipeList[static_cast<std::size_t>(_currentIndex)];
    return !question.empty() && _currentFoodQuizRecipeList[static_cast<std::size_t>(choice)] == question.front();
}

void FoodQuizPanelView::OnTagButtonClick(int tag) {
    // Alpha is exactly 1 only when the bubble is fully in, so taps during the fades and the meal
    // do nothing.
    if (NpcBubble->alpha() != 1 || tag >= static_cast<int>(_quiz.TagList.size())) return;
    if (auto* sound = SoundManager()) sound->PlayButtonGeneral();
    const auto& service = UserService();
    const auto& row = _quiz.TagList[static_cast<std::size_t>(tag)];
    ViewManager()->GameOverlayView->ShowTagInfoOverlay(TagIconList[static_cast<std::size_t>(tag)]->transform()->position(),
                                                      service->GetOtherText("TagName", row->TagId()),
                                                      service->GetUIText(row->TagType() + "Text"));
}

void FoodQuizPanelView::OnChoiceInfoButtonClick(int choice) {
    const auto index = static_cast<std::size_t>(choice);
    if (index >= _currentFoodQuizRecipeList.size()) return;
    if (auto* sound = SoundManager()) sound->PlayButtonGeneral();
    ViewManager()->GameOverlayView->ShowRecipeInfoOverlay(
        ChoiceInfoButtonList[index]->transform()->position(),
        UserService()->GetRecipeText("Name", _currentFoodQuizRecipeList[index]->RecipeId()));
}

// A dish is served once per question: taps while the answer plays are ignored.
void FoodQuizPanelView::OnChoiceButtonClick(int choice) {
    if (_answering || static_cast<std::size_t>(choice) >= _currentFoodQuizRecipeList.size()) return;
    if (auto* sound = SoundManager()) sound->PlayButtonGeneral();
    auto* background = RectOf(ChoiceBackgroundList[static_cast<std::size_t>(choice)].Get());
    // A hop from 33 up to 45 and back, 0.2 seconds each way. It runs beside the answer and ends
    // long before the next question.
    Engine::TweenAnchorPosY(background, 45, 0.2f).SetEase(Engine::Ease::OutQuad).OnComplete([background] {
        Engine::TweenAnchorPosY(background, kChoiceRestY, 0.2f).SetEase(Engine::Ease::InQuad);
    });
    PlayAnswerAnimation(choice);
}

void FoodQuizPanelView::PlayAnswerAnimation(int choice) {
    // Set before the coroutine starts, so a second tap cannot begin a second answer.
    _answering = true;
    _currentChoice = choice;
    StartRoutine(AnswerAnimation());
}

// Plays one answer: the dish is served, eaten in two bites and cleared, the result is shown, and
// the next question or the finish is started. The waits add up to about 9.5 seconds for a right
// answer and 10.5 for a wrong one, where the cross takes a second more.
Engine::Routine FoodQuizPanelView::AnswerAnimation() {
    const auto& service = UserService();
    const auto chosen = _currentFoodQuizRecipeList[static_cast<std::size_t>(_currentChoice)];
    const bool right = IsRight(_currentChoice);
    const auto tagId = [&](std::size_t i) { return i < _quiz.TagList.size() ? std::to_string(_quiz.TagList[i]->TagId()) : ""; };
    // The detail string joins both tag ids and the recipe id: tags 3 and 8 with recipe 120 give
    // 3_8_120, and a single tag 3 gives 3__120.
    service->TrackStats(right ? Services::StatsType::FoodQuizCorrect : Services::StatsType::FoodQuizWrong,
                        tagId(0) + "_" + tagId(1) + "_" + std::to_string(chosen->RecipeId()), "", "");
    for (std::size_t i = 0; i < _currentFoodQuizRecipeList.size(); ++i) {
        ChoiceInfoButtonList[i]->SetActive(false);
        ChoiceMaskList[i]->gameObject()->SetActive(true);
        // The chosen dish stays bright while the others are dimmed.
        SetMaskAlpha(ChoiceMaskList[i].Get(), static_cast<int>(i) == _currentChoice ? 0 : 0.6f);
    }
    Engine::TweenFade(NpcBubble.Get(), 0, 0.3f);
    co_await Engine::RealSeconds(0.8);

    auto* manager = ViewManager();
    // The previous question left the mask switched off and its outline on, so both are set back
    // before the new dish is put on.
    RecipeMask->gameObject()->SetActive(true);
    RecipeMask->SetSprite({});
    RecipeMaskOutline->gameObject()->SetActive(false);
    ShowRecipe(RecipeIcon.Get(), RecipeDish.Get(), *chosen, RecipeMaskOutline.Get());
    auto* served = RectOf(RecipeContainer.Get());
    // The resting place is read before the dish is lifted by 15. The tween brings it back there
    // within the 0.5 second wait, so the next question reads the same place.
    const Engine::Vector2 place = served->anchoredPosition();
    served->SetAnchoredPosition(place + Engine::Vector2{0, 15});
    Engine::TweenAnchorPos(served, place, 0.2f).SetEase(Engine::Ease::Linear).SetUnscaled();
    Engine::TweenFade(RecipeContainer.Get(), 1, 0.25f).SetEase(Engine::Ease::OutQuad).SetUnscaled();
    co_await Engine::RealSeconds(0.5);
    NpcAnimator->PlayAnimation("Eat", true);
    co_await Engine::RealSeconds(1.5);
    // Each bite swaps the mask sprite and the outline named after it, mask1 with mask1_outline, so
    // the sprites have to come in pairs.
    for (const char* bite : {"mask1", "mask2"}) {
        SetUISprite(manager, RecipeMask.Get(), bite);
        RecipeMaskOutline->gameObject()->SetActive(true);
        SetUISprite(manager, RecipeMaskOutline.Get(), std::string(bite) + "_outline");
        co_await Engine::RealSeconds(1);
    }
    // The icon is a child of the mask, so this clears the food while the dish stays until the
    // fade.
    RecipeMask->gameObject()->SetActive(false);
    co_await Engine::RealSeconds(1);
    Engine::TweenFade(RecipeContainer.Get(), 0, 0.3f).SetUnscaled();
    NpcAnimator->PlayAnimation("Idle", true);
    co_await Engine::RealSeconds(1);

    if (right) {
        NpcAnimator->PlayAnimation("FinishGreat", true);
    } else {
        ChoiceCrossIconList[static_cast<std::size_t>(_currentChoice)]->gameObject()->SetActive(true);
        co_await Engine::RealSeconds(1);
    }
    // Runs after a wrong answer too, so the player sees which dish was right: its mask is cleared
    // and it blinks for a second before staying selected.
    for (std::size_t i = 0; i < _currentFoodQuizRecipeList.size(); ++i) {
        if (!IsRight(static_cast<int>(i))) continue;
        SetMaskAlpha(ChoiceMaskList[i].Get(), 0);
        Engine::UI::Image* background = ChoiceBackgroundList[i].Get();
        for (const char* look : {"button_select", "button_white", "button_select", "button_white"}) {
            SetUISprite(manager, background, look);
            co_await Engine::RealSeconds(0.25);
        }
        SetUISprite(manager, background, "button_select");
    }
    co_await Engine::RealSeconds(1.5);
    NpcAnimator->PlayAnimation("Idle", true);
    Engine::TweenFade(ChoiceContainer.Get(), 0, 0.2f);
    co_await Engine::RealSeconds(0.2);

    // The two lists grow together, so the same index means the same question in both.
    _serveRecipeList.push_back(chosen);
    _correctList.push_back(right);
    ++_currentIndex;
    if (_currentIndex < static_cast<int>(_quiz.RecipeList.size())) {
        StartRoutine(ShowChoiceAnimation());
        co_return;
    }
    Engine::Log::Info("correct count: " + std::to_string(std::ranges::count(_correctList, true)) + "/" +
                      std::to_string(_quiz.RecipeList.size()));
    StartRoutine(FinishAnimation());
}

Engine::Routine FoodQuizPanelView::FinishAnimation() {
    Engine::TweenFade(WhiteOutOverlay.Get(), 1, 0.3f).SetUnscaled();
    // Waits longer than the 0.3 second fade, so that Close switches the map under full white.
    co_await Engine::RealSeconds(0.5);
    Close();
}

void FoodQuizPanelView::Close() {
    const auto& service = UserService();
    service->ResetNpc();
    auto* manager = ViewManager();
    if (manager->HUDView) manager->HUDView->gameObject()->SetActive(true);
    if (MapView* map = manager->MapView.Get()) {
        map->LeaveCutsceneAnimation();
        map->UpdateMap(MapType::Kitchen);
    }
    const auto& config = _quiz.FoodQuizConfig;
    // A quiz without a configuration gives reward 0 and an empty currency type, and
    // CompleteFoodQuiz is not called; the result panel still opens.
    const int reward = config ? service->CompleteFoodQuiz(*config, _correctList) : 0;
    manager->FoodQuizResultPanelView->Show(true);
    manager->FoodQuizResultPanelView->Init(_npcId, _quiz.TagList, _serveRecipeList, _correctList,
                                           config ? config->RewardCurrencyType() : std::string(), reward);
    BasePanelView::Close();
}

// Only brings up the quit panel; nothing here stops the quiz or its coroutines.
void FoodQuizPanelView::OnBackButtonClick() {
    if (auto* manager = ViewManager(); manager && manager->QuitGamePanelView) {
        manager->QuitGamePanelView->Init();
        manager->QuitGamePanelView->Show(true);
    }
}

namespace {

// Fills the parallel choice lists, where one index means the same choice in each, so every pass
// has to add one entry to each list. Objects are named from 1, while the callbacks pass the index
// from 0.
void BuildChoices(const ScreenBuilder& screen, FoodQuizPanelView* view, Engine::GameObject* content) {
    Engine::GameObject* choices = screen.Placed("ChoiceContainer", content, {0, -620});
    view->ChoiceContainer = choices->AddComponent<Engine::UI::CanvasGroup>();
    for (int i = 0; i < FoodQuizPanelView::kChoiceCount; ++i) {
        const std::string n = std::to_string(i + 1);
        Engine::GameObject* slot = screen.Placed("Choice" + n, choices, {-320.0f + 320.0f * i, 0});
        Engine::UI::Button* button = screen.Button("Choice" + n + "Button", slot, "button_white", {0, kChoiceRestY});
        button->onClick.Subscribe([view, i] { view->OnChoiceButtonClick(i); });
        auto* background = button->gameObject()->GetComponent<Engine::UI::Image>();
        view->ChoiceBackgroundList.emplace_back(background);
        Engine::GameObject* face = button->gameObject();
        view->ChoiceRecipeDishList.emplace_back(screen.Picture("Choice" + n + "Dish", face, "dish_1", {0, -40}));
        Engine::UI::RectTransform::Of(view->ChoiceRecipeDishList.back()->gameObject())->SetSizeDelta(kChoiceDishSize);
        view->ChoiceRecipeIconList.emplace_back(screen.Picture("Choice" + n + "Icon", face, "recipe_dummy", {0, 10}));
        view->ChoiceMaskList.emplace_back(screen.Picture("Choice" + n + "Mask", button->gameObject(), "button_white", {0, 0}));
        view->ChoiceCrossIconList.emplace_back(screen.Picture("Choice" + n + "Cross", button->gameObject(), "mc_cross", {70, 70}));
        // These images lie on the button and would otherwise catch the taps meant for it.
        for (const auto& image : {view->ChoiceRecipeDishList.back(), view->ChoiceRecipeIconList.back(),
                                  view->ChoiceMaskList.back(), view->ChoiceCrossIconList.back()})
            image->SetRaycastTarget(false);
        // A child of the slot, not of the button, so it stays put while the button hops.
        Engine::UI::Button* info = screen.Button("Choice" + n + "InfoButton", slot, "food_quiz_info", {95, 130});
        info->onClick.Subscribe([view, i] { view->OnChoiceInfoButtonClick(i); });
        view->ChoiceInfoButtonList.emplace_back(info->gameObject());
    }
}

}  // namespace

Engine::GameObject* FoodQuizPanelView::Build(Engine::GameObject* parent) {
    ScreenBuilder screen("FoodQuizPanelView", parent);
    auto* view = screen.root()->AddComponent<FoodQuizPanelView>();
    Engine::GameObject* content = screen.Stretched("Content", screen.root());
    auto* fade = screen.root()->AddComponent<FadeInAnimation>();
    fade->Content = content->AddComponent<Engine::UI::CanvasGroup>();
    view->TransitionInAnimation = fade;
    content->AddComponent<Engine::UI::Image>()->SetColor({0, 0, 0, 0});
    // The quiz stands over the restaurant, at the map's scale.
    screen.FitHeight(content, ScreenBuilder::kReferenceHeight);
    Engine::GameObject* npc = screen.Placed("NpcCharacter", content, {0, 200});
    Engine::UI::RectTransform::Of(npc)->SetSizeDelta({300, 460});
    npc->AddComponent<Engine::SkeletonGraphic>();
    view->NpcAnimator = npc->AddComponent<::NpcAnimator>();
    view->RestaurantTable = screen.Picture("RestaurantTable", content, "", {0, 0});
    view->RestaurantTable->SetRaycastTarget(false);
    Engine::GameObject* served = screen.Placed("RecipeContainer", content, {0, 40});
    view->RecipeContainer = served->AddComponent<Engine::UI::CanvasGroup>();
    view->RecipeDish = screen.Picture("RecipeDish", served, "dish_1", {0, -20});
    view->RecipeMask = screen.Picture("RecipeMask", served, "", {0, 10});
    view->RecipeIcon = screen.Picture("RecipeIcon", view->RecipeMask->gameObject(), "recipe_dummy", {0, 0});
    view->RecipeMaskOutline = screen.Picture("RecipeMaskOutline", served, "mask1_outline", {0, 10});
    Engine::UI::Image* bubble = screen.Picture("NpcBubble", content, "speech_bubble", {0, 620});
    view->NpcBubble = bubble->gameObject()->AddComponent<Engine::UI::CanvasGroup>();
    Engine::GameObject* name = screen.Picture("NpcNameFrame", bubble->gameObject(), "food_quiz_name_frame", {-90, 105})->gameObject();
    view->NpcNameText = ScreenBuilder::OnDark(screen.SizedLabel("NpcNameText", name, {0, 0}, 34, 280));
    view->NpcBubbleText = screen.SizedLabel("NpcBubbleText", bubble->gameObject(), {0, 25}, 32, 380);
    Engine::UI::RectTransform::Of(view->NpcBubbleText->gameObject())->SetSizeDelta({380, 80});
    // Container and icon are added in the same pass, since InitTagList uses one index for both
    // lists.
    for (int i = 0; i < 2; ++i) {
        Engine::UI::Button* tag = screen.Button("Tag" + std::to_string(i + 1) + "Button", bubble->gameObject(),
                                                "food_quiz_tag_slot", {-70.0f + 140.0f * i, -45});
        tag->transform()->SetLocalScale({0.6f, 0.6f, 1});
        tag->onClick.Subscribe([view, i] { view->OnTagButtonClick(i); });
        view->TagContainerList.emplace_back(tag->gameObject());
        view->TagIconList.emplace_back(screen.Picture("Tag" + std::to_string(i + 1) + "Icon", tag->gameObject(), "tag_global", {0, 0}));
        view->TagIconList.back()->SetRaycastTarget(false);
    }
    BuildChoices(screen, view, content);
    Engine::GameObject* white = screen.Stretched("WhiteOutOverlay", content);
    auto* whiteImage = white->AddComponent<Engine::UI::Image>();
    whiteImage->SetColor({1, 1, 1, 1});
    // The white stretches over the panel even when faded out, so neither the image nor its group
    // may take taps.
    whiteImage->SetRaycastTarget(false);
    view->WhiteOutOverlay = white->AddComponent<Engine::UI::CanvasGroup>();
    view->WhiteOutOverlay->SetBlocksRaycasts(false);
    return screen.root();
}

}  // namespace ZUV::Views
