/*
 * Runs the panel where the player picks two ingredients, then a tool, and starts cooking on a
 * given spot. Init prepares a visit and creates the rows and tool cells once; later visits reuse
 * them. SelectIngredient fills or empties the two slots, and the rows, buttons and magic powder
 * box are refreshed from those slots. With both filled, the player goes on to the tool step or,
 * until the cooking tutorial is finished, cooks directly with the pan. Both ways end in
 * StartCooking, which closes the panel and hands the choices to the user service, while Build
 * creates the screen and wires its buttons to these handlers.
 */
#include "kitchen/GachaRecipePanelView.h"

#include <algorithm>

#include "core/SoundManager.h"
#include "core/views/GameOverlayView.h"
#include "core/views/ScreenBuilder.h"
#include "core/views/ViewManager.h"
#include "data/business/CookSpot.h"
#include "data/business/Ingredient.h"
#include "data/business/Tool.h"
#include "data/business/UserBuff.h"
#include "data/business/UserCookSpot.h"
#include "data/business/UserData.h"
#include "data/business/UserIngredient.h"
#include "data/business/UserToolSpot.h"
#include "data/business/Vocabularies.h"
#include "kitchen/GachaRecipeIngredientRowView.h"
#include "kitchen/GachaRecipeToolElementView.h"
#include "kitchen/HUDView.h"
#include "platform/Format.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/anim/WidgetTweens.h"
#include "platform/anim/TargetTweens.h"
#include "platform/resources/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "rules/UserService.h"

namespace ZUV::Views {

namespace {

// The two heights are positions inside MagicPowderArea, not on the screen. That area is placed at
// -640, so the box rests at -640 when shown and at -640 - 440 = -1080 when hidden.
constexpr float kMagicPowderShownY = 0;
constexpr float kMagicPowderHiddenY = -440;
constexpr float kMagicPowderSlide = 0.2f;
// Must equal the cell height that the row view's Build sets, or the scrollable height worked out
// in ResubscribeRows no longer fits the rows.
constexpr float kRowHeight = 270;
// Used both by the layout group and by the height sum in ResubscribeRows, so the two stay in step.
constexpr float kRowSpacing = 12;
constexpr float kHeaderHeight = 200;
constexpr Engine::Color kHeaderColor{0.45f, 0.28f, 0.16f, 1};

using Business::CookSpotActionType;
namespace Tutorial {
// These strings are the keys under which the user service tracks tutorial steps. The cooking chain
// runs SelectIngredient1Arrow, SelectIngredient2Arrow, StartCookArrow, RushCookDialog, each
// started when the one before it is finished through AdvanceTutorial.
constexpr const char* SelectIngredient1Arrow = "SelectIngredient1Arrow";
constexpr const char* SelectIngredient2Arrow = "SelectIngredient2Arrow";
constexpr const char* StartCookArrow = "StartCookArrow";
constexpr const char* RushCookDialog = "RushCookDialog";
constexpr const char* MagicPowderDialog = "MagicPowderDialog";
constexpr const char* AddMagicPowderArrow = "AddMagicPowderArrow";
constexpr const char* GachaRecipeInfoDialog = "GachaRecipeInfoDialog";
constexpr const char* GachaRecipeInfoButtonArrow = "GachaRecipeInfoButtonArrow";
}  // namespace Tutorial

// Finishes `step` when it runs and starts `next`.
void AdvanceTutorial(Services::UserService& service, const char* step, const char* next) {
    // A step that is not running changes nothing, so the callers can call this on ordinary picks
    // as well as during the tutorial. A null `next` ends a chain.
    if (!service.IsTutorialStarted(step)) return;
    service.CheckFinishTutorial(step);
    if (next) service.CheckStartTutorial(next);
}

}  // namespace

// Prepares the panel for one visit to a cook spot. The order matters in two places: the rows must
// exist before their list is measured, and the magic powder mode must be set before a pick can
// make ShowMagicPowderContainer read it.
void GachaRecipePanelView::Init(std::shared_ptr<Business::UserCookSpot> userCookSpot) {
    if (auto* manager = ViewManager()) manager->ShowAnimatedBackground("White", 5);
    ResetLayout();
    _userCookSpot = std::move(userCookSpot);
    // Rows and tool cells survive closing, so they are created on the first visit and merely
    // refreshed on later ones. Without the flag, each visit would add a second set to the grids.
    if (!_inited) {
        CreateRows();
        for (int i = 0; i < TOOL_TYPE_COUNT; ++i) _toolList.emplace_back(CreateGachaRecipeToolElementView(this));
        _inited = true;
    }
    // On the first visit ResetLayout ran while the row list was still empty and gave the grid a
    // height of 0. This pass measures it again with the new rows.
    ResubscribeRows();
    UpdateDishInfo();
    _ingredient1.reset();
    _ingredient2.reset();
    const auto& service = UserService();
    // With at least 1 left on the automatic buff, powder is used but not spent. Otherwise the
    // visit starts with the powder off, and the player may switch it on at the cost of the
    // balance.
    const auto autoMagicPowder = service->GetUserBuff(Business::BuffId::AutoMagicPowder);
    if (autoMagicPowder && autoMagicPowder->RemainTime() >= 1) UpdateMagicPowderContainer(true, false);
    else UpdateMagicPowderContainer(false, true);
    // Placed without a slide: the pair is empty at this point, so the box should be out of view
    // from the start.
    HideMagicPowderContainer(false);
    MagicPowderInfoContainer->SetActive(false);
    // Puts the list back to its top. The rows' pivot and anchors are at the top edge, so y = 0 is
    // the unscrolled position; x is kept as it was.
    if (auto* list = gameObject()->GetComponentInChildren<Engine::UI::VerticalLayoutGroup>()) {
        auto* rect = Engine::UI::RectTransform::Of(list->gameObject());
        rect->SetAnchoredPosition({rect->anchoredPosition().x, 0});
    }
    // An ingredient of rarity 2 or more with a quantity above zero triggers the explanation of
    // dish counts. A row with quantity 0 does not count, nor does one whose ingredient is missing.
    const bool holdsRare = std::ranges::any_of(service->UserIngredientList(), [](const auto& row) {
        return row->Quantity() > 0 && row->Ingredient() && row->Ingredient()->Rarity() > 1;
    });
    if (holdsRare && !service->IsTutorialStarted(Tutorial::GachaRecipeInfoDialog) &&
        !service->IsTutorialFinished(Tutorial::GachaRecipeInfoDialog))
        service->CheckStartTutorial(Tutorial::GachaRecipeInfoDialog);
    RefreshLanguage();
}

void GachaRecipePanelView::CreateRows() {
    const auto& service = UserService();
    // Rows for missing ingredients are just logged here; the row view skips the same entries when
    // it creates its cells.
    for (const auto& userIngredient : service->UserIngredientList())
        if (!userIngredient->Ingredient())
            Engine::Log::Warning("ingredient not found, id: " + std::to_string(userIngredient->IngredientId()));
    // Sorting works on a local copy. The sort is stable, so ingredients with equal sort order keep
    // the order in which the service lists them.
    auto ingredients = service->IngredientList();
    std::ranges::stable_sort(ingredients, std::ranges::less{}, [](const auto& row) { return row->SortOrder(); });
    std::vector<std::string> types;
    // Keeps the first appearance of each type, so a type stands where its lowest-sorted ingredient
    // does. Sorted types A, B, A, C give the rows A, B, C.
    for (const auto& ingredient : ingredients)
        if (std::ranges::find(types, ingredient->IngredientType()) == types.end()) types.push_back(ingredient->IngredientType());
    for (const auto& type : types) {
        // The row takes its type and event from this ingredient and dereferences it on each
        // refresh, so a type without one gets no row.
        if (!service->GetIngredient(type, 1)) {
            Engine::Log::Warning("no common ingredient of type: " + type);
            continue;
        }
        _rowList.emplace_back(CreateGachaRecipeIngredientRowView(type));
    }
    const bool eventRuns = service->HasServerEvent();
    const int runningEventId = service->UserData()->ServerEventId();
    // Moves event rows around the ordinary ones: the running event's to the front, those of other
    // events to the end. With rows A, E7, B, E9 and event 7 running, the screen order becomes E7,
    // A, B, E9. Only the siblings move; _rowList keeps its order. If the running event has several
    // rows, each goes in front of the last, so they end up reversed.
    for (const auto& row : _rowList) {
        if (!row || row->Ingredient()->EventId() <= 0) continue;
        if (eventRuns && row->Ingredient()->EventId() == runningEventId)
            row->gameObject()->SetAsFirstSibling();
        else
            row->gameObject()->SetAsLastSibling();
    }
}

GachaRecipeIngredientRowView* GachaRecipePanelView::CreateGachaRecipeIngredientRowView(const std::string& ingredientType) {
    Engine::GameObject* object =
        Engine::Resources::Instantiate(GachaRecipeIngredientRowView::kResourcePath, IngredientRowGrid.Get());
    object->SetName(ingredientType + "Row");
    auto* row = object->GetComponent<GachaRecipeIngredientRowView>();
    // Init fills the row and makes its first refresh, so the row is ready when it reaches
    // _rowList.
    row->Init(ingredientType);
    return row;
}

GachaRecipeToolElementView* GachaRecipePanelView::CreateGachaRecipeToolElementView(GachaRecipePanelView* parent) {
    Engine::GameObject* object =
        Engine::Resources::Instantiate(GachaRecipeToolElementView::kResourcePath, ToolElementGrid.Get());
    // The list still lacks this element while the name is made, because the caller appends the
    // result afterwards. The names therefore count from 0: ToolElement0, ToolElement1 and so on.
    object->SetName("ToolElement" + std::to_string(_toolList.size()));
    auto* element = object->GetComponent<GachaRecipeToolElementView>();
    element->Init(parent);
    return element;
}

// Fills the dish info box with the number of dishes the pan gives for rarities 1, 2 and 3. The
// first line uses the singular text and the other two the plural one. Without a pan the labels
// stay as they are.
void GachaRecipePanelView::UpdateDishInfo() {
    const auto& service = UserService();
    const auto pan = service->GetTool("Pan", 0);
    if (!pan) return;
    const std::string single = service->GetUIText("DishInfoSingleText");
    const std::string multiple = service->GetUIText("DishInfoMultipleText");
    CommonInfoDishText->SetText(Engine::Format(single, service->GetDishCount(*pan, 1)));
    RareInfoDishText->SetText(Engine::Format(multiple, service->GetDishCount(*pan, 2)));
    EpicInfoDishText->SetText(Engine::Format(multiple, service->GetDishCount(*pan, 3)));
}

void GachaRecipePanelView::ResetLayout() {
    // The slots must be emptied before UpdateIngredientList, which derives the buttons and the
    // rows' tap blocks from them.
    _ingredient1.reset();
    _ingredient2.reset();
    IngredientContainer->SetActive(true);
    ToolContainer->SetActive(false);
    UpdateIngredientList();
    const auto& service = UserService();
    // Until the first cooking tutorial is finished, the close button is hidden and the list cannot
    // be scrolled, which holds the player on the guided steps.
    const bool tutorialDone = service->IsTutorialFinished(Tutorial::StartCookArrow);
    CloseButton->SetActive(tutorialDone);
    IngredientScrollRect->SetEnabled(tutorialDone);
    service->CheckStartTutorial(Tutorial::SelectIngredient1Arrow);
}

void GachaRecipePanelView::UpdateIngredientList() {
    // Both buttons stand at the same place and exclude each other through tutorialDone. With fewer
    // than two ingredients neither shows; with two, the tool step opens after the tutorial and
    // direct cooking before it.
    const bool both = _ingredient1 && _ingredient2;
    const bool tutorialDone = UserService()->IsTutorialFinished(Tutorial::StartCookArrow);
    OpenToolContainerButton->SetActive(tutorialDone && both);
    DirectCookButton->SetActive(!tutorialDone && both);
    // A changed pair can block or free other rows, so they are refreshed after each pick too, not
    // just when the panel opens.
    ResubscribeRows();
}

void GachaRecipePanelView::ResubscribeRows() {
    int shownRows = 0;
    for (const auto& row : _rowList) {
        if (!row) continue;
        // The refresh must come before the count, because it decides whether an event row is
        // active.
        row->Resubscribe();
        shownRows += row->gameObject()->activeSelf() ? 1 : 0;
    }
    auto* grid = Engine::UI::RectTransform::Of(IngredientRowGrid.Get());
    // Hidden rows take no space. Four shown rows give 4 * (270 + 12) = 1128, which includes one
    // spacing more than the three gaps between them; no shown rows give 0.
    grid->SetSizeDelta({grid->sizeDelta().x, static_cast<float>(shownRows) * (kRowHeight + kRowSpacing)});
}

bool GachaRecipePanelView::PickWithinType(std::shared_ptr<Business::Ingredient>& chosen,
                                          const std::shared_ptr<Business::Ingredient>& x) {
    // Tapping the chosen ingredient again empties the slot and returns true; a different one of
    // the same type replaces it and returns false. `chosen` refers to the panel's own slot and
    // must not be empty on entry.
    if (chosen->IngredientId() == x->IngredientId()) {
        chosen.reset();
        return true;
    }
    chosen = x;
    return false;
}

// Applies a tap to the two slots, which hold ingredients of different types. Tapping A1, B1, A2,
// A2, C1 goes like this: A1 fills slot 1, B1 fills slot 2, A2 replaces A1, the second A2 empties
// slot 1, and C1 takes the free slot 1 beside B1. The powder box comes up when a pair is completed
// and goes away when it is broken.
void GachaRecipePanelView::SelectIngredient(const std::shared_ptr<Business::UserIngredient>& userIngredient) {
    const auto& x = userIngredient->Ingredient();
    if (!x) return;
    const auto& service = UserService();
    const auto sameType = [&x](const std::shared_ptr<Business::Ingredient>& chosen) {
        return chosen->IngredientType() == x->IngredientType();
    };
    // With both slots full, a third type matches neither branch and changes nothing; its row also
    // shows the select block. Emptying one slot breaks the pair, so the powder box slides out.
    if (_ingredient1 && _ingredient2) {
        if (sameType(_ingredient1)) {
            if (PickWithinType(_ingredient1, x)) HideMagicPowderContainer(true);
        } else if (sameType(_ingredient2)) {
            if (PickWithinType(_ingredient2, x)) HideMagicPowderContainer(true);
        }
    } else if (_ingredient1) {
        // With a single ingredient chosen the powder box is already away, so the result of
        // PickWithinType is not needed here.
        if (sameType(_ingredient1)) {
            PickWithinType(_ingredient1, x);
        } else {
            _ingredient2 = x;
            ShowMagicPowderContainer();
            AdvanceTutorial(*service, Tutorial::SelectIngredient2Arrow, Tutorial::StartCookArrow);
        }
    } else if (!_ingredient2) {
        // Reached when both slots are empty, so this is the first pick.
        _ingredient1 = x;
        AdvanceTutorial(*service, Tutorial::SelectIngredient1Arrow, Tutorial::SelectIngredient2Arrow);
    } else if (sameType(_ingredient2)) {
        // Slot 2 alone can be filled after slot 1 was emptied from a full pair. Slot 2 is not
        // moved down; the next ingredient of another type goes into slot 1 instead.
        PickWithinType(_ingredient2, x);
    } else {
        _ingredient1 = x;
        ShowMagicPowderContainer();
    }
    // Runs after the slots have settled, so buttons and rows see the final pair.
    UpdateIngredientList();
}

// Sets the two flags that StartCooking later reads. True and false mean powder from the automatic
// buff, false and true mean the switch is off, and true and true mean it is on and will be paid
// for.
void GachaRecipePanelView::UpdateMagicPowderContainer(bool withMagicPowder, bool spendMagicPowder) {
    _withMagicPowder = withMagicPowder;
    _spendMagicPowder = spendMagicPowder;
    SpendMagicPowderContainer->SetActive(spendMagicPowder);
    AutoMagicPowderContainer->SetActive(!spendMagicPowder);
    // The balance and the tick belong to the container that was just hidden, so they are left
    // alone in automatic mode.
    if (!spendMagicPowder) return;
    MagicPowderCountText->SetText(std::to_string(UserService()->UserData()->UserMagicPowder()));
    EnableMagicPowder->SetActive(withMagicPowder);
}

void GachaRecipePanelView::MoveMagicPowderBox(float y, bool animated) {
    if (animated) {
        Engine::TweenAnchorPosY(MagicPowderRect.Get(), y, kMagicPowderSlide).SetEase(Engine::Ease::OutQuad);
        return;
    }
    // The direct way changes y at once and keeps x, as the tween does.
    MagicPowderRect->SetAnchoredPosition({MagicPowderRect->anchoredPosition().x, y});
}

void GachaRecipePanelView::HideMagicPowderContainer(bool animated) { MoveMagicPowderBox(kMagicPowderHiddenY, animated); }

void GachaRecipePanelView::ShowMagicPowderContainer() {
    const auto& service = UserService();
    // Once its dialog is finished, the box slides in whenever a pair is completed. Before that it
    // depends on the diner level and the automatic buff below.
    if (service->IsTutorialFinished(Tutorial::MagicPowderDialog)) {
        MoveMagicPowderBox(kMagicPowderShownY, true);
        return;
    }
    // The introduction is tied to level 3 exactly. At another level with the dialog unfinished,
    // the box stays hidden.
    if (service->UserData()->DinerLevel() != 3) return;
    // Under the automatic buff there is no switch to explain, so both tutorial steps are finished
    // without being shown and the box slides in at once.
    if (AutoMagicPowderContainer->activeSelf()) {
        service->CheckFinishTutorial(Tutorial::MagicPowderDialog);
        service->CheckFinishTutorial(Tutorial::AddMagicPowderArrow);
        MoveMagicPowderBox(kMagicPowderShownY, true);
        return;
    }
    // The tutorial's dialog calls this again when the player continues it.
    service->CheckStartTutorial(Tutorial::MagicPowderDialog);
}

void GachaRecipePanelView::OnMagicPowderButtonClick() {
    const auto& service = UserService();
    // The arrow counts as followed by the tap itself, even if the balance is empty and the info
    // box opens instead.
    if (service->IsTutorialStarted(Tutorial::AddMagicPowderArrow)) service->CheckFinishTutorial(Tutorial::AddMagicPowderArrow);
    if (!_spendMagicPowder) return;
    // A balance can fall below zero; only a positive one can pay for the next cooking.
    if (service->UserData()->UserMagicPowder() <= 0) {
        OnMagicPowderInfoButtonClick();
        return;
    }
    if (auto* sound = SoundManager()) sound->PlayButtonGeneral();
    // Flips the switch and stays in the paying mode; the call also rewrites the balance and the
    // tick.
    UpdateMagicPowderContainer(!_withMagicPowder, true);
}

void GachaRecipePanelView::OnMagicPowderInfoButtonClick() {
    if (auto* sound = SoundManager()) sound->PlayButtonGeneral();
    OpenInfoBox(MagicPowderInfoContainer.Get(), MagicPowderInfoContent.Get());
}

void GachaRecipePanelView::OnCloseMagicPowderInfoContainerButtonClick() {
    if (auto* sound = SoundManager()) sound->PlayButtonGeneral();
    MagicPowderInfoContainer->SetActive(false);
}

void GachaRecipePanelView::OnBuyMagicPowderButtonClick() {
    if (auto* sound = SoundManager()) sound->PlayButtonGeneral();
    auto* manager = ViewManager();
    // Without the overlay nothing runs the callback, so the panel stays open. The callback holds
    // plain pointers to this panel and the manager, and both must still exist when the overlay
    // calls it.
    if (!manager || !manager->GameOverlayView) return;
    // Magic powder is sold in the booster panel of the upgrade menu.
    manager->GameOverlayView->ShowFastBlackOutOverlay([this, manager] {
        Close();
        if (manager->HUDView) manager->HUDView->ShowBoosterPanel();
    });
}

void GachaRecipePanelView::OnDishInfoButtonClick() {
    if (auto* sound = SoundManager()) sound->PlayButtonGeneral();
    const auto& service = UserService();
    if (service->IsTutorialStarted(Tutorial::GachaRecipeInfoButtonArrow))
        service->CheckFinishTutorial(Tutorial::GachaRecipeInfoButtonArrow);
    OpenInfoBox(DishInfoContainer.Get(), DishInfoContent.Get());
}

void GachaRecipePanelView::OnCloseDishInfoContainerButtonClick() {
    if (auto* sound = SoundManager()) sound->PlayButtonGeneral();
    DishInfoContainer->SetActive(false);
}

// Opens a box with a small bounce of its content: from 0.95 to 0.98 in 0.2 seconds with an
// overshoot, then to 1 in another 0.1 through InfoBoxSettle. Both tweens are unscaled, so they do
// not follow the game's time scale.
void GachaRecipePanelView::OpenInfoBox(Engine::GameObject* container, Engine::GameObject* content) {
    container->SetActive(true);
    Engine::Transform* box = content->transform();
    box->SetLocalScale({0.95f, 0.95f, 0.95f});
    Engine::TweenScale(box, 0.98f, 0.2f).SetEase(Engine::Ease::OutBack, 5).SetUnscaled();
    StartRoutine(InfoBoxSettle(box));
}

Engine::Routine GachaRecipePanelView::InfoBoxSettle(Engine::Transform* content) {
    // Waits in real time for as long as the first tween lasts, so the two tweens follow one
    // another instead of pulling at the same scale.
    co_await Engine::RealSeconds(0.2);
    Engine::TweenScale(content, 1, 0.1f).SetEase(Engine::Ease::OutQuad).SetUnscaled();
}

void GachaRecipePanelView::OnOpenToolContainerButtonClick() {
    if (!_ingredient1 || !_ingredient2) return;
    if (auto* sound = SoundManager()) sound->PlayButtonGeneral();
    IngredientContainer->SetActive(false);
    ToolContainer->SetActive(true);
    // The offered spots depend on both ingredients, so the list is fetched anew on each opening,
    // and a tool picked for an earlier pair is dropped.
    _userToolSpotList = UserService()->GetUserToolSpotList(*_ingredient1, *_ingredient2);
    _currentUserToolSpot.reset();
    UpdateToolList();
}

void GachaRecipePanelView::UpdateToolList() {
    const auto& service = UserService();
    // The number of cells is fixed while the list varies. With 2 spots, cells 0 and 1 receive them
    // and the rest receive null, which clears what an earlier pair left there. Each spot is
    // updated before its cell displays it.
    for (std::size_t i = 0; i < _toolList.size(); ++i) {
        if (!_toolList[i]) continue;
        if (i >= _userToolSpotList.size()) {
            _toolList[i]->UpdateToolSpot(nullptr);
            continue;
        }
        service->UpdateUserToolSpot(*_userToolSpotList[i]);
        _toolList[i]->UpdateToolSpot(_userToolSpotList[i]);
    }
    // The grid has three columns, so a fourth spot starts a second line and the grid is raised
    // from 130 to 260 to make room. The x of -120 cancels the 120 of ToolArea.
    const float y = _userToolSpotList.size() > 3 ? 260.0f : 130.0f;
    Engine::UI::RectTransform::Of(ToolElementGrid.Get())->SetAnchoredPosition({-120, y});
    // Starts with no tool selected, which also hides the cook button until one is picked.
    SelectUserToolSpot(nullptr);
}

// Passes the new selection to the cells, so that the old one can lose its mark and the new one
// gain it. Null means no selection and hides the cook button.
void GachaRecipePanelView::SelectUserToolSpot(std::shared_ptr<Business::UserToolSpot> userToolSpot) {
    _currentUserToolSpot = std::move(userToolSpot);
    for (const auto& element : _toolList)
        if (element) element->UpdateSelectedState(_currentUserToolSpot);
    CookButton->SetActive(_currentUserToolSpot != nullptr);
}

void GachaRecipePanelView::OnCloseToolContainerButtonClick() {
    if (auto* sound = SoundManager()) sound->PlayButtonGeneral();
    // Goes back with both ingredients still chosen; opening the tool step again fetches its list
    // and clears the selection.
    IngredientContainer->SetActive(true);
    ToolContainer->SetActive(false);
}

void GachaRecipePanelView::OnCookButtonClick() {
    if (auto* sound = SoundManager()) sound->PlayButtonGeneral();
    StartCooking();
}

// The tutorial's shortcut past the tool step: it takes the pan's spot itself. If there is none,
// HasChoices fails and StartCooking returns with the panel still open.
void GachaRecipePanelView::OnDirectCookButtonClick() {
    if (!_ingredient1 || !_ingredient2) return;
    if (auto* sound = SoundManager()) sound->PlayButtonGeneral();
    const auto& service = UserService();
    AdvanceTutorial(*service, Tutorial::StartCookArrow, Tutorial::RushCookDialog);
    _currentUserToolSpot = service->GetUserToolSpot("Pan");
    if (_currentUserToolSpot) service->UpdateUserToolSpot(*_currentUserToolSpot);
    StartCooking();
}

bool GachaRecipePanelView::HasChoices() const {
    return _userCookSpot && _ingredient1 && _ingredient2 && _currentUserToolSpot;
}

// Needs a cook spot, which HasChoices has checked before. The spot must be idle and its definition
// present, and the unlock level itself is enough: a diner at level 5 may use a spot unlocked at 5.
bool GachaRecipePanelView::CanCookOnSpot() {
    const auto& cookSpot = _userCookSpot->CookSpot();
    const int dinerLevel = UserService()->UserData()->DinerLevel();
    return _userCookSpot->ActionType() == CookSpotActionType::Idle && cookSpot && dinerLevel >= cookSpot->UnlockDinerLevel();
}

void GachaRecipePanelView::StartCooking() {
    if (!HasChoices()) return;
    // The panel closes before the spot is checked, so a busy or locked spot also ends the visit,
    // with a warning in the log.
    Close();
    if (!CanCookOnSpot()) {
        Engine::Log::Warning("cook spot is not idle and unlocked, spot: " + std::to_string(_userCookSpot->Spot()));
        return;
    }
    // The choices are copied into locals because the overlay's callback may run after this method
    // returns. Holding shared pointers instead of `this`, it is unaffected by a later Init that
    // empties or replaces the slots.
    const auto service = UserService();
    const auto spot = _userCookSpot;
    const auto toolSpot = _currentUserToolSpot;
    const auto first = _ingredient1;
    const auto second = _ingredient2;
    auto* manager = ViewManager();
    // Cooking starts directly without powder, or if there is no overlay to show. The payment flag
    // needs both flags: with the switch off it is false although the panel is in paying mode, and
    // under the automatic buff it is false although powder is used.
    if (!_withMagicPowder || !manager || !manager->GameOverlayView) {
        service->StartUserCookSpot(*spot, *toolSpot, *first, *second, _withMagicPowder,
                                   _withMagicPowder && _spendMagicPowder);
        return;
    }
    const bool spend = _spendMagicPowder;
    // This path is reached with powder on, so the callback passes true and needs just the payment
    // flag.
    manager->GameOverlayView->ShowMagicPowderOverlay([service, spot, toolSpot, first, second, spend] {
        service->StartUserCookSpot(*spot, *toolSpot, *first, *second, true, spend);
    });
}

void GachaRecipePanelView::Close() {
    // The rows live on after closing, so their subscriptions are dropped here; the next Init makes
    // them again through ResubscribeRows.
    for (const auto& row : _rowList)
        if (row) row->ClearDisposables();
    // Ends the background that Init started.
    if (auto* manager = ViewManager()) manager->HideAnimatedBackground();
    BasePanelView::Close();
}

void GachaRecipePanelView::OnBackButtonClick() {
    // Steps back one layer at a time. The info boxes come first, as they can be open on top of
    // either step, then the tool step returns to the ingredients, and at last the panel itself
    // closes.
    if (DishInfoContainer->activeSelf()) OnCloseDishInfoContainerButtonClick();
    else if (MagicPowderInfoContainer->activeSelf()) OnCloseMagicPowderInfoContainerButtonClick();
    else if (ToolContainer->activeSelf()) OnCloseToolContainerButtonClick();
    else OnCloseButtonClick();
}

void GachaRecipePanelView::RefreshLanguage() {
    for (const auto& row : _rowList)
        if (row) row->RefreshLanguage();
    if (auto* manager = ViewManager()) {
        // The numbers are the rarities, matching those UpdateDishInfo uses for the counts on the
        // same lines.
        manager->UpdateRarityText(CommonRarityText.Get(), 1);
        manager->UpdateRarityText(RareRarityText.Get(), 2);
        manager->UpdateRarityText(EpicRarityText.Get(), 3);
    }
    BasePanelView::RefreshLanguage();
}

namespace {

Engine::UI::Button* LabelledButton(const ScreenBuilder& screen, GachaRecipePanelView* view, const std::string& name,
                                   Engine::GameObject* parent, const std::string& sprite, Engine::Vector2 position,
                                   const std::string& label, void (GachaRecipePanelView::*handler)()) {
    Engine::UI::Button* button = screen.Button(name, parent, sprite, position);
    // The button calls the handler through a plain pointer to the view, so the view must exist for
    // as long as the button can be clicked.
    button->onClick.Subscribe([view, handler] { (view->*handler)(); });
    // An empty label means a button with a picture alone. Otherwise the label serves as the text
    // object's name and the text is registered in UITextList.
    if (!label.empty())
        view->UITextList.emplace_back(screen.SizedLabel(label, button->gameObject(), {0, 0}, 40, 280));
    return button;
}

// A dimmed container with a board in its middle; returns the board's content.
Engine::GameObject* InfoBox(const ScreenBuilder& screen, GachaRecipePanelView* view, const std::string& name,
                            Engine::GameObject* parent, Engine::Ref<Engine::GameObject>& container,
                            void (GachaRecipePanelView::*close)()) {
    Engine::GameObject* box = screen.Stretched(name, parent);
    box->AddComponent<Engine::UI::Image>()->SetColor({0, 0, 0, 0.6f});
    // The board hangs on an object of its own, so OpenInfoBox can scale it while the dimming
    // behind keeps its full size.
    Engine::GameObject* content = screen.Placed(name + "Content", box, {0, 0});
    screen.Picture("Board", content, "popup_board", {0, 0});
    LabelledButton(screen, view, "CloseButton", content, "button_close", {400, 280}, "", close);
    // Starts closed. OnBackButtonClick takes an active container as a sign that the box is open.
    box->SetActive(false);
    container = box;
    return content;
}

void BuildMagicPowderBox(const ScreenBuilder& screen, GachaRecipePanelView* view, Engine::GameObject* parent) {
    // The area is pinned to the bottom edge and the box moves inside it, so the slide does not
    // disturb the pinning.
    Engine::GameObject* area = screen.Pin(screen.Placed("MagicPowderArea", parent, {0, -640}), ScreenEdge::Bottom);
    Engine::GameObject* box = screen.Cover("MagicPowderRect", area, {0, kMagicPowderHiddenY},
                                                       {1000, 170}, {0.75f, 0.65f, 0.9f, 1}, true);
    view->MagicPowderRect = Engine::UI::RectTransform::Of(box);
    // This container and the automatic one below share the same place in the box;
    // UpdateMagicPowderContainer shows one of them and hides the other.
    Engine::GameObject* spend = screen.Placed("SpendMagicPowderContainer", box, {0, 0});
    view->SpendMagicPowderContainer = spend;
    Engine::UI::Button* toggle = LabelledButton(screen, view, "MagicPowderButton", spend, "button_toggle", {-410, 0}, "",
                                                &GachaRecipePanelView::OnMagicPowderButtonClick);
    view->EnableMagicPowder = screen.Picture("EnableMagicPowder", toggle->gameObject(), "toggle_tick", {0, 0})->gameObject();
    view->UITextList.emplace_back(
        screen.SizedLabel("GachaRecipeMagicPowderText", spend, {-10, 35}, 36, 600));
    screen.Picture("MagicPowderIcon", spend, "icon_magicpowder", {-60, -35});
    view->MagicPowderCountText = screen.SizedLabel("MagicPowderCountText", spend, {50, -35}, 36, 140);
    LabelledButton(screen, view, "MagicPowderInfoButton", spend, "button_info", {420, 0}, "",
                   &GachaRecipePanelView::OnMagicPowderInfoButtonClick);
    Engine::GameObject* automatic = screen.Placed("AutoMagicPowderContainer", box, {0, 0});
    view->AutoMagicPowderContainer = automatic;
    screen.Picture("AutoMagicPowderIcon", automatic, "icon_magicpowder", {-410, 0});
    view->UITextList.emplace_back(
        screen.SizedLabel("GachaRecipeAutoMagicPowderText", automatic, {40, 0}, 36, 740));
}

void BuildIngredientStep(const ScreenBuilder& screen, GachaRecipePanelView* view, Engine::GameObject* content) {
    Engine::GameObject* step = screen.Stretched("IngredientContainer", content);
    view->IngredientContainer = step;
    view->UITextList.emplace_back(
        screen.Pin(ScreenBuilder::OnDark(screen.SizedLabel("GachaRecipePanelTitleText", step, {0, 860}, 52, 760)), ScreenEdge::Top));
    Engine::GameObject* scroll = screen.Placed("IngredientScrollRect", step, {0, 110});
    Engine::UI::RectTransform::Of(scroll)->SetSizeDelta({1040, 1300});
    screen.SpanHeight(scroll);
    scroll->AddComponent<Engine::UI::Image>()->SetColor({1, 1, 1, 0.15f});
    scroll->AddComponent<Engine::UI::Mask>();
    Engine::GameObject* rows = screen.Placed("IngredientRowGrid", scroll, {0, 0});
    auto* rowsRect = Engine::UI::RectTransform::Of(rows);
    // Anchors and pivot lie on the top edge, so the list grows downwards when ResubscribeRows
    // changes its height, and y = 0 shows its first row. The height of 1300 is a starting value
    // that ResubscribeRows replaces.
    rowsRect->SetAnchorMin({0.5f, 1});
    rowsRect->SetAnchorMax({0.5f, 1});
    rowsRect->SetPivot({0.5f, 1});
    rowsRect->SetSizeDelta({1000, 1300});
    auto* layout = rows->AddComponent<Engine::UI::VerticalLayoutGroup>();
    layout->SetSpacing(kRowSpacing);
    layout->SetPadding({0, 0, 10, 0});
    auto* scrollRect = scroll->AddComponent<Engine::UI::ScrollRect>();
    scrollRect->SetContent(rowsRect);
    scrollRect->SetHorizontal(false);
    view->IngredientScrollRect = scrollRect;
    view->IngredientRowGrid = rows;
    BuildMagicPowderBox(screen, view, step);
    // Shares its position with DirectCookButton; UpdateIngredientList lets at most one of the two
    // show.
    view->OpenToolContainerButton =
        LabelledButton(screen, view, "OpenToolContainerButton", step, "button_confirm", {0, -850}, "GachaRecipeNextText",
                       &GachaRecipePanelView::OnOpenToolContainerButtonClick)->gameObject();
    view->DirectCookButton = LabelledButton(screen, view, "DirectCookButton", step, "button_confirm", {0, -850},
                                            "GachaRecipeCookText", &GachaRecipePanelView::OnDirectCookButtonClick)
                                 ->gameObject();
    screen.Pin(view->OpenToolContainerButton.Get(), ScreenEdge::Bottom);
    screen.Pin(view->DirectCookButton.Get(), ScreenEdge::Bottom);
}

void BuildToolStep(const ScreenBuilder& screen, GachaRecipePanelView* view, Engine::GameObject* content) {
    Engine::GameObject* step = screen.Stretched("ToolContainer", content);
    view->ToolContainer = step;
    view->UITextList.emplace_back(
        screen.Pin(screen.SizedLabel("GachaRecipeToolTitleText", step, {0, 860}, 52, 760), ScreenEdge::Top));
    // Offsets the grid's own position so that its three columns stand in the middle.
    Engine::GameObject* area = screen.Placed("ToolArea", step, {120, -100});
    Engine::GameObject* grid = screen.Placed("ToolElementGrid", area, {-120, 130});
    // Three columns of 320 with two gaps of 20 make 1000 across, and two lines of 400 with one gap
    // make 820 down.
    Engine::UI::RectTransform::Of(grid)->SetSizeDelta({1000, 820});
    auto* layout = grid->AddComponent<Engine::UI::GridLayoutGroup>();
    layout->SetCellSize({320, 400});
    layout->SetSpacing({20, 20});
    layout->SetConstraintCount(3);
    view->ToolElementGrid = grid;
    screen.Pin(LabelledButton(screen, view, "CloseToolContainerButton", step, "button_cancel", {-260, -850},
                              "GachaRecipeBackText", &GachaRecipePanelView::OnCloseToolContainerButtonClick),
               ScreenEdge::Bottom);
    view->CookButton = screen.Pin(LabelledButton(screen, view, "CookButton", step, "button_confirm", {260, -850},
                                                 "GachaRecipeCookText", &GachaRecipePanelView::OnCookButtonClick)
                                      ->gameObject(),
                                  ScreenEdge::Bottom);
    // The panel opens on the ingredient step; OnOpenToolContainerButtonClick brings this one up.
    step->SetActive(false);
}

void BuildInfoBoxes(const ScreenBuilder& screen, GachaRecipePanelView* view, Engine::GameObject* content) {
    Engine::GameObject* powder = InfoBox(screen, view, "MagicPowderInfo", content, view->MagicPowderInfoContainer,
                                         &GachaRecipePanelView::OnCloseMagicPowderInfoContainerButtonClick);
    view->MagicPowderInfoContent = powder;
    view->UITextList.emplace_back(
        screen.SizedLabel("GachaRecipeMagicPowderInfoTitleText", powder, {0, 200}, 48, 700));
    Engine::UI::Text* about = screen.SizedLabel("GachaRecipeMagicPowderInfoText", powder, {0, 20}, 36, 720);
    // The explanation needs several lines, so its box is made 220 high.
    Engine::UI::RectTransform::Of(about->gameObject())->SetSizeDelta({720, 220});
    view->UITextList.emplace_back(about);
    LabelledButton(screen, view, "BuyMagicPowderButton", powder, "button_buy", {0, -200}, "GachaRecipeBuyMagicPowderText",
                   &GachaRecipePanelView::OnBuyMagicPowderButtonClick);

    Engine::GameObject* dishes = InfoBox(screen, view, "DishInfo", content, view->DishInfoContainer,
                                         &GachaRecipePanelView::OnCloseDishInfoContainerButtonClick);
    view->DishInfoContent = dishes;
    view->UITextList.emplace_back(
        screen.SizedLabel("GachaRecipeDishInfoTitleText", dishes, {0, 200}, 48, 700));
    // Creates one line of the dish table and stores its two labels in the view's fields. The names
    // come from the rarity: "Rare" gives RareRarityText and RareInfoDishText. The calls below step
    // down by 100, from 70 to -130.
    const auto line = [&](const std::string& rarity, float y, Engine::Ref<Engine::UI::Text>& rarityText,
                          Engine::Ref<Engine::UI::Text>& countText) {
        rarityText = screen.SizedLabel(rarity + "RarityText", dishes, {-190, y}, 40, 300);
        countText = screen.SizedLabel(rarity + "InfoDishText", dishes, {170, y}, 40, 400);
    };
    line("Common", 70, view->CommonRarityText, view->CommonInfoDishText);
    line("Rare", -30, view->RareRarityText, view->RareInfoDishText);
    line("Epic", -130, view->EpicRarityText, view->EpicInfoDishText);
}

}  // namespace

// Creates the view first, because the building functions store their objects in its fields and
// bind its handlers. Texts and selection states are filled in later by Init.
Engine::GameObject* GachaRecipePanelView::Build(Engine::GameObject* parent) {
    ScreenBuilder screen("GachaRecipePanelView", parent);
    auto* view = screen.root()->AddComponent<GachaRecipePanelView>();
    Engine::GameObject* content = screen.PanelContent(view, kSortingOrder, false);
    screen.TopBar("Header", content, kHeaderHeight, kHeaderColor);
    BuildIngredientStep(screen, view, content);
    BuildToolStep(screen, view, content);
    view->CloseButton = screen.Pin(LabelledButton(screen, view, "CloseButton", content, "button_close", {470, 860}, "",
                                                  &GachaRecipePanelView::OnCloseButtonClick)
                                       ->gameObject(),
                                   ScreenEdge::Top);
    screen.Pin(LabelledButton(screen, view, "DishInfoButton", content, "button_info", {-470, 860}, "",
                              &GachaRecipePanelView::OnDishInfoButtonClick),
               ScreenEdge::Top);
    // Comes after both steps and the corner buttons, so the info boxes are the last children of
    // the content.
    BuildInfoBoxes(screen, view, content);
    return screen.root();
}

}  // namespace ZUV::Views
