/*
 * Drives the tutorial as a chain of steps, each with a stored row that goes from None to Started
 * to Finished. InitUserTutorial creates missing rows and then repairs chains that were cut short;
 * after that, CheckStartTutorial and CheckFinishTutorial move single steps on, and kFollowUps lets
 * one finish start the next step. The repair mostly writes states directly through
 * SetTutorialAction, which skips the requirement test, the tracking and the follow-ups.
 * UserTutorialDict holds the state that all of them share.
 */
#include <algorithm>
#include <cstdio>
#include <mutex>

#include "data/business/UserData.h"
#include "data/business/Vocabularies.h"
#include "data/models/UserIngredientDao.h"
#include "data/models/UserTutorialDao.h"
#include "rules/StatsType.h"
#include "rules/ToolMenu.h"
#include "rules/ToolTutorial.h"
#include "rules/UserService.h"

namespace ZUV::Services {

namespace {

using Action = Business::TutorialActionType;
using Step = Business::Tutorial;

// A step whose finish starts the next one at once.
const std::pair<const std::string&, const std::string&> kFollowUps[] = {
    {Step::IntroDialog2, Step::BubbleCookArrow},
    {Step::RushCookDialog, Step::BubbleRushArrow},
    {Step::PreShopDialog, Step::ShopButtonArrow},
    {Step::ShopKeeperDialog, Step::NormalGachaArrow},
    {Step::PreChallengeDialog, Step::ChallengeButtonArrow},
    {Step::MagicPowderDialog, Step::AddMagicPowderArrow},
    {Step::ToolIntroDialog, Step::ToolUpgradeButtonArrow},
    {Step::GachaRecipeInfoDialog, Step::GachaRecipeInfoButtonArrow},
};

// The level at which the cook panel starts the magic powder steps.
constexpr int kMagicPowderLevel = 3;

// Pads to three digits, so 7 gives "007", while 1000 stays "1000". The buffer has room for the 20
// digits of the largest 64-bit value.
std::string ThreeDigits(std::size_t position) {
    char text[24];
    std::snprintf(text, sizeof text, "%03zu", position);
    return text;
}

}  // namespace

void UserService::InitUserTutorial() {
    const auto& rows = UserTutorialDict();
    std::string previous;
    for (const std::string_view member : Step::Members) {
        const std::string name(member);
        if (!rows.Find(name)) {
            auto row = std::make_shared<Business::UserTutorial>();
            row->SetTutorialName(name);
            // Each new step requires the one before it in Step::Members: A, B, C get "", A and B.
            // Rows that already exist keep their stored requirement, so X inserted between A and B
            // requires A, and an existing B goes on requiring A.
            row->SetRequireTutorialName(previous);
            row->SetActionType(Action::None);
            row->SetRecorded(false);
            Models::UserTutorialDao::Create(*row);
            _UserTutorialDict->Add(name, row);
        }
        previous = name;
    }
    // This has to come last, because SetTutorialAction does nothing for a step without a row.
    RepairTutorialChains();
}

std::shared_ptr<Business::UserTutorial> UserService::GetUserTutorial(const std::string& tutorialName) {
    return UserTutorialDict().Find(tutorialName);
}

bool UserService::IsTutorialAction(const std::string& tutorialName, const std::string& actionType) {
    const auto row = GetUserTutorial(tutorialName);
    // A missing row matches no action, not even None.
    return row && row->ActionType() == actionType;
}

bool UserService::IsTutorialStarted(const std::string& tutorialName) {
    return IsTutorialAction(tutorialName, Action::Started);
}

bool UserService::IsTutorialFinished(const std::string& tutorialName) {
    return IsTutorialAction(tutorialName, Action::Finished);
}

// Recorded is left alone, so a step that is reset here and played again is not tracked twice.
void UserService::SetTutorialAction(const std::string& tutorialName, const std::string& actionType) {
    const auto row = GetUserTutorial(tutorialName);
    if (!row) return;
    row->SetActionType(actionType);
    Models::UserTutorialDao::Save(*row);
}

void UserService::EmptyIngredientStock() {
    for (const auto& ingredient : UserIngredientList()) {
        ingredient->SetQuantity(0);
        Models::UserIngredientDao::Save(*ingredient);
    }
}

// A chain the player left half done starts again from its first step.
void UserService::RepairTutorialChains() {
    const auto isNone = [this](const std::string& step) { return IsTutorialAction(step, Action::None); };
    const auto reset = [this](std::initializer_list<std::reference_wrapper<const std::string>> steps) {
        for (const std::string& step : steps) SetTutorialAction(step, Action::None);
    };
    // A quit at SelectIngredient2Arrow, for instance, puts BubbleCookArrow back to Started and the
    // three later steps to None.
    if (!isNone(Step::BubbleCookArrow) && !IsTutorialFinished(Step::StartCookArrow)) {
        SetTutorialAction(Step::BubbleCookArrow, Action::Started);
        reset({Step::SelectIngredient1Arrow, Step::SelectIngredient2Arrow, Step::StartCookArrow});
    }
    // This has to stand before the next block, which then sees PreShopDialog as started and also
    // prepares stock and gacha for it.
    if (IsTutorialFinished(Step::BubbleCollectArrow) && isNone(Step::PreShopDialog))
        SetTutorialAction(Step::PreShopDialog, Action::Started);
    if (!isNone(Step::PreShopDialog) && !IsTutorialFinished(Step::FinishShopDialog)) {
        SetTutorialAction(Step::PreShopDialog, Action::Started);
        reset({Step::ShopButtonArrow, Step::ShopKeeperDialog, Step::NormalGachaArrow, Step::PatternHintDialog,
               Step::PatternHintArrow, Step::AddStepDialog, Step::FinishShopDialog});
        // The shop part is replayed from its start, so what the first attempt left in stock is
        // cleared.
        EmptyIngredientStock();
        RefillNormalShopGacha();
    }
    // A quit while the finished shop part switched back to the kitchen.
    if (IsTutorialFinished(Step::FinishShopDialog) && isNone(Step::PreChallengeDialog))
        SetTutorialAction(Step::PreChallengeDialog, Action::Started);
    // Only a finished PreChallengeDialog needs this; if it is merely started, the chain already
    // stands at its first step.
    if (IsTutorialFinished(Step::PreChallengeDialog) && !IsTutorialFinished(Step::FinishDialog)) {
        SetTutorialAction(Step::PreChallengeDialog, Action::Started);
        reset({Step::ChallengeButtonArrow, Step::FinishDialog});
    }
    if (!isNone(Step::MagicPowderDialog) && !IsTutorialFinished(Step::AddMagicPowderArrow)) {
        // The cook panel starts these steps at their level only: past it, reset steps would hold back the
        // chain, and the magic powder box, for good.
        if (UserData()->DinerLevel() > kMagicPowderLevel) {
            CheckFinishTutorial(Step::MagicPowderDialog);
            CheckFinishTutorial(Step::AddMagicPowderArrow);
        } else {
            // Both go to None and neither to Started, as the cook panel starts them itself.
            reset({Step::MagicPowderDialog, Step::AddMagicPowderArrow});
        }
    }
    // A quit while the level-4 board's confirm switched back to the kitchen: its reward is kept, its start not.
    const auto& data = *UserData();
    // At exactly this level a pending level-up display holds the start back; above it the start is
    // tried in any case.
    if (data.DinerLevel() > ToolTutorial::kDinerLevel ||
        (data.DinerLevel() == ToolTutorial::kDinerLevel && !data.ShowDinerLevelUp()))
        ToolTutorial::CheckStart(*this);
    // Runs after CheckStart, so a chain that was started just above is also finished here if there
    // is nothing to buy.
    if (!isNone(Step::ToolIntroDialog) && !IsTutorialFinished(Step::ToolConfirmBuyArrow)) {
        SetTutorialAction(Step::ToolIntroDialog, Action::Started);
        reset({Step::ToolUpgradeButtonArrow, Step::ToolTypeButtonArrow, Step::ToolElementArrow,
               Step::ToolConfirmBuyArrow});
        // Since the quit the tool may have been bought, or the coins spent.
        if (!ToolMenu::FirstToBuy(*this)) ToolTutorial::Finish(*this);
    }
    // Nothing is restarted here: both steps wait in None until the dialog is started again.
    if (!isNone(Step::GachaRecipeInfoDialog) && !IsTutorialFinished(Step::GachaRecipeInfoButtonArrow))
        reset({Step::GachaRecipeInfoDialog, Step::GachaRecipeInfoButtonArrow});
}

// Returns true only to the call that moves the step from None to Started, so a caller can use it
// to show the step once. The lock keeps the test and the change together.
bool UserService::CheckStartTutorial(const std::string& tutorialName) {
    std::lock_guard lock(_tutorialLock);
    const auto row = GetUserTutorial(tutorialName);
    if (!row || row->ActionType() != Action::None) return false;
    const std::string& required = row->RequireTutorialName();
    if (!required.empty() && !IsTutorialFinished(required)) return false;
    row->SetActionType(Action::Started);
    Models::UserTutorialDao::Save(*row);
    return true;
}

// A step can be finished without having been started, and finishing it again does nothing. The
// lock is still held when CheckStartTutorial takes it for a follow-up, so _tutorialLock has to be
// a recursive kind of mutex.
void UserService::CheckFinishTutorial(const std::string& tutorialName) {
    std::lock_guard lock(_tutorialLock);
    const auto row = GetUserTutorial(tutorialName);
    if (!row || row->ActionType() == Action::Finished) return;
    if (!row->Recorded()) {
        const auto& steps = UserTutorialDict().Values();
        // The position counts from 1 in the dictionary's order, so the first step is tracked as
        // "001". The search compares pointers, and row comes from this same dictionary, so it is
        // found.
        const auto position = static_cast<std::size_t>(std::ranges::find(steps, row) - steps.begin()) + 1;
        TrackStats(StatsType::Tutorial, "", ThreeDigits(position), tutorialName);
    }
    row->SetRecorded(true);
    row->SetActionType(Action::Finished);
    Models::UserTutorialDao::Save(*row);
    // The finish must be set before this loop, since CheckStartTutorial refuses a step whose
    // required step is not finished.
    for (const auto& [finished, next] : kFollowUps)
        if (finished == tutorialName) CheckStartTutorial(next);
}

bool UserService::HasTutorialActivated() {
    // Until FinishDialog is finished the tutorial counts as active, even between two steps when
    // none is started.
    if (!IsTutorialFinished(Step::FinishDialog)) return true;
    return std::ranges::any_of(UserTutorialDict().Values(),
                               [](const auto& row) { return row->ActionType() == Action::Started; });
}

}  // namespace ZUV::Services
