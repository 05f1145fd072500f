/*
 * Describes the tutorial steps as rows of a table and builds a row's screen when its prefab is
 * instantiated. RegisterTutorialStepScreens registers one factory per row; the factory runs
 * BuildStepScreen, which adds a TutorialView, the parts of the row's layout and a blocker on top.
 * The builders store these parts in the view, which checks most of them for null, so a part that a
 * layout leaves out is a part the view skips. Nothing starts here: the screen waits for
 * TutorialView::Init.
 */
#include "kitchen/tutorial/TutorialStepScreens.h"

#include <string>

#include "core/animation/NpcAnimator.h"
#include "core/views/ScreenBuilder.h"
#include "core/views/UserServiceCalls.h"
#include "data/business/Tool.h"
#include "data/business/UserTool.h"
#include "kitchen/tutorial/TutorialHandTarget.h"
#include "kitchen/tutorial/TutorialListView.h"
#include "kitchen/tutorial/TutorialView.h"
#include "platform/GameObject.h"
#include "platform/anim/SkeletonGraphic.h"
#include "platform/resources/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "rules/ToolMenu.h"

namespace ZUV::Views {

namespace {

// The layout decides which parts the view gets: the first two fill the NPC and bubble, the last
// two a hand, and only the middle one fills PanelRect.
enum class Layout {
    Dialog,         // the NPC and its bubble; a tap anywhere continues
    PopoverBubble,  // a bubble over the cook-spot row and a hand at a popover; taps reach the popover
    Arrow,          // a hand at the widget to tap
};

// Table rows fill the fields by position, so their order matters and trailing ones fall back to
// the defaults. A row that sets a delay has to spell out owner and target first, as "IntroDialog"
// does with two empty strings; "IntroDialog2" gives neither and waits 0.3.
struct StepScreen {
    const char* name;
    Layout layout;
    // The hand's target: the first active object of that name under the owner.
    const char* owner = "";
    const char* target = "";
    // Seconds of real time before the hand and bubble appear and taps are let through.
    float startDelay = 0.3f;
    // A target that depends on the player, named when the step starts.
    std::string (*targetOf)(Services::UserService&) = nullptr;
};

constexpr const char* kHandSkeleton = "Animations/SkeletonData/UI/tutorial_hand_SkeletonData";
// Owner paths are looked up by object name, so each must match the name of the panel's root under
// the canvas.
constexpr const char* kHud = "Canvas/HUDView";
constexpr const char* kCookPanel = "Canvas/GachaRecipePanelView";
constexpr const char* kShop = "Canvas/ShopPanelView";
constexpr const char* kPatternGacha = "Canvas/ShopGachaPanelView";
constexpr const char* kToolPanel = "Canvas/ToolPanelView";
constexpr const char* kBuyTool = "Canvas/BuyToolPanelView";

// The tool steps lead to the tool the player can buy now; with none, their hands point at nothing.
std::string TutorialToolTab(Services::UserService& service) {
    const auto tool = Services::ToolMenu::FirstToBuy(service);
    // With no tool to buy the name is still the bare prefix, not an empty string: an empty name
    // would make TutorialHandTarget point at the whole panel.
    return "ToolTypeButton" + (tool ? tool->Tool()->ToolType() : std::string());
}

// Works as the tab does, with the tool's id: id 12 gives "ToolElement12".
std::string TutorialToolCell(Services::UserService& service) {
    const auto tool = Services::ToolMenu::FirstToBuy(service);
    return "ToolElement" + (tool ? std::to_string(tool->ToolId()) : std::string());
}

// Every step of the chain, in its order.
constexpr StepScreen kStepScreens[] = {
    {"IntroDialog", Layout::Dialog, "", "", 1.0f},
    {"IntroDialog2", Layout::Dialog},
    {"BubbleCookArrow", Layout::PopoverBubble, kHud, "AvailableContainer"},
    {"SelectIngredient1Arrow", Layout::Arrow, kCookPanel, "Ingredient101", 0.5f},
    {"SelectIngredient2Arrow", Layout::Arrow, kCookPanel, "Ingredient301"},
    {"StartCookArrow", Layout::Arrow, kCookPanel, "DirectCookButton"},
    {"RushCookDialog", Layout::Dialog, "", "", 1.0f},
    {"BubbleRushArrow", Layout::PopoverBubble, kHud, "RushGemButton"},
    {"BubbleCollectArrow", Layout::PopoverBubble, kHud, "CollectButton"},
    {"PreShopDialog", Layout::Dialog, "", "", 1.0f},
    {"ShopButtonArrow", Layout::Arrow, kHud, "ShopButton"},
    {"ShopKeeperDialog", Layout::Dialog, "", "", 0.8f},
    {"NormalGachaArrow", Layout::Arrow, kShop, "NormalGachaButton"},
    {"PatternHintDialog", Layout::Dialog},
    {"PatternHintArrow", Layout::Arrow, kPatternGacha, "Ingredient1Button"},
    {"AddStepDialog", Layout::Dialog},
    {"FinishShopDialog", Layout::Dialog, "", "", 0.8f},
    {"PreChallengeDialog", Layout::Dialog, "", "", 1.0f},
    {"ChallengeButtonArrow", Layout::Arrow, kHud, "ChefChallengeButton"},
    {"FinishDialog", Layout::Dialog, "", "", 0.8f},
    {"MagicPowderDialog", Layout::Dialog},
    {"AddMagicPowderArrow", Layout::Arrow, kCookPanel, "MagicPowderButton"},
    {"ToolIntroDialog", Layout::Dialog, "", "", 1.0f},
    {"ToolUpgradeButtonArrow", Layout::Arrow, kHud, "MainUpgradeButton"},
    {"ToolTypeButtonArrow", Layout::Arrow, kToolPanel, "", 0.3f, TutorialToolTab},
    {"ToolElementArrow", Layout::Arrow, kToolPanel, "", 0.3f, TutorialToolCell},
    {"ToolConfirmBuyArrow", Layout::Arrow, kBuyTool, "BuyButton"},
    {"ToolFinishDialog", Layout::Dialog, "", "", 0.8f},
    {"GachaRecipeInfoDialog", Layout::Dialog, "", "", 0.5f},
    {"GachaRecipeInfoButtonArrow", Layout::Arrow, kCookPanel, "DishInfoButton"},
    {"EventGuidePanel", Layout::Dialog},
};

// A full-screen transparent image that takes every tap.
Engine::GameObject* Catcher(const ScreenBuilder& screen, const std::string& name) {
    // Its place among the siblings decides what it covers, so callers add it first to lie beneath
    // the other parts or last to lie above them.
    Engine::GameObject* object = screen.Stretched(name, screen.root());
    object->AddComponent<Engine::UI::Image>()->SetColor({0, 0, 0, 0});
    return object;
}

// The hand goes under the screen's root at a provisional position, as TutorialHandTarget moves it
// onto the widget. It joins TutorialHandList so that the view can hide it at first and fade it in.
void AddHand(const ScreenBuilder& screen, TutorialView* view, const StepScreen& step) {
    Engine::GameObject* hand = screen.Placed("TutorialHand", screen.root(), {0, 0});
    Engine::UI::RectTransform::Of(hand)->SetSizeDelta({120, 120});
    auto* skeleton = hand->AddComponent<Engine::SkeletonGraphic>();
    skeleton->SetSkeletonData(Engine::Resources::LoadSkeletonData(kHandSkeleton));
    auto* follow = hand->AddComponent<TutorialHandTarget>();
    follow->OwnerPath = step.owner;
    // The service is fetched only for a row with a target function; without one, or without a
    // service, the row's fixed target is used.
    const auto service = step.targetOf ? UserServiceCalls::Service() : nullptr;
    follow->TargetName = service ? step.targetOf(*service) : step.target;
    view->TutorialHandList.emplace_back(skeleton);
}

// The NPC at `npcAt` with `npcSize`, its bubble at `bubbleAt` with `bubbleSize`, under `parent`.
void AddNpcBubble(const ScreenBuilder& screen, TutorialView* view, Engine::GameObject* parent, Engine::Vector2 npcAt,
                  Engine::Vector2 npcSize, Engine::Vector2 bubbleAt, Engine::Vector2 bubbleSize, int fontSize) {
    Engine::GameObject* npc = screen.Placed("NpcAnimator", parent, npcAt);
    Engine::UI::RectTransform::Of(npc)->SetSizeDelta(npcSize);
    // No skeleton data is set here, since the NPC depends on the step: TutorialView::Init looks up
    // its id and passes it to the animator.
    npc->AddComponent<Engine::SkeletonGraphic>();
    view->NpcAnimator = npc->AddComponent<NpcAnimator>();

    Engine::UI::Image* board = screen.Picture("NpcBubble", parent, "speech_bubble", bubbleAt);
    Engine::GameObject* bubble = board->gameObject();
    Engine::UI::RectTransform::Of(bubble)->SetSizeDelta(bubbleSize);
    // Taps must pass through the bubble, to the full-screen continue button in a dialog or to the
    // popover in the other layout. The next mark below is switched off for the same reason.
    board->SetRaycastTarget(false);
    // The group fades the bubble together with its texts. Its presence also tells TutorialView and
    // TutorialListView that the step has a bubble.
    view->NpcBubble = bubble->AddComponent<Engine::UI::CanvasGroup>();
    // Leaves 30 units free on either side: a bubble 760 wide gets lines of 700.
    const float inner = bubbleSize.x - 60;
    Engine::UI::Text* name = screen.SizedLabel("NpcNameText", bubble,
                                                           {0, bubbleSize.y / 2 - 36}, fontSize - 4, inner);
    name->SetAlignment(Engine::UI::TextAnchor::MiddleLeft);
    name->SetColor({0.75f, 0.35f, 0.1f, 1});
    view->NpcNameText = name;
    Engine::UI::Text* text = screen.Label("NpcBubbleText", bubble, {0, -20}, fontSize);
    // In a bubble 330 high the text is 220 high around y -20, from 90 down to -130, which leaves
    // room for the name at 129 and a margin of 35 at the bottom.
    Engine::UI::RectTransform::Of(text->gameObject())->SetSizeDelta({inner, bubbleSize.y - 110});
    text->SetAlignment(Engine::UI::TextAnchor::UpperLeft);
    text->SetHorizontalOverflow(Engine::UI::Text::HorizontalWrap::Wrap);
    text->SetColor({0.2f, 0.15f, 0.1f, 1});
    view->NpcBubbleText = text;
    // Sits near the lower right corner, at (330, -125) in a bubble of 760 by 330.
    Engine::UI::Image* next = screen.Picture("NextSprite", bubble, "tutorial_next", {bubbleSize.x / 2 - 50, -bubbleSize.y / 2 + 40});
    next->SetRaycastTarget(false);
    view->NextSprite = next->gameObject();
}

Engine::GameObject* BuildStepScreen(const StepScreen& step, Engine::GameObject* parent) {
    ScreenBuilder screen(step.name, parent);
    auto* view = screen.root()->AddComponent<TutorialView>();
    view->TutorialStartDelay = step.startDelay;
    switch (step.layout) {
        case Layout::Dialog: {
            // The button is added before the NPC and bubble so that it lies beneath them.
            Engine::UI::Button* next = Catcher(screen, "ContinueButton")->AddComponent<Engine::UI::Button>();
            // The raw pointer is enough, as button and view belong to the same screen.
            next->onClick.Subscribe([view] { view->OnContinueButtonClick(); });
            AddNpcBubble(screen, view, screen.root(), {-330, -640}, {420, 560}, {150, -200}, {760, 330}, 44);
            // The guide stands at the bottom of the screen, whatever its height.
            screen.Pin(view->NpcAnimator->gameObject(), ScreenEdge::Bottom);
            screen.Pin(view->NpcBubble->gameObject(), ScreenEdge::Bottom);
            break;
        }
        case Layout::PopoverBubble: {
            // This layout gets no continue button, so once the blocker is off, taps go on to the
            // popover underneath. The y of 0 is provisional: TutorialView::PlacePanelRect sets the
            // real one.
            Engine::GameObject* row = screen.Placed("PanelRect", screen.root(), {0, 0});
            Engine::UI::RectTransform::Of(row)->SetSizeDelta({1000, 170});
            // With the pivot at the bottom, the y set later is that of the row's lower edge.
            Engine::UI::RectTransform::Of(row)->SetPivot({0.5f, 0});
            // At the map's scale, as the popover row it stands over.
            screen.FitHeight(row, ScreenBuilder::kReferenceHeight);
            view->PanelRect = Engine::UI::RectTransform::Of(row);
            // NPC and bubble are children of the row and move with it, while the hand follows its
            // own target.
            AddNpcBubble(screen, view, row, {-360, 440}, {240, 320}, {110, 440}, {640, 250}, 40);
            AddHand(screen, view, step);
            break;
        }
        case Layout::Arrow: AddHand(screen, view, step); break;
    }
    // Added last to lie over the other parts and take taps during the start delay;
    // TutorialView::StartTutorial then switches it off.
    view->PreStartBlocker = Catcher(screen, "PreStartBlocker");
    return screen.root();
}

}  // namespace

// Must run before a step is shown, or TutorialListView finds no prefab for it. Capturing the row
// by reference works because the table has static storage; a local table would be gone when the
// factory runs.
void RegisterTutorialStepScreens() {
    for (const StepScreen& step : kStepScreens)
        Engine::Resources::RegisterPrefab(std::string(TutorialListView::kStepPathPrefix) + step.name,
                                          [&step](Engine::GameObject* parent) { return BuildStepScreen(step, parent); });
}

}  // namespace ZUV::Views
