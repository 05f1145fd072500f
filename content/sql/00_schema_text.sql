-- Texts in seven languages: screens, recipes, other game objects, tutorial, trigger events and notifications.
-- Column order, types, keys and indexes are those of the table descriptors in data/models/db.

CREATE TABLE "ui_text" (
    "ui_text_id" integer primary key autoincrement not null,
    "ui_text_name" varchar,
    "text_en" varchar,
    "text_zhtw" varchar,
    "text_zhcn" varchar,
    "text_jp" varchar,
    "text_kr" varchar,
    "text_fr" varchar,
    "text_th" varchar
);
CREATE INDEX "ui_text_ui_text_name" ON "ui_text" ("ui_text_name");

CREATE TABLE "recipe_text" (
    "recipe_text_id" integer primary key autoincrement not null,
    "recipe_id" integer,
    "recipe_text_type" varchar,
    "text_en" varchar,
    "text_zhtw" varchar,
    "text_zhcn" varchar,
    "text_jp" varchar,
    "text_kr" varchar,
    "text_fr" varchar,
    "text_th" varchar
);
CREATE INDEX "recipe_text_recipe_id" ON "recipe_text" ("recipe_id");
CREATE INDEX "recipe_text_recipe_text_type" ON "recipe_text" ("recipe_text_type");

CREATE TABLE "other_text" (
    "other_text_id" integer primary key not null,
    "other_text_type" varchar,
    "reference_id" integer,
    "text_en" varchar,
    "text_zhtw" varchar,
    "text_zhcn" varchar,
    "text_jp" varchar,
    "text_kr" varchar,
    "text_fr" varchar,
    "text_th" varchar
);
CREATE INDEX "other_text_other_text_type" ON "other_text" ("other_text_type");
CREATE INDEX "other_text_reference_id" ON "other_text" ("reference_id");

CREATE TABLE "tutorial_text" (
    "tutorial_text_id" integer primary key autoincrement not null,
    "tutorial_name" varchar,
    "npc_id" integer,
    "text_en" varchar,
    "text_zhtw" varchar,
    "text_zhcn" varchar,
    "text_jp" varchar,
    "text_kr" varchar,
    "text_fr" varchar,
    "text_th" varchar
);
CREATE INDEX "tutorial_text_tutorial_name" ON "tutorial_text" ("tutorial_name");

CREATE TABLE "trigger_event_text" (
    "trigger_event_text_id" integer primary key autoincrement not null,
    "trigger_event_id" integer,
    "trigger_event_text_type" varchar,
    "text_en" varchar,
    "text_zhtw" varchar,
    "text_zhcn" varchar,
    "text_jp" varchar,
    "text_kr" varchar,
    "text_fr" varchar,
    "text_th" varchar
);

CREATE TABLE "schedule_notification_text" (
    "schedule_notification_text_id" integer primary key autoincrement not null,
    "schedule_notification_type" varchar,
    "end_diner_level" integer,
    "text_en" varchar,
    "text_zhtw" varchar,
    "text_zhcn" varchar,
    "text_jp" varchar,
    "text_kr" varchar,
    "text_fr" varchar,
    "text_th" varchar
);
CREATE INDEX "schedule_notification_text_schedule_notification_type" ON "schedule_notification_text" ("schedule_notification_type");
CREATE INDEX "schedule_notification_text_end_diner_level" ON "schedule_notification_text" ("end_diner_level");
