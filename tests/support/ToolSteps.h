#pragma once
#include "core/views/ViewManager.h"
#include "data/business/UserData.h"
#include "data/business/Vocabularies.h"
#include "rules/UserService.h"

namespace ZuvTest {

// Where a first play meets the tutorial's tool steps (tests/scripts/tool_steps.txt): the chef challenges of
// levels 2 to 4 met, the level rewards of 2 and 3 collected and the magic powder shown at level 3, and the
// level-up board of level 4 up, whose confirm starts "ToolIntroDialog". Committed, as the boards' closing is.
inline void MeetTheToolSteps(ZUV::Services::UserService& service, ZUV::Managers::ViewManager& views) {
    using Step = ZUV::Business::Tutorial;
    while (service.UserData()->DinerLevel() < 3) {
        service.CompleteChefChallenge();
        service.CollectDinerLevelReward();
    }
    service.CheckStartTutorial(Step::MagicPowderDialog);
    service.CheckFinishTutorial(Step::MagicPowderDialog);
    service.CheckFinishTutorial(Step::AddMagicPowderArrow);
    service.CompleteChefChallenge();
    service.CommitUnitOfWork();
    service.CommitDatabase();
    views.ShowDinerLevelUpPanel();
}

}  // namespace ZuvTest
