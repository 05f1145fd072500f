/*
 * Exercises the view manager of a fully started game: the cross-promotion addresses, and what the
 * store panel does to the backdrop and the music. The store test runs a show and close pair three
 * times, over no other panel, over the shop and over an upgrade tab, and the panel underneath
 * decides what the close restores. Backdrop and audio state carry over from one pass to the next,
 * so each pass sets the music again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/SoundManager.h"
#include "core/services/SceneService.h"
#include "core/views/AnimatedBackgroundView.h"
#include "core/views/TextColor.h"
#include "core/views/ViewManager.h"
#include "menus/ToolPanelView.h"
#include "platform/Device.h"
#include "platform/GameObject.h"
#include "platform/audio/Audio.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "shop/ShopPanelView.h"
#include "tests/support/RecordOnlyDevice.h"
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
    const ZuvTest::RecordOnlyDevice device;
    ViewManager* manager = Manager();
    manager->OpenOrlunLink();
    manager->OpenKesmitLink();
    manager->OpenPelvarLink();
    manager->OpenWostryLink();
    manager->OpenFenlagLink();
    // Compared as one list, so the order of the calls above counts, as does an extra or missing
    // address. The last link has a campaign of its own, zuv_more_games.
    EXPECT_EQ(Engine::Device::RecordedURLs(),
              (std::vector<std::string>{"https://link.example.com/orlun-zuv?pid=zuv",
                                        "https://link.example.com/kesmit-zuv?pid=zuv",
                                        "https://link.example.com/pelvar-zuv?pid=zuv",
                                        "https://link.example.com/wostry-zuv?pid=zuv",
                                        "https://link.example.com/fenlag-zuv?pid=zuv_more_games"}));
}

TEST_F(ViewManagerSceneTest, StorePanelRaisesTheBlueBackdropAndItsCloseBringsTheMapMusicBack) {
    // Both tracks are registered up front so that a switch between them has clips to play.
    for (const char* music : {"BG_kitchen", "BG_shop"}) Engine::Audio::AddClip(music, "Music", 10);
    auto* sound = Tavlek::SceneService<ZUV::Managers::SoundManager>();
    ASSERT_NE(sound, nullptr);
    // Starting from the shop track makes the later switch visible; with BG_kitchen already
    // playing, the check after the close would prove nothing.
    sound->PlayMusic("BG_shop");
    ViewManager* manager = Manager();
    ZUV::Views::AnimatedBackgroundView* backdrop = manager->AnimatedBackgroundView.Get();

    manager->OnStoreProductPanelShown();
    EXPECT_TRUE(backdrop->gameObject()->activeSelf());
    EXPECT_EQ(backdrop->Canvas->sortingOrder(), 3);
    EXPECT_EQ(backdrop->Background->color(), ColorFromBytes(128, 243, 249));
    EXPECT_EQ(Engine::Audio::CurrentMusic(), "BG_shop");

    manager->OnStoreProductPanelClosed();
    EXPECT_FALSE(backdrop->gameObject()->activeSelf());
    EXPECT_EQ(Engine::Audio::CurrentMusic(), "BG_kitchen");

    // Over the shop, the store's close leaves the shop's music playing.
    manager->ShopPanelView->Show(true);
    sound->PlayMusic("BG_shop");
    manager->OnStoreProductPanelShown();
    manager->OnStoreProductPanelClosed();
    EXPECT_FALSE(backdrop->gameObject()->activeSelf());
    EXPECT_EQ(Engine::Audio::CurrentMusic(), "BG_shop");

    // Over an upgrade tab, the close brings back the tab's backdrop and leaves the music alone.
    manager->ShopPanelView->Close();
    // The shop panel is closed before this one opens, leaving the tab alone to decide the outcome.
    manager->ToolPanelView->Show(true);
    sound->PlayMusic("BG_shop");
    manager->OnStoreProductPanelShown();
    manager->OnStoreProductPanelClosed();
    EXPECT_TRUE(backdrop->gameObject()->activeSelf());
    // Order 0 tells the tab's own backdrop from the store's, which stood at 3.
    EXPECT_EQ(backdrop->Canvas->sortingOrder(), 0);
    EXPECT_EQ(Engine::Audio::CurrentMusic(), "BG_shop");
}

}  // namespace
