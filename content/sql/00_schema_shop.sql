-- Shop and store content: shelf slots and offers, the two shop gachas with their draws and bonuses, store
-- products and offer packs.
-- Column order, types, keys and indexes are those of the table descriptors in data/models/db.

CREATE TABLE "shop_slot" (
    "shop_slot_id" integer primary key autoincrement not null,
    "slot" integer,
    "unlock_diner_level" integer
);
CREATE INDEX "shop_slot_slot" ON "shop_slot" ("slot");

CREATE TABLE "shop_buy_config" (
    "shop_buy_config_id" integer primary key autoincrement not null,
    "slot" integer,
    "start_diner_level" integer,
    "end_diner_level" integer,
    "ingredient_id" integer,
    "quantity" integer,
    "unlock_type" varchar,
    "unlock_require_amount" integer,
    "weight" float,
    "event_id" integer
);
CREATE INDEX "shop_buy_config_slot" ON "shop_buy_config" ("slot");

CREATE TABLE "shop_gacha" (
    "shop_gacha_id" integer primary key not null,
    "game_mode" varchar,
    "step" integer,
    "retry_step" integer,
    "retry_currency_type" varchar,
    "retry_currency_amount" integer,
    "refill_energy_time" integer,
    "refill_gem" integer,
    "event_id" integer,
    "event_gacha_energy" integer,
    "unlock_by_tool_type" varchar
);

CREATE TABLE "shop_gacha_config" (
    "shop_gacha_config_id" integer primary key autoincrement not null,
    "shop_gacha_id" integer,
    "start_diner_level" integer,
    "end_diner_level" integer,
    "ingredient_type_1" varchar,
    "ingredient_rarity_1" integer,
    "ingredient_quantity_1" integer,
    "ingredient_type_2" varchar,
    "ingredient_rarity_2" integer,
    "ingredient_quantity_2" integer,
    "weight" float
);
CREATE INDEX "shop_gacha_config_shop_gacha_id" ON "shop_gacha_config" ("shop_gacha_id");
CREATE INDEX "shop_gacha_config_start_diner_level" ON "shop_gacha_config" ("start_diner_level");
CREATE INDEX "shop_gacha_config_end_diner_level" ON "shop_gacha_config" ("end_diner_level");

CREATE TABLE "shop_gacha_bonus" (
    "shop_gacha_bonus_id" integer primary key autoincrement not null,
    "shop_gacha_id" integer,
    "start_diner_level" integer,
    "end_diner_level" integer,
    "currency_type_1" varchar,
    "currency_amount_1" integer,
    "currency_type_2" varchar,
    "currency_amount_2" integer,
    "bonus_coin_count" integer,
    "bonus_coin_amount" integer,
    "weight" float
);
CREATE INDEX "shop_gacha_bonus_shop_gacha_id" ON "shop_gacha_bonus" ("shop_gacha_id");
CREATE INDEX "shop_gacha_bonus_start_diner_level" ON "shop_gacha_bonus" ("start_diner_level");
CREATE INDEX "shop_gacha_bonus_end_diner_level" ON "shop_gacha_bonus" ("end_diner_level");

CREATE TABLE "shop_match" (
    "shop_match_id" integer primary key not null,
    "shop_gacha_id" integer,
    "start_diner_level" integer,
    "end_diner_level" integer,
    "weight" float
);
CREATE INDEX "shop_match_shop_gacha_id" ON "shop_match" ("shop_gacha_id");
CREATE INDEX "shop_match_start_diner_level" ON "shop_match" ("start_diner_level");
CREATE INDEX "shop_match_end_diner_level" ON "shop_match" ("end_diner_level");

CREATE TABLE "shop_match_reward" (
    "ShopMatchRewardId" integer primary key autoincrement not null,
    "shop_match_id" integer,
    "match_reward_type" varchar,
    "rarity" integer
);

CREATE TABLE "store_product" (
    "store_product_id" integer primary key autoincrement not null,
    "icon" varchar,
    "store_type" varchar,
    "is_consumable" integer,
    "ipad_show" integer,
    "iphone_show" integer,
    "order" integer,
    "reward_group" integer,
    "purchase_type" varchar,
    "purchase_cost" float,
    "sku" varchar,
    "bundle_duration" integer,
    "bundle_value_sku" varchar,
    "discount_text" varchar
);

CREATE TABLE "starter_pack_config" (
    "starter_pack_config_id" integer primary key not null,
    "store_product_id" integer,
    "yes_next_starter_pack_config_id" integer,
    "no_next_starter_pack_config_id" integer,
    "auto_popup" integer
);

CREATE TABLE "event_pack_config" (
    "event_pack_config_id" integer primary key autoincrement not null,
    "event_id" integer,
    "store_product_id" integer,
    "current_starter_pack_config_id" integer
);
CREATE INDEX "event_pack_config_event_id" ON "event_pack_config" ("event_id");
