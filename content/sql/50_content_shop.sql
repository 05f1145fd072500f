-- A first shop: three shelf slots, a pattern and a match gacha, an event gacha, a store and packs.

INSERT INTO "shop_slot" ("shop_slot_id", "slot", "unlock_diner_level") VALUES
    (1, 1, 1), (2, 2, 1), (3, 3, 2);

INSERT INTO "shop_buy_config" ("shop_buy_config_id", "slot", "start_diner_level", "end_diner_level", "ingredient_id",
    "quantity", "unlock_type", "unlock_require_amount", "weight", "event_id") VALUES
    (1, 1, 1, 10, 101, 3, 'Coin', 60, 50, 0),
    (2, 1, 1, 10, 201, 3, 'Coin', 40, 50, 0),
    (3, 2, 1, 10, 301, 2, 'Video', 0, 30, 0),
    (4, 2, 2, 10, 102, 1, 'Gem', 5, 70, 0),
    (5, 3, 2, 10, 401, 2, 'Cash', 1, 10, 0),
    (6, 3, 2, 10, 901, 2, 'Coin', 80, 90, 1);

INSERT INTO "shop_gacha" ("shop_gacha_id", "game_mode", "step", "retry_step", "retry_currency_type",
    "retry_currency_amount", "refill_energy_time", "refill_gem", "event_id", "event_gacha_energy",
    "unlock_by_tool_type") VALUES
    (1, 'Pattern', 5, 2, 'Gem', 5, 600, 10, 0, 0, ''),
    (2, 'Match', 6, 2, 'Gem', 5, 900, 15, 0, 0, ''),
    (3, 'Pattern', 5, 2, 'Gem', 5, 300, 10, 1, 8, 'Oven');

INSERT INTO "shop_gacha_config" ("shop_gacha_config_id", "shop_gacha_id", "start_diner_level", "end_diner_level",
    "ingredient_type_1", "ingredient_rarity_1", "ingredient_quantity_1", "ingredient_type_2", "ingredient_rarity_2",
    "ingredient_quantity_2", "weight") VALUES
    (1, 1, 1, 10, 'Meat', 1, 3, 'Vege', 1, 3, 60),
    (2, 1, 1, 10, 'Seafood', 1, 2, 'Vege', 1, 3, 40),
    (3, 3, 2, 10, 'Fruit', 1, 2, 'Meat', 1, 2, 100);

INSERT INTO "shop_gacha_bonus" ("shop_gacha_bonus_id", "shop_gacha_id", "start_diner_level", "end_diner_level",
    "currency_type_1", "currency_amount_1", "currency_type_2", "currency_amount_2", "bonus_coin_count",
    "bonus_coin_amount", "weight") VALUES
    (1, 1, 1, 10, 'Gem', 1, '', 0, 3, 20, 70),
    (2, 1, 1, 10, 'MagicPowder', 1, 'Gem', 2, 2, 30, 30);

INSERT INTO "shop_match" ("shop_match_id", "shop_gacha_id", "start_diner_level", "end_diner_level", "weight") VALUES
    (1, 2, 1, 10, 100);

INSERT INTO "shop_match_reward" ("ShopMatchRewardId", "shop_match_id", "match_reward_type", "rarity") VALUES
    (1, 1, 'Ingredient1', 1), (2, 1, 'Ingredient1', 1), (3, 1, 'Ingredient2', 1), (4, 1, 'Gem', 0),
    (5, 1, 'MagicPowder', 0);

INSERT INTO "store_product" ("store_product_id", "icon", "store_type", "is_consumable", "ipad_show", "iphone_show",
    "order", "reward_group", "purchase_type", "purchase_cost", "sku", "bundle_duration", "bundle_value_sku",
    "discount_text") VALUES
    (1, 'store_gem_small', 'Store', 1, 1, 1, 1, 40, 'IAP', 0.99, 'zuv.gem.small', 0, '', ''),
    (2, 'store_bundle', 'StoreBundle', 1, 1, 1, 1, 41, 'IAP', 4.99, 'zuv.bundle.chef', 0, '', ''),
    (3, 'pack_starter_1', 'StarterPack', 0, 1, 1, 0, 42, 'IAP', 1.99, 'zuv.starter.1', 86400, 'zuv.bundle.chef', ''),
    (4, 'pack_starter_2', 'StarterPack', 0, 1, 1, 0, 43, 'Gem', 99.9, 'zuv.starter.2', 172800, 'zuv.bundle.chef', ''),
    (5, 'pack_event_pastry', 'EventPack', 0, 1, 1, 0, 44, 'IAP', 2.99, 'zuv.event.pastry', 604800, 'zuv.bundle.chef',
        '50%');

INSERT INTO "starter_pack_config" ("starter_pack_config_id", "store_product_id", "yes_next_starter_pack_config_id",
    "no_next_starter_pack_config_id", "auto_popup") VALUES
    (1, 3, 2, 2, 1), (2, 4, 0, 0, 0), (6, 5, 0, 0, 0);

INSERT INTO "event_pack_config" ("event_pack_config_id", "event_id", "store_product_id",
    "current_starter_pack_config_id") VALUES
    (1, 1, 5, 6);
