-- Two first trigger events: the charity girl asks for coins, the pet asks for a video.

INSERT INTO "trigger_event" ("trigger_event_id", "start_diner_level", "end_diner_level", "trigger_event_type", "npc_id",
    "input_type", "input_amount", "reward_trigger_count") VALUES
    (1, 2, 10, 'Npc', 4, 'Coin', 100, 3),
    (2, 1, 10, 'Pet', 0, 'Video', 0, 0);

INSERT INTO "trigger_event_option" ("trigger_event_option_id", "trigger_event_id", "weight", "option_type",
    "output_type", "output_reference_id", "output_rating", "output_amount", "icon") VALUES
    (1, 1, 0.7, 'Yes1', 'EarnGem', 0, 0, 2, ''),
    (2, 1, 0, 'Yes2', 'EarnMagicPowder', 0, 0, 1, ''),
    (3, 1, 0, 'YesReward', 'UnlockCustomization', 5, 0, 0, 'decoration_america'),
    (4, 1, 0, 'No', 'None', 0, 0, 0, ''),
    (5, 2, 1, 'Yes1', 'DecreaseCookPeriod', 0, 0, 0.25, ''),
    (6, 2, 0, 'No', 'None', 0, 0, 0, '');

INSERT INTO "trigger_event_scene" ("trigger_event_scene_id", "trigger_event_id", "scene_type", "map_type",
    "scene_item") VALUES
    (1, 1, 'Intro', 'Restaurant', ''),
    (2, 1, 'ResultYes1', 'Restaurant', ''),
    (3, 1, 'ResultYes2', 'Restaurant', ''),
    (4, 1, 'ResultYesReward', 'Restaurant', 'RestaurantTV'),
    (5, 1, 'ResultNo', 'Restaurant', ''),
    (6, 2, 'Intro', 'Kitchen', ''),
    (7, 2, 'TransitionYes', 'Kitchen', 'KitchenTV'),
    (8, 2, 'ResultYes1', 'Kitchen', 'UnlockedRecipe'),
    (9, 2, 'ResultNo', 'Kitchen', '');

INSERT INTO "trigger_event_character" ("trigger_event_character_id", "trigger_event_id", "scene_type",
    "chracter_type", "npc_id", "animation_name", "spot", "facing", "move_in") VALUES
    (1, 1, 'Intro', 'Npc', 4, 'Talk', 'LeftSpot', 'Right', 1),
    (2, 1, 'Intro', 'Player', 0, 'Idle', 'RightSpot', '', 0),
    (3, 1, 'ResultYes1', 'Npc', 4, 'Happy', 'LeftSpot', 'Right', 0),
    (4, 2, 'Intro', 'Pet', 0, 'Idle', 'MiddleSpot', '', 1),
    (5, 2, 'TransitionYes', 'Player', 0, 'Cook', 'CookSpot', '', 0);
