/*
 * Reads names out of the shipped game data with SQL and checks that the sprite table, the sprite
 * list and the skeleton loader know each of them. The fixture points the engine's resources at the
 * shipped assets while a test runs. Each test gathers names through Names, turns them into the
 * sprite name or path the engine uses, and reports the failures one by one with the name.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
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

// Keeps only the first column, so a query has to put everything into one expression, joining with
// || where needed.
std::vector<std::string> Names(const std::string& sql) {
    std::vector<std::string> names;
    for (const auto& row : ZUV::Testing::ReadBack(kAssets / "app.gamedata", sql)) names.push_back(row[0]);
    return names;
}

class ContentAssetsTest : public ZuvTest::EngineFixture {
protected:
    ContentAssetsTest() { Resources::SetAssetsDirectory(kAssets); }
    // The assets directory is static state, so it must not stay set for tests of other fixtures.
    ~ContentAssetsTest() override { Resources::SetAssetsDirectory({}); }
};

TEST_F(ContentAssetsTest, EverySpriteTheContentNamesIsInTheSpriteTable) {
    // UNION drops names used twice. A few sprites are named by rule rather than by a column:
    // reward type MagicPowder becomes icon_magicpowder, and an event tool needs icon_event_ plus
    // its event id. Kitchen backgrounds are looked up here only by their icon_ version; the
    // pictures themselves are found by path below.
    const auto sprites = Names(
        "SELECT icon FROM ingredient UNION SELECT icon FROM recipe UNION SELECT icon FROM tool UNION SELECT icon FROM "
        "tag UNION SELECT icon FROM buff UNION SELECT big_icon FROM buff UNION SELECT icon FROM booster UNION SELECT "
        "icon FROM player_skill UNION SELECT icon FROM store_product UNION SELECT icon FROM magic_powder_effect UNION "
        "SELECT icon FROM trigger_event_option WHERE icon != '' UNION SELECT icon FROM customization WHERE "
        "customization_type != 'KitchenBackground' UNION SELECT 'icon_' || icon FROM customization WHERE "
        "customization_type = 'KitchenBackground' UNION SELECT 'icon_event_' || unlock_reference_id FROM tool WHERE "
        "unlock_type = 'Event' UNION SELECT 'icon_event_' || event_id FROM server_event UNION SELECT 'icon_' || "
        "lower(reward_type) FROM reward WHERE reward_type IN ('Coin', 'Gem', 'Cash', 'MagicPowder')");
    // Without this an empty result would let the loop pass having checked nothing.
    ASSERT_FALSE(sprites.empty());
    for (const auto& name : sprites) EXPECT_TRUE(SpriteTable::Find(name)) << name;
    for (const auto& icon : Names("SELECT icon FROM customization WHERE customization_type = 'KitchenBackground'")) {
        EXPECT_TRUE(SpriteTable::FindByPath("Textures/Decorations/" + icon)) << icon;
        EXPECT_TRUE(SpriteTable::FindByPath("Textures/Decorations/" + icon + "_top")) << icon;
    }
    // Fixed names, asked for whatever the content holds.
    for (const char* name : {"recipe_dummy", "icon_star", "icon_star_empty", "transition_mask", "transition_mask_2",
                             "mask1", "mask1_outline", "mask2", "mask2_outline", "shop_button_box_event",
                             "shop_button_box_normal", "addfriend_reward_silver", "addfriend_reward_gold"}) {
        EXPECT_TRUE(SpriteTable::Find(name)) << name;
    }
}

// A player tells the things apart by their pictograms: every ingredient, dish, tool and currency
// has one, both the sprites the content names and every such sprite of the table.
TEST_F(ContentAssetsTest, EveryIngredientRecipeToolAndCurrencySpriteHasAPictogram) {
    const auto named = Names(
        "SELECT icon FROM ingredient UNION SELECT icon FROM recipe UNION SELECT icon FROM tool UNION SELECT 'icon_' || "
        "lower(reward_type) FROM reward WHERE reward_type IN ('Coin', 'Gem', 'Cash', 'MagicPowder')");
    ASSERT_FALSE(named.empty());
    for (const auto& name : named) EXPECT_NE(SpriteTable::Glyph(name), "") << name;
    std::ifstream in(kAssets / "sprites.json");
    int checked = 0;
    for (const nlohmann::json& entry : nlohmann::json::parse(in)) {
        const std::string name = entry["name"].get<std::string>();
        const bool currency = name == "icon_coin" || name == "icon_gem" || name == "icon_cash" ||
                              name == "icon_magicpowder" || name == "icon_energy" || name == "icon_eventpoint";
        const bool thing = name.starts_with("ingredient_") || name.starts_with("recipe_") ||
                           name.starts_with("tool_") || name.starts_with("icon_tool_");
        // The cells and frames that hold those things show nothing of their own.
        const bool holder = name.ends_with("_cell") || name.ends_with("_frame");
        // Holders are left out only among the things: tool_pan_cell, say, would be skipped, while
        // a currency is always checked.
        if (!currency && (!thing || holder)) continue;
        ++checked;
        EXPECT_TRUE(entry.contains("glyph")) << name;
    }
    // Guards against a list in which no name matched the prefixes.
    EXPECT_GT(checked, 0);
}

TEST_F(ContentAssetsTest, EverySkeletonTheContentNamesLoadsWithItsAnimationsAndSkins) {
    std::vector<std::string> paths;
    for (const auto& name : Names("SELECT animator_name FROM tool")) paths.push_back("Tool/" + name);
    for (const auto& id : Names("SELECT npc_id FROM npc")) {
        // Each guest needs two skeletons: id 3 asks for npc_3_SkeletonData and
        // npc_3_big_SkeletonData.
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
    // Stops here on failure, as the lines below use the pointer.
    ASSERT_NE(player, nullptr);
    EXPECT_NE(player->FindSkin("PlayerHat:0"), nullptr);
    // The player's heads, bodies and hats are skins of the one skeleton, named type:id, for
    // example PlayerHead:102.
    for (const auto& item : Names("SELECT customization_type || ':' || customization_id FROM customization WHERE "
                                  "customization_type IN ('PlayerHead', 'PlayerBody', 'PlayerHat')")) {
        EXPECT_NE(player->FindSkin(item), nullptr) << item;
    }
}

}  // namespace
