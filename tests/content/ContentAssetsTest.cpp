#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/anim/SkeletonData.h"
#include "platform/resources/Resources.h"
#include "platform/resources/SpriteTable.h"
#include "tests/data/DataTestSupport.h"
#include "tests/support/EngineFixture.h"

// Every sprite and skeleton that a row of the shipped game data names is installed next to it.
namespace {

using Engine::Resources;
using Engine::SpriteTable;

const std::filesystem::path kAssets = ZUV_ASSETS_DIR;

std::vector<std::string> Names(const std::string& sql) {
    std::vector<std::string> names;
    for (const auto& row : ZUV::Testing::ReadBack(kAssets / "app.gamedata", sql)) names.push_back(row[0]);
    return names;
}

class ContentAssetsTest : public ZuvTest::EngineFixture {
protected:
    ContentAssetsTest() { Resources::SetAssetsDirectory(kAssets); }
    ~ContentAssetsTest() override { Resources::SetAssetsDirectory({}); }
};

TEST_F(ContentAssetsTest, EverySpriteTheContentNamesIsInTheSpriteTable) {
    const auto sprites = Names(
        "SELECT icon FROM ingredient UNION SELECT icon FROM recipe UNION SELECT icon FROM tool UNION SELECT icon FROM "
        "tag UNION SELECT icon FROM buff UNION SELECT big_icon FROM buff UNION SELECT icon FROM booster UNION SELECT "
        "icon FROM player_skill UNION SELECT icon FROM store_product UNION SELECT icon FROM magic_powder_effect UNION "
        "SELECT icon FROM trigger_event_option WHERE icon != '' UNION SELECT icon FROM customization WHERE "
        "customization_type != 'KitchenBackground' UNION SELECT 'icon_' || icon FROM customization WHERE "
        "customization_type = 'KitchenBackground' UNION SELECT 'icon_event_' || unlock_reference_id FROM tool WHERE "
        "unlock_type = 'Event' UNION SELECT 'icon_event_' || event_id FROM server_event UNION SELECT 'icon_' || "
        "lower(reward_type) FROM reward WHERE reward_type IN ('Coin', 'Gem', 'Cash', 'MagicPowder')");
    ASSERT_FALSE(sprites.empty());
    for (const auto& name : sprites) EXPECT_TRUE(SpriteTable::Find(name)) << name;
    for (const auto& icon : Names("SELECT icon FROM customization WHERE customization_type = 'KitchenBackground'")) {
        EXPECT_TRUE(SpriteTable::FindByPath("Textures/Decorations/" + icon)) << icon;
        EXPECT_TRUE(SpriteTable::FindByPath("Textures/Decorations/" + icon + "_top")) << icon;
    }
    for (const char* name : {"recipe_dummy", "icon_star", "icon_star_empty", "transition_mask", "transition_mask_2",
                             "mask1", "mask1_outline", "mask2", "mask2_outline", "shop_button_box_event",
                             "shop_button_box_normal", "addfriend_reward_silver", "addfriend_reward_gold"}) {
        EXPECT_TRUE(SpriteTable::Find(name)) << name;
    }
}

TEST_F(ContentAssetsTest, EverySkeletonTheContentNamesLoadsWithItsAnimationsAndSkins) {
    std::vector<std::string> paths;
    for (const auto& name : Names("SELECT animator_name FROM tool")) paths.push_back("Tool/" + name);
    for (const auto& id : Names("SELECT npc_id FROM npc")) {
        paths.push_back("Npc/npc_" + id + "_SkeletonData");
        paths.push_back("Npc/npc_" + id + "_big_SkeletonData");
    }
    for (const auto& id : Names("SELECT customization_id FROM customization WHERE customization_type = 'KitchenPet'")) {
        paths.push_back("Pet/customization_" + id + "_SkeletonData");
    }
    for (const auto& path : paths) {
        EXPECT_NE(Resources::LoadSkeletonData("Animations/SkeletonData/" + path), nullptr) << path;
    }
    const auto player = Resources::LoadSkeletonData("Animations/SkeletonData/Player/player_SkeletonData");
    ASSERT_NE(player, nullptr);
    EXPECT_NE(player->FindSkin("PlayerHat:0"), nullptr);
    for (const auto& item : Names("SELECT customization_type || ':' || customization_id FROM customization WHERE "
                                  "customization_type IN ('PlayerHead', 'PlayerBody', 'PlayerHat')")) {
        EXPECT_NE(player->FindSkin(item), nullptr) << item;
    }
}

}  // namespace
