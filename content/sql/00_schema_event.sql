-- Event content: server events, seats, quest sequences, quests and their challenge dishes, recipe and tag pools,
-- reward ladders, the chef challenge and the food quiz.
-- Column order, types, keys and indexes are those of the table descriptors in data/models/db.

CREATE TABLE "server_event" (
    "event_id" integer primary key not null,
    "festival_type" integer
);

CREATE TABLE "event_seat" (
    "seat" integer primary key not null,
    "unlock_diner_level" integer
);

CREATE TABLE "event_sequence" (
    "event_sequence_id" integer primary key autoincrement not null,
    "seat" integer,
    "festival_type" integer,
    "sequence" integer,
    "difficulty" integer
);
CREATE INDEX "event_sequence_seat" ON "event_sequence" ("seat");
CREATE INDEX "event_sequence_festival_type" ON "event_sequence" ("festival_type");
CREATE INDEX "event_sequence_sequence" ON "event_sequence" ("sequence");

CREATE TABLE "event_quest" (
    "event_quest_id" integer primary key not null,
    "festival_type" integer,
    "seat" integer,
    "difficulty" integer,
    "unlock_diner_level" integer,
    "weight" float,
    "earn_event_point" integer,
    "earn_coin" integer
);
CREATE INDEX "event_quest_festival_type" ON "event_quest" ("festival_type");
CREATE INDEX "event_quest_seat" ON "event_quest" ("seat");

CREATE TABLE "event_challenge_recipe" (
    "event_challenge_recipe_id" integer primary key autoincrement not null,
    "event_quest_id" integer,
    "slot" integer,
    "chef_challenge_type" varchar,
    "tool_type" varchar,
    "rating" integer
);
CREATE INDEX "event_challenge_recipe_event_quest_id" ON "event_challenge_recipe" ("event_quest_id");
CREATE INDEX "event_challenge_recipe_slot" ON "event_challenge_recipe" ("slot");

CREATE TABLE "event_recipe_pool" (
    "event_recipe_pool_id" integer primary key autoincrement not null,
    "event_id" integer,
    "recipe_id" integer,
    "unlock_diner_level" integer
);
CREATE INDEX "event_recipe_pool_event_id" ON "event_recipe_pool" ("event_id");

CREATE TABLE "event_reward" (
    "event_reward_id" integer primary key autoincrement not null,
    "event_id" integer,
    "level" integer,
    "require_event_point" integer,
    "reward_group" integer
);
CREATE INDEX "event_reward_event_id" ON "event_reward" ("event_id");

CREATE TABLE "event_tag_pool" (
    "event_tag_pool_id" integer primary key autoincrement not null,
    "event_id" integer,
    "tag_id" integer,
    "unlock_diner_level" integer
);
CREATE INDEX "event_tag_pool_event_id" ON "event_tag_pool" ("event_id");

CREATE TABLE "chef_challenge_recipe" (
    "chef_challenge_recipe_id" integer primary key autoincrement not null,
    "diner_level" integer,
    "slot" integer,
    "chef_challenge_type" varchar,
    "tool_type" varchar,
    "reference_id" integer,
    "rating" integer,
    "cutscene_order" integer
);
CREATE INDEX "chef_challenge_recipe_diner_level" ON "chef_challenge_recipe" ("diner_level");
CREATE INDEX "chef_challenge_recipe_slot" ON "chef_challenge_recipe" ("slot");

CREATE TABLE "food_quiz_config" (
    "food_quiz_config_id" integer primary key autoincrement not null,
    "npc_id" integer,
    "start_diner_level" integer,
    "end_diner_level" integer,
    "recipe_count" integer,
    "reward_currency_type" varchar,
    "match_tag_reward" integer,
    "bonus_reward" integer
);
