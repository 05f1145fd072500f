-- Kitchen content: recipes and ratings, ingredients and their groups, tools and dish counts, tags, cook spots,
-- rush prices, magic-powder effects and storage levels.
-- Column order, types, keys and indexes are those of the table descriptors in data/models/db.

CREATE TABLE "recipe" (
    "recipe_id" integer primary key autoincrement not null,
    "icon" varchar,
    "ingredient_group" integer,
    "tag_group" integer,
    "tool_type" varchar,
    "unlock_diner_level" integer,
    "serve_coin" integer,
    "show_hint_time" integer,
    "require_gem_step" integer,
    "event_id" integer
);

CREATE TABLE "recipe_rating" (
    "recipe_rating_id" integer primary key autoincrement not null,
    "rating" integer,
    "require_fv" integer,
    "serve_coin_multiplier" float
);
CREATE INDEX "recipe_rating_rating" ON "recipe_rating" ("rating");

CREATE TABLE "ingredient" (
    "ingredient_id" integer primary key not null,
    "unlock_diner_level" integer,
    "sort_order" integer,
    "ingredient_type" varchar,
    "rarity" integer,
    "icon" varchar,
    "require_discover_pattern" integer,
    "pattern" varchar,
    "pattern_height" integer,
    "pattern_width" integer,
    "gacha_fv_gain" integer,
    "init_quantity" integer,
    "event_id" integer
);

CREATE TABLE "ingredient_group_config" (
    "ingredient_group_config_id" integer primary key autoincrement not null,
    "ingredient_group" integer,
    "ingredient_type" varchar
);
CREATE INDEX "ingredient_group_config_ingredient_group" ON "ingredient_group_config" ("ingredient_group");

CREATE TABLE "tool" (
    "tool_id" integer primary key not null,
    "tool_type" varchar,
    "rarity" integer,
    "order" integer,
    "unlock_diner_level" integer,
    "unlock_type" varchar,
    "unlock_require_amount" integer,
    "unlock_reference_id" integer,
    "gacha_time" integer,
    "tool_skill_type" varchar,
    "tool_skill_amount" float,
    "animator_name" varchar,
    "icon" varchar,
    "sfx_cook" varchar,
    "sfx_rush" varchar,
    "sfx_ready" varchar,
    "sfx_collect" varchar
);

CREATE TABLE "tool_config" (
    "tool_config_id" integer primary key autoincrement not null,
    "tool_type" varchar,
    "ingredient_rarity" integer,
    "dish_count" integer
);

CREATE TABLE "tag" (
    "tag_id" integer primary key not null,
    "tag_type" varchar,
    "icon" varchar
);

CREATE TABLE "tag_group_config" (
    "tag_group" integer primary key not null,
    "tag_id_1" integer,
    "tag_id_2" integer,
    "tag_id_3" integer
);

CREATE TABLE "cook_spot" (
    "spot" integer primary key not null,
    "unlock_diner_level" integer,
    "unlock_type" varchar,
    "unlock_require_amount" integer
);

CREATE TABLE "rush_gem" (
    "rush_gem_id" integer primary key autoincrement not null,
    "remain_time" integer,
    "second_per_gem" integer
);

CREATE TABLE "magic_powder_effect" (
    "magic_powder_effect_id" integer primary key autoincrement not null,
    "effect_type" varchar,
    "amount" float,
    "icon" varchar,
    "weight" float
);

CREATE TABLE "inventory_level" (
    "level" integer primary key not null,
    "count" integer,
    "upgrade_currency_type" varchar,
    "upgrade_currency_amount" integer
);
