-- A first kitchen: three ingredient kinds in two groups, a few recipes, pan, pot and oven.

INSERT INTO "ingredient_group_config" ("ingredient_group_config_id", "ingredient_group", "ingredient_type") VALUES
    (1, 1, 'Meat'), (2, 1, 'Vege'),
    (3, 2, 'Seafood'), (4, 2, 'Vege'),
    (5, 3, 'Meat'), (6, 3, 'Fruit');

INSERT INTO "ingredient" ("ingredient_id", "unlock_diner_level", "sort_order", "ingredient_type", "rarity", "icon",
    "require_discover_pattern", "pattern", "pattern_height", "pattern_width", "gacha_fv_gain", "init_quantity",
    "event_id") VALUES
    (101, 1, 1, 'Meat', 1, 'ingredient_meat_1', 0, '1111', 2, 2, 10, 5, 0),
    (102, 2, 2, 'Meat', 2, 'ingredient_meat_2', 1, '111', 1, 3, 20, 0, 0),
    (201, 1, 3, 'Vege', 1, 'ingredient_vege_1', 0, '11', 2, 1, 10, 5, 0),
    (301, 1, 4, 'Seafood', 1, 'ingredient_seafood_1', 0, '110011', 2, 3, 12, 0, 0),
    (401, 2, 5, 'Fruit', 1, 'ingredient_fruit_1', 0, '1', 1, 1, 8, 0, 0),
    (901, 1, 6, 'Fruit', 1, 'ingredient_pastry_fruit', 0, '11', 1, 2, 15, 0, 1);

INSERT INTO "tag" ("tag_id", "tag_type", "icon") VALUES
    (101, 'Region', 'tag_america'), (103, 'Region', 'tag_france'),
    (201, 'Ingredient', 'tag_meat'), (202, 'Ingredient', 'tag_seafood'), (203, 'Ingredient', 'tag_vege'),
    (204, 'Ingredient', 'tag_fruit');

INSERT INTO "tag_group_config" ("tag_group", "tag_id_1", "tag_id_2", "tag_id_3") VALUES
    (1, 101, 201, 203), (2, 103, 202, 203), (3, 101, 201, 204);

INSERT INTO "recipe" ("recipe_id", "icon", "ingredient_group", "tag_group", "tool_type", "unlock_diner_level",
    "serve_coin", "show_hint_time", "require_gem_step", "event_id") VALUES
    (1, 'recipe_burger', 1, 1, 'Pan', 1, 20, 0, 10, 0),
    (2, 'recipe_stew', 1, 1, 'Pot', 1, 25, 60, 10, 0),
    (3, 'recipe_fish_salad', 2, 2, 'Pan', 1, 30, 120, 12, 0),
    (4, 'recipe_roast_with_fruit', 3, 3, 'Oven', 2, 40, 300, 15, 0),
    (5, 'recipe_fruit_tart', 3, 3, 'Oven', 2, 50, 300, 15, 1);

INSERT INTO "recipe_rating" ("recipe_rating_id", "rating", "require_fv", "serve_coin_multiplier") VALUES
    (1, 1, 0, 1.0), (2, 2, 100, 1.2), (3, 3, 300, 1.5);

INSERT INTO "tool" ("tool_id", "tool_type", "rarity", "order", "unlock_diner_level", "unlock_type",
    "unlock_require_amount", "unlock_reference_id", "gacha_time", "tool_skill_type", "tool_skill_amount",
    "animator_name", "icon", "sfx_cook", "sfx_rush", "sfx_ready", "sfx_collect") VALUES
    (1, 'Pan', 1, 1, 1, '', 0, 0, 30, '', 0, 'pan_1', 'tool_pan_1', 'sfx_pan_cook', 'sfx_rush', 'sfx_ready', 'sfx_collect'),
    (2, 'Pot', 1, 1, 1, '', 0, 0, 45, '', 0, 'pot_1', 'tool_pot_1', 'sfx_pot_cook', 'sfx_rush', 'sfx_ready', 'sfx_collect'),
    (3, 'Oven', 1, 1, 2, 'Coin', 500, 0, 60, '', 0, 'oven_1', 'tool_oven_1', 'sfx_oven_cook', 'sfx_rush', 'sfx_ready',
        'sfx_collect'),
    (4, 'Pan', 2, 2, 2, 'Gem', 50, 0, 25, 'BonusDishCount', 1, 'pan_2', 'tool_pan_2', 'sfx_pan_cook', 'sfx_rush',
        'sfx_ready', 'sfx_collect');

INSERT INTO "tool_config" ("tool_config_id", "tool_type", "ingredient_rarity", "dish_count") VALUES
    (1, 'Pan', 1, 1), (2, 'Pan', 2, 2),
    (3, 'Pot', 1, 1), (4, 'Pot', 2, 2),
    (5, 'Oven', 1, 2), (6, 'Oven', 2, 3);

INSERT INTO "cook_spot" ("spot", "unlock_diner_level", "unlock_type", "unlock_require_amount") VALUES
    (1, 1, '', 0), (2, 1, '', 0), (3, 2, '', 0);

INSERT INTO "rush_gem" ("rush_gem_id", "remain_time", "second_per_gem") VALUES
    (1, 60, 10), (2, 3600, 60), (3, 86400, 600);

INSERT INTO "magic_powder_effect" ("magic_powder_effect_id", "effect_type", "amount", "icon", "weight") VALUES
    (1, 'FVBuff', 0.2, 'effect_fv_buff', 50),
    (2, 'ShinyDish', 0, 'effect_shiny', 20),
    (3, 'RefundIngredient', 0, 'effect_refund', 30);

INSERT INTO "inventory_level" ("level", "count", "upgrade_currency_type", "upgrade_currency_amount") VALUES
    (1, 100, '', 0), (2, 150, 'Coin', 1000), (3, 200, 'Gem', 50);
