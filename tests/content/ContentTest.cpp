/*
 * Runs SQL rules against the shipped data file, each written to return the rows that break it, so
 * that an empty result is a pass. Rules are mainly Check entries handed to ExpectNoViolations;
 * small lambdas build the ones that repeat from table to table, and many allowed values come from
 * the code's own vocabularies. The tests share only constants, so they can run in any order. Some
 * rules lean on others, though: a null slips past the vocabulary test and is caught by the storage
 * one, and some counts of distinct values prove completeness only because foreign values are
 * refused elsewhere.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "data/business/Vocabularies.h"
#include "tests/data/DataTestSupport.h"

// Checks over the shipped app.gamedata: every row has the storage class its column declares, vocabulary columns
// hold only vocabulary values, the cross-table links the game rules follow all resolve, every looked-up name and
// text exists, and a new player can play from the tutorial to the top diner level.
namespace {

using Rows = std::vector<std::vector<std::string>>;

const std::filesystem::path kBuiltFile = std::filesystem::path(ZUV_ASSETS_DIR) / "app.gamedata";

// Each cell comes back as a string, numbers included, so a caller that needs a number converts it
// itself.
Rows Query(const std::string& sql) { return ZUV::Testing::ReadBack(kBuiltFile, sql); }

// Turns Gem and Cash into ('Gem', 'Cash') for an IN clause. Values are pasted in as they are, so
// none may hold an apostrophe. An empty value is allowed and comes out as two quotes, which is how
// the vocabulary test lets a blank through.
std::string Quoted(const std::vector<std::string>& values) {
    std::string list;
    for (const auto& value : values) list += (list.empty() ? "'" : ", '") + value + "'";
    return "(" + list + ")";
}

// A named query that lists the offending rows; an empty result means the content holds.
struct Check {
    // Not copied, so it must point at text that outlives the check, such as a literal.
    const char* what;
    // Rules about a whole table take the form SELECT 1 WHERE followed by the broken condition: one
    // row if it holds, none otherwise. Where several rules are joined with UNION ALL, a different
    // constant for each, such as 2 or 'short', can show which one failed.
    std::string sql;
};

// Each check runs even if an earlier one failed, since EXPECT does not stop the test. On failure
// the message gives the offending rows, the name and the full query, which can be run by hand on
// the data file.
void ExpectNoViolations(const std::vector<Check>& checks) {
    for (const auto& check : checks) EXPECT_EQ(Query(check.sql), Rows{}) << check.what << "\n" << check.sql;
}

// Content values must be names the code knows.
template <class Vocabulary>
std::vector<std::string> Names() {
    return {Vocabulary::Members.begin(), Vocabulary::Members.end()};
}

// The lists built with Names follow the code: a value added to a vocabulary is accepted here
// without an edit, and one removed makes the rows that still use it fail.
const std::vector<std::string> kToolTypes = Names<ZUV::Business::ToolType>();
const std::vector<std::string> kIngredientTypes = Names<ZUV::Business::IngredientType>();
const std::vector<std::string> kCurrencies = Names<ZUV::Business::CurrencyType>();
const std::vector<std::string> kUnlockTypes = Names<ZUV::Business::UnlockType>();
const std::vector<std::string> kRewardTypes = Names<ZUV::Business::RewardType>();
const std::vector<std::string> kCustomizationTypes = Names<ZUV::Business::CustomizationType>();
const std::vector<std::string> kThemes = Names<ZUV::Business::Theme>();
const std::vector<std::string> kBonusTypes = Names<ZUV::Business::BonusType>();
// Written out by hand, unlike its neighbours above, so a new challenge type has to be added here
// before the content may use it.
const std::vector<std::string> kChefChallengeTypes{"NewDish", "SpecificDish", "RandomOwnedDish", "Dish",
                                                   "MagicPowderDish", "ShinyDish"};
// Event quests keep their type in a column of the same name as the ordinary challenges, but other
// values are allowed: only MagicPowderDish and ShinyDish appear in both lists.
const std::vector<std::string> kEventChallengeTypes{"EventDish", "EventPoolDish", "EventRegionDish",
                                                    "EventIngredientDish", "MagicPowderDish", "ShinyDish"};
const std::vector<std::string> kSceneTypes = Names<ZUV::Business::TriggerEventSceneType>();
const std::vector<std::string> kOtherTextTypes = Names<ZUV::Business::OtherTextType>();
const std::vector<std::string> kNotificationTypes = Names<ZUV::Business::ScheduleNotificationType>();
const std::vector<std::string> kTutorialSteps = Names<ZUV::Business::Tutorial>();
// Used in both directions: the data may hold no key outside this list, and the progression test
// demands that 19 of these keys are there.
const std::vector<std::string> kGeneralConfigKeys = Names<ZUV::Business::GeneralConfigKey>();
// Its size is compared with the number of distinct types in the achievement table. As other values
// are refused, equal counts mean that no type is left without tiers.
const std::vector<std::string> kAchievementTypes = Names<ZUV::Business::AchievementType>();

// SQLite lets a value of nearly any storage class into an ordinary column, whatever type it
// declares, so the declaration by itself proves little. The test therefore asks typeof for the
// values of each column of each table. Null needs no query of its own: typeof gives 'null' for it,
// which differs from all three expected classes.
TEST(ContentTest, EveryValueHasTheStorageClassOfItsColumnAndNoneIsNull) {
    // sqlite_sequence is SQLite's own table for AUTOINCREMENT counters, not content. The check
    // that follows keeps an empty list of tables from passing unnoticed.
    const Rows tables = Query("SELECT name FROM sqlite_master WHERE type = 'table' AND name != 'sqlite_sequence'");
    ASSERT_FALSE(tables.empty());
    for (const auto& table : tables) {
        for (const auto& column : Query("SELECT name, lower(type) FROM pragma_table_info('" + table[0] + "')")) {
            // SQLite calls its floating-point class real, so float maps to that. A column declared
            // as anything else is held to text, so a new numeric type name in the schema would
            // need a branch here.
            const std::string storage = column[1] == "integer" ? "integer" : column[1] == "float" ? "real" : "text";
            // Quoting matters because some columns are named like SQL keywords, default being one.
            // The rows listed give the rowid and the class found, enough to locate the value.
            EXPECT_EQ(Query("SELECT rowid, typeof(\"" + column[0] + "\") FROM \"" + table[0] + "\" WHERE typeof(\"" +
                            column[0] + "\") != '" + storage + "'"),
                      Rows{})
                << table[0] << "." << column[0] << " should hold " << storage;
        }
    }
}

TEST(ContentTest, VocabularyColumnsHoldOnlyVocabularyValues) {
    // values is taken by copy because the blank may be appended to it. The check is named after
    // the column alone; the table appears in each row it returns, which tells columns such as
    // tool_type apart when they occur in several tables.
    auto in = [](const char* table, const char* column, std::vector<std::string> values, bool emptyAllowed = false) {
        if (emptyAllowed) values.push_back("");
        // For purchase_type the condition ends in NOT IN ('Gem', 'IAP'), and each row returned
        // holds the table name and the bad value. A null compares as unknown and is not listed;
        // the storage class test reports it instead. The comparison respects case, so gem would be
        // refused.
        return Check{column, std::string("SELECT '") + table + "', \"" + column + "\" FROM \"" + table + "\" WHERE \"" +
                                 column + "\" NOT IN " + Quoted(values)};
    };
    // true admits a blank, for columns that a row may leave unset; input_type reaches the same end
    // by listing the blank itself. Where values are spelt out in place, that list is the rule and
    // must grow with the content: recipe_text, for one, may hold nothing but Name rows. A new
    // column with a fixed set of values needs its own line, as nothing derives these from the
    // schema.
    ExpectNoViolations({
        in("recipe", "tool_type", kToolTypes),
        in("tool", "tool_type", kToolTypes),
        in("tool_config", "tool_type", kToolTypes),
        in("chef_challenge_recipe", "tool_type", kToolTypes, true),
        in("event_challenge_recipe", "tool_type", kToolTypes, true),
        in("shop_gacha", "unlock_by_tool_type", kToolTypes, true),
        in("ingredient", "ingredient_type", kIngredientTypes),
        in("ingredient_group_config", "ingredient_type", kIngredientTypes),
        in("shop_gacha_config", "ingredient_type_1", kIngredientTypes),
        in("shop_gacha_config", "ingredient_type_2", kIngredientTypes),
        in("tool", "unlock_type", kUnlockTypes, true),
        in("tool", "tool_skill_type", Names<ZUV::Business::ToolSkillType>(), true),
        in("customization", "unlock_type", kUnlockTypes, true),
        in("shop_buy_config", "unlock_type", kUnlockTypes),
        in("magic_powder_effect", "effect_type", Names<ZUV::Business::MagicPowderEffectType>()),
        in("tag", "tag_type", Names<ZUV::Business::TagType>()),
        in("reward", "reward_type", kRewardTypes),
        in("customization", "customization_type", kCustomizationTypes),
        in("customization", "theme", kThemes, true),
        in("customization", "bonus_type", kBonusTypes, true),
        in("achievement", "achievement_type", kAchievementTypes),
        in("achievement", "reward_currency_type", kCurrencies),
        in("booster", "buy_currency_type", kCurrencies),
        in("inventory_level", "upgrade_currency_type", kCurrencies, true),
        in("player_skill_level", "upgrade_currency_type", kCurrencies),
        in("shop_gacha", "game_mode", Names<ZUV::Business::GameMode>()),
        in("shop_gacha", "retry_currency_type", kCurrencies),
        in("shop_gacha_bonus", "currency_type_1", kCurrencies),
        in("shop_gacha_bonus", "currency_type_2", kCurrencies, true),
        in("shop_match_reward", "match_reward_type",
           {"Gem", "Cash", "MagicPowder", "Ingredient1", "Ingredient2", "Ingredient3", "Ingredient4"}),
        in("store_product", "store_type", {"Booster", "StoreBundle", "Store", "StarterPack", "EventPack", "WeekendPack"}),
        // "IAP" marks the products sold through the platform's store.
        in("store_product", "purchase_type", {"Gem", "IAP"}),
        in("chef_challenge_recipe", "chef_challenge_type", kChefChallengeTypes),
        in("event_challenge_recipe", "chef_challenge_type", kEventChallengeTypes),
        in("food_quiz_config", "reward_currency_type", kCurrencies),
        in("trigger_event", "trigger_event_type", {"Npc", "Pet"}),
        in("trigger_event", "input_type", {"Video", "Coin", "Gem", "Cash", "Ingredient", ""}),
        in("trigger_event_option", "option_type", {"Yes1", "Yes2", "YesReward", "No"}),
        // The shop-price outcomes change nothing the player pays, so the content leaves them out.
        in("trigger_event_option", "output_type",
           {"None", "EarnCoin", "EarnGem", "EarnCash", "EarnMagicPowder", "EarnIngredient", "EarnFV",
            "UnlockCustomization", "IncreaseCookPeriod", "DecreaseCookPeriod", "AutoMagicPowder",
            "IncreaseShopRefreshTime", "DecreaseShopRefreshTime"}),
        in("trigger_event_scene", "scene_type", kSceneTypes),
        in("trigger_event_scene", "map_type", {"Kitchen", "Restaurant"}),
        in("trigger_event_character", "scene_type", kSceneTypes),
        in("trigger_event_character", "chracter_type", {"Npc", "Player", "Pet"}),
        in("trigger_event_character", "spot", {"LeftSpot", "MiddleSpot", "RightSpot", "CookSpot", "SitSpot"}),
        in("recipe_text", "recipe_text_type", {"Name"}),
        in("other_text", "other_text_type", kOtherTextTypes),
        in("schedule_notification_text", "schedule_notification_type", kNotificationTypes),
        in("tutorial_text", "tutorial_name", kTutorialSteps),
        in("general_config", "key", kGeneralConfigKeys),
    });
}

// Later rules compare neighbours by joining a level to the one next to it, for storage sizes and
// for event rewards. A gap would drop a pair from those joins without a word, so they depend on
// this test.
TEST(ContentTest, LevelsAndTiersRunFromOneWithoutGaps) {
    auto gapless = [](const char* what, const std::string& table, const std::string& level, const std::string& per) {
        // With per empty the whole table is one run of levels. Otherwise each value of that column
        // has a run of its own: group puts it first in the report, and same keeps the search for
        // the level below inside it.
        const std::string group = per.empty() ? "" : per + ", ";
        const std::string same = per.empty() ? "" : " AND b." + per + " = a." + per;
        // Levels 1, 2, 4 report 4, because there is no 3. A run that starts at 2 reports 2, and a
        // level of 0 falls to the first condition. Two rows with the same level are not reported,
        // nor is an empty table, since only existing rows are looked at.
        return Check{what, "SELECT " + group + "a." + level + " FROM " + table + " a WHERE a." + level +
                               " < 1 OR (a." + level + " > 1 AND NOT EXISTS (SELECT 1 FROM " + table + " b WHERE b." +
                               level + " = a." + level + " - 1" + same + "))"};
    };
    // Names are unique so that a lookup by key finds one row; for other_text the key is the type
    // together with the reference id. Recipe ratings must rise strictly from zero: thresholds 0,
    // 100, 100 would report rating 3, because rating 2 already asks as much. The achievement rule
    // counts distinct types, as tiers repeat them.
    ExpectNoViolations({
        gapless("diner levels", "diner_level", "level", ""),
        gapless("storage levels", "inventory_level", "level", ""),
        gapless("recipe ratings", "recipe_rating", "rating", ""),
        gapless("daily bonus days", "daily_bonus", "day", ""),
        gapless("achievement tiers", "achievement", "level", "achievement_type"),
        gapless("event reward levels", "event_reward", "level", "event_id"),
        gapless("skill levels", "player_skill_level", "level", "player_skill_id"),
        {"duplicate names", "SELECT key FROM general_config GROUP BY key HAVING count(*) > 1 UNION ALL "
                            "SELECT ui_text_name FROM ui_text GROUP BY ui_text_name HAVING count(*) > 1 UNION ALL "
                            "SELECT other_text_type || reference_id FROM other_text GROUP BY other_text_type, "
                            "reference_id HAVING count(*) > 1"},
        {"every achievement type has tiers", "SELECT 1 WHERE (SELECT count(DISTINCT achievement_type) FROM "
                                             "achievement) != " + std::to_string(kAchievementTypes.size())},
        {"rating 1 needs no flavour, later ones more", "SELECT rating FROM recipe_rating a WHERE (rating = 1 AND "
                                                       "require_fv != 0) OR EXISTS (SELECT 1 FROM recipe_rating b "
                                                       "WHERE b.rating < a.rating AND b.require_fv >= a.require_fv)"},
    });
}

// Follows a recipe to the things it is linked to: three tags, two kinds of ingredient and a tool.
// The level matters as much as the link: a recipe unlocked at level 3 fails if a common ingredient
// of one of its kinds, or the first tool of its type, comes only at level 4. Comparisons use <=,
// so things that unlock at the same level will do.
TEST(ContentTest, RecipesResolveTheirTagsIngredientsAndToolsByTheirLevel) {
    // The LEFT JOIN keeps recipes whose tag group does not exist, so they are reported and not
    // lost. A group that names one tag twice finds fewer than three rows and fails too. Patterns
    // are strings of 0 and 1 checked against their size: 110100 with height 2 and width 3 is six
    // long, and without its zeros three long, so it covers three cells. The 24 pairs are eight
    // kinds in three rarities; the 20 tags are 13 regions and 7 ingredient tags.
    ExpectNoViolations({
        {"tag group with three existing tags, exactly one a region",
         "SELECT r.recipe_id FROM recipe r LEFT JOIN tag_group_config g ON g.tag_group = r.tag_group WHERE g.tag_group "
         "IS NULL OR (SELECT count(*) FROM tag t WHERE t.tag_id IN (g.tag_id_1, g.tag_id_2, g.tag_id_3)) != 3 OR "
         "(SELECT count(*) FROM tag t WHERE t.tag_id IN (g.tag_id_1, g.tag_id_2, g.tag_id_3) AND t.tag_type = "
         "'Region') != 1"},
        {"ingredient group of two different kinds",
         "SELECT r.recipe_id FROM recipe r WHERE (SELECT count(*) FROM ingredient_group_config c WHERE "
         "c.ingredient_group = r.ingredient_group) != 2 OR (SELECT count(DISTINCT ingredient_type) FROM "
         "ingredient_group_config c WHERE c.ingredient_group = r.ingredient_group) != 2"},
        {"each kind has a common ingredient by the recipe's level",
         "SELECT r.recipe_id, c.ingredient_type FROM recipe r JOIN ingredient_group_config c ON c.ingredient_group = "
         "r.ingredient_group WHERE NOT EXISTS (SELECT 1 FROM ingredient i WHERE i.ingredient_type = "
         "c.ingredient_type AND i.rarity = 1 AND i.event_id = 0 AND i.unlock_diner_level <= r.unlock_diner_level)"},
        {"a tool of the recipe's type by its level",
         "SELECT r.recipe_id FROM recipe r WHERE NOT EXISTS (SELECT 1 FROM tool t WHERE t.tool_type = r.tool_type AND "
         "t.unlock_diner_level <= r.unlock_diner_level)"},
        {"recipe numbers", "SELECT recipe_id FROM recipe WHERE require_gem_step < 1 OR serve_coin <= 0 OR "
                           "unlock_diner_level NOT IN (SELECT level FROM diner_level)"},
        {"dish counts for every tool type and rarity",
         "SELECT t.tool_type, i.rarity FROM (SELECT DISTINCT tool_type FROM tool) t, (SELECT DISTINCT rarity FROM "
         "ingredient) i WHERE NOT EXISTS (SELECT 1 FROM tool_config c WHERE c.tool_type = t.tool_type AND "
         "c.ingredient_rarity = i.rarity AND c.dish_count >= 1)"},
        {"every tool type has tools", "SELECT 1 WHERE (SELECT count(DISTINCT tool_type) FROM tool) != 6"},
        {"ingredients fit the board twice: at most 4 x 4 and 5 cells",
         "SELECT ingredient_id FROM ingredient WHERE rarity NOT IN (1, 2, 3) OR pattern_height NOT BETWEEN 1 AND 4 OR "
         "pattern_width NOT BETWEEN 1 AND 4 OR length(pattern) != pattern_height * pattern_width OR "
         "replace(replace(pattern, '0', ''), '1', '') != '' OR length(replace(pattern, '0', '')) NOT BETWEEN 1 AND 5"},
        {"every kind has every rarity",
         "SELECT 1 WHERE (SELECT count(*) FROM (SELECT DISTINCT ingredient_type, rarity FROM ingredient WHERE "
         "event_id = 0)) != 24"},
        {"rush bands are priced and outlast the longest cooking",
         "SELECT rush_gem_id FROM rush_gem WHERE second_per_gem <= 0 UNION ALL SELECT 'short' WHERE (SELECT "
         "max(remain_time) FROM rush_gem) < (SELECT max(gacha_time) FROM tool)"},
        {"magic powder effects", "SELECT 1 WHERE (SELECT count(DISTINCT effect_type) FROM magic_powder_effect WHERE "
                                 "weight > 0) != 3"},
        {"storage grows", "SELECT a.level FROM inventory_level a JOIN inventory_level b ON b.level = a.level + 1 "
                          "WHERE b.count <= a.count"},
        {"all twenty tags", "SELECT 1 WHERE (SELECT count(*) FROM tag WHERE (tag_type = 'Region' AND tag_id BETWEEN "
                            "101 AND 113) OR (tag_type = 'Ingredient' AND tag_id BETWEEN 201 AND 207)) != 20"},
    });
}

// What a player meets in play asks nothing the rules refuse.
TEST(ContentTest, GuestsQuizzesAndQuestsCanBePlayed) {
    // level counts from 1 to the top diner level, and a failure reads like 2@5: visitor 2 has
    // nothing at level 5. A story behind a video does not count. Left out are levels before the
    // visitor is unlocked, levels before the earliest guest event and visitors with no guest event
    // at all. The pan rule takes the lowest start level and the smallest recipe count in the quiz
    // table, and wants one tag group with that many ordinary Pan recipes by then.
    ExpectNoViolations({
        {"every visitor has a story besides a video one at every level guests visit",
         "WITH RECURSIVE level(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM level WHERE n < (SELECT max(level) FROM "
         "diner_level)) SELECT npc.npc_id || '@' || level.n FROM npc, level WHERE level.n >= npc.unlock_diner_level "
         "AND level.n >= (SELECT min(start_diner_level) FROM trigger_event WHERE trigger_event_type = 'Npc') "
         "AND EXISTS (SELECT 1 FROM trigger_event t WHERE t.npc_id = npc.npc_id AND t.trigger_event_type = 'Npc') "
         "AND NOT EXISTS (SELECT 1 FROM trigger_event t WHERE t.npc_id = npc.npc_id AND t.trigger_event_type = 'Npc' "
         "AND t.input_type != 'Video' AND level.n BETWEEN t.start_diner_level AND t.end_diner_level)"},
        {"region dishes of the event quests name their tool",
         "SELECT event_challenge_recipe_id FROM event_challenge_recipe WHERE chef_challenge_type = 'EventRegionDish' "
         "AND tool_type = ''"},
        {"a new player's first pan dishes share a tag group a quiz can draw",
         "SELECT 1 WHERE NOT EXISTS (SELECT tag_group FROM recipe WHERE event_id = 0 AND tool_type = 'Pan' AND "
         "unlock_diner_level <= (SELECT min(start_diner_level) FROM food_quiz_config) GROUP BY tag_group HAVING "
         "count(*) >= (SELECT min(recipe_count) FROM food_quiz_config))"},
    });
}

// Covers what a player is given and what opens over time. Several rules pin exact ids or counts,
// so adding a buff, a skill, a guest or a setting to the data means changing the figure here as
// well.
TEST(ContentTest, RewardsAndProgressionLinksResolve) {
    // group_concat turns a column into one string, so the list of skills also shows that 2 is
    // absent; the inner ORDER BY puts them in order first. Tool and Customization rewards may have
    // no amount, every other type needs more than 0. Ten customization types must each have a
    // default. The items named by id are three rows, 1701, 102 and 106, of the stated types, plus
    // tool 101. A duplicated key would upset the count of 19, which the rule on duplicate names
    // rules out.
    ExpectNoViolations({
        {"named reward groups exist",
         "SELECT g FROM (SELECT reward_group g FROM diner_level UNION SELECT reward_group FROM booster UNION SELECT "
         "reward_group FROM daily_bonus UNION SELECT reward_group FROM fb_invite_reward UNION SELECT reward_group FROM "
         "store_product UNION SELECT reward_group FROM event_reward) WHERE g NOT IN (SELECT reward_group FROM reward)"},
        {"reward references",
         "SELECT reward_id FROM reward WHERE (reward_type = 'Customization' AND reward_reference_id NOT IN (SELECT "
         "customization_id FROM customization)) OR (reward_type = 'Tool' AND reward_reference_id NOT IN (SELECT "
         "tool_id FROM tool)) OR (reward_type = 'Ingredient' AND reward_reference_id NOT IN (SELECT ingredient_id FROM "
         "ingredient)) OR (reward_type = 'Buff' AND reward_reference_id NOT IN (SELECT buff_id FROM buff)) OR "
         "(reward_type NOT IN ('Customization', 'Tool') AND reward_amount <= 0)"},
        {"skills 1 and 3 to 17 with levels",
         "SELECT 1 WHERE (SELECT group_concat(player_skill_id) FROM (SELECT player_skill_id FROM player_skill ORDER "
         "BY player_skill_id)) != '1,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17' UNION ALL SELECT player_skill_id FROM "
         "player_skill s WHERE NOT EXISTS (SELECT 1 FROM player_skill_level l WHERE l.player_skill_id = "
         "s.player_skill_id AND l.level = 1)"},
        {"buffs 1 to 3", "SELECT 1 WHERE (SELECT group_concat(buff_id) FROM buff) != '1,2,3'"},
        {"characters 1 to 4, and the challenge ones exist",
         "SELECT 1 WHERE (SELECT group_concat(npc_id) FROM npc) != '1,2,3,4' UNION ALL SELECT level FROM diner_level "
         "WHERE chef_challenge_npc_id NOT IN (SELECT npc_id FROM npc) OR chef_challenge_bubble_npc_id NOT IN (SELECT "
         "npc_id FROM npc)"},
        {"the pet introduction is not skipped", "SELECT npc_id FROM npc WHERE npc_id IN (2, 4) AND "
                                                "unlock_diner_level = 5"},
        {"diner level numbers", "SELECT level FROM diner_level WHERE normal_gacha_energy <= 0 OR "
                                "recipe_pool_max_gacha_count < 1 UNION ALL SELECT 'too few' WHERE (SELECT count(*) "
                                "FROM diner_level) < 6"},
        {"every key set", "SELECT 1 WHERE (SELECT count(*) FROM general_config WHERE key IN " +
                              Quoted(kGeneralConfigKeys) + ") != 19"},
        {"timers run", "SELECT key FROM general_config WHERE key LIKE '%Time' AND value <= 0 UNION ALL SELECT 1 WHERE "
                       "(SELECT value FROM general_config WHERE key = 'NextShinyRecipeMin') < 1 OR (SELECT value FROM "
                       "general_config WHERE key = 'NextShinyRecipeMin') > (SELECT value FROM general_config WHERE key "
                       "= 'NextShinyRecipeMax')"},
        {"a default of each drawn type",
         "SELECT t FROM (SELECT 'PlayerHead' t UNION SELECT 'PlayerBody' UNION SELECT 'PlayerHat' UNION SELECT "
         "'KitchenBackground' UNION SELECT 'KitchenWindow' UNION SELECT 'KitchenDecoration1' UNION SELECT "
         "'KitchenDecoration2' UNION SELECT 'KitchenDecoration3' UNION SELECT 'KitchenDecoration4' UNION SELECT "
         "'KitchenTable') WHERE t NOT IN (SELECT customization_type FROM customization WHERE \"default\" = 1)"},
        {"the items named by id", "SELECT 1 WHERE (SELECT count(*) FROM customization WHERE (customization_id = 1701 "
                                  "AND customization_type = 'KitchenPet' AND \"default\" = 0) OR (customization_id IN "
                                  "(102, 106) AND customization_type = 'PlayerHead')) != 3 UNION ALL SELECT 2 WHERE "
                                  "NOT EXISTS (SELECT 1 FROM tool WHERE tool_id = 101)"},
        {"pets wait, event items name their event",
         "SELECT customization_id FROM customization WHERE (customization_type = 'KitchenPet' AND pet_wait_time <= 0) "
         "OR (unlock_type = 'Event' AND unlock_event_id NOT IN (SELECT event_id FROM server_event))"},
        {"tag bonuses name tags", "SELECT customization_id FROM customization WHERE bonus_type IN ('TagServeCoin', "
                                  "'TagFVBuff') AND bonus_reference_id NOT IN (SELECT tag_id FROM tag)"},
        {"event tools name their event", "SELECT tool_id FROM tool WHERE unlock_type = 'Event' AND "
                                         "unlock_reference_id NOT IN (SELECT event_id FROM server_event)"},
        {"every bonus type is given", "SELECT 1 WHERE (SELECT count(DISTINCT bonus_type) FROM customization WHERE "
                                      "bonus_type != '') != 12"},
        {"invite frames", "SELECT invite_count FROM fb_invite_reward WHERE special_frame NOT IN (0, 1, 2)"},
    });
}

// Checks that things on offer exist, are unlocked by the time they are offered, and have the
// make-up their pack type calls for. For unlocking it is the start of a window that counts: an
// ingredient unlocked at level 5 may not be in an offer that begins at 4, even if the offer lasts
// until 10.
TEST(ContentTest, ShopAndStoreOffersResolve) {
    // The query gives one row with one cell, in text. The number ends the recursive count of
    // levels below, so a higher top level in the data widens the check by itself.
    const int top = std::stoi(Query("SELECT max(level) FROM diner_level")[0][0]);
    // IS NOT is used where a LEFT JOIN may give null: != against null is unknown and would let a
    // missing product through. In LIKE 'Ingredient_' the underscore stands for exactly one
    // character. In the rule on rising order, b is the earlier row of the same set, so Ingredient2
    // before Ingredient1 is reported, as is rarity 3 before 2, while equals pass. In the pack
    // rule, sum adds 1 for each reward that matches; a product without rewards drops out of that
    // join, but the rule on reward groups reports it.
    ExpectNoViolations({
        {"every slot has an offer at every level from its unlock",
         "WITH RECURSIVE levels(l) AS (SELECT 1 UNION ALL SELECT l + 1 FROM levels WHERE l < " + std::to_string(top) +
             ") SELECT s.slot, l FROM shop_slot s, levels WHERE l >= s.unlock_diner_level AND NOT EXISTS (SELECT 1 "
             "FROM shop_buy_config b WHERE b.slot = s.slot AND b.event_id = 0 AND l BETWEEN b.start_diner_level AND "
             "b.end_diner_level)"},
        {"offers name ingredients unlocked by then",
         "SELECT b.shop_buy_config_id FROM shop_buy_config b LEFT JOIN ingredient i ON i.ingredient_id = "
         "b.ingredient_id WHERE i.ingredient_id IS NULL OR i.unlock_diner_level > b.start_diner_level OR "
         "b.quantity <= 0"},
        {"gacha draws name existing kinds and rarities",
         "SELECT shop_gacha_config_id FROM shop_gacha_config c WHERE NOT EXISTS (SELECT 1 FROM ingredient i WHERE "
         "i.ingredient_type = c.ingredient_type_1 AND i.rarity = c.ingredient_rarity_1 AND i.unlock_diner_level <= "
         "c.start_diner_level) OR NOT EXISTS (SELECT 1 FROM ingredient i WHERE i.ingredient_type = "
         "c.ingredient_type_2 AND i.rarity = c.ingredient_rarity_2 AND i.unlock_diner_level <= c.start_diner_level)"},
        {"one ordinary pattern gacha, one match gacha per event",
         "SELECT 1 WHERE (SELECT count(*) FROM shop_gacha WHERE event_id = 0 AND game_mode = 'Pattern') != 1 OR "
         "(SELECT count(*) FROM shop_gacha WHERE event_id = 0) != 1 UNION ALL SELECT event_id FROM server_event e "
         "WHERE NOT EXISTS (SELECT 1 FROM shop_gacha g WHERE g.event_id = e.event_id AND g.game_mode = 'Match')"},
        {"match sets: five prizes of at most four kinds",
         "SELECT shop_match_id FROM shop_match m WHERE (SELECT count(*) FROM shop_match_reward r WHERE "
         "r.shop_match_id = m.shop_match_id) != 5 OR (SELECT count(DISTINCT match_reward_type) FROM shop_match_reward "
         "r WHERE r.shop_match_id = m.shop_match_id) > 4"},
        {"match sets: ingredients in rising kind and rarity",
         "SELECT a.ShopMatchRewardId FROM shop_match_reward a JOIN shop_match_reward b ON b.shop_match_id = "
         "a.shop_match_id AND b.ShopMatchRewardId < a.ShopMatchRewardId WHERE a.match_reward_type LIKE "
         "'Ingredient_' AND b.match_reward_type LIKE 'Ingredient_' AND (b.rarity > a.rarity OR b.match_reward_type > "
         "a.match_reward_type)"},
        {"match sets can be filled at the start of their window",
         "SELECT m.shop_match_id FROM shop_match m WHERE (SELECT count(DISTINCT match_reward_type) FROM "
         "shop_match_reward r WHERE r.shop_match_id = m.shop_match_id AND match_reward_type LIKE 'Ingredient_') > "
         "(SELECT count(*) FROM ingredient i WHERE i.event_id = 0 AND i.unlock_diner_level <= m.start_diner_level)"},
        {"two gem offers for the not-enough-gems panel",
         "SELECT 1 WHERE (SELECT count(*) FROM store_product p WHERE store_type = 'Store' AND (SELECT reward_type "
         "FROM reward r WHERE r.reward_group = p.reward_group ORDER BY reward_id LIMIT 1) = 'Gem') < 2"},
        {"every store type", "SELECT 1 WHERE (SELECT count(DISTINCT store_type) FROM store_product) != 6"},
        {"unique skus", "SELECT sku FROM store_product GROUP BY sku HAVING count(*) > 1"},
        {"starter steps 1, 4 and 6 sell starter packs",
         "SELECT 1 WHERE (SELECT count(*) FROM starter_pack_config WHERE starter_pack_config_id IN (1, 4, 6)) != 3 "
         "UNION ALL SELECT c.starter_pack_config_id FROM starter_pack_config c LEFT JOIN store_product p ON "
         "p.store_product_id = c.store_product_id WHERE p.store_type IS NOT 'StarterPack' OR p.bundle_duration <= 0"},
        {"event packs sell event packs",
         "SELECT e.event_pack_config_id FROM event_pack_config e LEFT JOIN store_product p ON p.store_product_id = "
         "e.store_product_id WHERE e.current_starter_pack_config_id = 6 AND p.store_type IS NOT 'EventPack' UNION ALL "
         "SELECT event_id FROM server_event s WHERE NOT EXISTS (SELECT 1 FROM event_pack_config e WHERE e.event_id = "
         "s.event_id AND e.current_starter_pack_config_id = 6)"},
        {"packs hold special items and more: bundles 3 prizes, starter packs 1-2 items and at most 3 others, "
         "event and weekend packs 1-2 items and another prize",
         "SELECT store_product_id FROM (SELECT p.store_product_id, p.store_type, sum(r.reward_type IN ('Tool', "
         "'Customization')) special, sum(r.reward_type NOT IN ('Tool', 'Customization')) other FROM store_product p "
         "JOIN reward r ON r.reward_group = p.reward_group GROUP BY p.store_product_id) WHERE (store_type = "
         "'StoreBundle' AND special + other < 3) OR (store_type = 'StarterPack' AND (special NOT BETWEEN 1 AND 2 OR "
         "other > 3)) OR (store_type IN ('EventPack', 'WeekendPack') AND (special NOT BETWEEN 1 AND 2 OR other < 1))"},
        {"an event offers a lasting and a consumable pack",
         "SELECT event_id FROM server_event s WHERE NOT EXISTS (SELECT 1 FROM event_pack_config e JOIN store_product "
         "p ON p.store_product_id = e.store_product_id WHERE e.event_id = s.event_id AND p.is_consumable = 0 AND "
         "p.bundle_duration > 0) OR NOT EXISTS (SELECT 1 FROM event_pack_config e JOIN store_product p ON "
         "p.store_product_id = e.store_product_id WHERE e.event_id = s.event_id AND p.is_consumable = 1)"},
        {"pack values name products", "SELECT store_product_id FROM store_product WHERE bundle_value_sku != '' AND "
                                      "bundle_value_sku NOT IN (SELECT sku FROM store_product)"},
    });
}

// A new event needs rows in many tables: recipes, both pools and rewards, besides the shop and
// pack rows that the shop test asks for. Quest sequences hang on the festival type, so an event of
// a festival already in use shares its sequences, while a new festival needs a first step for each
// of the four seats.
TEST(ContentTest, EventsChallengesAndQuizzesResolve) {
    // The rule on two quests implies the one before it, but the first tells a missing quest from a
    // lone one. NewDish slots are counted by level and tool: if level 4 asks for two new Pan
    // dishes, at least two ordinary Pan recipes must unlock at exactly level 3; with no tool
    // named, any ordinary recipe of that level counts. IS NOT also reports a level with no slots
    // at all, for which group_concat gives null. Event rewards must ask for strictly more points
    // than the level before.
    ExpectNoViolations({
        {"an event has recipes, pools and rewards",
         "SELECT event_id FROM server_event e WHERE NOT EXISTS (SELECT 1 FROM recipe r WHERE r.event_id = e.event_id) "
         "OR NOT EXISTS (SELECT 1 FROM event_recipe_pool p WHERE p.event_id = e.event_id) OR NOT EXISTS (SELECT 1 "
         "FROM event_tag_pool t WHERE t.event_id = e.event_id) OR NOT EXISTS (SELECT 1 FROM event_reward w WHERE "
         "w.event_id = e.event_id)"},
        {"seats 1 to 4", "SELECT 1 WHERE (SELECT group_concat(seat) FROM event_seat) != '1,2,3,4'"},
        {"each seat starts a sequence",
         "SELECT s.seat, e.festival_type FROM event_seat s, (SELECT DISTINCT festival_type FROM server_event) e WHERE "
         "NOT EXISTS (SELECT 1 FROM event_sequence q WHERE q.seat = s.seat AND q.festival_type = e.festival_type AND "
         "q.sequence = 1)"},
        {"each sequence difficulty has a quest from the seat's level",
         "SELECT q.seat, q.difficulty FROM event_sequence q JOIN event_seat s ON s.seat = q.seat WHERE NOT EXISTS "
         "(SELECT 1 FROM event_quest e WHERE e.seat = q.seat AND e.festival_type = q.festival_type AND e.difficulty "
         "= q.difficulty AND e.unlock_diner_level <= s.unlock_diner_level)"},
        {"a seat holding a quest can draw another from its first level",
         "SELECT q.seat, q.difficulty FROM event_sequence q JOIN event_seat s ON s.seat = q.seat WHERE (SELECT "
         "count(*) FROM event_quest e WHERE e.seat = q.seat AND e.festival_type = q.festival_type AND e.difficulty = "
         "q.difficulty AND e.unlock_diner_level <= s.unlock_diner_level) < 2"},
        {"quests ask for dishes", "SELECT event_quest_id FROM event_quest q WHERE NOT EXISTS (SELECT 1 FROM "
                                  "event_challenge_recipe c WHERE c.event_quest_id = q.event_quest_id) UNION ALL "
                                  "SELECT event_challenge_recipe_id FROM event_challenge_recipe WHERE slot NOT "
                                  "BETWEEN 1 AND 3"},
        {"pool recipes can be cooked by their pool level",
         "SELECT p.event_recipe_pool_id FROM event_recipe_pool p LEFT JOIN recipe r ON r.recipe_id = p.recipe_id "
         "WHERE r.recipe_id IS NULL OR p.unlock_diner_level < r.unlock_diner_level OR p.unlock_diner_level < (SELECT "
         "min(unlock_diner_level) FROM tool t WHERE t.tool_type = r.tool_type)"},
        {"tag pools name tags", "SELECT event_tag_pool_id FROM event_tag_pool WHERE tag_id NOT IN (SELECT tag_id FROM "
                                "tag)"},
        {"event rewards rise", "SELECT a.event_reward_id FROM event_reward a JOIN event_reward b ON b.event_id = "
                               "a.event_id AND b.level = a.level - 1 WHERE a.require_event_point <= "
                               "b.require_event_point OR a.require_event_point <= 0"},
        {"nine slots for each level after the first",
         "SELECT level FROM diner_level d WHERE level > 1 AND (SELECT group_concat(slot) FROM (SELECT slot FROM "
         "chef_challenge_recipe c WHERE c.diner_level = d.level ORDER BY slot)) IS NOT '1,2,3,4,5,6,7,8,9'"},
        {"a specific dish is a normal recipe of an earlier level",
         "SELECT c.chef_challenge_recipe_id FROM chef_challenge_recipe c LEFT JOIN recipe r ON r.recipe_id = "
         "c.reference_id WHERE c.chef_challenge_type = 'SpecificDish' AND (r.recipe_id IS NULL OR r.event_id != 0 OR "
         "r.unlock_diner_level >= c.diner_level)"},
        {"dish tags exist", "SELECT chef_challenge_recipe_id FROM chef_challenge_recipe WHERE chef_challenge_type IN "
                            "('NewDish', 'Dish') AND reference_id != 0 AND reference_id NOT IN (SELECT tag_id FROM "
                            "tag)"},
        {"a new dish is still there to find: the level below brings enough recipes of the asked tool",
         "SELECT c.diner_level, c.tool_type FROM chef_challenge_recipe c WHERE c.chef_challenge_type = 'NewDish' "
         "GROUP BY c.diner_level, c.tool_type HAVING count(*) > (SELECT count(*) FROM recipe r WHERE r.event_id = 0 "
         "AND r.unlock_diner_level = c.diner_level - 1 AND (c.tool_type = '' OR r.tool_type = c.tool_type))"},
        {"asked tools are unlocked below the level",
         "SELECT chef_challenge_recipe_id FROM chef_challenge_recipe c WHERE c.tool_type != '' AND NOT EXISTS (SELECT "
         "1 FROM tool t WHERE t.tool_type = c.tool_type AND t.unlock_diner_level < c.diner_level)"},
        {"quizzes: visitors, and tag groups big enough by the window's start",
         "SELECT f.food_quiz_config_id FROM food_quiz_config f WHERE f.npc_id NOT IN (SELECT npc_id FROM npc) OR "
         "f.recipe_count < 1 OR NOT EXISTS (SELECT 1 FROM recipe r WHERE r.event_id = 0 AND r.unlock_diner_level <= "
         "f.start_diner_level GROUP BY r.tag_group HAVING count(*) >= f.recipe_count)"},
    });
}

// The rules treat a trigger event as an intro scene, a choice and the result scene of the option
// chosen, and report a step that is missing. The scene is found by name: option Yes1 needs a scene
// of type ResultYes1, built by ||, which binds tighter than =. Each event needs Yes1 and No;
// YesReward is needed only where reward_trigger_count is above 0.
TEST(ContentTest, TriggerEventsCanBePlayedThrough) {
    // The five input kinds are the non-blank values the vocabulary test allows, so each must occur
    // at least once. Npc 4 needs both sorts of event, with a reward count and without. A
    // DecreaseCookPeriod above 1 is refused, Earn outputs need at least 1, and the weight of Yes1
    // lies between 0 and 1. The animation lists are kept by hand and not read from the skeletons,
    // so an animation new to a character type has to be entered here before a scene may use it.
    ExpectNoViolations({
        {"an intro scene and a Yes1 option",
         "SELECT trigger_event_id FROM trigger_event e WHERE NOT EXISTS (SELECT 1 FROM trigger_event_scene s WHERE "
         "s.trigger_event_id = e.trigger_event_id AND s.scene_type = 'Intro') OR NOT EXISTS (SELECT 1 FROM "
         "trigger_event_option o WHERE o.trigger_event_id = e.trigger_event_id AND o.option_type = 'Yes1')"},
        {"a result scene for every option",
         "SELECT o.trigger_event_option_id FROM trigger_event_option o WHERE NOT EXISTS (SELECT 1 FROM "
         "trigger_event_scene s WHERE s.trigger_event_id = o.trigger_event_id AND s.scene_type = 'Result' || "
         "o.option_type)"},
        {"every paid input kind",
         "SELECT 1 WHERE (SELECT count(DISTINCT input_type) FROM trigger_event WHERE input_type != '') != 5"},
        {"a refusal option", "SELECT trigger_event_id FROM trigger_event e WHERE NOT EXISTS (SELECT 1 FROM "
                             "trigger_event_option o WHERE o.trigger_event_id = e.trigger_event_id AND o.option_type "
                             "= 'No')"},
        {"a prize for the events counted to a prize",
         "SELECT trigger_event_id FROM trigger_event e WHERE e.reward_trigger_count > 0 AND NOT EXISTS (SELECT 1 FROM "
         "trigger_event_option o WHERE o.trigger_event_id = e.trigger_event_id AND o.option_type = 'YesReward')"},
        {"the charity girl keeps a repeatable request, guests exist",
         "SELECT 1 WHERE NOT EXISTS (SELECT 1 FROM trigger_event WHERE npc_id = 4 AND reward_trigger_count = 0) "
         "UNION ALL SELECT 2 WHERE NOT EXISTS (SELECT 1 FROM trigger_event WHERE npc_id = 4 AND reward_trigger_count "
         "> 0) UNION ALL SELECT 3 WHERE NOT EXISTS (SELECT 1 FROM trigger_event WHERE trigger_event_type = 'Pet') "
         "UNION ALL SELECT trigger_event_id FROM trigger_event WHERE trigger_event_type = 'Npc' AND npc_id NOT IN "
         "(SELECT npc_id FROM npc)"},
        {"amounts within range, prizes exist",
         "SELECT trigger_event_option_id FROM trigger_event_option WHERE output_amount < 0 OR (output_type = "
         "'DecreaseCookPeriod' AND output_amount > 1) OR (output_type = 'UnlockCustomization' AND "
         "output_reference_id NOT IN (SELECT customization_id FROM customization)) OR (output_type LIKE 'Earn%' AND "
         "output_amount < 1) OR (option_type = 'Yes1' AND weight NOT BETWEEN 0 AND 1)"},
        {"characters play animations their skeletons have",
         "SELECT trigger_event_character_id FROM trigger_event_character WHERE (chracter_type = 'Npc' AND "
         "animation_name NOT IN " + Quoted({"Sit", "SitIdle", "Eat", "FinishGood", "FinishGreat", "Idle", "Happy", "Sad",
                                            "Fail", "Talk", "Walk", "StandEat", "Think"}) +
             ") OR (chracter_type = 'Player' AND animation_name NOT IN " +
             Quoted({"Idle", "Idle1", "Idle2", "Idle3", "Idle4", "CheckTool", "Walk", "IdleUI", "ChangeHead", "ChangeHat",
                     "ChangeBody", "Happy", "Fail", "Sad", "Sit", "Eat", "Wave", "Nervous"}) +
             ") OR (chracter_type = 'Pet' AND animation_name NOT IN " +
             Quoted({"Idle", "IdleHold", "HeartGood", "HeartGreat", "Excited", "Sad", "Ready", "Walk", "SadWalk"}) + ")"},
        {"characters stand in scenes the event has",
         "SELECT c.trigger_event_character_id FROM trigger_event_character c WHERE NOT EXISTS (SELECT 1 FROM "
         "trigger_event_scene s WHERE s.trigger_event_id = c.trigger_event_id AND s.scene_type = c.scene_type)"},
    });
}

// Works in two stages: the loops look at the texts that are present, column by column, then the
// collected checks look for texts that are absent. Either alone would miss something, as a row
// that does not exist has no empty column to find.
TEST(ContentTest, EveryLookedUpTextExistsAndNoneIsEmpty) {
    // These are column names, and each of the six tables below has to have all seven. A new
    // language needs its column here and in the list of the test on shared names.
    const char* languages[] = {"text_en", "text_zhtw", "text_zhcn", "text_jp", "text_kr", "text_fr", "text_th"};
    for (const char* table : {"ui_text", "recipe_text", "other_text", "tutorial_text", "trigger_event_text",
                              "schedule_notification_text"}) {
        for (const char* language : languages) {
            // coalesce and trim make null, empty and spaces-only the same thing, so one comparison
            // finds all three.
            EXPECT_EQ(Query(std::string("SELECT rowid FROM ") + table + " WHERE trim(coalesce(" + language +
                            ", '')) = ''"),
                      Rows{})
                << table << "." << language;
        }
        // A language's own name reads the same in every language.
        const std::string names = std::string(table) == "ui_text" ? " AND ui_text_name NOT IN ('ENText', 'FRText')" : "";
        // A row counts as copied only if Traditional Chinese, Japanese and Thai all equal the
        // English. The GLOB asks for three letters in a row, so that short marks and figures pass:
        // "x5" or "OK" is left alone, while "Gems" in all four columns is reported.
        EXPECT_EQ(Query(std::string("SELECT rowid FROM ") + table + " WHERE text_zhtw = text_en AND text_jp = "
                                                                    "text_en AND text_th = text_en AND text_en GLOB "
                                                                    "'*[a-zA-Z][a-zA-Z][a-zA-Z]*'" + names),
                  Rows{})
            << table << ": English copied into the other languages";
    }
    // ids must name its column id, since the outer query selects by that name. type serves both as
    // the title of the check and as the text type searched for.
    auto covers = [](const char* type, const std::string& ids) {
        // For TagName the query lists the tag ids that have no other_text row of type TagName. The
        // reverse is not asked: a text whose reference id matches nothing passes.
        return Check{type, "SELECT id FROM (" + ids + ") WHERE id NOT IN (SELECT reference_id FROM other_text WHERE "
                                                      "other_text_type = '" + type + "')"};
    };
    // NpcName asks for more than the guest table holds: 101 to 106 and 201 to 206 need names too.
    // EventName goes by number from 1 to 11, whether or not server_event has the event. Tutorial
    // texts must be 31 rows with 31 distinct names, which leaves exactly one for each. Scenes
    // other than the intro need two texts whose types start with the scene's: ResultYes1 asks for
    // ResultYes1BubbleText and ResultYes1DescriptionText.
    std::vector<Check> checks{
        covers("IngredientName", "SELECT ingredient_id id FROM ingredient"),
        covers("ToolName", "SELECT tool_id id FROM tool"),
        covers("ToolDescription", "SELECT tool_id id FROM tool"),
        covers("TagName", "SELECT tag_id id FROM tag"),
        covers("Rarity", "SELECT DISTINCT rarity id FROM ingredient"),
        covers("ChefTitle", "SELECT level id FROM diner_level"),
        covers("PlayerSkillName", "SELECT player_skill_id id FROM player_skill"),
        covers("PlayerSkillDescription", "SELECT player_skill_id id FROM player_skill"),
        covers("CustomizationName", "SELECT customization_id id FROM customization"),
        covers("CustomizationDescription", "SELECT customization_id id FROM customization"),
        covers("AchievementDescription", "SELECT achievement_id id FROM achievement"),
        covers("StoreProductName", "SELECT store_product_id id FROM store_product"),
        covers("StoreProductDescription", "SELECT store_product_id id FROM store_product"),
        covers("BoosterName", "SELECT booster_id id FROM booster"),
        covers("BoosterDescription", "SELECT booster_id id FROM booster"),
        covers("BuffName", "SELECT buff_id id FROM buff"),
        covers("BuffDescription", "SELECT buff_id id FROM buff"),
        covers("NpcName", "SELECT npc_id id FROM npc UNION ALL SELECT column1 FROM (VALUES (101), (102), (103), (104), "
                          "(105), (106), (201), (202), (203), (204), (205), (206))"),
        covers("EventName", "WITH RECURSIVE e(id) AS (SELECT 1 UNION ALL SELECT id + 1 FROM e WHERE id < 11) SELECT id "
                            "FROM e"),
        covers("EventTitleText", "SELECT event_id id FROM server_event"),
        covers("EventPackTitle", "SELECT event_id id FROM server_event"),
        {"recipe names", "SELECT recipe_id FROM recipe WHERE recipe_id NOT IN (SELECT recipe_id FROM recipe_text WHERE "
                         "recipe_text_type = 'Name')"},
        {"a step for every tutorial text", "SELECT 1 WHERE (SELECT count(DISTINCT tutorial_name) FROM tutorial_text) "
                                           "!= 31 OR (SELECT count(*) FROM tutorial_text) != 31"},
        {"a text for every notification", "SELECT 1 WHERE (SELECT count(DISTINCT schedule_notification_type) FROM "
                                          "schedule_notification_text) != 8"},
        {"an intro and every scene's texts for every trigger event",
         "SELECT e.trigger_event_id, t.type FROM trigger_event e, (SELECT 'TitleText' type UNION SELECT "
         "'IntroBubbleText' UNION SELECT 'IntroDescriptionText' UNION SELECT 'IntroYesText' UNION SELECT "
         "'IntroNoText') t WHERE NOT EXISTS (SELECT 1 FROM trigger_event_text x WHERE x.trigger_event_id = "
         "e.trigger_event_id AND x.trigger_event_text_type = t.type) UNION ALL SELECT s.trigger_event_id, "
         "s.scene_type FROM trigger_event_scene s WHERE s.scene_type != 'Intro' AND (SELECT count(*) FROM "
         "trigger_event_text x WHERE x.trigger_event_id = s.trigger_event_id AND x.trigger_event_text_type IN "
         "(s.scene_type || 'BubbleText', s.scene_type || 'DescriptionText')) != 2"},
        {"quiz texts for every quiz guest",
         "SELECT f.npc_id, t.type FROM (SELECT DISTINCT npc_id FROM food_quiz_config) f, (SELECT 'FoodQuizQuestion' "
         "type UNION SELECT 'FoodQuizCorrectNone' UNION SELECT 'FoodQuizCorrectSome' UNION SELECT "
         "'FoodQuizCorrectAll') t WHERE NOT EXISTS (SELECT 1 FROM other_text o WHERE o.other_text_type = t.type AND "
         "o.reference_id = f.npc_id)"},
    };
    for (const char* type : {"ChefChallengeTitle", "ChefChallengeIntroBubble", "ChefChallengeDescriptionText",
                             "ChefChallengeFinishText", "ChefChallengeBubbleText1", "ChefChallengeBubbleText2"}) {
        // Level 1 is skipped, as the rule on nine challenge slots also starts at level 2.
        checks.push_back(covers(type, "SELECT level id FROM diner_level WHERE level > 1"));
    }
    // The list is kept by hand, so a screen that starts to use another name needs it added, or its
    // absence from the data goes unnoticed here.
    std::vector<std::string> screenNames{"LevelText2", "ShopGachaLockedText", "NotEnoughText", "GemsText", "USDText",
                                         "EventOfflineText", "EventNoneText", "SaveVersionNotMatchText",
                                         "DownloadText", "RejectText", "CustomizationInfoText", "LevelText",
                                         "ReachLevelText", "LevelMaxText", "PageText", "RefundTitleText",
                                         "RefundDescriptionText", "MagicPowderAddFVText",
                                         "MagicPowderRefundIngredientText", "MagicPowderShinyDishText", "OkayText",
                                         "FVGainText", "DishInfoSingleText", "DishInfoMultipleText",
                                         "EventLockedText", "EventIAPLockedText", "WhatsNewPanelEventText",
                                         "StarterPackPanelText1", "StarterPackPanelText2", "IngredientPanelText2",
                                         "IngredientPanelText3", "IngredientPanelText4", "IngredientPanelText6",
                                         "SelectCharacterPanelText4", "WhatsNewPanelVersionText",
                                         "ShopGachaPanelText4", "ShopGachaPanelText5", "ShopGachaPanelText6",
                                         "ShopGachaPanelText10", "ShopGachaPanelText11", "CoinText", "GemText",
                                         "CashText", "MagicPowderText", "DataFileErrorText"};
    // The type names follow the vocabularies, unlike the fixed names above: Pan asks for PanText.
    for (const auto& tool : kToolTypes) screenNames.push_back(tool + "Text");
    for (const auto& kind : kIngredientTypes) screenNames.push_back(kind + "Text");
    // Turns the list into a one-column table, as in VALUES ('PanText'), ('PotText'). The separator
    // closes one row and opens the next, and the text around the lambda supplies the first opening
    // and the last closing. A table is needed because the query starts from the names and reports
    // the ones ui_text does not have; starting from ui_text could never show a missing name.
    checks.push_back({"screen texts", "WITH names(n) AS (VALUES ('" + [&] {
                                          std::string joined;
                                          for (const auto& name : screenNames) joined += (joined.empty() ? "" : "'), ('") + name;
                                          return joined;
                                      }() + "')) SELECT n FROM names WHERE n NOT IN (SELECT ui_text_name FROM ui_text)"});
    ExpectNoViolations(checks);
}

// Two things of one kind never share a name, in any language: the lists would show them as one.
TEST(ContentTest, NoTwoThingsOfAKindShareAName) {
    for (const char* language : {"text_en", "text_zhtw", "text_zhcn", "text_jp", "text_kr", "text_fr", "text_th"}) {
        // LIKE '%Name' takes in the types that end in Name, such as ToolName and TagName. Grouping
        // by type as well as text means that a tool and a tag may share a name, but two tools may
        // not. Each shared name comes back once, with its type.
        EXPECT_EQ(Query(std::string("SELECT other_text_type, ") + language + " FROM other_text WHERE other_text_type "
                        "LIKE '%Name' GROUP BY other_text_type, " + language + " HAVING count(*) > 1"),
                  Rows{})
            << language;
    }
}

// Goes through the opening of the game in figures: a free Pan and cook spot, stock for a first
// dish, coins for a tool, gems for the rush, enough recipes and magic powder, then events and
// fresh recipes at each level. The first Pan means the first by rowid, so the order of rows in the
// tool table matters here.
TEST(ContentTest, ANewPlayerCanPlayFromTheTutorialToTheTopLevel) {
    // The text is left open: a use adds the quoted key and the closing bracket, so setting +
    // "'InitialGem')" is a complete subquery for that value. A key that does not exist gives null,
    // and a comparison with null reports nothing; the count of keys in the progression test covers
    // that case.
    const std::string setting = "(SELECT value FROM general_config WHERE key = ";
    // The rush price is rounded up in whole numbers: 100 seconds at 30 a gem is (100 + 29) / 30 =
    // 4 gems. The band used is the shortest one that still covers the time, and the recipe test
    // makes sure that there is one. For the starting stock, b.ingredient_type > a.ingredient_type
    // takes each pair of kinds once and keeps a kind from pairing with itself; both need a common
    // ingredient with a starting quantity. Seats may not unlock before events do.
    ExpectNoViolations({
        {"the first Pan is free from the start",
         "SELECT tool_id FROM (SELECT * FROM tool WHERE tool_type = 'Pan' ORDER BY rowid LIMIT 1) WHERE "
         "unlock_diner_level != 1 OR unlock_type != '' OR unlock_require_amount != 0"},
        {"the first cook spot is free", "SELECT spot FROM cook_spot WHERE spot = 1 AND (unlock_diner_level != 1 OR "
                                        "unlock_type != '') UNION ALL SELECT 'spots' WHERE (SELECT count(*) FROM "
                                        "cook_spot) NOT BETWEEN 1 AND 3 OR NOT EXISTS (SELECT 1 FROM cook_spot WHERE "
                                        "spot = 1)"},
        {"the starting stock cooks a first-level Pan dish",
         "SELECT 1 WHERE NOT EXISTS (SELECT 1 FROM recipe r JOIN ingredient_group_config a ON a.ingredient_group = "
         "r.ingredient_group JOIN ingredient_group_config b ON b.ingredient_group = r.ingredient_group AND "
         "b.ingredient_type > a.ingredient_type JOIN ingredient x ON x.ingredient_type = a.ingredient_type AND "
         "x.rarity = 1 AND x.init_quantity > 0 JOIN ingredient y ON y.ingredient_type = b.ingredient_type AND "
         "y.rarity = 1 AND y.init_quantity > 0 WHERE r.tool_type = 'Pan' AND r.unlock_diner_level = 1 AND "
         "r.event_id = 0)"},
        {"the starting coins buy a first-level tool for the tool tutorial",
         "SELECT 1 WHERE NOT EXISTS (SELECT 1 FROM tool WHERE unlock_diner_level = 1 AND unlock_type = 'Coin' AND "
         "unlock_require_amount <= " + setting + "'InitialCoin'))"},
        {"the starting gems pay the tutorial's rush on the first Pan",
         "SELECT 1 FROM (SELECT gacha_time t FROM tool WHERE tool_type = 'Pan' ORDER BY rowid LIMIT 1) WHERE (SELECT "
         "(t + second_per_gem - 1) / second_per_gem FROM rush_gem WHERE remain_time >= t ORDER BY remain_time LIMIT 1) "
         "> " + setting + "'InitialGem')"},
        {"enough first-level recipes for the first unlocks",
         "SELECT 1 WHERE (SELECT count(*) FROM recipe WHERE unlock_diner_level = 1 AND event_id = 0) < " + setting +
             "'InitUniqueRecipeCount')"},
        {"starting magic powder for the magic-powder tutorial", "SELECT 1 WHERE " + setting +
                                                                    "'InitialMagicPowder') < 1"},
        {"events open after the tutorial, at a level that exists",
         "SELECT 1 WHERE " + setting + "'EventUnlockDinerLevel') NOT IN (SELECT level FROM diner_level WHERE level > "
                                       "1) OR (SELECT min(unlock_diner_level) FROM event_seat) < " + setting +
             "'EventUnlockDinerLevel')"},
        {"every level brings new recipes", "SELECT level FROM diner_level WHERE level NOT IN (SELECT "
                                           "unlock_diner_level FROM recipe WHERE event_id = 0)"},
    });
}

}  // namespace
