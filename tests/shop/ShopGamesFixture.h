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
        Engine::Random::SetSource(std::make_shared<Engine::SeededRandomSource>(kSeed));
        for (const char* step : {"PatternHintDialog", "PatternHintArrow", "AddStepDialog", "FinishShopDialog", "FinishDialog"})
            service->CheckFinishTutorial(step);
    }
    void TearDown() override {
        Engine::Random::ResetSource();
        KitchenFixture::TearDown();
    }
    void OpenShop() {
        auto* shop = Views()->ShopPanelView.Get();
        shop->Show(true);
        shop->Init();
        Frames(30);
    }
    void SetDinerLevel(int level) {
        auto& data = *service->UserData();
        data.SetDinerLevel(level);
        data.SetCurrentDinerLevel(service->DinerLevelDict().Find(level));
    }
    // Fails the test with the first script line that did not hold.
    void Taps(const std::string& script) { ASSERT_EQ(Run(script), ""); }
};

}  // namespace ZuvTest
