/*
 * Runs the playable map: it builds the kitchen and restaurant scenes, mirrors the user's data in
 * them and turns taps into actions. Build creates the objects and Init then binds them to the
 * data, after which property subscriptions keep them current. Update passes each press to
 * DoRayCast, which chooses an action by the name of the object hit, so those names form a contract
 * between building and tapping. The edit and cutscene flags are shared state that keeps data
 * changes from bringing hidden objects back.
 */
#include "kitchen/MapView.h"

#include "core/animation/Animators.h"
#include "core/animation/PlayerAnimator.h"
#include "core/services/SecureRandom.h"
#include "core/subscriptions/PropertyWeakSubscription.h"
#include "core/views/Atlas.h"
#include "core/views/Converters.h"
#include "core/views/GameOverlayView.h"
#include "core/views/ViewManager.h"
#include "data/business/Customization.h"
#include "data/business/UserCookSpot.h"
#include "data/business/UserCustomizationSpot.h"
#include "data/business/UserData.h"
#include "data/business/Vocabularies.h"
#include "events/TriggerEventPanelView.h"
#include "kitchen/CookSpotView.h"
#include "kitchen/HUDView.h"
#include "kitchen/PlayerSpot.h"
#include "kitchen/PlayerView.h"
#include "kitchen/WorldBuilder.h"
#include "menus/DecorationPanelView.h"
#include "menus/EarnPanelView.h"
#include "menus/PlayerCustomizationPanelView.h"
#include "platform/Log.h"
#include "platform/Transform.h"
#include "platform/input/Input.h"
#include "platform/resources/Resources.h"
#include "platform/resources/SpriteTable.h"
#include "platform/ui/EventSystem.h"
#include "platform/world/BoxCollider2D.h"
#include "platform/world/Camera.h"
#include "platform/world/SpriteRenderer.h"
#include "rules/UserService.h"

namespace ZUV::Views {

namespace {

constexpr Engine::Vector2 kPetCollider{2, 2};
// Twice the resting size on each side, because stroking the pet moves the pointer about and
// UpdateHold ends the hold as soon as the pointer leaves the collider.
constexpr Engine::Vector2 kHeldPetCollider{4, 4};
// What a sprite that the files lack is drawn as.
constexpr Engine::Vector2 kPlaceholderSize{256, 256};
constexpr Engine::Color kPlaceholderColor{0.6f, 0.6f, 0.6f, 1};

// Accepts null and skips objects already in the wanted state, so callers can repeat a request
// freely.
void SetActive(Engine::GameObject* object, bool active) {
    if (object && object->activeSelf() != active) object->SetActive(active);
}

bool Contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

// A missing sprite is logged and replaced by a grey square carrying the same name, so the
// decoration keeps a visible place in the scene.
void SetSprite(Engine::SpriteRenderer* renderer, std::optional<Engine::SpriteRef> sprite, const std::string& name) {
    if (!sprite) {
        Engine::Log::Warning("decoration sprite not found: " + name);
        sprite = Engine::SpriteRef{.name = name, .size = kPlaceholderSize, .color = kPlaceholderColor};
    }
    renderer->SetSprite(*sprite);
    WorldBuilder::FitToSprite(renderer->gameObject());
}

Engine::Vector2 PointerPosition() { return Engine::Input::mousePosition().XY(); }

}  // namespace

// The order matters: the spot dictionary is filled before InitPlayer looks up the stand, and the
// cook spot views exist before OnDinerLevelChanged walks through them. Each subscription is paired
// with a direct call to its handler, so the present value is applied as well as later changes.
void MapView::Init() {
    const auto& service = UserService();
    UserData = service->UserData();
    PetSpot = service->GetUserCustomizationSpot("KitchenPet");
    // Keyed by object name for FindPlayerSpot. If two spots had the same name, the later one would
    // replace the earlier.
    for (const auto& spot : PlayerSpotList)
        if (spot) _playerSpotDict[spot->name()] = spot;

    for (const auto& spot : service->UserCustomizationSpotList()) {
        AddDisposable(Tavlek::PropertyWeakSubscription::Subscribe<Business::UserCustomizationSpot,
                                                                  std::shared_ptr<Business::UserCustomizationSpot>>(
            spot, "CustomizationId", [this](const auto& changed) { OnCustomizationIdChanged(changed); }, spot));
        AssignCustomization(*spot);
    }
    InitCookSpots();
    InitPlayer();
    UpdateMap(MapType::Kitchen);

    AddDisposable(Tavlek::PropertyWeakSubscription::Subscribe(UserData, "DinerLevel", [this] { OnDinerLevelChanged(); }));
    OnDinerLevelChanged();
    // Without a pet spot there is no wait time to follow, and UpdateKitchenPet keeps the pet
    // hidden.
    if (PetSpot) {
        AddDisposable(Tavlek::PropertyWeakSubscription::Subscribe(PetSpot, "RemainPetWaitTime",
                                                                  [this] { OnRemainPetWaitTimeChanged(); }));
        OnRemainPetWaitTimeChanged();
    }
    // The skeleton has to be set up before the two gem handlers below, which show, hide and
    // animate it.
    CollectGemAnimator->Init(kGemBoxSkeleton, "Ready", true);
    AddDisposable(
        Tavlek::PropertyWeakSubscription::Subscribe(UserData, "PassiveGem", [this] { UpdateShowCollectGemAnimator(); }));
    UpdateShowCollectGemAnimator();
    AddDisposable(Tavlek::PropertyWeakSubscription::Subscribe(UserData, "PassiveGemRemainTime",
                                                              [this] { OnPassiveGemRemainTimeChanged(); }));
    OnPassiveGemRemainTimeChanged();
    // Set last, since Update ignores input until then and so does not act on a half-bound map.
    _inited = true;
}

void MapView::InitCookSpots() {
    for (const auto& spot : UserService()->UserCookSpotList()) {
        // Spots are numbered from 1 and the transforms from 0, so spot 3 uses index 2. Spot 0
        // would wrap round to a huge index; the check below rejects it along with numbers beyond
        // the list, and the loop goes on with the next spot.
        const auto index = static_cast<std::size_t>(spot->Spot() - 1);
        if (spot->Spot() < 1 || index >= CookSpotTransformList.size()) {
            Engine::Log::Warning("no place in the kitchen for cook spot " + std::to_string(spot->Spot()));
            continue;
        }
        Engine::GameObject* object =
            Engine::Resources::Instantiate(CookSpotView::kResourcePath, CookSpotTransformList[index].Get());
        // DoRayCast recognises a cook spot by this name, so the prefix must stay in it for taps to
        // reach the view.
        object->SetName(CookSpotView::kObjectName + std::to_string(spot->Spot()));
        auto* view = object->GetComponent<CookSpotView>();
        view->Init(spot);
        CookSpotList.emplace_back(view);
    }
}

// Creates the chef only when there is none yet, so a further call sets up the existing one again.
// The stand spot must be in the dictionary, as its transform is read below.
void MapView::InitPlayer() {
    Engine::GameObject* stand = FindPlayerSpot(PlayerSpot::KitchenStandSpot);
    if (!_playerView)
        _playerView = Engine::Resources::Instantiate(Views::PlayerView::kResourcePath, KitchenContainer.Get())
                          ->GetComponent<Views::PlayerView>();
    _playerView->Init(stand);
    // The edit mode chef waits hidden at the same place as the working one; OnEditModeUpdated
    // swaps the two.
    SetActive(EditPlayerAnimator->gameObject(), false);
    EditPlayerAnimator->Init(Views::PlayerView::kSkeletonDataPath);
    EditPlayerAnimator->transform()->SetPosition(stand->transform()->position());
}

// An unknown name gives null, which GetNextWaypoint can pass on to its caller.
Engine::GameObject* MapView::FindPlayerSpot(const std::string& name) const {
    const auto found = _playerSpotDict.find(name);
    return found == _playerSpotDict.end() ? nullptr : found->second.Get();
}

// Shows the container that matches and hides the other; a type that is neither hides both.
void MapView::UpdateMap(const std::string& mapType) {
    SetActive(KitchenContainer.Get(), mapType == MapType::Kitchen);
    SetActive(RestaurantContainer.Get(), mapType == MapType::Restaurant);
}

void MapView::OnDinerLevelChanged() {
    for (const auto& spot : CookSpotList)
        if (spot) spot->OnDinerLevelChanged();
    UpdateKitchenPet();
}

// Customizations.

void MapView::OnCustomizationIdChanged(const std::shared_ptr<Business::UserCustomizationSpot>& spot) {
    AssignCustomization(*spot);
}

// Maps a customization type to its plain sprite. The pet, the background and the player's parts
// are not in the table and give null, so they need handling elsewhere.
Engine::SpriteRenderer* MapView::DecorationOf(const std::string& customizationType) const {
    const std::pair<const char*, const Engine::Ref<Engine::SpriteRenderer>*> decorations[] = {
        {"KitchenDecoration1", &KitchenDecoration1}, {"KitchenDecoration2", &KitchenDecoration2},
        {"KitchenDecoration3", &KitchenDecoration3}, {"KitchenDecoration4", &KitchenDecoration4},
        {"KitchenWindow", &KitchenWindow},           {"KitchenTable", &KitchenTable}};
    for (const auto& [type, renderer] : decorations)
        if (customizationType == type) return renderer->Get();
    return nullptr;
}

// Applies one spot to the scene, both from Init and on each change of its customization id. Types
// with no place in the kitchen scene, such as the player's parts, fall through without effect.
void MapView::AssignCustomization(const Business::UserCustomizationSpot& spot) {
    const std::string& type = spot.CustomizationType();
    const auto& customization = spot.Customization();
    // Handled before the null check below, because a pet spot that has lost its customization must
    // still reach UpdateKitchenPet to be hidden.
    if (type == "KitchenPet") {
        if (customization) KitchenPet->Init(spot.CustomizationId(), "Idle", true);
        UpdateKitchenPet();
        return;
    }
    // An emptied decoration spot keeps the sprite it had.
    if (!customization) return;
    if (type == "KitchenBackground") {
        AssignKitchenBackground(customization->Icon());
    } else if (Engine::SpriteRenderer* decoration = DecorationOf(type)) {
        // A missing atlas is treated like a missing sprite, so both end in the placeholder.
        const Atlas* atlas = ViewManager()->DecorationAtlas.Get();
        SetSprite(decoration, atlas ? atlas->GetSprite(customization->Icon()) : std::nullopt, customization->Icon());
    }
}

// One icon name stands for two textures: an icon "brick" loads "Textures/Decorations/brick" and,
// for the upper part, "Textures/Decorations/brick_top".
void MapView::AssignKitchenBackground(const std::string& icon) {
    const std::string path = "Textures/Decorations/" + icon;
    SetSprite(KitchenBackground.Get(), Engine::SpriteTable::FindByPath(path), icon);
    SetSprite(KitchenBackgroundTop.Get(), Engine::SpriteTable::FindByPath(path + "_top"), icon + "_top");
    // Follows both assignments, when the renderers no longer use the previous background and its
    // textures can be released.
    Engine::Resources::UnloadUnusedAssets();
}

// The pet.

const std::string& MapView::PetAnimation() const { return KitchenPet->CurrentAnimation; }

void MapView::UpdateKitchenPet() {
    SetActive(KitchenPet->gameObject(), PetSpot && PetSpot->Customization());
}

// Chooses between Ready, when the wait is over, and Idle, while it still runs. It stays out of the
// way when there is no pet, during a hold and in edit mode, where other code sets the animation.
void MapView::OnRemainPetWaitTimeChanged() {
    if (!PetSpot || !PetSpot->Customization() || PetAnimation() == "IdleHold" || _editMode) return;
    if (PetSpot->RemainPetWaitTime() == 0) {
        // Skipped when Ready is already playing, so that a repeated notification does not restart
        // the loop.
        if (PetAnimation() != "Ready") KitchenPet->PlayAnimation("Ready", true);
        return;
    }
    // HeartGood is spared because it ends by itself and its callback returns to Idle. The
    // reference follows the live animation name, so it is compared before PlayAnimation changes
    // that name.
    const std::string& current = PetAnimation();
    if (current != "Idle" && current != "IdleHold" && current != "HeartGood") KitchenPet->PlayAnimation("Idle", true);
}

// Begins a stroke. The IdleHold animation also serves as a state: it blocks
// OnRemainPetWaitTimeChanged and allows UpdateHold to give the reward.
void MapView::HoldPet() {
    KitchenPet->GetComponent<Engine::BoxCollider2D>()->SetSize(kHeldPetCollider);
    KitchenPet->PlayAnimation("IdleHold", true);
    // Cleared here because ResetHold leaves the distance standing after a completed stroke.
    _distance = 0;
    oldPosition = PointerPosition();
    _isHolding = true;
}

// Runs every frame of a hold and ends it when the pointer leaves the pet or the button is
// released. In between it measures the stroke until the pet reacts.
void MapView::UpdateHold() {
    if (GetRayCastObjectName() != "KitchenPet") {
        ResetHold();
        return;
    }
    const Engine::Vector2 position = PointerPosition();
    if (!(position == oldPosition)) {
        // Adds up the length of the path, not the distance from the start, so moving 30 to the
        // right and 30 back counts as 60.
        _distance += (position - oldPosition).Magnitude();
        oldPosition = position;
    }
    // The IdleHold test makes the reaction start once per hold, since the animation is HeartGood
    // from then on while the distance stays above the limit.
    if (_distance > kPetHoldDistance && PetAnimation() == "IdleHold") {
        KitchenPet->StopAnimation();
        KitchenPet->PlayAnimation("HeartGood", false, [this] {
            ResetHold();
            KitchenPet->PlayAnimation("Idle", true);
            // The wait may have run out during the stroke, so this check turns Idle into Ready
            // when the remaining time is 0.
            OnRemainPetWaitTimeChanged();
        });
    }
    if (Engine::Input::GetMouseButtonUp(0)) ResetHold();
}

// Ends the hold and restores the small collider. It is called both when a stroke is broken off and
// from the end of HeartGood.
void MapView::ResetHold() {
    _isHolding = false;
    KitchenPet->GetComponent<Engine::BoxCollider2D>()->SetSize(kPetCollider);
    // After a full stroke the heart animation is still running, so it is left to finish and its
    // own callback brings the pet back to Idle.
    if (_distance >= kPetHoldDistance) return;
    _distance = 0;
    // Has to precede the check below, which returns at once while the animation is still IdleHold.
    KitchenPet->PlayAnimation("Idle", true);
    OnRemainPetWaitTimeChanged();
}

void MapView::ShowPetTriggerEvent() {
    // Takes down the blocker DoRayCast put up when the pet was tapped. It comes first so that
    // input returns even if no event is found.
    ViewManager()->GameOverlayView->HideUIBlocker();
    if (const auto event = UserService()->GetRandomTriggerEvent(Business::TriggerEventType::Pet, 0))
        TriggerEventPanelView::Open(*ViewManager(), event);
}

// The gem box.

void MapView::UpdateShowCollectGemAnimator() {
    // The box needs gems to give, a finished wait, and neither edit mode nor a cutscene. Keeping
    // all four conditions together lets any of these changes call this method without bringing the
    // box back at the wrong time.
    const bool show = !_editMode && !_cutsceneEntered && UserData->PassiveGem() > 0 &&
                      UserData->PassiveGemRemainTime() == 0;
    SetActive(CollectGemAnimator->gameObject(), show);
}

void MapView::OnPassiveGemRemainTimeChanged() {
    // Visibility is left to UpdateShowCollectGemAnimator, so a wait that ends during a cutscene
    // does not reveal the box until LeaveCutsceneAnimation.
    if (UserData->PassiveGemRemainTime() == 0 && UserData->PassiveGem() > 0) {
        UpdateShowCollectGemAnimator();
        CollectGemAnimator->PlayAnimation("Ready", true);
        return;
    }
    SetActive(CollectGemAnimator->gameObject(), false);
}

// Plays the opening under a UI blocker, then collects the gems and shows the earnings from the
// white-out overlay. A tap before the wait has ended is ignored.
void MapView::OnCollectGemTap() {
    if (UserData->PassiveGemRemainTime() != 0) return;
    GameOverlayView* overlay = ViewManager()->GameOverlayView.Get();
    // Held only for the length of the Open animation, so that another tap cannot start a second
    // collection meanwhile.
    overlay->ShowUIBlocker();
    CollectGemAnimator->PlayAnimation("Open", false, [this, overlay] {
        overlay->HideUIBlocker();
        overlay->ShowWhiteOutOverlay([this] {
            const auto& service = UserService();
            service->CollectPassiveGem();
            EarnPanelView* earn = ViewManager()->EarnPanelView.Get();
            earn->Show(true);
            earn->Init("Gem", service->GetTotalPassiveGem());
        });
    });
}

// Edit mode and cutscenes.

void MapView::OnEditModeUpdated(bool editMode) {
    SetActive(CookSpotContainer.Get(), !editMode);
    // Stored before the return below, so the mode is remembered even while the kitchen is hidden,
    // and before the calls further down that read it.
    _editMode = editMode;
    if (!KitchenContainer->activeSelf()) return;
    if (editMode) {
        UpdateEditModePlayer();
        SetActive(EditPlayerAnimator->gameObject(), true);
        SetActive(_playerView->gameObject(), false);
        SetActive(CollectGemAnimator->gameObject(), false);
        // Edit mode shows a quiet pet; with the flag set, changes of the wait time no longer touch
        // its animation.
        if (KitchenPet->gameObject()->activeSelf()) KitchenPet->PlayAnimation("Idle", true);
        return;
    }
    EditPlayerAnimator->StopAnimation();
    SetActive(EditPlayerAnimator->gameObject(), false);
    SetActive(_playerView->gameObject(), true);
    // The box is not simply switched on, since its gems or its wait may have changed during
    // editing.
    UpdateShowCollectGemAnimator();
    // Catches up with a wait that ended while editing blocked the handler, turning the pet from
    // Idle to Ready.
    if (KitchenPet->gameObject()->activeSelf()) OnRemainPetWaitTimeChanged();
}

// Dresses the edit mode chef in the currently chosen parts. A part whose spot is missing is passed
// as id 0.
void MapView::UpdateEditModePlayer() {
    const auto& service = UserService();
    auto idOf = [&](const char* type) {
        const auto spot = service->GetUserCustomizationSpot(type);
        return spot ? spot->CustomizationId() : 0;
    };
    EditPlayerAnimator->UpdatePlayerSkin(idOf("PlayerHead"), idOf("PlayerBody"), idOf("PlayerHat"));
    EditPlayerAnimator->PlayAnimation("IdleUI", true);
}

// The name is captured by value because the caller's string is a local of DoRayCast, which the
// overlay's callback must not rely on.
void MapView::OnEditModeTap(const std::string& objectName) {
    ViewManager()->GameOverlayView->ShowFastBlackOutOverlay([this, objectName] {
        auto* manager = ViewManager();
        // The edit chef is built under the name EditPlayer, so this matches it and opens the
        // player panel at the head. Other names are taken as a customization type and go to the
        // decoration panel.
        if (Contains(objectName, "Player")) {
            UserService()->TrackFirstOpenStats("firstopen_edit_player");
            manager->PlayerCustomizationPanelView->Init("PlayerHead");
            manager->PlayerCustomizationPanelView->Show(true);
            return;
        }
        UserService()->TrackFirstOpenStats("firstopen_edit_" + Converters::LowerText(objectName));
        manager->DecorationPanelView->Init(objectName);
        manager->DecorationPanelView->Show(true);
    });
}

void MapView::EnterCutsceneAnimation(const std::string& cutsceneType) {
    // Set before anything is hidden, so a change in the passive gems during the cutscene cannot
    // show the box again.
    _cutsceneEntered = true;
    for (Engine::GameObject* object : {RestaurantTable->gameObject(), KitchenTable->gameObject(),
                                       _playerView->gameObject(), KitchenPet->gameObject(),
                                       CollectGemAnimator->gameObject(), CookSpotContainer.Get()})
        SetActive(object, false);
    // These three scenes seat a single visitor, so the NPC chair replaces the two guest chairs.
    // Other types leave the chairs as they are.
    if (cutsceneType == "FoodQuiz" || cutsceneType == "TriggerEvent" || cutsceneType == "ChefChallenge") {
        SetActive(NpcChair->gameObject(), true);
        SetActive(GuestChair1->gameObject(), false);
        SetActive(GuestChair2->gameObject(), false);
    }
}

void MapView::LeaveCutsceneAnimation() {
    // Cleared before UpdateShowCollectGemAnimator below, which would keep the box hidden while the
    // flag is set.
    _cutsceneEntered = false;
    SetActive(RestaurantTable->gameObject(), true);
    SetActive(KitchenTable->gameObject(), true);
    SetActive(_playerView->gameObject(), true);
    // Goes through the pet's own rule instead of showing it outright, so an empty pet spot stays
    // empty after the cutscene.
    UpdateKitchenPet();
    UpdateShowCollectGemAnimator();
    SetActive(CookSpotContainer.Get(), true);
}

// Cook spots and the chef's waypoints.

void MapView::RushCookSpot(const Business::UserCookSpot& userCookSpot) {
    // Compares addresses, not spot numbers, so the argument must be the very object the view was
    // initialised with; an equal copy would find nothing. The loop ends at the first match.
    for (const auto& view : CookSpotList)
        if (view && view->UserCookSpot.get() == &userCookSpot) return view->PlayRushAnimation();
}

void MapView::CollectCookSpot(const Business::UserCookSpot& userCookSpot) {
    for (const auto& view : CookSpotList)
        if (view && view->UserCookSpot.get() == &userCookSpot) return view->PlayCollectAnimation();
}

// Picks at random among the spots with more than kCheckSpotRemainTime left, leaving out the given
// one. Each candidate gets a draw and the smallest wins, so they all have the same chance without
// being counted first: draws of 0.7, 0.2 and 0.5 pick the second. Null means no spot qualified.
CookSpotView* MapView::PickCheckSpot(const CookSpotView* excluded) {
    CookSpotView* picked = nullptr;
    float smallest = 0;
    for (const auto& view : CookSpotList) {
        if (!view || view.Get() == excluded || view->UserCookSpot->RemainTime() <= kCheckSpotRemainTime) continue;
        const float draw = Tavlek::SecureRandom::value();
        if (!picked || draw < smallest) {
            picked = view.Get();
            smallest = draw;
        }
    }
    return picked;
}

// Moves the chef between the stand and the check spots. From the stand it goes to a random spot
// that is still cooking, or gets null when there is none. From a check spot it returns to the
// stand about half the time and otherwise looks for another spot. From anywhere else, or with no
// current waypoint, it goes to the stand.
Engine::GameObject* MapView::GetNextWaypoint(const Engine::GameObject* currentWaypoint) {
    auto checkSpotOf = [this](const CookSpotView* view) {
        return view ? FindPlayerSpot(PlayerSpot::CheckSpotPrefix + std::to_string(view->UserCookSpot->Spot()))
                    : nullptr;
    };
    const std::string name = currentWaypoint ? currentWaypoint->name() : std::string();
    if (name == PlayerSpot::KitchenStandSpot) return checkSpotOf(PickCheckSpot(nullptr));
    Engine::GameObject* stand = FindPlayerSpot(PlayerSpot::KitchenStandSpot);
    if (name != PlayerSpot::CheckSpot1 && name != PlayerSpot::CheckSpot2 && name != PlayerSpot::CheckSpot3) return stand;
    if (Tavlek::SecureRandom::value() <= 0.5f) return stand;
    // Reads the spot number from the last character, so a name ending in "2" gives 2. This holds
    // for single digits, which the three names accepted above have.
    const int spotNumber = name.back() - '0';
    // Found so that PickCheckSpot can leave it out and the chef does not choose the place it
    // already occupies. If no view has this number, nothing is left out.
    const CookSpotView* current = nullptr;
    for (const auto& view : CookSpotList)
        if (view && view->UserCookSpot->Spot() == spotNumber) current = view.Get();
    Engine::GameObject* next = checkSpotOf(PickCheckSpot(current));
    // With no other spot cooking the chef falls back to the stand, so a check spot does not lead
    // to null while the stand exists.
    return next ? next : stand;
}

// Taps.

bool MapView::IsPointerOverUIObject() {
    std::vector<Engine::UI::RaycastResult> results;
    Engine::UI::EventSystem::RaycastAll(PointerPosition(), results);
    return !results.empty();
}

// Gives an empty name when there is no camera or nothing lies under the pointer. UpdateHold treats
// that like any other object and ends the hold.
std::string MapView::GetRayCastObjectName() const {
    const Engine::Camera* camera = Engine::Camera::Main();
    if (!camera) return {};
    const Engine::Vector2 pointer = PointerPosition();
    const Engine::Vector3 world = camera->ScreenToWorldPoint({pointer.x, pointer.y, 0});
    const Engine::BoxCollider2D* collider = Engine::Physics2D::OverlapPoint(world.XY());
    return collider ? collider->gameObject()->name() : std::string();
}

// Finds the object under a press and acts by its name. Objects in edit mode are edited; otherwise
// cook spots, the gem box and the pet each have their own response, and other names are ignored.
void MapView::DoRayCast() {
    // A press on the interface stops here, so buttons and open panels do not also trigger what
    // lies behind them.
    if (IsPointerOverUIObject()) return;
    const Engine::Camera* camera = Engine::Camera::Main();
    if (!camera) return;
    const Engine::Vector2 pointer = PointerPosition();
    const Engine::Vector3 world = camera->ScreenToWorldPoint({pointer.x, pointer.y, 0});
    Engine::BoxCollider2D* collider = Engine::Physics2D::OverlapPoint(world.XY());
    if (!collider) return;
    const std::string name = collider->gameObject()->name();
    const HUDView* hud = ViewManager()->HUDView.Get();
    // Tested before the object names, so while editing, a tap on the pet opens its decoration
    // choice instead of starting a hold.
    if (hud && hud->CurrentMenuType == "Edit") {
        OnEditModeTap(name);
    } else if (Contains(name, CookSpotView::kObjectName)) {
        if (auto* spot = collider->gameObject()->GetComponent<CookSpotView>()) spot->OnCookSpotClicked();
    } else if (Contains(name, "CollectGemAnimator")) {
        OnCollectGemTap();
    } else if (name == "KitchenPet" && PetAnimation() == "Idle") {
        HoldPet();
    } else if (name == "KitchenPet" && PetAnimation() == "Ready") {
        // Keeps further taps away for the 1.5 seconds of the delay below; ShowPetTriggerEvent
        // removes it again.
        ViewManager()->GameOverlayView->ShowUIBlocker();
        KitchenPet->StopAnimation();
        KitchenPet->PlayAnimation("HeartGreat", false);
        Invoke("ShowPetTriggerEvent", 1.5, [this] { ShowPetTriggerEvent(); });
    }
}

void MapView::Update() {
    if (!_inited) return;
    if (Engine::Input::GetKeyUp(Engine::KeyCode::Escape)) ViewManager()->OnBackButtonClick();
    if (Engine::Input::GetMouseButtonDown(0)) {
        ViewManager()->GameOverlayView->CheckHideInfoOverlay();
        DoRayCast();
    }
    // Checked after the press, so a hold that begins in this frame gets its first update straight
    // away.
    if (_isHolding) UpdateHold();
}

}  // namespace ZUV::Views

namespace ZUV::Views {

namespace {

// World units, y up, for a portrait screen 10.8 units wide and 19.2 high around the origin.
constexpr Engine::Vector2 kWallTop{0, 6.6f};
constexpr Engine::Vector2 kTable{0, -0.2f};
constexpr float kCookSpotY = -1.6f;
constexpr float kCookSpotX[] = {3.4f, 0, -3.4f};  // spots 1 to 3; the popover row runs 3, 2, 1
// Shared by the working chef's stand and the edit mode chef, so that the swap between them does
// not move the figure.
constexpr Engine::Vector2 kStandSpot{0, -5.4f};
// The check spots reuse the x positions of the cook spots, which puts the chef three units
// straight below the one being checked.
constexpr float kCheckSpotY = -4.6f;
constexpr Engine::Vector2 kGemBox{-3.6f, -8.0f};
constexpr Engine::Vector2 kPet{3.6f, -8.0f};

// A sprite of the kitchen that the edit menu can change, tapped by its customization type.
Engine::SpriteRenderer* Decoration(const char* type, Engine::GameObject* parent, Engine::Vector2 position, int order) {
    Engine::SpriteRenderer* renderer = WorldBuilder::Sprite(type, parent, "", position, order);
    WorldBuilder::Tappable(renderer->gameObject(), {}, {});
    return renderer;
}

// Creates the kitchen's objects and fills the view's references. The names given here are used
// later by DoRayCast, FindPlayerSpot and the customization lookup, so renaming an object means
// changing those as well.
void BuildKitchen(MapView* view, Engine::GameObject* kitchen) {
    view->KitchenBackground = Decoration("KitchenBackground", kitchen, {0, 0}, WorldBuilder::kBackgroundOrder);
    // Gets no tap area of its own, because it changes together with KitchenBackground and is not a
    // separate choice.
    view->KitchenBackgroundTop = WorldBuilder::Sprite("KitchenBackgroundTop", kitchen, "", kWallTop, WorldBuilder::kWallOrder);
    view->KitchenWindow = Decoration("KitchenWindow", kitchen, {0, 6.7f}, WorldBuilder::kDecorationOrder);
    view->KitchenDecoration1 = Decoration("KitchenDecoration1", kitchen, {-3.6f, 6.7f}, WorldBuilder::kDecorationOrder);
    view->KitchenDecoration2 = Decoration("KitchenDecoration2", kitchen, {3.6f, 6.7f}, WorldBuilder::kDecorationOrder);
    view->KitchenDecoration3 = Decoration("KitchenDecoration3", kitchen, {-3.6f, 4.0f}, WorldBuilder::kDecorationOrder);
    view->KitchenDecoration4 = Decoration("KitchenDecoration4", kitchen, {3.6f, 4.0f}, WorldBuilder::kDecorationOrder);
    view->KitchenTable = Decoration("KitchenTable", kitchen, kTable, WorldBuilder::kTableOrder);

    Engine::GameObject* spots = WorldBuilder::Placed("CookSpotContainer", kitchen, {0, 0});
    view->CookSpotContainer = spots;
    // The list order carries meaning: the place for spot n must be at index n - 1, where
    // InitCookSpots looks for it.
    for (std::size_t i = 0; i < std::size(kCookSpotX); ++i)
        view->CookSpotTransformList.emplace_back(WorldBuilder::Placed(
            "CookSpotTransform" + std::to_string(i + 1), spots, {kCookSpotX[i], kCookSpotY}));

    view->PlayerSpotList.emplace_back(WorldBuilder::Placed(PlayerSpot::KitchenStandSpot, kitchen, kStandSpot));
    // Numbered from 1 like the cook spots, so a spot number added to the prefix names its waypoint
    // in GetNextWaypoint.
    for (std::size_t i = 0; i < std::size(kCookSpotX); ++i)
        view->PlayerSpotList.emplace_back(WorldBuilder::Placed(PlayerSpot::CheckSpotPrefix + std::to_string(i + 1),
                                                               kitchen, {kCookSpotX[i], kCheckSpotY}));

    view->CollectGemAnimator = WorldBuilder::Skeleton<CollectAnimator>("CollectGemAnimator", kitchen, kGemBox);
    WorldBuilder::TappableSkeleton(view->CollectGemAnimator->gameObject());
    view->KitchenPet = WorldBuilder::Skeleton<PetAnimator>("KitchenPet", kitchen, kPet);
    // The same size ResetHold restores, so the tap area after a hold equals the one at the start.
    WorldBuilder::TappableSkeleton(view->KitchenPet->gameObject())->SetSize(kPetCollider);
    view->EditPlayerAnimator = WorldBuilder::Skeleton<PlayerAnimator>("EditPlayer", kitchen, kStandSpot);
    WorldBuilder::TappableSkeleton(view->EditPlayerAnimator->gameObject());
}

// Places the restaurant's sprites without making them tappable, unlike the kitchen decorations.
// The references to the table and chairs are kept for the cutscenes, which show and hide them.
void BuildRestaurant(MapView* view, Engine::GameObject* restaurant) {
    view->RestaurantBackground = WorldBuilder::Sprite("RestaurantBackground", restaurant, "restaurant_background",
                                                      {0, 0}, WorldBuilder::kBackgroundOrder);
    view->RestaurantBackgroundTop = WorldBuilder::Sprite("RestaurantBackgroundTop", restaurant,
                                                         "restaurant_background_top", kWallTop, WorldBuilder::kWallOrder);
    view->RestaurantTable =
        WorldBuilder::Sprite("RestaurantTable", restaurant, "restaurant_table", {0, -1}, WorldBuilder::kTableOrder);
    view->GuestChair1 =
        WorldBuilder::Sprite("GuestChair1", restaurant, "guest_chair", {-3, -1}, WorldBuilder::kDecorationOrder);
    view->GuestChair2 =
        WorldBuilder::Sprite("GuestChair2", restaurant, "guest_chair", {3, -1}, WorldBuilder::kDecorationOrder);
    view->NpcChair = WorldBuilder::Sprite("NpcChair", restaurant, "npc_chair", {0, 2}, WorldBuilder::kDecorationOrder);
}

}  // namespace

// Assembles the whole map and returns its root, still unbound to any user data. The view ignores
// input until Init has run.
Engine::GameObject* MapView::Build(Engine::GameObject* parent) {
    Engine::GameObject* root = WorldBuilder::Placed("MapView", parent, {0, 0});
    auto* view = root->AddComponent<MapView>();
    Engine::GameObject* kitchen = WorldBuilder::Placed("KitchenContainer", root, {0, 0});
    view->KitchenContainer = kitchen;
    BuildKitchen(view, kitchen);
    Engine::GameObject* restaurant = WorldBuilder::Placed("RestaurantContainer", root, {0, 0});
    view->RestaurantContainer = restaurant;
    BuildRestaurant(view, restaurant);
    // Only the kitchen is visible at first; UpdateMap changes between the two containers later.
    restaurant->SetActive(false);
    return root;
}

}  // namespace ZUV::Views
