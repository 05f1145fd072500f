#pragma once
#include <memory>
#include <string>

#include "data/business/UserData.h"
#include "data/business/UserShopGacha.h"
#include "platform/Random.h"
#include "shop/ShopPanelView.h"
#include "tests/kitchen/KitchenFixture.h"

namespace ZuvTest {

// The kitchen on the real start-up with a repeatable random stream, a player past the guided
// shop game, and the shop one tap away.
class ShopGamesFixture : public KitchenFixture {
protected:
    static constexpr std::uint64_t kSeed = 24;
    static constexpr const char* kShop = "Canvas/ShopPanelView/Content/";

    void SetUp() override {
        KitchenFixture::SetUp();
        PassGuidedGame();
    }
    void PassGuidedGame() {
        Engine::Random::SetSource(std::make_shared<Engine::SeededRandomSource>(kSeed));
        for (const char* step : {"PreShopDialog", "ShopButtonArrow", "ShopKeeperDialog", "NormalGachaArrow", "PatternHintDialog",
                                 "PatternHintArrow", "AddStepDialog", "FinishShopDialog", "FinishDialog"})
            service->CheckFinishTutorial(step);
        // The step screens those steps put up go at the end of the frame.
        Frame();
    }
    void TearDown() override {
        Engine::Random::ResetSource();
        KitchenFixture::TearDown();
    }
    // The main screen's shop button, behind its black-out.
    void OpenShop() { Taps("tap Canvas/HUDView/KitchenMenuContainer/KitchenMenuBottomContainer/ShopButton\nwait 1"); }
    void SetDinerLevel(int level) {
        auto& data = *service->UserData();
        data.SetDinerLevel(level);
        data.SetCurrentDinerLevel(service->DinerLevelDict().Find(level));
    }
    // Fails the test with the first script line that did not hold.
    void Taps(const std::string& script) { ASSERT_EQ(Run(script), ""); }
};

}  // namespace ZuvTest
