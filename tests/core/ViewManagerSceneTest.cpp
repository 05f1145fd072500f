#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/views/ViewManager.h"
#include "platform/Device.h"
#include "platform/GameObject.h"
#include "tests/support/StartupFixture.h"

namespace {

using ZUV::Managers::ViewManager;

// The view manager of the main scene, as the real start-up builds it from the installed assets.
class ViewManagerSceneTest : public ZuvTest::StartupFixture {
protected:
    void SetUp() override { StartGame(); }
    ViewManager* Manager() { return Root()->ViewManager.Get(); }
};

TEST_F(ViewManagerSceneTest, CrossPromotionLinksFromTheShippedSettings) {
    Engine::Device::SetRecordOnly(true);
    Engine::Device::ClearRecordedURLs();
    ViewManager* manager = Manager();
    manager->OpenOrlunLink();
    manager->OpenKesmitLink();
    manager->OpenPelvarLink();
    manager->OpenWostryLink();
    manager->OpenFenlagLink();
    EXPECT_EQ(Engine::Device::RecordedURLs(),
              (std::vector<std::string>{"https://link.example.com/orlun-zuv?pid=zuv",
                                        "https://link.example.com/kesmit-zuv?pid=zuv",
                                        "https://link.example.com/pelvar-zuv?pid=zuv",
                                        "https://link.example.com/wostry-zuv?pid=zuv",
                                        "https://link.example.com/fenlag-zuv?pid=zuv_more_games"}));
}

}  // namespace
