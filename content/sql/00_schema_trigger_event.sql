-- Trigger-event content: events, their outcomes, scene steps and characters on stage.
-- Column order, types, keys and indexes are those of the table descriptors in data/models/db.

CREATE TABLE "trigger_event" (
    "trigger_event_id" integer primary key not null,
    "start_diner_level" integer,
    "end_diner_level" integer,
    "trigger_event_type" varchar,
    "npc_id" integer,
    "input_type" varchar,
    "input_amount" integer,
    "reward_trigger_count" integer
);

CREATE TABLE "trigger_event_option" (
    "trigger_event_option_id" integer primary key autoincrement not null,
    "trigger_event_id" integer,
    "weight" float,
    "option_type" varchar,
    "output_type" varchar,
    "output_reference_id" integer,
    "output_rating" integer,
    "output_amount" float,
    "icon" varchar
);
CREATE INDEX "trigger_event_option_trigger_event_id" ON "trigger_event_option" ("trigger_event_id");

CREATE TABLE "trigger_event_scene" (
    "trigger_event_scene_id" integer primary key autoincrement not null,
    "trigger_event_id" integer,
    "scene_type" varchar,
    "map_type" varchar,
    "scene_item" varchar
);
CREATE INDEX "trigger_event_scene_trigger_event_id" ON "trigger_event_scene" ("trigger_event_id");
CREATE INDEX "trigger_event_scene_scene_type" ON "trigger_event_scene" ("scene_type");

CREATE TABLE "trigger_event_character" (
    "trigger_event_character_id" integer primary key autoincrement not null,
    "trigger_event_id" integer,
    "scene_type" varchar,
    "chracter_type" varchar,
    "npc_id" integer,
    "animation_name" varchar,
    "spot" varchar,
    "facing" varchar,
    "move_in" integer
);
CREATE INDEX "trigger_event_character_trigger_event_id" ON "trigger_event_character" ("trigger_event_id");
CREATE INDEX "trigger_event_character_scene_type" ON "trigger_event_character" ("scene_type");
