-- A first server event (Pastry), its four seats and quests, and the chef challenges of levels 2 and 3.

INSERT INTO "server_event" ("event_id", "festival_type") VALUES
    (1, 1);

INSERT INTO "event_seat" ("seat", "unlock_diner_level") VALUES
    (1, 2), (2, 2), (3, 3), (4, 3);

INSERT INTO "event_sequence" ("event_sequence_id", "seat", "festival_type", "sequence", "difficulty") VALUES
    (1, 1, 1, 1, 1), (2, 1, 1, 2, 2),
    (3, 2, 1, 1, 1), (4, 2, 1, 2, 2),
    (5, 3, 1, 1, 1), (6, 4, 1, 1, 1);

INSERT INTO "event_quest" ("event_quest_id", "festival_type", "seat", "difficulty", "unlock_diner_level", "weight",
    "earn_event_point", "earn_coin") VALUES
    (1, 1, 1, 1, 2, 1, 10, 50), (2, 1, 1, 2, 2, 1, 20, 80),
    (3, 1, 2, 1, 2, 1, 10, 50), (4, 1, 2, 2, 2, 1, 20, 80),
    (5, 1, 3, 1, 3, 1, 15, 60), (6, 1, 4, 1, 3, 1, 15, 60);

INSERT INTO "event_challenge_recipe" ("event_challenge_recipe_id", "event_quest_id", "slot", "chef_challenge_type",
    "tool_type", "rating") VALUES
    (1, 1, 1, 'EventDish', '', 1),
    (2, 2, 1, 'EventPoolDish', '', 1), (3, 2, 2, 'ShinyDish', '', 0),
    (4, 3, 1, 'EventRegionDish', 'Pan', 1),
    (5, 4, 1, 'EventIngredientDish', '', 1), (6, 4, 2, 'MagicPowderDish', '', 1),
    (7, 5, 1, 'EventDish', 'Oven', 1),
    (8, 6, 1, 'EventPoolDish', '', 1);

INSERT INTO "event_recipe_pool" ("event_recipe_pool_id", "event_id", "recipe_id", "unlock_diner_level") VALUES
    (1, 1, 5, 2), (2, 1, 4, 2);

INSERT INTO "event_reward" ("event_reward_id", "event_id", "level", "require_event_point", "reward_group") VALUES
    (1, 1, 1, 30, 50), (2, 1, 2, 60, 51);

INSERT INTO "event_tag_pool" ("event_tag_pool_id", "event_id", "tag_id", "unlock_diner_level") VALUES
    (1, 1, 101, 2), (2, 1, 204, 2);

INSERT INTO "chef_challenge_recipe" ("chef_challenge_recipe_id", "diner_level", "slot", "chef_challenge_type",
    "tool_type", "reference_id", "rating", "cutscene_order") VALUES
    (1, 2, 1, 'NewDish', 'Pan', 0, 0, 1),
    (2, 2, 2, 'SpecificDish', '', 2, 1, 2),
    (3, 2, 3, 'Dish', '', 201, 1, 3),
    (4, 3, 1, 'RandomOwnedDish', '', 0, 2, 1),
    (5, 3, 2, 'MagicPowderDish', '', 0, 1, 2),
    (6, 3, 3, 'ShinyDish', '', 0, 0, 3);

INSERT INTO "food_quiz_config" ("food_quiz_config_id", "npc_id", "start_diner_level", "end_diner_level", "recipe_count",
    "reward_currency_type", "match_tag_reward", "bonus_reward") VALUES
    (1, 2, 2, 10, 3, 'Coin', 10, 20);
