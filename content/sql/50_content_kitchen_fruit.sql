-- Everyday dishes of fruit and spice sauce, so that the oven and the pan cook those two outside the festival too.
INSERT INTO "recipe" ("recipe_id", "icon", "ingredient_group", "tag_group", "tool_type", "unlock_diner_level",
    "serve_coin", "show_hint_time", "require_gem_step", "event_id") VALUES
    (70, 'recipe_fruit_chutney_pie', 13, 31, 'Oven', 5, 80, 300, 13, 0),
    (71, 'recipe_sweet_sour_fruit', 13, 32, 'Pan', 6, 92, 360, 14, 0);

INSERT INTO "recipe_text" ("recipe_text_id", "recipe_id", "recipe_text_type", "text_en", "text_zhtw", "text_zhcn",
    "text_jp", "text_kr", "text_fr", "text_th") VALUES
    (70, 70, 'Name', 'Fruit Chutney Pie', '水果酸辣醬派', '水果酸辣酱派', 'フルーツチャツネパイ', '과일 처트니 파이',
        'Tourte au chutney de fruits', 'พายชัทนีย์ผลไม้'),
    (71, 71, 'Name', 'Sweet and Sour Fruit', '糖醋水果', '糖醋水果', 'フルーツの甘酢炒め', '과일 탕수',
        'Fruits aigres-doux', 'ผลไม้เปรี้ยวหวาน');
