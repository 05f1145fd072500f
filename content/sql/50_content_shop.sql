-- The shop and the store: four shelf slots, the ordinary pattern gacha (event 0) and the Pastry event's
-- match gacha, store products of every store type, the starter-pack chain 1 -> 2 -> 4 (6 after a
-- cooldown) and the event's pack. Real-money products carry the purchase type 'IAP'.

INSERT INTO "shop_slot" ("shop_slot_id", "slot", "unlock_diner_level") VALUES
    (1, 1, 1),
    (2, 2, 1),
    (3, 3, 2),
    (4, 4, 4);

INSERT INTO "shop_buy_config" ("shop_buy_config_id", "slot", "start_diner_level", "end_diner_level", "ingredient_id",
    "quantity", "unlock_type", "unlock_require_amount", "weight", "event_id") VALUES
    (1, 1, 1, 10, 101, 3, 'Coin', 60, 30.0, 0),
    (2, 1, 1, 10, 301, 3, 'Coin', 40, 30.0, 0),
    (3, 1, 1, 10, 501, 3, 'Coin', 40, 20.0, 0),
    (4, 1, 1, 10, 701, 3, 'Coin', 40, 20.0, 0),
    (5, 1, 3, 10, 801, 3, 'Coin', 60, 30.0, 0),
    (6, 2, 1, 10, 201, 2, 'Video', 0, 30.0, 0),
    (7, 2, 2, 10, 401, 2, 'Coin', 50, 30.0, 0),
    (8, 2, 2, 10, 601, 2, 'Coin', 50, 30.0, 0),
    (9, 2, 1, 10, 301, 2, 'Coin', 0, 10.0, 0),
    (10, 3, 2, 10, 302, 1, 'Gem', 3, 30.0, 0),
    (11, 3, 2, 10, 702, 1, 'Gem', 3, 30.0, 0),
    (12, 3, 3, 10, 102, 1, 'Gem', 5, 30.0, 0),
    (13, 3, 3, 10, 202, 1, 'Gem', 5, 30.0, 0),
    (14, 3, 4, 10, 402, 1, 'Coin', 300, 20.0, 0),
    (15, 3, 5, 10, 901, 2, 'Coin', 80, 40.0, 1),
    (16, 4, 4, 10, 802, 1, 'Gem', 8, 30.0, 0),
    (17, 4, 5, 10, 703, 1, 'Cash', 1, 20.0, 0),
    (18, 4, 6, 10, 103, 1, 'Cash', 2, 20.0, 0),
    (19, 4, 7, 10, 203, 1, 'Cash', 2, 20.0, 0),
    (20, 4, 8, 10, 303, 1, 'Cash', 3, 10.0, 0);

INSERT INTO "shop_gacha" ("shop_gacha_id", "game_mode", "step", "retry_step", "retry_currency_type",
    "retry_currency_amount", "refill_energy_time", "refill_gem", "event_id", "event_gacha_energy",
    "unlock_by_tool_type") VALUES
    (1, 'Pattern', 5, 2, 'Gem', 5, 600, 10, 0, 0, ''),
    (2, 'Match', 6, 2, 'Gem', 5, 300, 10, 1, 8, 'Oven');

INSERT INTO "shop_gacha_config" ("shop_gacha_config_id", "shop_gacha_id", "start_diner_level", "end_diner_level",
    "ingredient_type_1", "ingredient_rarity_1", "ingredient_quantity_1", "ingredient_type_2", "ingredient_rarity_2",
    "ingredient_quantity_2", "weight") VALUES
    (1, 1, 1, 10, 'Meat', 1, 3, 'Vege', 1, 3, 40.0),
    (2, 1, 1, 10, 'Seafood', 1, 2, 'DairyEgg', 1, 3, 30.0),
    (3, 1, 1, 10, 'FlourGrain', 1, 3, 'Vege', 1, 2, 30.0),
    (4, 1, 2, 10, 'Fruit', 1, 2, 'SpiceSauce', 1, 2, 30.0),
    (5, 1, 3, 10, 'Poultry', 1, 2, 'Meat', 2, 1, 25.0),
    (6, 1, 4, 10, 'Fruit', 2, 1, 'SpiceSauce', 2, 1, 20.0),
    (7, 1, 6, 10, 'Meat', 3, 1, 'Seafood', 2, 1, 10.0),
    (8, 1, 8, 10, 'Vege', 3, 1, 'Fruit', 3, 1, 5.0),
    (9, 2, 5, 10, 'Fruit', 1, 2, 'SpiceSauce', 1, 2, 50.0),
    (10, 2, 5, 10, 'FlourGrain', 1, 2, 'Fruit', 2, 1, 50.0);

INSERT INTO "shop_gacha_bonus" ("shop_gacha_bonus_id", "shop_gacha_id", "start_diner_level", "end_diner_level",
    "currency_type_1", "currency_amount_1", "currency_type_2", "currency_amount_2", "bonus_coin_count",
    "bonus_coin_amount", "weight") VALUES
    (1, 1, 1, 10, 'Gem', 1, '', 0, 3, 20, 60.0),
    (2, 1, 1, 10, 'MagicPowder', 1, 'Gem', 2, 2, 30, 30.0),
    (3, 1, 5, 10, 'Cash', 1, 'Gem', 3, 3, 50, 10.0);

-- A match board set: five prizes of at most four kinds, ingredients first in rising rarity.

INSERT INTO "shop_match" ("shop_match_id", "shop_gacha_id", "start_diner_level", "end_diner_level", "weight") VALUES
    (1, 2, 5, 10, 60.0),
    (2, 2, 7, 10, 40.0);

INSERT INTO "shop_match_reward" ("ShopMatchRewardId", "shop_match_id", "match_reward_type", "rarity") VALUES
    (1, 1, 'Ingredient1', 1),
    (2, 1, 'Ingredient1', 1),
    (3, 1, 'Ingredient2', 2),
    (4, 1, 'Gem', 0),
    (5, 1, 'Cash', 0),
    (6, 2, 'Ingredient1', 1),
    (7, 2, 'Ingredient2', 2),
    (8, 2, 'Ingredient2', 2),
    (9, 2, 'Ingredient3', 3),
    (10, 2, 'MagicPowder', 0);

INSERT INTO "store_product" ("store_product_id", "icon", "store_type", "is_consumable", "ipad_show", "iphone_show",
    "order", "reward_group", "purchase_type", "purchase_cost", "sku", "bundle_duration", "bundle_value_sku",
    "discount_text") VALUES
    (1, 'store_gem_small', 'Store', 1, 1, 1, 1, 40, 'IAP', 0.99, 'zuv.gem.small', 0, '', ''),
    (2, 'store_gem_large', 'Store', 1, 1, 1, 2, 41, 'IAP', 4.99, 'zuv.gem.large', 0, '', ''),
    (3, 'store_coin_pack', 'Store', 1, 1, 1, 3, 42, 'Gem', 50.0, 'zuv.coin.pack', 0, '', ''),
    (4, 'store_bundle_chef', 'StoreBundle', 1, 1, 1, 4, 43, 'IAP', 9.99, 'zuv.bundle.chef', 0, '', ''),
    (5, 'pack_starter_1', 'StarterPack', 0, 1, 1, 0, 44, 'IAP', 1.99, 'zuv.starter.1', 86400, 'zuv.bundle.chef', '60%'),
    (6, 'pack_starter_2', 'StarterPack', 0, 1, 1, 0, 45, 'IAP', 2.99, 'zuv.starter.2', 172800, 'zuv.bundle.chef', '50%'),
    (7, 'pack_starter_3', 'StarterPack', 0, 1, 1, 0, 46, 'IAP', 4.99, 'zuv.starter.3', 172800, 'zuv.bundle.chef', '50%'),
    (8, 'pack_event_pastry', 'EventPack', 0, 1, 1, 0, 47, 'IAP', 3.99, 'zuv.event.pastry', 604800, 'zuv.bundle.chef', '50%'),
    (9, 'pack_weekend', 'WeekendPack', 1, 1, 1, 0, 48, 'IAP', 2.99, 'zuv.weekend', 172800, 'zuv.bundle.chef', '40%'),
    (10, 'booster_rush_pack', 'Booster', 1, 1, 1, 5, 49, 'Gem', 30.0, 'zuv.booster.rush', 0, '', ''),
    (11, 'pack_starter_comeback', 'StarterPack', 0, 1, 1, 0, 45, 'IAP', 1.99, 'zuv.starter.comeback', 86400, 'zuv.bundle.chef', '60%'),
    (12, 'pack_event_pastry_treats', 'EventPack', 1, 1, 1, 0, 55, 'IAP', 1.99, 'zuv.event.pastry.treats', 0, 'zuv.bundle.chef', '30%');

INSERT INTO "starter_pack_config" ("starter_pack_config_id", "store_product_id", "yes_next_starter_pack_config_id",
    "no_next_starter_pack_config_id", "auto_popup") VALUES
    (1, 5, 2, 2, 1),
    (2, 6, 4, 6, 0),
    (4, 7, 0, 0, 0),
    (6, 11, 4, 0, 1);

INSERT INTO "event_pack_config" ("event_pack_config_id", "event_id", "store_product_id",
    "current_starter_pack_config_id") VALUES
    (1, 1, 8, 6),
    (2, 1, 12, 6);
