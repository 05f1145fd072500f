#pragma once
#include "data/business/UserData.h"
#include "data/business/Vocabularies.h"
#include "rules/UserService.h"

namespace ZuvTest {

// Where a first play meets the tutorial's tool steps (tests/scripts/tool_steps.txt): the chef challenges of
// levels 2 to 4 met and their level rewards collected, the magic powder shown at level 3, and the level-up
// board of level 4 closed, which starts "ToolIntroDialog". Committed, as the boards' closing is.
inline void MeetTheToolSteps(ZUV::Services::UserService& service) {
    using Step = ZUV::Business::Tutorial;
    while (service.UserData()->DinerLevel() < 4) {
        service.CompleteChefChallenge();
        service.CollectDinerLevelReward();
    }
    service.CheckStartTutorial(Step::MagicPowderDialog);
    service.CheckFinishTutorial(Step::MagicPowderDialog);
    service.CheckFinishTutorial(Step::AddMagicPowderArrow);
    service.CheckStartTutorial(Step::ToolIntroDialog);
    service.CommitUnitOfWork();
    service.CommitDatabase();
}

}  // namespace ZuvTest
