/*
 * Decides whether the tool steps of the tutorial begin or are passed over. CheckStart tests the
 * intro step and its prerequisite, then asks ToolMenu for a buyable tool, and falls to Finish when
 * there is none.
 */
#include "rules/ToolTutorial.h"

#include <functional>
#include <string>

#include "data/business/UserTutorial.h"
#include "data/business/Vocabularies.h"
#include "rules/ToolMenu.h"
#include "rules/UserService.h"

namespace ZUV::Services {

namespace {

using Step = Business::Tutorial;

// In chain order.
const std::reference_wrapper<const std::string> kToolSteps[] = {
    Step::ToolIntroDialog,  Step::ToolUpgradeButtonArrow, Step::ToolTypeButtonArrow,
    Step::ToolElementArrow, Step::ToolConfirmBuyArrow,    Step::ToolFinishDialog,
};

}  // namespace

void ToolTutorial::CheckStart(UserService& service) {
    const auto intro = service.GetUserTutorial(Step::ToolIntroDialog);
    // Only an intro step with no action recorded yet goes on, so a repeated call does not restart
    // steps already under way.
    if (!intro || intro->ActionType() != Business::TutorialActionType::None) return;
    const std::string& required = intro->RequireTutorialName();
    // An empty name means that the intro has no prerequisite.
    if (!required.empty() && !service.IsTutorialFinished(required)) return;
    if (ToolMenu::FirstToBuy(service)) service.CheckStartTutorial(Step::ToolIntroDialog);
    else Finish(service);
}

void ToolTutorial::Finish(UserService& service) {
    // The array holds references, so the step names are not copied.
    for (const std::string& step : kToolSteps) service.CheckFinishTutorial(step);
}

}  // namespace ZUV::Services
