-- Progression content: diner levels, player skills, settings, achievements, boosters, buffs, reward groups,
-- daily bonus, customizations, invite rewards and visiting characters.
-- Column order, types, keys and indexes are those of the table descriptors in data/models/db.

CREATE TABLE "diner_level" (
    "level" integer primary key not null,
    "reward_group" integer,
    "normal_gacha_energy" integer,
    "chef_challenge_bubble_npc_id" integer,
    "chef_challenge_npc_id" integer,
    "recipe_pool_max_gacha_count" integer
);

CREATE TABLE "player_skill" (
    "player_skill_id" integer primary key not null,
    "icon" varchar,
    "unlock_diner_level" integer,
    "order" integer
);

CREATE TABLE "player_skill_level" (
    "player_skill_level_id" integer primary key autoincrement not null,
    "player_skill_id" integer,
    "level" integer,
    "amount" float,
    "upgrade_currency_type" varchar,
    "upgrade_currency_amount" integer
);
CREATE INDEX "player_skill_level_player_skill_id" ON "player_skill_level" ("player_skill_id");
CREATE INDEX "player_skill_level_level" ON "player_skill_level" ("level");

CREATE TABLE "general_config" (
    "general_config_id" integer primary key autoincrement not null,
    "key" varchar,
    "value" float
);

CREATE TABLE "achievement" (
    "achievement_id" integer primary key autoincrement not null,
    "order" integer,
    "achievement_type" varchar,
    "level" integer,
    "amount" integer,
    "ios_achievement_id" varchar,
    "google_play_achievement_id" varchar,
    "reward_currency_type" varchar,
    "reward_currency_amount" integer,
    "icon" varchar
);

CREATE TABLE "booster" (
    "booster_id" integer primary key not null,
    "unlock_diner_level" integer,
    "icon" varchar,
    "order" integer,
    "reward_group" integer,
    "buy_currency_type" varchar,
    "buy_currency_amount" integer
);

CREATE TABLE "buff" (
    "buff_id" integer primary key not null,
    "buff_type" varchar,
    "icon" varchar,
    "big_icon" varchar
);

CREATE TABLE "reward" (
    "reward_id" integer primary key not null,
    "reward_group" integer,
    "reward_type" varchar,
    "reward_reference_id" integer,
    "reward_amount" integer
);
CREATE INDEX "reward_reward_group" ON "reward" ("reward_group");

CREATE TABLE "daily_bonus" (
    "day" integer primary key not null,
    "reward_group" integer
);

CREATE TABLE "customization" (
    "customization_id" integer primary key not null,
    "order" integer,
    "customization_type" varchar,
    "theme" varchar,
    "icon" varchar,
    "default" integer,
    "location" varchar,
    "unlock_diner_level" integer,
    "unlock_type" varchar,
    "unlock_currency_amount" integer,
    "unlock_event_id" integer,
    "bonus_type" varchar,
    "bonus_reference_id" integer,
    "bonus_amount" float,
    "pet_wait_time" integer,
    "update_achievement" integer
);
CREATE INDEX "customization_order" ON "customization" ("order");

CREATE TABLE "fb_invite_reward" (
    "invite_count" integer primary key not null,
    "reward_group" integer,
    "special_frame" integer
);

CREATE TABLE "npc" (
    "npc_id" integer primary key not null,
    "unlock_diner_level" integer
);
