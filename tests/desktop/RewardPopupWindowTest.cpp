/*
 * Opens the reward popup and the reward detail with several kinds of content and checks that the
 * labels fit, once per language. A shared helper runs the full cycle of show, initialise, measure,
 * picture and close, so the same two panel objects can be used again for the next content. The
 * rewards come from the game's own reward groups, picked by number.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <string>

#include "core/views/BasePanelView.h"
#include "core/views/LoadingScreenView.h"
#include "core/views/ViewManager.h"
#include "data/business/Reward.h"
#include "data/business/StoreProduct.h"
#include "menus/EarnPanelView.h"
#include "menus/RewardDetailPanelView.h"
#include "tests/desktop/WindowGameFixture.h"

namespace {

// The reward popup's two views and the reward detail in the window, in each language given.
class RewardPopupWindowTest : public ZuvTest::WindowGameFixture, public ::testing::WithParamInterface<const char*> {
protected:
    // Opens the panel, checks its labels and keeps its picture, then closes it.
    void Shoot(ZUV::Views::BasePanelView* panel, const std::function<void()>& init, const std::string& name) {
        // The panel is shown before it is initialised, and the frames afterwards let it settle
        // before measuring.
        panel->Show(true);
        init();
        Frames(25);
        std::string file = name + "-" + std::string(GetParam()) + ".png";
        std::ranges::transform(file, file.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        ExpectTextsFit(panel->gameObject(), file);
        WindowGameFixture::Shoot(file);
        panel->Close();
        // Gives the closing two frames before the same panel may be shown again.
        Frames(2);
    }
    // The group must hold at least one reward, as front() on an empty list is undefined; the same
    // goes for back() below.
    const ZUV::Business::Reward& FirstReward(int rewardGroup) { return *service->GetRewardList(rewardGroup).front(); }
    const ZUV::Business::Reward& LastReward(int rewardGroup) { return *service->GetRewardList(rewardGroup).back(); }
};

TEST_P(RewardPopupWindowTest, ThePopupsLabelsFitTheirBoxes) {
    service->SetCurrentLanguage(GetParam());
    auto* views = Root()->ViewManager.Get();
    // Ends as soon as the loading screen is gone, or after 200 frames at the latest.
    for (int i = 0; i < 200 && views->LoadingScreenView; ++i) Frame();
    ZUV::Views::EarnPanelView* earn = views->EarnPanelView.Get();
    ZUV::Business::StoreProduct bundle;
    bundle.SetRewardGroup(43);  // gems, coins and magic powder
    // The lambda captures by reference, which holds because the helper runs it before returning,
    // while the local product still exists.
    Shoot(earn, [&] { earn->Init(bundle); }, "earn-grid");
    Shoot(earn, [&] { earn->Init(*service->GetBuff(3), 7200); }, "earn-buff");
    Shoot(earn, [&] { earn->Init(&LastReward(46)); }, "earn-tool");  // the pot
    ZUV::Views::RewardDetailPanelView* detail = views->RewardDetailPanelView.Get();
    Shoot(detail, [&] { detail->Init(FirstReward(53)); }, "detail-customization");
    Shoot(detail, [&] { detail->Init(FirstReward(49)); }, "detail-buff");
    Shoot(detail, [&] { detail->Init(FirstReward(40)); }, "detail-gem");
}

INSTANTIATE_TEST_SUITE_P(Languages, RewardPopupWindowTest, ::testing::Values("EN", "JP"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
