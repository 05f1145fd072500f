/*
 * Plays the cutscene in which a judge tries the player's dishes, then completes the challenge and
 * opens the level-up panel. Init lowers the camera and picks one of two stories by judge: a
 * tasting in the kitchen or a meal served in the restaurant. Each story is two timed routines
 * joined by a covered scene switch, with the running one held in _sceneRoutine. The last scene and
 * the skip button both end in StartClosingFade, whose _closing flag lets one fade through. Close
 * then undoes the changes to HUD, map and camera.
 */
#include "events/ChefChallengeTransitionOverlayView.h"

#include <algorithm>

#include "core/SoundManager.h"
#include "core/animation/Animators.h"
#include "core/animation/NpcAnimator.h"
#include "core/animation/PlayerAnimator.h"
#include "core/dialogs/QuitGamePanelView.h"
#include "core/services/ApplicationDetails.h"
#include "core/views/GameOverlayView.h"
#include "core/views/ScreenBuilder.h"
#include "core/views/ViewManager.h"
#include "core/views/WorldPlacement.h"
#include "data/business/ChefChallengeRecipe.h"
#include "data/business/Customization.h"
#include "data/business/DinerLevel.h"
#include "data/business/Recipe.h"
#include "data/business/UserChefChallengeRecipe.h"
#include "data/business/UserCustomizationSpot.h"
#include "data/business/UserData.h"
#include "events/EventLayout.h"
#include "events/TypedText.h"
#include "kitchen/HUDView.h"
#include "kitchen/MapView.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/anim/SkeletonGraphic.h"
#include "platform/anim/TargetTweens.h"
#include "platform/anim/WidgetTweens.h"
#include "platform/resources/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/world/Camera.h"
#include "platform/world/SpriteRenderer.h"
#include "rules/UserService.h"

namespace ZUV::Views {

namespace {

// Typing speeds in characters per second: at 40, a description of 80 characters takes 2 seconds.
constexpr float kDescriptionRate = 40;
// Scene 1 waits 2.2 seconds after starting this line, enough for about 44 characters before it
// asks for the scene switch.
constexpr float kBubbleText1Rate = 20;
constexpr float kBubbleText2Rate = 60;
// The resting place of dish and dome, used by Build to set them down and by ServeDishes as the end
// of the slide, so the two must agree.
constexpr Engine::Vector2 kRestaurantDishPlace{0, -300};
// A following dish starts this far from its place and moves from y -285 to -300.
constexpr float kDishSlide = 15;

// Accepts null, so callers can pass a view's object that may not exist.
void SetShown(Engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

bool CheatEnabled() {
    using Tavlek::ApplicationDetails;
    // Has is tested first, so the details are read only when there are some for the current skin.
    return ApplicationDetails::Has(ApplicationDetails::CurrentSkin) && ApplicationDetails::CurrentDetails()->EnableCheat;
}

// Null when there is no main camera; Init and Close then both leave the camera alone.
Engine::Transform* CameraTransform() {
    Engine::Camera* camera = Engine::Camera::Main();
    return camera ? camera->transform() : nullptr;
}

}  // namespace

void ChefChallengeTransitionOverlayView::Init() {
    // Reset on each start, because a flag left from an earlier run would block the scene switch
    // and the closing fade.
    _closing = false;
    if (auto* sound = SoundManager()) sound->PlayMusic("BG_serving");
    if (Engine::Transform* camera = CameraTransform()) {
        // The position is saved before the drop so that Close can put back exactly this value.
        _originalCameraPosition = camera->position();
        camera->SetPosition({_originalCameraPosition.x, _originalCameraPosition.y - kCameraDrop,
                             _originalCameraPosition.z});
    }
    // Must come before the story is chosen: it fills _userData, without which JudgeNpcId falls
    // back to 1.
    SetUp();
    // Skipping is offered just where cheats are enabled.
    SkipButton->SetActive(CheatEnabled());
    RefreshLanguage();
    // Judge 1 tastes in the kitchen and every other judge is served in the restaurant. With no
    // next level the id is also 1, so the kitchen story is the fallback.
    if (JudgeNpcId() == 1) InitCookTestAnimation();
    else InitNpcServeAnimation();
}

void ChefChallengeTransitionOverlayView::SetUp() {
    const auto& service = UserService();
    _userData = service->UserData();
    _playerHead = service->GetUserCustomizationSpot("PlayerHead");
    _playerBody = service->GetUserCustomizationSpot("PlayerBody");
    _playerHat = service->GetUserCustomizationSpot("PlayerHat");
    _kitchenPet = service->GetUserCustomizationSpot("KitchenPet");
    // Needs the table images from Build; it replaces their position and sprite with those of the
    // map.
    PlaceOverMapTables();
    // The lookup is rebuilt from the list on each start. If two spots shared a name, the later one
    // would win.
    _sceneSpotDict.clear();
    for (const auto& spot : SceneSpotList)
        if (spot) _sceneSpotDict[spot->name()] = spot;
    PlayerAnimator->Init(kPlayerSkeletonPath);
    WaiterAnimator->BaseAnimator::Init(std::string());
    DomeAnimator->Init(kDomeSkeletonPath);
}

void ChefChallengeTransitionOverlayView::PlaceOverMapTables() {
    const MapView* map = ViewManager()->MapView.Get();
    // Without a map the tables keep the places and sprites given in Build.
    if (!map) return;
    const std::pair<Engine::UI::Image*, const Engine::SpriteRenderer*> tables[] = {
        {KitchenTable.Get(), map->KitchenTable.Get()}, {RestaurantTable.Get(), map->RestaurantTable.Get()}};
    for (const auto& [image, mapTable] : tables) {
        if (!mapTable) continue;
        // The overlay's table is laid over the map's own and takes its sprite, so the scene shows
        // the same table that stands in the game.
        PlaceOverWorld(Engine::UI::RectTransform::Of(image->gameObject()), mapTable->transform()->position());
        image->SetSprite(mapTable->sprite());
        // Comes after the new sprite, whose size it takes.
        image->SetNativeSize();
    }
}

int ChefChallengeTransitionOverlayView::JudgeNpcId() const {
    const auto& next = _userData ? _userData->NextDinerLevel() : nullptr;
    // The judge belongs to the level being reached, not to the current one.
    return next ? next->ChefChallengeNpcId() : 1;
}

int ChefChallengeTransitionOverlayView::NextLevel() const {
    const auto& next = _userData ? _userData->NextDinerLevel() : nullptr;
    // A level of 0 stands for no next level.
    return next ? next->Level() : 0;
}

std::string ChefChallengeTransitionOverlayView::LevelText(const std::string& type) {
    // Texts are looked up by type and next level: a player about to reach level 5 gets the
    // "ChefChallengeFinishText" of 5.
    return UserService()->GetOtherText(type, NextLevel());
}

std::vector<std::shared_ptr<Business::Recipe>> ChefChallengeTransitionOverlayView::Dishes() {
    std::vector<std::shared_ptr<Business::UserChefChallengeRecipe>> slots;
    // Slots without a requirement are dropped before the sort, which reads the requirement of
    // every slot that is left.
    for (const auto& slot : UserService()->UserChefChallengeRecipeList())
        if (slot->ChefChallengeRecipe()) slots.push_back(slot);
    // The stable sort keeps list order among equal values: slots A, B, C with orders 2, 1, 1 come
    // out as B, C, A.
    std::ranges::stable_sort(slots, std::ranges::less{},
                             [](const auto& slot) { return slot->ChefChallengeRecipe()->CutsceneOrder(); });
    std::vector<std::shared_ptr<Business::Recipe>> dishes;
    // The recipe is not checked here, so an entry can be null; ServeDishes leaves such entries
    // out.
    for (const auto& slot : slots) dishes.push_back(slot->Recipe());
    return dishes;
}

void ChefChallengeTransitionOverlayView::PlaceAt(Engine::Component* character, const std::string& spotName) {
    // An unknown name leaves the character where it stands, so the names used by the scenes must
    // match those in Build exactly.
    const auto found = _sceneSpotDict.find(spotName);
    if (found == _sceneSpotDict.end() || !found->second) return;
    character->transform()->SetPosition(found->second->transform()->position());
}

void ChefChallengeTransitionOverlayView::DressPlayer() {
    // A missing spot is passed on as customization 0.
    const auto id = [](const auto& spot) { return spot ? spot->CustomizationId() : 0; };
    PlayerAnimator->UpdatePlayerSkin(id(_playerHead), id(_playerBody), id(_playerHat));
}

void ChefChallengeTransitionOverlayView::EnterCutscene() {
    auto* manager = ViewManager();
    // The HUD hidden here and the map's cutscene state entered below last until Close reverses
    // them.
    SetShown(manager->HUDView ? manager->HUDView->gameObject() : nullptr, false);
    if (manager->MapView) manager->MapView->EnterCutsceneAnimation("ChefChallenge");
}

void ChefChallengeTransitionOverlayView::Type(Engine::UI::Text* text, const std::string& content,
                                              float charactersPerSecond) {
    TypeTextAt(*ViewManager(), text, content, charactersPerSecond);
}

void ChefChallengeTransitionOverlayView::SwitchToScene(void (ChefChallengeTransitionOverlayView::*scene)()) {
    // The next scene starts from the callback, while the screen is covered, so its change of
    // containers, map and positions is not seen. The scene passed in is one of the plain starter
    // methods, which also store the new routine.
    ViewManager()->GameOverlayView->ShowSwitchSceneOverlay(
        [this, scene] {
            // A skip may have ended the cutscene while the screen was covered.
            if (!_closing) (this->*scene)();
        },
        "Restaurant", true);
}

void ChefChallengeTransitionOverlayView::StartClosingFade() {
    // Whoever comes first, the last scene or the skip button, starts the fade; a second call
    // returns here, so Close is not queued twice.
    if (_closing) return;
    _closing = true;
    ViewManager()->GameOverlayView->ShowWhiteOutOverlay([this] { Close(); });
}

// The kitchen taste scenes.

void ChefChallengeTransitionOverlayView::InitCookTestAnimation() {
    // Waiter and pet have no part in this story and are hidden, as Init may run on an overlay that
    // played the other one.
    SetShown(WaiterAnimator->gameObject(), false);
    SetShown(PetAnimator->gameObject(), false);
    _petShown = false;
    DressPlayer();
    PlayerAnimator->PlayAnimation("Nervous", true);
    PlayerAnimator->FlipAnimation(false);
    // Later siblings are drawn on top, so the player stands in front of the judge here.
    PlayerAnimator->gameObject()->SetAsLastSibling();
    PlaceAt(PlayerAnimator.Get(), "KitchenRightSpot");
    NpcAnimator->Init(JudgeNpcId(), "StandEat", true, false);
    PlaceAt(NpcAnimator.Get(), "KitchenLeftSpot");
    NpcAnimator->FlipAnimation(true);
    // Set back to full size because the serve story shrinks the same character to 0.9.
    NpcAnimator->transform()->SetLocalScale({1, 1, 1});
    // Hidden by alpha and not deactivated, so scene 1 can fade it in.
    NpcBubble->SetAlpha(0);
    CookTestScene1Animation();
}

// The handle is stored so that a skip can stop the scene that is running.
void ChefChallengeTransitionOverlayView::CookTestScene1Animation() { _sceneRoutine = StartRoutine(CookTestScene1()); }

void ChefChallengeTransitionOverlayView::CookTestScene2Animation() { _sceneRoutine = StartRoutine(CookTestScene2()); }

Engine::Routine ChefChallengeTransitionOverlayView::CookTestScene1() {
    // The waits and the unscaled tweens go by real time, so the pace does not follow the game's
    // time scale. This scene takes 4 + 3 + 2.2 = 9.2 seconds before it asks for the switch.
    EnterCutscene();
    SetShown(KitchenContainer.Get(), true);
    DescriptionText->SetText("");
    Type(DescriptionText.Get(), LevelText("ChefChallengeDescriptionText"), kDescriptionRate);
    SetShown(RestaurantContainer.Get(), false);
    ViewManager()->MapView->UpdateMap("Kitchen");
    // The tasting shows the open plate; the domed dish on the same table belongs to the serve
    // story.
    SetShown(KitchenRecipeContainer.Get(), true);
    SetShown(KitchenDomeContainer.Get(), false);
    const auto dishes = Dishes();
    // The tasting pictures one dish, the first in cutscene order, or passes null when there is
    // none.
    SetRecipeIcon(ViewManager(), KitchenRecipeIcon.Get(), dishes.empty() ? nullptr : dishes.front().get());
    co_await Engine::RealSeconds(4);

    NpcAnimator->PlayAnimation("Idle", true);
    co_await Engine::RealSeconds(3);

    NpcAnimator->PlayAnimation("Think", true);
    Engine::TweenFade(NpcBubble.Get(), 1, 0.2f).SetUnscaled();
    // The bubble starts slightly small and pops past full size before settling at 1, while the
    // fade brings it in.
    NpcBubble->transform()->SetLocalScale({0.9f, 0.9f, 0.9f});
    Engine::TweenScale(NpcBubble->transform(), 1, 0.2f).SetEase(Engine::Ease::OutBack, 3).SetUnscaled();
    NpcBubbleText1->SetText("");
    // The second line is emptied now but typed in scene 2; the bubble stays visible across the
    // switch and would otherwise show an old text.
    NpcBubbleText2->SetText("");
    Type(NpcBubbleText1.Get(), LevelText("ChefChallengeBubbleText1"), kBubbleText1Rate);
    co_await Engine::RealSeconds(2.2);

    SwitchToScene(&ChefChallengeTransitionOverlayView::CookTestScene2Animation);
}

Engine::Routine ChefChallengeTransitionOverlayView::CookTestScene2() {
    // Only the description is cleared: kitchen, characters and the first bubble line carry over
    // from scene 1.
    DescriptionText->SetText("");
    NpcAnimator->PlayAnimation("Think", true);
    co_await Engine::RealSeconds(2);

    NpcAnimator->PlayAnimation("Talk", true);
    co_await Engine::RealSeconds(0.5);

    Type(NpcBubbleText2.Get(), LevelText("ChefChallengeBubbleText2"), kBubbleText2Rate);
    co_await Engine::RealSeconds(2);

    Type(DescriptionText.Get(), LevelText("ChefChallengeFinishText"), kDescriptionRate);
    NpcAnimator->PlayAnimation("Happy", true);
    PlayerAnimator->PlayAnimation("Happy", true);
    Engine::TweenFade(NpcBubble.Get(), 0, 0.2f).SetUnscaled();
    // Leaves time for the finish text to be typed and read: at 40 characters a second, 120
    // characters take 3 of the 6 seconds.
    co_await Engine::RealSeconds(6);

    StartClosingFade();
}

// The restaurant serve scenes.

void ChefChallengeTransitionOverlayView::InitNpcServeAnimation() {
    // The dish waits under the dome in this story, so the plate on the kitchen table is hidden.
    SetShown(KitchenRecipeContainer.Get(), false);
    SetShown(KitchenDomeContainer.Get(), true);
    PlaceAt(NpcAnimator.Get(), "RestaurantSitSpot");
    NpcAnimator->Init(JudgeNpcId(), "Sit", true, false);
    NpcAnimator->FlipAnimation(false);
    NpcAnimator->transform()->SetLocalScale({0.9f, 0.9f, 0.9f});
    // The judge is prepared now but appears in scene 2, when the restaurant is shown.
    SetShown(NpcAnimator->gameObject(), false);
    NpcBubble->SetAlpha(0);
    SetShown(WaiterAnimator->gameObject(), true);
    WaiterAnimator->PlayAnimation("IdleHold", true);
    DressPlayer();
    PlayerAnimator->PlayAnimation("IdleUI", true);
    PlayerAnimator->FlipAnimation(true);
    // Earlier siblings are drawn first, so the player stands behind the kitchen table, unlike in
    // the tasting.
    PlayerAnimator->gameObject()->SetAsFirstSibling();
    PlaceAt(PlayerAnimator.Get(), "KitchenPlayerWaveSpot");
    const auto& service = UserService();
    const auto pet = _kitchenPet ? service->GetCustomization(_kitchenPet->CustomizationId()) : nullptr;
    // The chosen pet appears only once its level is reached: one unlocked at 4 is hidden at diner
    // level 3 and shown at 4. Scene 1 reads this flag before animating it.
    _petShown = pet && _userData->DinerLevel() >= pet->UnlockDinerLevel();
    SetShown(PetAnimator->gameObject(), _petShown);
    if (_petShown) {
        PetAnimator->Init(pet->CustomizationId(), "Idle", true);
        PetAnimator->FlipAnimation(true);
    }
    DomeAnimator->PlayAnimation("Idle", true);
    NpcServeScene1Animation();
}

void ChefChallengeTransitionOverlayView::NpcServeScene1Animation() { _sceneRoutine = StartRoutine(NpcServeScene1()); }

void ChefChallengeTransitionOverlayView::NpcServeScene2Animation() { _sceneRoutine = StartRoutine(NpcServeScene2()); }

Engine::Routine ChefChallengeTransitionOverlayView::NpcServeScene1() {
    // The kitchen part takes 1.5 + 0.5 + 3.5 = 5.5 seconds before the switch.
    EnterCutscene();
    SetShown(KitchenContainer.Get(), true);
    DescriptionText->SetText("");
    SetShown(RestaurantContainer.Get(), false);
    ViewManager()->MapView->UpdateMap("Kitchen");
    PlaceAt(WaiterAnimator.Get(), "KitchenWaiterSpot");
    co_await Engine::RealSeconds(1.5);

    Type(DescriptionText.Get(), LevelText("ChefChallengeDescriptionText"), kDescriptionRate);
    WaiterAnimator->PlayAnimation("KitchenTransition", false);
    co_await Engine::RealSeconds(0.5);

    PlayerAnimator->PlayAnimation("Wave", true);
    if (_petShown) PetAnimator->PlayAnimation("HeartGood", true);
    co_await Engine::RealSeconds(3.5);

    SwitchToScene(&ChefChallengeTransitionOverlayView::NpcServeScene2Animation);
}

Engine::Routine ChefChallengeTransitionOverlayView::NpcServeScene2() {
    // The characters are children of the root and not of these containers, so the waiter survives
    // the swap and just has to be moved to the restaurant spot.
    SetShown(KitchenContainer.Get(), false);
    SetShown(RestaurantContainer.Get(), true);
    ViewManager()->MapView->UpdateMap("Restaurant");
    DescriptionText->SetText("");
    PlaceAt(WaiterAnimator.Get(), "RestaurantWaiterSpot");
    WaiterAnimator->PlayAnimation("Idle", true);
    SetShown(NpcAnimator->gameObject(), true);
    // Puts the first dish on the table at once, still under the dome. ServeDishes reads this alpha
    // to tell the first dish from the following ones, and an earlier run ends with it at 0.
    RestaurantRecipeContainer->SetAlpha(1);
    const auto dishes = Dishes();
    SetRecipeIcon(ViewManager(), RestaurantRecipeIcon.Get(), dishes.empty() ? nullptr : dishes.front().get());
    co_await Engine::RealSeconds(0.5);

    DomeAnimator->PlayAnimation("TransitionOut", false);
    co_await Engine::RealSeconds(1);

    Type(DescriptionText.Get(), LevelText("ChefChallengeFinishText"), kDescriptionRate);
    // Judge 3 eats a single dish in one long take; the other judges go through the dishes one by
    // one.
    if (JudgeNpcId() == 3) {
        NpcAnimator->PlayAnimation("FinishGood", false);
        co_await Engine::RealSeconds(1.5);
        WaiterAnimator->PlayAnimation("RestaurantTransition", false);
        co_await Engine::RealSeconds(2);
        NpcAnimator->PlayAnimation("Eat", true);
        co_await Engine::RealSeconds(3.6);
        NpcAnimator->PlayAnimation("FinishGreat", true);
        co_await Engine::RealSeconds(5);
    } else {
        NpcAnimator->PlayAnimation("FinishGreat", false);
        co_await Engine::RealSeconds(1.5);
        WaiterAnimator->PlayAnimation("RestaurantTransition", false);
        co_await Engine::RealSeconds(2);
        // Waiting for the inner routine keeps the closing fade from starting before the last dish
        // is finished.
        co_await StartRoutine(ServeDishes());
    }
    StartClosingFade();
}

Engine::Routine ChefChallengeTransitionOverlayView::ServeDishes() {
    std::vector<std::shared_ptr<Business::Recipe>> served;
    // Empty entries are passed over without using up a place, and the list stops at
    // kMaxServedDishes.
    for (const auto& dish : Dishes())
        if (dish && served.size() < static_cast<std::size_t>(kMaxServedDishes)) served.push_back(dish);
    auto* container = Engine::UI::RectTransform::Of(RestaurantRecipeContainer->gameObject());
    for (const auto& dish : served) {
        // For a following dish the container is fully transparent at this moment, so the change of
        // picture is not seen.
        SetRecipeIcon(ViewManager(), RestaurantRecipeIcon.Get(), dish.get());
        // The first dish is already on the table; the next ones slide in.
        if (RestaurantRecipeContainer->alpha() == 0) {
            // The first dish takes 2 + 1 seconds and each later one 0.5 more for the slide, so two
            // dishes need 6.5 seconds, plus the closing second.
            container->SetAnchoredPosition({kRestaurantDishPlace.x, kRestaurantDishPlace.y + kDishSlide});
            Engine::TweenAnchorPos(container, kRestaurantDishPlace, 0.2f).SetEase(Engine::Ease::Linear).SetUnscaled();
            Engine::TweenFade(RestaurantRecipeContainer.Get(), 1, 0.25f).SetEase(Engine::Ease::OutQuad).SetUnscaled();
            co_await Engine::RealSeconds(0.5);
        }
        NpcAnimator->PlayAnimation("Eat", true);
        co_await Engine::RealSeconds(2);
        Engine::TweenFade(RestaurantRecipeContainer.Get(), 0, 0.3f).SetUnscaled();
        NpcAnimator->PlayAnimation("Idle", true);
        // Must outlast the 0.3 second fade above: the next round slides its dish in only if the
        // alpha has reached exactly 0.
        co_await Engine::RealSeconds(1);
    }
    co_await Engine::RealSeconds(1);
}

// The end.

void ChefChallengeTransitionOverlayView::Close() {
    // A repeated call stops here, so the challenge is not completed a second time.
    if (!IsShowing()) return;
    auto* manager = ViewManager();
    SetShown(manager->HUDView ? manager->HUDView->gameObject() : nullptr, true);
    if (manager->MapView) {
        // Leaves the state entered in EnterCutscene and returns to the kitchen, whichever room the
        // last scene showed.
        manager->MapView->LeaveCutsceneAnimation();
        if (manager->HUDView) manager->HUDView->ToggleMenu("Kitchen", true);
        manager->MapView->UpdateMap("Kitchen");
    }
    if (Engine::Transform* camera = CameraTransform()) camera->SetPosition(_originalCameraPosition);
    BasePanelView::Close();
    // Completion waits until the scenes are over, since they read the next level and the slots for
    // their texts, judge and dishes. The level-up panel follows it.
    UserService()->CompleteChefChallenge();
    manager->ShowDinerLevelUpPanel();
}

void ChefChallengeTransitionOverlayView::OnSkipButtonClick() {
    if (auto* sound = SoundManager()) sound->PlayButtonGeneral();
    if (_closing) return;
    // Stopped before the fade so that the scene cannot go on to its own switch. A switch already
    // under way is caught by the _closing test in SwitchToScene.
    StopRoutine(_sceneRoutine);
    StartClosingFade();
}

void ChefChallengeTransitionOverlayView::OnBackButtonClick() {
    auto* manager = ViewManager();
    // Back does not end the cutscene, which would bypass the completion in Close; it opens the
    // quit dialog, or does nothing if there is none.
    if (!manager->QuitGamePanelView) return;
    manager->QuitGamePanelView->Init();
    manager->QuitGamePanelView->Show(true);
}

Engine::GameObject* ChefChallengeTransitionOverlayView::Build(Engine::GameObject* parent) {
    // Creation order is drawing order: rooms first, then characters, bubble and bottom bar. The
    // stories later move just the player within it.
    ScreenBuilder screen("ChefChallengeTransitionOverlayView", parent);
    auto* view = screen.root()->AddComponent<ChefChallengeTransitionOverlayView>();
    Engine::GameObject* root = screen.root();
    // The map shows through; only the taps stop here.
    root->AddComponent<Engine::UI::Image>()->SetColor({0, 0, 0, 0});
    // The scene stands at the map's scale.
    screen.FitHeight(root, ScreenBuilder::kReferenceHeight);

    Engine::GameObject* kitchen = screen.Stretched("KitchenContainer", root);
    view->KitchenContainer = kitchen;
    view->KitchenTable = screen.Picture("KitchenTable", kitchen, "table_default", {0, -300});
    // Dome and plate hang on the table image, so they follow when PlaceOverMapTables moves it.
    // They share one place, and each story shows one of them.
    Engine::GameObject* dome = screen.Placed("KitchenDomeContainer", view->KitchenTable->gameObject(), {0, 60});
    screen.Picture("Dome", dome, "serve_dome", {0, 0});
    view->KitchenDomeContainer = dome;
    Engine::GameObject* plate = screen.Placed("KitchenRecipeContainer", view->KitchenTable->gameObject(), {0, 60});
    screen.Picture("Plate", plate, "serve_plate", {0, 0});
    view->KitchenRecipeIcon = screen.Picture("KitchenRecipeIcon", plate, "recipe_dummy", {0, 0});
    view->KitchenRecipeContainer = plate;

    Engine::GameObject* restaurant = screen.Stretched("RestaurantContainer", root);
    view->RestaurantContainer = restaurant;
    view->RestaurantTable = screen.Picture("RestaurantTable", restaurant, "restaurant_table", {0, -400});
    Engine::GameObject* dish = screen.Placed("RestaurantRecipeContainer", restaurant, kRestaurantDishPlace);
    view->RestaurantRecipeContainer = dish->AddComponent<Engine::UI::CanvasGroup>();
    screen.Picture("Plate", dish, "serve_plate", {0, 0});
    view->RestaurantRecipeIcon = screen.Picture("RestaurantRecipeIcon", dish, "recipe_dummy", {0, 0});
    // Created after the dish at the same place, so the dome covers it until "TransitionOut" plays.
    Engine::GameObject* domeSkeleton = screen.Placed("DomeAnimator", restaurant, kRestaurantDishPlace);
    Engine::UI::RectTransform::Of(domeSkeleton)->SetSizeDelta({320, 260});
    domeSkeleton->AddComponent<Engine::SkeletonGraphic>();
    view->DomeAnimator = domeSkeleton->AddComponent<::UIAnimator>();

    // These names are the keys PlaceAt looks up; renaming one here means renaming it in the scenes
    // too.
    const std::pair<const char*, Engine::Vector2> spots[] = {
        {"KitchenRightSpot", {260, -120}},      {"KitchenLeftSpot", {-260, -120}},
        {"KitchenPlayerWaveSpot", {-200, -80}}, {"KitchenWaiterSpot", {250, -100}},
        {"RestaurantSitSpot", {0, -120}},       {"RestaurantWaiterSpot", {330, -180}}};
    for (const auto& [name, position] : spots) view->SceneSpotList.emplace_back(screen.Placed(name, root, position));

    // Each character is an empty object with a skeleton graphic, added before the animator
    // component that goes with it.
    const auto character = [&screen, root](const char* name, Engine::Vector2 size) {
        Engine::GameObject* object = screen.Placed(name, root, {0, 0});
        Engine::UI::RectTransform::Of(object)->SetSizeDelta(size);
        object->AddComponent<Engine::SkeletonGraphic>();
        return object;
    };
    view->PlayerAnimator = character("PlayerAnimator", {300, 500})->AddComponent<::PlayerAnimator>();
    view->PetAnimator = character("PetAnimator", {200, 200})->AddComponent<::PetAnimator>();
    Engine::GameObject* waiter = character("WaiterAnimator", {300, 500});
    // The waiter's skeleton is attached here, not in SetUp; if it cannot be loaded the graphic is
    // left without data.
    if (const auto data = Engine::Resources::LoadSkeletonData(kWaiterSkeletonPath))
        waiter->GetComponent<Engine::SkeletonGraphic>()->SetSkeletonData(data);
    view->WaiterAnimator = waiter->AddComponent<::WaiterAnimator>();
    view->NpcAnimator = character("NpcAnimator", {300, 500})->AddComponent<::NpcAnimator>();

    Engine::GameObject* bubble = screen.Placed("NpcBubble", root, {0, 600});
    view->NpcBubble = bubble->AddComponent<Engine::UI::CanvasGroup>();
    screen.Picture("Board", bubble, "chef_challenge_bubble", {0, 0});
    view->NpcBubbleText1 = screen.SizedLabel("NpcBubbleText1", bubble, {0, 50}, 40, 800);
    view->NpcBubbleText2 = screen.SizedLabel("NpcBubbleText2", bubble, {0, -50}, 40, 800);

    Engine::GameObject* bottom = screen.Pin(screen.Placed("BottomContainer", root, {0, -870}), ScreenEdge::Bottom);
    screen.Picture("Bar", bottom, "serve_bottom_bar", {0, 0});
    view->DescriptionText = screen.SizedLabel("DescriptionText", bottom, {-90, 0}, 38, 780);
    Engine::UI::RectTransform::Of(view->DescriptionText->gameObject())->SetSizeDelta({780, 140});
    view->DescriptionText->SetColor({1, 1, 1, 1});
    Engine::UI::Button* skip = screen.Button("SkipButton", bottom, "button_skip", {410, 0});
    view->UITextList.emplace_back(screen.SizedLabel("ChefChallengeSkipText", skip->gameObject(), {0, 0}, 32, 160));
    skip->onClick.Subscribe([view] { view->OnSkipButtonClick(); });
    // Kept so that Init can show or hide the button on each start.
    view->SkipButton = skip->gameObject();
    return root;
}

}  // namespace ZUV::Views
