/*
 * Declares the panel that plays a trigger event's story, with its widgets, its content rows and
 * the state of the player's answer. Open is static and leads to Init, which takes the event and
 * expects a panel that is already shown. From there the button handlers and the scene routine
 * carry the story to a result scene. The answer, its result scene and the applied flag belong
 * together and have to change in step, since the outcome may be applied from more than one place.
 * Option and content lists are held by value, so their headers are included, while widgets and
 * business rows need just forward declarations.
 */
#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/views/BasePanelView.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/Routine.h"
#include "rules/ContentRows.h"
#include "rules/GachaRecipeData.h"
#include "rules/TriggerEventOptionSet.h"
#include "shop/VideoOffer.h"

// Declared outside any namespace because the fields below name them as ::NpcAnimator and so on;
// inside ZUV::Views those qualified names would not resolve.
class NpcAnimator;
class PetAnimator;
class PlayerAnimator;
class ToolAnimator;

namespace Engine {
class GameObject;
namespace UI {
class Button;
class CanvasGroup;
class Image;
class Text;
}  // namespace UI
}  // namespace Engine

namespace ZUV::Business {
class Ingredient;
class TriggerEvent;
class TriggerEventCharacter;
class TriggerEventScene;
class UserCustomizationSpot;
class UserRecipe;
}  // namespace ZUV::Business

namespace ZUV::Managers {
class ViewManager;
}

namespace ZUV::Views {

// A guest's or the pet's little story over the map: characters, a bubble, a yes-or-no question,
// a transition and a result scene.
class TriggerEventPanelView : public BasePanelView {
public:
    static constexpr const char* kResourcePath = "Views/UI/TriggerEventPanelView";
    // Ends in a slash, so an item's name can be appended as it stands.
    static constexpr const char* kSceneItemPath = "Views/UI/Event/";
    // World units the main camera drops while the story plays.
    static constexpr float kCameraDrop = 1.45f;

    // Field and type share one name, so the leading :: is needed here: a plain NpcAnimator in this
    // class would name the field.
    Engine::Ref<::NpcAnimator> NpcAnimator;
    Engine::Ref<::PlayerAnimator> PlayerAnimator;
    Engine::Ref<::PetAnimator> PetAnimator;
    Engine::Ref<::ToolAnimator> ToolAnimator;
    Engine::Ref<Engine::GameObject> RecipeContainer;
    Engine::Ref<Engine::UI::Image> RecipeDish;
    Engine::Ref<Engine::UI::Image> RecipeIcon;
    std::vector<Engine::Ref<Engine::GameObject>> SceneSpotList;
    Engine::Ref<Engine::GameObject> KitchenContainer;
    Engine::Ref<Engine::UI::Image> KitchenTable;
    Engine::Ref<Engine::GameObject> RestaurantContainer;
    Engine::Ref<Engine::UI::Image> RestaurantTable;
    Engine::Ref<Engine::GameObject> EventFrame;
    Engine::Ref<Engine::UI::CanvasGroup> TopCurrencyContainer;
    Engine::Ref<Engine::UI::Text> CoinText;
    Engine::Ref<Engine::UI::Text> GemText;
    Engine::Ref<Engine::UI::Text> CashText;
    Engine::Ref<Engine::UI::CanvasGroup> NpcBubble;
    Engine::Ref<Engine::GameObject> NpcBubbleArrow;
    Engine::Ref<Engine::UI::Text> NpcBubbleText;
    Engine::Ref<Engine::GameObject> BgCharacterContainer;
    Engine::Ref<Engine::GameObject> FgContainer;
    Engine::Ref<Engine::UI::Text> TitleText;
    Engine::Ref<Engine::UI::Text> DescriptionText;
    Engine::Ref<Engine::UI::Button> NoButton;
    Engine::Ref<Engine::UI::Text> NoButtonText;
    Engine::Ref<Engine::UI::Button> YesButton;
    Engine::Ref<Engine::UI::Text> YesButtonText;
    Engine::Ref<Engine::UI::Text> CurrencyYesButtonText;
    Engine::Ref<Engine::UI::Text> AdsYesButtonText;
    Engine::Ref<Engine::GameObject> NoInputYesContainer;
    Engine::Ref<Engine::GameObject> CurrencyYesContainer;
    Engine::Ref<Engine::GameObject> AdsYesContainer;
    Engine::Ref<Engine::UI::Image> CurrencyYesBackground;
    Engine::Ref<Engine::UI::Image> CurrencyIcon;
    Engine::Ref<Engine::UI::Text> CurrencyText;
    Engine::Ref<Engine::UI::Button> ConfirmButton;

    // Returns a reference to the panel's own string, which changes with the scene and dies with
    // the panel; copy it to keep a scene type for later.
    const std::string& CurrentSceneType() const { return _currentSceneType; }
    // Null until a scene recipe has been set, so test it before use.
    const std::shared_ptr<Business::UserRecipe>& SceneRecipe() const { return _sceneRecipe; }

    // The switch-scene overlay, then the story of the event.
    static void Open(Managers::ViewManager& viewManager, const std::shared_ptr<Business::TriggerEvent>& triggerEvent);
    static std::string IntroMapType(const Business::TriggerEvent& triggerEvent);
    // The caller shows the panel first.
    void Init(const std::shared_ptr<Business::TriggerEvent>& triggerEvent);
    void OnYesButtonClick();
    void OnNoButtonClick();
    void OnConfirmButtonClick();
    // Also called from outside: the result card calls it when its reward is collected, after
    // closing itself and before the map music resumes.
    void Close() override;
    void OnBackButtonClick() override;
    void UpdateNextSceneAnimation();
    bool HasOutputType(const std::string& outputType) const { return _options.HasOutputType(outputType); }

    static Engine::GameObject* Build(Engine::GameObject* parent);
    // The television a scene may stand on a table.
    static Engine::GameObject* BuildTelevision(Engine::GameObject* parent);

private:
    Engine::Routine SceneAnimation();
    void InitOnce();
    void InitTopCurrencyContainer();
    void AssignSceneSpot(Engine::GameObject* object, const Business::TriggerEventCharacter& character);
    void ShowCharacters(const std::string& sceneType);
    void ShowIntroTexts();
    void ShowYesFace();
    // Takes its text by value, so filling it in leaves the caller's string as it was.
    std::string FilledDescription(std::string text);
    std::string AmountText(const std::string& optionType);
    void ShowSceneItem(const std::string& sceneItem);
    Engine::Routine PopBubble();
    void GoToScene(const std::string& sceneType);
    void HandleAdsWatched();
    void OnNpcAnimatorEvent(const std::string& eventName);
    void ReturnToKitchen();
    const std::string& ResultSceneType();
    void ApplyOutcome();
    void PlaceTable(Engine::UI::Image* table, Engine::Component* mapTable);
    std::string Text(const std::string& textType);

    std::shared_ptr<Business::TriggerEvent> _triggerEvent;
    Services::TriggerEventOptionSet _options;
    Services::ContentList<Business::TriggerEventScene> _triggerEventSceneList;
    Services::ContentList<Business::TriggerEventCharacter> _triggerEventCharacterList;
    std::shared_ptr<Business::UserRecipe> _sceneRecipe;
    std::shared_ptr<Business::Ingredient> _sceneIngredient;
    std::shared_ptr<Business::UserCustomizationSpot> _playerHead, _playerBody, _playerHat, _kitchenPet;
    // Look spots up with find: the index operator would add an empty reference under an unknown
    // name.
    std::map<std::string, Engine::Ref<Engine::GameObject>> _sceneSpotDict;
    Engine::Ref<Engine::GameObject> _sceneItem;
    bool _inited = false;
    // The camera drop lasts as long as the story, so the place to return to is held here. With a
    // drop of 1.45, a camera at height 0 stands at -1.45 meanwhile.
    Engine::Vector3 _originalCameraPosition{};
    std::string _currentSceneType;
    std::string _currentDescription;
    std::string _currentBubble;
    VideoOffer _videoOffer;
    // The answer's outcome, drawn once and applied once: when its result is confirmed, or at a
    // pause or quit that comes first, so that a paid answer is never lost.
    std::optional<bool> _answeredYes;
    std::string _resultSceneType;
    // Keeps the two ways of applying the outcome apart: a player who answers, pauses and then
    // confirms still gets it once.
    bool _outcomeApplied = false;
    std::vector<Services::GachaRecipeData> _upgradedRecipe;
};

}  // namespace ZUV::Views
