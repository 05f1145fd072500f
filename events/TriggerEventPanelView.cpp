/*
 * Plays a story event as a cutscene: an intro with a yes or no answer, a transition, then a result
 * scene whose outcome goes into the player's data. Init loads the event and sets
 * _currentSceneType; UpdateNextSceneAnimation clears the stage and starts SceneAnimation, which
 * draws the scene that field names. An answer sets _answeredYes and moves to a transition, and the
 * routine goes on from there to the result by itself. ApplyOutcome pays the result once, on
 * confirm or on a save, whichever comes first. Close undoes what Init did to the camera, the HUD
 * and the map, so the two must be paired.
 */
#include "events/TriggerEventPanelView.h"

#include <algorithm>
#include <tuple>

#include "core/SoundManager.h"
#include "core/UpdateManager.h"
#include "core/animation/Animators.h"
#include "core/animation/NpcAnimator.h"
#include "core/animation/PlayerAnimator.h"
#include "core/animation/UIAnimation.h"
#include "core/dialogs/QuitGamePanelView.h"
#include "core/services/SceneService.h"
#include "core/subscriptions/PropertyWeakSubscription.h"
#include "core/views/Converters.h"
#include "core/views/GameOverlayView.h"
#include "core/views/ScreenBuilder.h"
#include "core/views/TextColor.h"
#include "core/views/UserServiceCalls.h"
#include "core/views/ViewManager.h"
#include "data/business/Ingredient.h"
#include "data/business/Recipe.h"
#include "data/business/TriggerEvent.h"
#include "data/business/TriggerEventCharacter.h"
#include "data/business/TriggerEventScene.h"
#include "data/business/UserCustomizationSpot.h"
#include "data/business/UserData.h"
#include "data/business/UserRecipe.h"
#include "data/business/Vocabularies.h"
#include "events/EventLayout.h"
#include "events/TriggerEventResultPanelView.h"
#include "core/views/UISprite.h"
#include "kitchen/GachaRecipeResultPanelView.h"
#include "kitchen/HUDView.h"
#include "kitchen/MapView.h"
#include "kitchen/PlayerSpot.h"
#include "platform/Format.h"
#include "platform/GameObject.h"
#include "platform/anim/SkeletonGraphic.h"
#include "platform/anim/TargetTweens.h"
#include "platform/anim/WidgetTweens.h"
#include "platform/resources/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Shadow.h"
#include "platform/ui/Text.h"
#include "platform/world/Camera.h"
#include "platform/world/SpriteRenderer.h"
#include "rules/Saturating.h"
#include "rules/UserService.h"

namespace ZUV::Views {

using namespace Business;

namespace {

// The resting place of the text frame. The intro lowers it by kIntroFrameDrop, to y = -560 - 52 =
// -612, and each later scene starts by putting it back here.
constexpr Engine::Vector2 kFramePosition{0, -560};
constexpr float kIntroFrameDrop = 52;
// Added to the speaker's height to place the bubble: a speaker at y = -180 gets a bubble at y =
// 150.
constexpr float kBubbleRaise = 330;
// Taken off the spot's height for an object with "Pet" in its name, so a pet at a spot of y = -180
// stands at y = -210.
constexpr float kPetDrop = 30;

Engine::UI::RectTransform* RectOf(Engine::GameObject* object) { return Engine::UI::RectTransform::Of(object); }
Engine::UI::RectTransform* RectOf(const Engine::Component* widget) { return RectOf(widget->gameObject()); }

// Decides both whether the confirm button is shown and whether a scene has an option to apply. A
// result scene type added elsewhere must be added here too, or its scene would end without a
// button to leave it.
bool IsResultScene(const std::string& sceneType) {
    return sceneType == TriggerEventSceneType::ResultYes1 || sceneType == TriggerEventSceneType::ResultYes2 ||
           sceneType == TriggerEventSceneType::ResultYesReward || sceneType == TriggerEventSceneType::ResultNo;
}

// The option a result scene applies: "ResultYes1" gives "Yes1", and so on.
std::string OptionOfScene(const std::string& sceneType) {
    // The six characters dropped are "Result". The check must come first, because substr throws on
    // a string shorter than that, and the scene type is empty until the story is answered.
    return IsResultScene(sceneType) ? sceneType.substr(6) : std::string();
}

}  // namespace

// The panel is shown and filled inside the overlay's callback, which may run after this method has
// returned. The manager is therefore held through a Ref and tested there, and the captured
// shared_ptr keeps the event alive until then. A null event opens nothing.
void TriggerEventPanelView::Open(Managers::ViewManager& viewManager, const std::shared_ptr<TriggerEvent>& triggerEvent) {
    if (!triggerEvent) return;
    Engine::Ref<Managers::ViewManager> manager(&viewManager);
    viewManager.GameOverlayView->ShowSwitchSceneOverlay(
        [manager, triggerEvent] {
            if (!manager) return;
            manager->TriggerEventPanelView->Show(true);
            manager->TriggerEventPanelView->Init(triggerEvent);
        },
        IntroMapType(*triggerEvent), true);
}

// The transition shows the room where the story begins.
std::string TriggerEventPanelView::IntroMapType(const TriggerEvent& triggerEvent) {
    // This runs before Init has stored the event, so it works from the one passed in. Restaurant
    // is the answer when there is no user service and when the event has no intro row, so the
    // overlay gets a room in either case.
    const auto service = UserServiceCalls::Service();
    if (!service) return MapType::Restaurant;
    const auto intro = Services::FirstWhere(service->GetTriggerEventSceneList(triggerEvent.TriggerEventId()),
                                            [](const TriggerEventScene& row) {
                                                return row.SceneType() == TriggerEventSceneType::Intro;
                                            });
    return intro ? intro->MapType() : MapType::Restaurant;
}

// Texts are found by their type together with the id of the current event, so _triggerEvent must
// be set before this is called.
std::string TriggerEventPanelView::Text(const std::string& textType) {
    return UserService()->GetTriggerEventText(textType, _triggerEvent->TriggerEventId());
}

// One panel serves one event after another, so whatever belongs to a single event is set anew here
// before its first scene starts. A null event stops at once and leaves the music, the camera and
// the HUD as they were.
void TriggerEventPanelView::Init(const std::shared_ptr<TriggerEvent>& triggerEvent) {
    _triggerEvent = triggerEvent;
    if (!_triggerEvent) return;
    const auto& service = UserService();
    if (auto* sound = SoundManager()) sound->PlayMusic("BG_event");
    const bool npcEvent = _triggerEvent->TriggerEventType() == TriggerEventType::Npc;
    if (npcEvent) service->ResetNpc();
    const int id = _triggerEvent->TriggerEventId();
    // The options must be loaded before the ingredient is chosen below, as that choice takes them
    // as input.
    _options = service->GetTriggerEventOptionSet(id);
    _videoOffer.Reset();
    // The answer, the result and the applied flag are cleared together. A leftover
    // _resultSceneType would be handed out again without a new choice, and a leftover
    // _outcomeApplied would keep this event from paying.
    _answeredYes.reset();
    _resultSceneType.clear();
    _outcomeApplied = false;
    _upgradedRecipe.clear();
    // An event with an EarnFV output gets its recipe now, so that the recipe shown in a scene and
    // the one ApplyOutcome upgrades are the same. For other events it stays null until
    // ShowSceneItem needs one.
    _sceneRecipe = HasOutputType(TriggerEventOutputType::EarnFV) ? service->GetRandomTriggerEventRecipe(false) : nullptr;
    _sceneIngredient = service->GetTriggerEventSceneIngredient(*_triggerEvent, _options);
    _triggerEventSceneList = service->GetTriggerEventSceneList(id);
    _triggerEventCharacterList = service->GetTriggerEventCharacterList(id);
    if (Engine::Camera* camera = Engine::Camera::Main()) {
        // Saved before the camera is lowered, for Close to restore. A second Init without a Close
        // between them would save the lowered position instead.
        _originalCameraPosition = camera->transform()->position();
        camera->transform()->SetPosition(_originalCameraPosition - Engine::Vector3{0, kCameraDrop, 0});
    }
    // Must follow the lowering of the camera, since PlaceTable measures where the map's tables
    // appear through it.
    InitOnce();
    auto* manager = ViewManager();
    if (manager->HUDView) manager->HUDView->gameObject()->SetActive(false);
    if (const MapView* map = manager->MapView.Get()) {
        // The sprites are copied at each Init, while InitOnce places the tables just the first
        // time, so a table changed on the map since then still looks right here. SetNativeSize has
        // to come after the new sprite, whose size it takes.
        RestaurantTable->SetSprite(map->RestaurantTable->sprite());
        KitchenTable->SetSprite(map->KitchenTable->sprite());
        RestaurantTable->SetNativeSize();
        KitchenTable->SetNativeSize();
    }
    RefreshLanguage();
    InitTopCurrencyContainer();
    // Set before the call below, because the routine finds its scene by this field.
    _currentSceneType = TriggerEventSceneType::Intro;
    UpdateNextSceneAnimation();
    // The wait is reset as soon as the event has opened, so it does not depend on how the player
    // answers.
    if (_triggerEvent->TriggerEventType() == TriggerEventType::Pet) service->ResetPetWaitTime();
}

// Holds the work that must not be repeated when the panel is used again: a second pass would
// subscribe to Saving and place the tables once more.
void TriggerEventPanelView::InitOnce() {
    if (_inited) return;
    _inited = true;
    if (const MapView* map = ViewManager()->MapView.Get()) {
        PlaceTable(RestaurantTable.Get(), map->RestaurantTable.Get());
        PlaceTable(KitchenTable.Get(), map->KitchenTable.Get());
    }
    // Spots are keyed by the names of their objects, and the Spot text of a character row must
    // match one of them to be found.
    for (const auto& spot : SceneSpotList) _sceneSpotDict[spot->name()] = spot;
    const auto& service = UserService();
    // The spots are fetched once and kept, but their customization ids are read each time
    // characters are shown. A missing spot is allowed and counts as id 0 there.
    _playerHead = service->GetUserCustomizationSpot("PlayerHead");
    _playerBody = service->GetUserCustomizationSpot("PlayerBody");
    _playerHat = service->GetUserCustomizationSpot("PlayerHat");
    _kitchenPet = service->GetUserCustomizationSpot(CustomizationType::KitchenPet);
    PlayerAnimator->Init("Animations/SkeletonData/Player/player_SkeletonData");
    NpcAnimator->SetEventCallback([this](const std::string& eventName) { OnNpcAnimatorEvent(eventName); });
    // A pause or a quit commits what the answer paid: its outcome goes with it.
    if (auto* updates = Tavlek::SceneService<Managers::UpdateManager>()) {
        // This subscription lasts beyond a single event, so the handler checks that the panel
        // still exists and is showing. It may run at any moment of the story, because ApplyOutcome
        // does nothing before an answer or after the outcome is applied.
        updates->Saving.Subscribe([self = Engine::Ref<TriggerEventPanelView>(this)] {
            if (self && self->IsShowing()) self->ApplyOutcome();
        });
    }
}

// The map's table seen through the lowered camera, at the same place on the screen.
void TriggerEventPanelView::PlaceTable(Engine::UI::Image* table, Engine::Component* mapTable) {
    // Without a camera or a map table, the table keeps the place it was built with.
    const Engine::Camera* camera = Engine::Camera::Main();
    if (!camera || !mapTable) return;
    const Engine::Vector2 screen = camera->WorldToScreenPoint(mapTable->transform()->position()).XY();
    const auto* parent = RectOf(table->gameObject()->parent());
    // The screen point is turned into the parent's own coordinates by the inverse of the parent's
    // screen matrix, since the anchored position is measured in the parent and not in screen
    // pixels.
    RectOf(table)->SetAnchoredPosition(parent->ScreenMatrix().Inverse().Apply(screen));
}

void TriggerEventPanelView::InitTopCurrencyContainer() {
    // This runs at each Init, so the subscriptions of the former one are dropped first and do not
    // pile up. The Saving subscription from InitOnce is not kept among the disposables and stays.
    ClearDisposables();
    const auto& data = UserService()->UserData();
    const std::pair<const char*, Engine::UI::Text*> bars[] = {
        {"UserCoin", CoinText.Get()}, {"UserGem", GemText.Get()}, {"UserCash", CashText.Get()}};
    for (const auto& [property, text] : bars) {
        // The lambda is called long after the loop and its array are gone, so it holds copies: the
        // user data, the label and the property name as a string of its own.
        const auto show = [data, text, property = std::string(property)] {
            const std::int64_t value = property == "UserCoin" ? data->UserCoin()
                                       : property == "UserGem" ? data->UserGem()
                                                               : data->UserCash();
            text->SetText(Converters::ShortenNumberText(value));
        };
        AddDisposable(Tavlek::PropertyWeakSubscription::Subscribe(data, property, show));
        // Called once directly, so that the label has its number without waiting for the currency
        // to change.
        show();
    }
}

// Reached through the callback given to NpcAnimator in InitOnce. Animation events with another
// name are ignored.
void TriggerEventPanelView::OnNpcAnimatorEvent(const std::string& eventName) {
    if (eventName == "camera")
        if (auto* sound = SoundManager()) sound->Play("SFX_camera");
}

// Hides or empties whatever the previous scene may have left, so SceneAnimation just has to turn
// on what its own scene needs. The buttons stay hidden until the routine reaches its end, so the
// player cannot answer a scene that is still being set up.
void TriggerEventPanelView::UpdateNextSceneAnimation() {
    NpcBubble->SetAlpha(0);
    TopCurrencyContainer->SetAlpha(0);
    // PopBubble finds the speaker by which character is active, so a character left over from the
    // last scene would draw the bubble to itself.
    for (Engine::Component* animator : std::initializer_list<Engine::Component*>{
             NpcAnimator.Get(), PlayerAnimator.Get(), PetAnimator.Get(), ToolAnimator.Get()})
        animator->gameObject()->SetActive(false);
    RecipeContainer->SetActive(false);
    DescriptionText->SetText("");
    NoButton->gameObject()->SetActive(false);
    YesButton->gameObject()->SetActive(false);
    ConfirmButton->gameObject()->SetActive(false);
    // There is at most one scene item at a time. Its parent is a table or container shared by the
    // scenes, so it would stay in view if it were not destroyed here.
    if (_sceneItem) Engine::Destroy(_sceneItem.Get());
    _sceneItem = nullptr;
    StartRoutine(SceneAnimation());
}

// A scene type without a row draws nothing, but a transition still leads on to its result. An
// intro or result scene ends with its buttons shown, and the next step then comes from a click.
Engine::Routine TriggerEventPanelView::SceneAnimation() {
    co_await Engine::RealSeconds(0.05);
    auto* frame = RectOf(EventFrame.Get());
    frame->SetAnchoredPosition(kFramePosition);
    const auto scene = Services::FirstWhere(_triggerEventSceneList,
                                  [&](const TriggerEventScene& row) { return row.SceneType() == _currentSceneType; });
    const bool intro = _currentSceneType == TriggerEventSceneType::Intro;
    if (scene) {
        KitchenContainer->SetActive(scene->MapType() == MapType::Kitchen);
        RestaurantContainer->SetActive(scene->MapType() == MapType::Restaurant);
        if (MapView* map = ViewManager()->MapView.Get()) {
            map->UpdateMap(scene->MapType());
            // Close ends this mode again with LeaveCutsceneAnimation.
            map->EnterCutsceneAnimation("TriggerEvent");
        }
        // The currency bars were made transparent for the new scene and return for the intro
        // alone. The title is set here once and stays for the scenes that follow.
        if (intro) {
            TopCurrencyContainer->SetAlpha(1);
            TitleText->SetText(Text(TriggerEventTextType::TitleText));
            frame->SetAnchoredPosition(kFramePosition - Engine::Vector2{0, kIntroFrameDrop});
        }
        const auto inScene = Services::AllWhere(_triggerEventCharacterList, [&](const TriggerEventCharacter& row) {
            return row.SceneType() == _currentSceneType;
        });
        // When a character is to move in, the stage stands without characters for half a second
        // before the slide begins.
        if (std::ranges::any_of(inScene, [](const auto& row) { return row->MoveIn(); }))
            co_await Engine::RealSeconds(0.5);
        ShowCharacters(_currentSceneType);
        if (intro) {
            ShowIntroTexts();
        } else {
            // The text key is the scene type with a suffix, so "ResultYes1" looks up
            // "ResultYes1DescriptionText" and "ResultYes1BubbleText".
            _currentDescription = Text(_currentSceneType + "DescriptionText");
            _currentBubble = Text(_currentSceneType + "BubbleText");
        }
        _currentDescription = FilledDescription(_currentDescription);
        ShowSceneItem(scene->SceneItem());
        DescriptionText->SetText(_currentDescription);
        if (!_currentBubble.empty()) {
            // A character that moves in needs 0.6 seconds, so it has arrived before the bubble
            // appears after 1.2. The bubble takes 0.2 more, and the buttons therefore follow 1.4
            // seconds after the description, or at once when there is no bubble text.
            co_await Engine::RealSeconds(1.2);
            co_await StartRoutine(PopBubble());
        }
        // The intro offers the two answers and a result scene offers confirm. A transition shows
        // no button and moves on by itself.
        NoButton->gameObject()->SetActive(intro);
        YesButton->gameObject()->SetActive(intro);
        ConfirmButton->gameObject()->SetActive(IsResultScene(_currentSceneType));
    }
    if (_currentSceneType == TriggerEventSceneType::TransitionYes) {
        // From here on _currentSceneType names the result, although the transition is still on the
        // stage for five seconds. The local scene keeps the transition's row for the check below.
        _currentSceneType = ResultSceneType();
        // An event may have no transition row. There is then nothing to look at, so the result
        // starts without the wait or the black-out, in a new routine that replaces this one.
        if (!scene) {
            UpdateNextSceneAnimation();
            co_return;
        }
        co_await Engine::RealSeconds(5);
        ViewManager()->GameOverlayView->ShowBlackOutOverlay([this] { UpdateNextSceneAnimation(); });
    } else if (_currentSceneType == TriggerEventSceneType::TransitionNo) {
        if (scene) co_await Engine::RealSeconds(5);
        _currentSceneType = ResultSceneType();
        if (!scene) {
            UpdateNextSceneAnimation();
            co_return;
        }
        ViewManager()->GameOverlayView->ShowBlackOutOverlay([this] { UpdateNextSceneAnimation(); });
    }
}

// Each type has a single animator, so if a scene lists two characters of one type, the later row
// moves and animates the same object again and is the one seen. A row of another type is passed
// over.
void TriggerEventPanelView::ShowCharacters(const std::string& sceneType) {
    for (const auto& character : _triggerEventCharacterList) {
        if (character->SceneType() != sceneType) continue;
        const std::string& type = character->CharacterType();
        const bool mirrored = character->Facing() == "Right";
        if (type == CharacterType::Player) {
            AssignSceneSpot(PlayerAnimator->gameObject(), *character);
            PlayerAnimator->UpdatePlayerSkin(_playerHead ? _playerHead->CustomizationId() : 0,
                                             _playerBody ? _playerBody->CustomizationId() : 0,
                                             _playerHat ? _playerHat->CustomizationId() : 0);
            // The player's "Idle" is played as "IdleUI" on this canvas; other animation names are
            // used as they stand.
            PlayerAnimator->PlayAnimation(character->AnimationName() == "Idle" ? "IdleUI" : character->AnimationName(),
                                          true);
            PlayerAnimator->FlipAnimation(mirrored);
        } else if (type == CharacterType::Pet) {
            AssignSceneSpot(PetAnimator->gameObject(), *character);
            PetAnimator->Init(_kitchenPet ? _kitchenPet->CustomizationId() : 0, character->AnimationName(), true);
            PetAnimator->FlipAnimation(mirrored);
            if (sceneType == TriggerEventSceneType::Intro || sceneType == TriggerEventSceneType::TransitionYes)
                if (auto* sound = SoundManager()) sound->Play("SFX_dog_bark");
        } else if (type == CharacterType::Npc) {
            AssignSceneSpot(NpcAnimator->gameObject(), *character);
            NpcAnimator->Init(character->NpcId(), character->AnimationName(), true, false);
            NpcAnimator->FlipAnimation(mirrored);
        }
    }
}

// Puts a character into the back or front layer, then at its spot, either directly or with a slide
// from the side.
void TriggerEventPanelView::AssignSceneSpot(Engine::GameObject* object, const TriggerEventCharacter& character) {
    object->SetActive(true);
    const std::string& spotName = character.Spot();
    // These two spots belong to the layer built before the kitchen and restaurant containers, so
    // whoever cooks or sits is behind the table. The other spots use the front layer.
    const bool back = spotName == "CookSpot" || spotName == "SitSpot";
    object->SetParent(back ? BgCharacterContainer.Get() : FgContainer.Get(), false);
    if (spotName == "CookSpot") ToolAnimator->gameObject()->SetActive(true);
    const auto found = _sceneSpotDict.find(spotName);
    // With an unknown spot the character is still shown, at the place it last had.
    if (found == _sceneSpotDict.end() || !found->second) return;
    const Engine::Vector2 spot = RectOf(found->second.Get())->anchoredPosition();
    const float drop = object->name().find("Pet") != std::string::npos ? kPetDrop : 0;
    auto* rect = RectOf(object);
    if (!character.MoveIn()) {
        rect->SetAnchoredPosition({spot.x, spot.y - drop});
        return;
    }
    // The distance from the spot at which the slide starts: LeftSpot at x = -300 is entered from
    // -500, MiddleSpot at 0 from 400, and RightSpot at 300 from 500. At other spots the slide
    // starts from where the object stands.
    const float offset = spotName == "LeftSpot" ? -200 : spotName == "MiddleSpot" ? 400 : spotName == "RightSpot" ? 200 : 0;
    const Engine::Vector2 start = offset != 0 ? Engine::Vector2{spot.x + offset, spot.y} : rect->anchoredPosition();
    // The tween below moves x alone, so the height set here is the final one.
    rect->SetAnchoredPosition({start.x, start.y - drop});
    Engine::TweenAnchorPosX(rect, spot.x, 0.6f).SetEase(Engine::Ease::OutQuad);
}

void TriggerEventPanelView::ShowIntroTexts() {
    _currentDescription = Text(TriggerEventTextType::IntroDescriptionText);
    _currentBubble = Text(TriggerEventTextType::IntroBubbleText);
    NoButtonText->SetText(Text(TriggerEventTextType::IntroNoText));
    const std::string yes = Text(TriggerEventTextType::IntroYesText);
    // ShowYesFace turns on one of three faces, each with its own label, so all three get the text.
    for (Engine::UI::Text* text : {YesButtonText.Get(), CurrencyYesButtonText.Get(), AdsYesButtonText.Get()})
        text->SetText(yes);
    // Must come before ShowYesFace, which disables the button when the price cannot be paid. That
    // method returns early for a free or video event, so without this line a button disabled by an
    // earlier event would stay so.
    YesButton->SetInteractable(true);
    ShowYesFace();
}

// Turns on exactly one face of the yes button: video, currency, or plain for any other input type.
// The price, its icon and the check of the player's balance matter just for the currency face.
void TriggerEventPanelView::ShowYesFace() {
    const std::string& input = _triggerEvent->InputType();
    const bool video = input == TriggerEventInputType::Video;
    const bool currency = input == TriggerEventInputType::Coin || input == TriggerEventInputType::Gem ||
                          input == TriggerEventInputType::Cash;
    AdsYesContainer->SetActive(video);
    CurrencyYesContainer->SetActive(currency);
    NoInputYesContainer->SetActive(!video && !currency);
    if (!currency) return;
    auto* manager = ViewManager();
    // The icon's name is built from the input type in lower case, so "Coin" gives "icon_coin".
    SetUISprite(manager, CurrencyIcon.Get(), "icon_" + Converters::LowerText(input));
    CurrencyText->SetText(Converters::ShortenNumberText(_triggerEvent->InputAmount()));
    const bool affordable = UserService()->CanSpendCurrency(input, _triggerEvent->InputAmount());
    SetUISprite(manager, CurrencyYesBackground.Get(), affordable ? "button_green_2" : "button_grey_2");
    for (auto* shadow : CurrencyYesButtonText->gameObject()->GetComponents<Engine::UI::Shadow>())
        shadow->SetEffectColor(affordable ? OutlineColor::GreenOutline : OutlineColor::GreyOutline);
    YesButton->SetInteractable(affordable);
}

// Gives the amount as the description shows it. These three outputs hold a fraction and are shown
// as a percentage, so 0.25 becomes 25 percent; other amounts are written as they are. A missing
// option gives an empty text.
std::string TriggerEventPanelView::AmountText(const std::string& optionType) {
    const auto option = _options.Get(optionType);
    if (!option) return "";
    const float amount = UserService()->GetTriggerEventOptionOutputAmount(*option);
    const std::string& type = option->OutputType();
    if (type == TriggerEventOutputType::DecreaseCookPeriod || type == TriggerEventOutputType::DecreaseShopPrice ||
        type == TriggerEventOutputType::IncreaseShopPrice)
        return Engine::ToString(amount * 100) + "%";
    return Engine::ToString(amount);
}

// Works on its own copy of the text and leaves a placeholder standing when there is no pet,
// ingredient or option to fill it from.
std::string TriggerEventPanelView::FilledDescription(std::string text) {
    const auto& service = UserService();
    if (_kitchenPet)
        Engine::ReplaceAll(text, "[PET_NAME]", service->GetOtherText("CustomizationName", _kitchenPet->CustomizationId()));
    if (_sceneIngredient)
        Engine::ReplaceAll(text, "[INGREDIENT_NAME]",
                           service->GetOtherText("IngredientName", _sceneIngredient->IngredientId()));
    std::string optionType;
    // The intro quotes the amount of Yes1, because no result has been chosen at that point.
    // Transitions and ResultYesReward have no amount to fill in.
    if (_currentSceneType == TriggerEventSceneType::Intro || _currentSceneType == TriggerEventSceneType::ResultYes1)
        optionType = TriggerEventOptionType::Yes1;
    else if (_currentSceneType == TriggerEventSceneType::ResultYes2)
        optionType = TriggerEventOptionType::Yes2;
    else if (_currentSceneType == TriggerEventSceneType::ResultNo)
        optionType = TriggerEventOptionType::No;
    // The option is checked here because AmountText returns an empty text for a missing one, which
    // would wipe out the placeholder.
    if (!optionType.empty() && _options.Get(optionType)) Engine::ReplaceAll(text, "[AMOUNT]", AmountText(optionType));
    return text;
}

void TriggerEventPanelView::ShowSceneItem(const std::string& sceneItem) {
    if (sceneItem.empty()) return;
    const auto& service = UserService();
    auto* manager = ViewManager();
    if (sceneItem == "UnlockedRecipe" || sceneItem == "Recipe") {
        // Drawn once and then kept, so later scenes of the event show the same recipe, and an
        // EarnFV event shows the one already drawn in Init.
        if (!_sceneRecipe) _sceneRecipe = service->GetRandomTriggerEventRecipe(sceneItem == "Recipe");
        RecipeContainer->SetActive(true);
        const auto& recipe = _sceneRecipe ? _sceneRecipe->Recipe() : nullptr;
        SetRecipeIcon(manager, RecipeIcon.Get(), recipe.get());
        SetUISprite(manager, RecipeDish.Get(), recipe && recipe->EventId() > 0 ? "dish_event" : "dish_1");
        return;
    }
    const std::string path = kSceneItemPath + sceneItem;
    // An item without a prefab is left out, and the scene goes on without it.
    if (!Engine::Resources::HasPrefab(path)) return;
    Engine::GameObject* parent = sceneItem == "KitchenTV"      ? KitchenTable->gameObject()
                                 : sceneItem == "RestaurantTV" ? RestaurantTable->gameObject()
                                                               : FgContainer.Get();
    Engine::GameObject* item = Engine::Resources::Instantiate(path, parent);
    const auto middle = _sceneSpotDict.find("MiddleSpot");
    if (middle != _sceneSpotDict.end() && middle->second) {
        // World positions are used because the spot and the item have different parents, so their
        // anchored positions cannot be compared. The item keeps its own depth.
        const Engine::Vector3 spot = middle->second->transform()->position();
        item->transform()->SetPosition({spot.x, spot.y, item->transform()->position().z});
    }
    item->transform()->SetLocalScale({1, 1, 1});
    _sceneItem = item;
}

Engine::Routine TriggerEventPanelView::PopBubble() {
    auto* bubble = RectOf(NpcBubble.Get());
    // The player speaks if present, otherwise the NPC. With neither on the stage, as when a pet is
    // alone, the bubble keeps the height it had.
    Engine::GameObject* speaker = PlayerAnimator->gameObject()->activeSelf() ? PlayerAnimator->gameObject()
                                  : NpcAnimator->gameObject()->activeSelf()  ? NpcAnimator->gameObject()
                                                                             : nullptr;
    if (speaker)
        bubble->SetAnchoredPosition({bubble->anchoredPosition().x, RectOf(speaker)->anchoredPosition().y + kBubbleRaise});
    if (auto* sound = SoundManager()) sound->Play("SFX_speech_bubble");
    Engine::TweenFade(NpcBubble.Get(), 1, 0.2f);
    bubble->SetLocalScale({0.9f, 0.9f, 0.9f});
    Engine::TweenScale(bubble, 1, 0.2f).SetEase(Engine::Ease::OutBack, 3);
    NpcBubbleText->SetText(_currentBubble);
    // The arrow keeps its built direction when one character is in the scene and is mirrored for
    // any other number.
    const auto standing = std::ranges::count_if(_triggerEventCharacterList, [&](const auto& row) {
        return row->SceneType() == _currentSceneType;
    });
    NpcBubbleArrow->transform()->SetLocalScale({standing == 1 ? 1.0f : -1.0f, 1, 1});
    // As long as the two tweens above, so the caller goes on when the bubble is fully shown.
    co_await Engine::RealSeconds(0.2);
}

// The scene type changes at once, but the stage is cleared and redrawn in the overlay's callback.
void TriggerEventPanelView::GoToScene(const std::string& sceneType) {
    _currentSceneType = sceneType;
    ViewManager()->GameOverlayView->ShowBlackOutOverlay([this] { UpdateNextSceneAnimation(); });
}

void TriggerEventPanelView::OnYesButtonClick() {
    const auto& service = UserService();
    // Recorded at the press, before any payment. For a video event this means the yes is counted
    // even if the video is not watched to its end.
    service->RecordTriggerEventAnswer(*_triggerEvent, true);
    const std::string& input = _triggerEvent->InputType();
    if (input == TriggerEventInputType::Video) {
        // The shared video procedure plays the button sound.
        _videoOffer.OnVideoButtonClick(*this, "", [this] { HandleAdsWatched(); }, VideoOffer::Attribution::AtPress);
        return;
    }
    if (auto* sound = SoundManager()) sound->PlayButtonGeneral();
    // The price is taken before _answeredYes is set, because from that moment a save may apply the
    // outcome. An event without an ingredient passes 0.
    service->SpendTriggerEventInput(*_triggerEvent, _sceneIngredient ? _sceneIngredient->IngredientId() : 0);
    _answeredYes = true;
    GoToScene(TriggerEventSceneType::TransitionYes);
}

// The video is the price, so nothing is spent here. Until this runs _answeredYes stays empty, and
// a save during the video applies no outcome.
void TriggerEventPanelView::HandleAdsWatched() {
    _answeredYes = true;
    GoToScene(TriggerEventSceneType::TransitionYes);
}

void TriggerEventPanelView::OnNoButtonClick() {
    if (auto* sound = SoundManager()) sound->PlayButtonGeneral();
    UserService()->RecordTriggerEventAnswer(*_triggerEvent, false);
    _answeredYes = false;
    GoToScene(TriggerEventSceneType::TransitionNo);
}

// The result is chosen at the first call after the answer and then kept, so the scene shown and
// the option paid are the same however often this is asked. Before the answer it returns an empty
// string and chooses nothing.
const std::string& TriggerEventPanelView::ResultSceneType() {
    if (_resultSceneType.empty() && _answeredYes)
        _resultSceneType = *_answeredYes ? UserService()->GetTriggerEventYesResult(*_triggerEvent, _options)
                                         : std::string(TriggerEventSceneType::ResultNo);
    return _resultSceneType;
}

// The result's option, applied once the story is answered; its result panels only show it.
void TriggerEventPanelView::ApplyOutcome() {
    if (_outcomeApplied || !_answeredYes) return;
    // Set before any call to the service, so that a save raised during those calls could not apply
    // the outcome a second time. A result without an option counts as applied too.
    _outcomeApplied = true;
    // Taken from the chosen result and not from _currentSceneType, which may still name the
    // transition when a save comes in. "ResultYes2" applies the option "Yes2".
    const auto option = _options.Get(OptionOfScene(ResultSceneType()));
    if (!option || option->OutputType() == TriggerEventOutputType::None) return;
    const auto& service = UserService();
    if (option->OutputType() == TriggerEventOutputType::EarnFV) {
        const int gain = Services::WholeSetting(service->GetTriggerEventOptionOutputAmount(*option));
        // Kept for OnConfirmButtonClick, which shows it in the recipe panel; a save may have done
        // the upgrade well before that.
        _upgradedRecipe = service->TriggerEventUpgradeRecipe(_sceneRecipe, gain);
        return;
    }
    const bool ingredient = option->OutputType() == TriggerEventOutputType::EarnIngredient;
    service->ApplyTriggerEventOption(*option, ingredient && _sceneIngredient ? _sceneIngredient->IngredientId() : 0);
}

void TriggerEventPanelView::OnConfirmButtonClick() {
    if (auto* sound = SoundManager()) sound->PlayButtonGeneral();
    // Must come before the result panels are opened, since _upgradedRecipe is filled here unless a
    // save has already done it.
    ApplyOutcome();
    const auto option = _options.Get(OptionOfScene(_currentSceneType));
    auto* manager = ViewManager();
    const std::string outputType = option ? option->OutputType() : std::string(TriggerEventOutputType::None);
    if (outputType == TriggerEventOutputType::EarnFV) {
        Close();
        manager->GachaRecipeResultPanelView->Show(true);
        manager->GachaRecipeResultPanelView->Init(_upgradedRecipe);
        return;
    }
    if (outputType == TriggerEventOutputType::None) {
        // With the button hidden it cannot be pressed twice, and the back button no longer stands
        // for confirm.
        ConfirmButton->gameObject()->SetActive(false);
        manager->GameOverlayView->ShowSwitchSceneOverlay([this] { ReturnToKitchen(); }, MapType::Restaurant, false);
        return;
    }
    ConfirmButton->gameObject()->SetActive(false);
    const bool ingredient = outputType == TriggerEventOutputType::EarnIngredient;
    manager->TriggerEventResultPanelView->Show(true);
    // Given the same option and ingredient id that ApplyOutcome used, so the panel shows what was
    // really paid. This panel is not closed here.
    manager->TriggerEventResultPanelView->Init(option, ingredient && _sceneIngredient ? _sceneIngredient->IngredientId() : 0);
}

// Init replaced the map's music with the event's, and Close does not bring it back, so this does.
void TriggerEventPanelView::ReturnToKitchen() {
    Close();
    ViewManager()->ResumeMapMusic();
}

// The map goes to the kitchen whichever room the last scene used. The NPC is reset here as well as
// in Init, so an NPC event both starts and ends with a fresh one.
void TriggerEventPanelView::Close() {
    if (_triggerEvent && _triggerEvent->TriggerEventType() == TriggerEventType::Npc) UserService()->ResetNpc();
    auto* manager = ViewManager();
    if (MapView* map = manager->MapView.Get()) {
        map->UpdateMap(MapType::Kitchen);
        map->LeaveCutsceneAnimation();
    }
    if (manager->HUDView) manager->HUDView->gameObject()->SetActive(true);
    if (Engine::Camera* camera = Engine::Camera::Main()) camera->transform()->SetPosition(_originalCameraPosition);
    BasePanelView::Close();
}

void TriggerEventPanelView::OnBackButtonClick() {
    // While confirm is visible, back does the same as pressing it. At any other time the event
    // cannot be left by going back, and the player is asked about quitting the game instead.
    if (ConfirmButton->gameObject()->activeSelf()) return OnConfirmButtonClick();
    if (auto* manager = ViewManager(); manager && manager->QuitGamePanelView) {
        manager->QuitGamePanelView->Init();
        manager->QuitGamePanelView->Show(true);
    }
}

namespace {

// A character drawn by a skeleton on the canvas.
template <class Animator>
Animator* Character(const ScreenBuilder& screen, const std::string& name, Engine::GameObject* parent,
                    Engine::Vector2 size) {
    Engine::GameObject* object = screen.Placed(name, parent, {0, 0});
    RectOf(object)->SetSizeDelta(size);
    object->AddComponent<Engine::SkeletonGraphic>();
    return object->AddComponent<Animator>();
}

// The containers are created from back to front: characters behind the tables, the two rooms with
// their tables, then the front characters. AssignSceneSpot relies on this order.
void BuildStage(const ScreenBuilder& screen, TriggerEventPanelView* view, Engine::GameObject* content) {
    view->BgCharacterContainer = screen.Stretched("BgCharacterContainer", content);
    view->KitchenContainer = screen.Stretched("KitchenContainer", content);
    // The tables are built without a picture, as Init copies the sprite from the map.
    view->KitchenTable = screen.Picture("KitchenTable", view->KitchenContainer.Get(), "", {0, 0});
    view->RestaurantContainer = screen.Stretched("RestaurantContainer", content);
    view->RestaurantTable = screen.Picture("RestaurantTable", view->RestaurantContainer.Get(), "", {0, 0});
    view->FgContainer = screen.Stretched("FgContainer", content);
    Engine::GameObject* spots = screen.Stretched("SceneSpots", content);
    // These names are used as keys: InitOnce files the spots under them, and AssignSceneSpot
    // compares with them to choose the layer and the slide.
    const std::pair<const char*, Engine::Vector2> places[] = {{"LeftSpot", {-300, -180}},
                                                              {"MiddleSpot", {0, -200}},
                                                              {"RightSpot", {300, -180}},
                                                              {"CookSpot", {0, 260}},
                                                              {"SitSpot", {-260, 60}}};
    for (const auto& [name, position] : places) view->SceneSpotList.emplace_back(screen.Placed(name, spots, position));
    Engine::GameObject* fg = view->FgContainer.Get();
    // The front container is just the starting parent, since AssignSceneSpot moves a character to
    // the layer its spot calls for.
    view->NpcAnimator = Character<::NpcAnimator>(screen, "NpcCharacter", fg, {300, 460});
    view->PlayerAnimator = Character<::PlayerAnimator>(screen, "PlayerCharacter", fg, {300, 460});
    // The name must keep "Pet" in it, because AssignSceneSpot recognises a pet by that and lowers
    // it.
    view->PetAnimator = Character<::PetAnimator>(screen, "PetCharacter", fg, {220, 200});
    view->ToolAnimator = Character<::ToolAnimator>(screen, "ToolCharacter", view->BgCharacterContainer.Get(), {260, 200});
    RectOf(view->ToolAnimator.Get())->SetAnchoredPosition({0, 140});
    Engine::GameObject* recipe = screen.Placed("RecipeContainer", content, {0, -60});
    view->RecipeContainer = recipe;
    view->RecipeDish = screen.Picture("RecipeDish", recipe, "dish_1", {0, 0});
    view->RecipeIcon = screen.Picture("RecipeIcon", recipe, "recipe_dummy", {0, 30});
}

void BuildTexts(const ScreenBuilder& screen, TriggerEventPanelView* view, Engine::GameObject* content) {
    Engine::UI::Image* frame = screen.Picture("EventFrame", content, "trigger_event_frame", kFramePosition);
    view->EventFrame = frame->gameObject();
    view->TitleText = screen.SizedLabel("TitleText", frame->gameObject(), {0, 110}, 52, 900);
    view->DescriptionText = screen.SizedLabel("DescriptionText", frame->gameObject(), {0, -10}, 40, 900);
    RectOf(view->DescriptionText.Get())->SetSizeDelta({900, 150});
    Engine::GameObject* bar = screen.Pin(screen.Placed("TopCurrencyContainer", content, {0, 860}), ScreenEdge::Top);
    view->TopCurrencyContainer = bar->AddComponent<Engine::UI::CanvasGroup>();
    // The last entry is the address of the view's own field, so the loop can store each label it
    // makes there.
    const std::tuple<const char*, const char*, Engine::Ref<Engine::UI::Text>*> currencies[] = {
        {"icon_coin", "TopCoin", &view->CoinText}, {"icon_gem", "TopGem", &view->GemText},
        {"icon_cash", "TopCash", &view->CashText}};
    // The bars stand at x = -320, 0 and 320. Each icon is 90 to the left and each amount 20 to the
    // right, so the coin icon is at -410 and its number at -300.
    float x = -320;
    for (const auto& [icon, name, text] : currencies) {
        screen.Picture(std::string(name) + "Frame", bar, "currency_frame", {x, 0});
        screen.Picture(std::string(name) + "Icon", bar, icon, {x - 90, 0});
        *text = screen.SizedLabel(std::string(name) + "Amount", bar, {x + 20, 0}, 40, 170);
        x += 320;
    }
    Engine::UI::Image* bubble = screen.Picture("NpcBubble", content, "speech_bubble", {0, 300});
    view->NpcBubble = bubble->gameObject()->AddComponent<Engine::UI::CanvasGroup>();
    view->NpcBubbleArrow = screen.Picture("NpcBubbleArrow", bubble->gameObject(), "speech_bubble_arrow", {-120, -110})->gameObject();
    view->NpcBubbleText = screen.SizedLabel("NpcBubbleText", bubble->gameObject(), {0, 10}, 34, 380);
    RectOf(view->NpcBubbleText.Get())->SetSizeDelta({380, 130});
}

void BuildButtons(const ScreenBuilder& screen, TriggerEventPanelView* view, Engine::GameObject* content) {
    Engine::GameObject* buttons = screen.Pin(screen.Placed("ButtonContainer", content, {0, -800}), ScreenEdge::Bottom);
    view->NoButton = screen.Button("NoButton", buttons, "button_red_2", {-230, 0});
    // The handlers hold a bare pointer to the view. The buttons are built beneath the view's own
    // object and belong to the same screen.
    view->NoButton->onClick.Subscribe([view] { view->OnNoButtonClick(); });
    view->NoButtonText = screen.SizedLabel("NoButtonText", view->NoButton->gameObject(), {0, 0}, 44, 300);
    view->YesButton = screen.Button("YesButton", buttons, "button_green_2", {230, 0});
    view->YesButton->onClick.Subscribe([view] { view->OnYesButtonClick(); });
    Engine::GameObject* yes = view->YesButton->gameObject();
    // The three faces lie on top of each other inside the one button, and ShowYesFace decides
    // which is active.
    view->NoInputYesContainer = screen.Placed("NoInputYesContainer", yes, {0, 0});
    view->YesButtonText = screen.SizedLabel("YesButtonText", view->NoInputYesContainer.Get(), {0, 0}, 44, 300);
    view->CurrencyYesContainer = screen.Placed("CurrencyYesContainer", yes, {0, 0});
    view->CurrencyYesBackground = screen.Picture("CurrencyYesBackground", view->CurrencyYesContainer.Get(), "button_green_2", {0, 0});
    // The background covers the button, so it must let taps through to it.
    view->CurrencyYesBackground->SetRaycastTarget(false);
    view->CurrencyYesButtonText = screen.SizedLabel("CurrencyYesButtonText", view->CurrencyYesContainer.Get(), {0, 24}, 36, 300);
    // ShowYesFace recolours the shadows it finds on this label to match a green or grey button, so
    // the label needs one.
    view->CurrencyYesButtonText->gameObject()->AddComponent<Engine::UI::Shadow>();
    view->CurrencyIcon = screen.Picture("CurrencyIcon", view->CurrencyYesContainer.Get(), "icon_coin", {-50, -28});
    view->CurrencyIcon->transform()->SetLocalScale({0.7f, 0.7f, 1});
    view->CurrencyText = screen.SizedLabel("CurrencyText", view->CurrencyYesContainer.Get(), {30, -28}, 32, 160);
    view->AdsYesContainer = screen.Placed("AdsYesContainer", yes, {0, 0});
    screen.Picture("AdsIcon", view->AdsYesContainer.Get(), "icon_video", {-110, 0});
    view->AdsYesButtonText = screen.SizedLabel("AdsYesButtonText", view->AdsYesContainer.Get(), {30, 0}, 40, 230);
    // Placed in the middle, between the two answers, as it is not shown together with them.
    view->ConfirmButton = screen.Button("ConfirmButton", buttons, "button_confirm", {0, 0});
    view->ConfirmButton->onClick.Subscribe([view] { view->OnConfirmButtonClick(); });
    view->UITextList.emplace_back(screen.SizedLabel("OkayText", view->ConfirmButton->gameObject(), {0, 0}, 44, 280));
}

}  // namespace

Engine::GameObject* TriggerEventPanelView::BuildTelevision(Engine::GameObject* parent) {
    ScreenBuilder screen("Television", parent);
    Engine::GameObject* root = screen.root();
    auto* rect = RectOf(root);
    // With both anchors at the centre, the size below is the real size and does not stretch with
    // the parent.
    rect->SetAnchorMin({0.5f, 0.5f});
    rect->SetAnchorMax({0.5f, 0.5f});
    rect->SetSizeDelta({260, 200});
    screen.Picture("Screen", root, "tv_prop", {0, 0})->SetRaycastTarget(false);
    return root;
}

Engine::GameObject* TriggerEventPanelView::Build(Engine::GameObject* parent) {
    ScreenBuilder screen("TriggerEventPanelView", parent);
    auto* view = screen.root()->AddComponent<TriggerEventPanelView>();
    Engine::GameObject* content = screen.Stretched("Content", screen.root());
    auto* fade = screen.root()->AddComponent<FadeInAnimation>();
    // The fade works on the group of the content object, which holds the stage, texts and buttons,
    // so they appear as one.
    fade->Content = content->AddComponent<Engine::UI::CanvasGroup>();
    view->TransitionInAnimation = fade;
    // Taps meant for the map stop here.
    content->AddComponent<Engine::UI::Image>()->SetColor({0, 0, 0, 0});
    // The stage stands at the map's scale; its bars go to the edges of a taller screen.
    screen.FitHeight(content, ScreenBuilder::kReferenceHeight);
    // The three parts share one parent and are built from back to front, so the texts lie over the
    // stage and the buttons over both.
    BuildStage(screen, view, content);
    BuildTexts(screen, view, content);
    BuildButtons(screen, view, content);
    return screen.root();
}

}  // namespace ZUV::Views
