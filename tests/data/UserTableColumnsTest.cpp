/*
 * Compares the columns that the user tables really have in a database file with a list kept by
 * hand. UserDatabase opens and upgrades a database in a temporary folder, DeclaredColumns reads
 * the schema back from the file as strings, and the test compares table by table and then the
 * number of tables. A column added, renamed, retyped or moved in the records therefore needs the
 * same change in `kUserTables`, or the test fails.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "tests/data/DataTestSupport.h"
#include "tests/data/UserDatabase.h"
#include "tests/support/TempDir.h"

namespace {

// Each column as "name declared-type", the primary key marked "key", in table order.
using Columns = std::vector<std::string>;

// Written out by hand, apart from the records' descriptors: a column misspelt in a descriptor
// would otherwise pass every test and, once shipped, leave the players' values in the old column.
const std::map<std::string, Columns> kUserTables = {
    {"user_data",
     {"user_id integer key", "name varchar", "gender varchar", "user_coin integer", "user_gem integer",
      "user_cash integer", "user_magic_powder integer", "shop_buy_refresh_remain_time integer", "diner_level integer",
      "inventory_level integer", "next_shiny_remain_count integer", "npc_appear_remain_time integer",
      "current_npc_id integer", "current_trigger_event_id integer", "chef_challenge_bubble_shown integer",
      "video_event_recover_time integer", "video_retry_recover_time integer", "user_event_point integer",
      "current_event_reward_level integer", "event_pack_event_id integer", "event_pack_remain_time integer",
      "event_pack_shown integer", "event_pack_one_day_left_shown integer", "weekend_pack_remain_time integer",
      "passive_gem_remain_time integer", "inited integer", "launch_time datetime", "launch_version varchar",
      "game_time float", "sign_out_time datetime", "show_diner_level_up integer", "show_shop_refreshed integer",
      "daily_bonus_last_collect_day integer", "daily_bonus_cooldown_time integer", "show_rate_us_panel integer"}},
    {"user_recipe",
     {"recipe_id integer key", "fv integer", "gacha_count integer", "recipe_pool_gacha_count integer",
      "rating integer", "show_hint integer", "is_unlocked integer", "shiny_discovered integer", "is_new integer",
      "gem_step integer"}},
    {"user_cook_spot",
     {"spot integer key", "tool_id integer", "ingredient_1_id integer", "ingredient_2_id integer",
      "action_type varchar", "remain_time integer", "with_magic_powder integer"}},
    {"user_tool", {"tool_id integer key", "is_unlocked integer", "level integer", "is_new integer"}},
    {"user_tool_spot", {"user_tool_spot_id integer key", "tool_type varchar", "tool_id integer"}},
    {"user_ingredient",
     {"ingredient_id integer key", "quantity integer", "is_new integer", "pattern_discovered integer"}},
    {"user_player_skill", {"player_skill_id integer key", "level integer", "is_new integer"}},
    {"user_buff", {"buff_id integer key", "buff_amount float", "remain_time integer"}},
    {"user_tag", {"tag_id integer key", "match_count integer"}},
    {"user_stats",
     {"user_stats_id integer key", "used_cheat integer", "win_food_quiz_count integer",
      "use_magic_powder_count integer", "cook_count integer", "shiny_cook_count integer", "level_dish_count integer",
      "facebook_button_shown integer", "facebook_shared integer", "cache_event_id integer",
      "cache_event_level integer", "cache_event_level_start_time bigint", "fb_invite_overlay_count integer",
      "fb_invite_accept_count integer", "high_rating_button_clicked integer"}},
    {"user_first_open", {"user_first_open_id integer key", "stats_type varchar", "opened integer"}},
    {"user_refund", {"user_refund_id integer key", "refund_type varchar", "refund_reference_id integer"}},
    {"user_chef_challenge_recipe",
     {"slot integer key", "recipe_id integer", "shiny integer", "completed integer",
      "show_hint_remain_time integer"}},
    {"user_event_challenge_recipe",
     {"user_event_challenge_recipe_id integer key", "seat integer", "slot integer", "event_quest_id integer",
      "tool_type varchar", "tag_id integer", "recipe_id integer", "shiny integer", "completed integer",
      "show_hint_remain_time integer"}},
    {"user_event_seat",
     {"seat integer key", "sequence integer", "event_id integer", "event_quest_id integer", "guest_id integer",
      "action_type varchar", "remain_time integer"}},
    {"user_event_record", {"event_id integer key", "event_reward_level integer"}},
    {"user_trigger_event", {"trigger_event_id integer key", "trigger_count integer"}},
    {"user_shop_gacha", {"shop_gacha_id integer key", "energy integer", "energy_refresh_remain_time integer"}},
    {"user_shop_slot",
     {"user_shop_slot_id integer key", "slot integer", "is_unlocked integer", "shop_buy_config_id integer",
      "purchased integer", "price_modifier float"}},
    {"user_starter_pack",
     {"user_starter_pack_id integer key", "starter_pack_config_id integer", "action_type varchar",
      "action_remain_time integer", "purchased integer", "auto_popup_shown integer"}},
    {"user_store_product", {"store_product_id integer key", "purchase_count integer"}},
    {"user_fb_invite_reward", {"invite_count integer key", "invite_state integer"}},
    {"user_achievement",
     {"achievement_id integer key", "achievement_type varchar", "level integer", "amount integer",
      "social_achievement_submitted integer"}},
    {"user_tutorial",
     {"user_tutorial_id integer key", "tutorial_name varchar", "require_tutorial_name varchar", "action_type varchar",
      "recorded integer"}},
    {"user_customization", {"customization_id integer key", "is_unlocked integer", "is_new integer"}},
    {"user_customization_spot",
     {"user_customization_spot_id integer key", "customization_type varchar", "customization_id integer",
      "remain_pet_wait_time integer"}},
};

// The columns of every user table of a database, as the file declares them.
std::map<std::string, Columns> DeclaredColumns(const std::filesystem::path& file) {
    // Looking up a new name with operator[] creates its empty list and later rows append to it, so
    // the columns stand in the order in which the query returns them.
    std::map<std::string, Columns> tables;
    // The join yields one row per column: the table's name, then the column's name, lower-cased
    // type and key mark glued into one string. In `user_buff`, the primary key `buff_id` of type
    // INTEGER becomes "buff_id integer key", and `buff_amount` of type FLOAT becomes "buff_amount
    // float". Sorting by `cid` keeps the declared order within a table, and the LIKE filter leaves
    // out tables whose names do not start with "user", such as those SQLite keeps for itself.
    for (const auto& row : ZUV::Testing::ReadBack(
             file, "SELECT m.name, c.name || ' ' || lower(c.type) || CASE WHEN c.pk > 0 THEN ' key' ELSE '' END "
                   "FROM sqlite_master AS m JOIN pragma_table_info(m.name) AS c "
                   "WHERE m.type = 'table' AND m.name LIKE 'user%' ORDER BY m.name, c.cid"))
        tables[row[0]].push_back(row[1]);
    // A file without user tables gives an empty map, not an error; the test then reports each
    // expected table as missing.
    return tables;
}

TEST(UserTableColumnsTest, EveryUserTableHasItsColumnsUnderTheirNamesAndTypes) {
    ZUV::Testing::TempDir dir;
    // Declared after `dir` and so destroyed before it, which disconnects the database while its
    // folder still exists.
    ZUV::Testing::UserDatabase database(dir.Path());
    // Stops here if the upgrade failed, because the comparisons below would then report many
    // missing tables or columns and hide the one cause.
    ASSERT_TRUE(database.upgraded);
    // Reads by path and not through the fixture's connection, so the test judges what has reached
    // the file, not what the records claim.
    const auto declared = DeclaredColumns(database.file);
    for (const auto& [table, columns] : kUserTables) {
        // Searched with find because `declared` is const, and because operator[] would add the
        // missing table and so falsify the size compared at the end.
        const auto found = declared.find(table);
        // A missing table counts as one without columns, so the failure prints the whole expected
        // list under the table's name. Vectors compare element by element, so order matters too:
        // `user_tag` with `match_count` ahead of `tag_id` fails although both columns are there.
        EXPECT_EQ(found == declared.end() ? Columns{} : found->second, columns) << table;
    }
    // The loop walks only the expected tables and would miss an additional one. With the 26 listed
    // here, a new user table makes the file's count 27 and fails this line until its columns are
    // written down above.
    EXPECT_EQ(declared.size(), kUserTables.size());
}

}  // namespace
