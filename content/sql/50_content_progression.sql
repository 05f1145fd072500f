-- A first progression: three diner levels, two skills, every setting, a few prizes and items.

INSERT INTO "diner_level" ("level", "reward_group", "normal_gacha_energy", "chef_challenge_bubble_npc_id",
    "chef_challenge_npc_id", "recipe_pool_max_gacha_count") VALUES
    (1, 1, 5, 1, 1, 3), (2, 2, 6, 1, 1, 3), (3, 3, 7, 2, 1, 4);

INSERT INTO "player_skill" ("player_skill_id", "icon", "unlock_diner_level", "order") VALUES
    (4, 'skill_pan_time', 1, 1), (10, 'skill_pan_fv', 2, 2);

INSERT INTO "player_skill_level" ("player_skill_level_id", "player_skill_id", "level", "amount", "upgrade_currency_type",
    "upgrade_currency_amount") VALUES
    (1, 4, 1, 0.05, 'Coin', 200), (2, 4, 2, 0.1, 'Coin', 500), (3, 10, 1, 0.1, 'Gem', 20);

INSERT INTO "general_config" ("general_config_id", "key", "value") VALUES
    (1, 'InitialCoin', 500), (2, 'InitialGem', 20), (3, 'InitialCash', 0), (4, 'InitialMagicPowder', 3),
    (5, 'InitUniqueRecipeCount', 3), (6, 'NextShinyRecipeMin', 8), (7, 'NextShinyRecipeMax', 12),
    (8, 'ShinyCoinMultiplier', 2), (9, 'ShopBuyRefreshTime', 3600), (10, 'NpcAppearRefreshTime', 600),
    (11, 'NpcFoodQuizChance', 0.3), (12, 'VideoEventRecoverTime', 1800), (13, 'VideoRetryRecoverTime', 900),
    (14, 'ShowHintGem', 5), (15, 'FacebookShareGem', 10), (16, 'EventSeatRefreshTime', 300),
    (17, 'EventUnlockDinerLevel', 2), (18, 'PassiveGemRefreshTime', 14400), (19, 'DailyBonusRefreshTime', 86400);

INSERT INTO "achievement" ("achievement_id", "order", "achievement_type", "level", "amount", "ios_achievement_id",
    "google_play_achievement_id", "reward_currency_type", "reward_currency_amount") VALUES
    (1, 1, 'CookDish', 1, 10, '', 'cook_dish_1', 'Gem', 5),
    (2, 1, 'CookDish', 2, 50, '', 'cook_dish_2', 'Gem', 10),
    (3, 2, 'ShinyDish', 1, 3, '', '', 'Coin', 300);

INSERT INTO "booster" ("booster_id", "unlock_diner_level", "icon", "order", "reward_group", "buy_currency_type",
    "buy_currency_amount") VALUES
    (1, 1, 'booster_magic_powder', 1, 20, 'Gem', 10),
    (2, 2, 'booster_half_cook_time', 2, 21, 'Gem', 30);

INSERT INTO "buff" ("buff_id", "buff_type", "icon", "big_icon") VALUES
    (1, 'Timed', 'buff_auto_magic_powder', 'buff_auto_magic_powder_big'),
    (2, 'Timed', 'buff_double_gacha', 'buff_double_gacha_big'),
    (3, 'Timed', 'buff_half_cook_time', 'buff_half_cook_time_big');

INSERT INTO "reward" ("reward_id", "reward_group", "reward_type", "reward_reference_id", "reward_amount") VALUES
    (1, 1, 'Coin', 0, 100),
    (2, 2, 'Coin', 0, 300), (3, 2, 'Gem', 0, 5),
    (4, 3, 'Coin', 0, 600), (5, 3, 'Tool', 3, 0),
    (6, 10, 'Coin', 0, 100), (7, 11, 'MagicPowder', 0, 2), (8, 12, 'Gem', 0, 5),
    (9, 20, 'MagicPowder', 0, 5),
    (10, 21, 'Buff', 3, 3600),
    (11, 30, 'Gem', 0, 10), (12, 31, 'Customization', 6, 0), (13, 32, 'Gem', 0, 50),
    (14, 40, 'Gem', 0, 100),
    (15, 41, 'Gem', 0, 200), (16, 41, 'Coin', 0, 2000), (17, 41, 'MagicPowder', 0, 10),
    (18, 42, 'Gem', 0, 50), (19, 42, 'Ingredient', 102, 5),
    (20, 43, 'Tool', 4, 0), (21, 43, 'Gem', 0, 30),
    (22, 44, 'Customization', 7, 0), (23, 44, 'Buff', 1, 86400),
    (24, 50, 'Coin', 0, 500), (25, 51, 'Customization', 7, 0);

INSERT INTO "daily_bonus" ("day", "reward_group") VALUES
    (1, 10), (2, 11), (3, 12);

INSERT INTO "customization" ("customization_id", "order", "customization_type", "theme", "icon", "default", "location",
    "unlock_diner_level", "unlock_type", "unlock_currency_amount", "unlock_event_id", "bonus_type",
    "bonus_reference_id", "bonus_amount", "pet_wait_time", "update_achievement") VALUES
    (1, 1, 'PlayerHead', '', 'head_default', 1, '', 1, '', 0, 0, '', 0, 0, 0, 0),
    (2, 2, 'PlayerBody', '', 'body_default', 1, '', 1, '', 0, 0, '', 0, 0, 0, 0),
    (3, 3, 'KitchenBackground', '', 'background_default', 1, '', 1, '', 0, 0, '', 0, 0, 0, 0),
    (4, 4, 'KitchenTable', 'France', 'table_france', 0, '', 2, 'Coin', 800, 0, 'ServeCoin', 0, 0.6, 0, 1),
    (5, 5, 'KitchenDecoration1', 'America', 'decoration_america', 0, '', 2, 'Gem', 40, 0, 'TagServeCoin', 101, 2, 0, 1),
    (6, 6, 'PlayerHat', '', 'hat_friend', 0, '', 1, 'FBInvite', 0, 0, 'BonusIngredientStorage', 0, 10, 0, 1),
    (7, 7, 'KitchenPet', '', 'pet_cat', 0, '', 1, 'Event', 0, 1, 'EventServeCoin', 1, 5, 120, 0);

INSERT INTO "fb_invite_reward" ("invite_count", "reward_group", "special_frame") VALUES
    (1, 30, 0), (3, 31, 1), (5, 32, 2);

INSERT INTO "npc" ("npc_id", "unlock_diner_level") VALUES
    (1, 1), (2, 2), (3, 1), (4, 2);
