-- More dishes from diner level 3 on, so that every tool's book fills more than one page of nine; each with its
-- tag group (a region and two ingredient tags) and its name in seven languages: EN, zhTW, zhCN, JP, KR, FR, TH.

INSERT INTO "tag_group_config" ("tag_group", "tag_id_1", "tag_id_2", "tag_id_3") VALUES
    (34, 108, 201, 207),
    (35, 101, 201, 206),
    (36, 111, 201, 203),
    (37, 110, 201, 203),
    (38, 112, 202, 207),
    (39, 106, 205, 203),
    (40, 107, 204, 205);

INSERT INTO "recipe" ("recipe_id", "icon", "ingredient_group", "tag_group", "tool_type", "unlock_diner_level",
    "serve_coin", "show_hint_time", "require_gem_step", "event_id") VALUES
    (44, 'recipe_goulash', 9, 27, 'Pot', 3, 44, 180, 11, 0),
    (45, 'recipe_clam_chowder', 2, 29, 'Pot', 4, 56, 240, 12, 0),
    (46, 'recipe_ramen', 3, 34, 'Pot', 6, 80, 360, 14, 0),
    (47, 'recipe_french_onion_soup', 1, 3, 'Pot', 8, 104, 480, 16, 0),
    (48, 'recipe_cheese_souffle', 12, 6, 'Oven', 9, 116, 540, 17, 0),
    (49, 'recipe_bbq_ribs', 9, 35, 'Grill', 4, 56, 240, 12, 0),
    (50, 'recipe_shish_kebab', 1, 21, 'Grill', 5, 68, 300, 13, 0),
    (51, 'recipe_chicken_satay', 8, 36, 'Grill', 6, 80, 360, 14, 0),
    (52, 'recipe_chicken_fajitas', 8, 37, 'Grill', 7, 92, 420, 15, 0),
    (53, 'recipe_gyros', 9, 22, 'Grill', 9, 116, 540, 17, 0),
    (54, 'recipe_fried_dumplings', 3, 7, 'Fryer', 5, 68, 300, 13, 0),
    (55, 'recipe_fried_calamari', 11, 38, 'Fryer', 6, 80, 360, 14, 0),
    (56, 'recipe_spring_rolls', 3, 7, 'Fryer', 7, 92, 420, 15, 0),
    (57, 'recipe_donuts', 5, 10, 'Fryer', 8, 104, 480, 16, 0),
    (58, 'recipe_tonkatsu', 3, 34, 'Fryer', 10, 128, 600, 18, 0),
    (59, 'recipe_tzatziki', 12, 39, 'Fridge', 6, 80, 360, 14, 0),
    (60, 'recipe_salmon_onigiri', 11, 17, 'Fridge', 7, 92, 420, 15, 0),
    (61, 'recipe_panna_cotta', 6, 40, 'Fridge', 8, 104, 480, 16, 0),
    (62, 'recipe_cheesecake', 6, 19, 'Fridge', 9, 116, 540, 17, 0),
    (63, 'recipe_poke_bowl', 11, 29, 'Fridge', 10, 128, 600, 18, 0);

INSERT INTO "recipe_text" ("recipe_text_id", "recipe_id", "recipe_text_type", "text_en", "text_zhtw", "text_zhcn",
    "text_jp", "text_kr", "text_fr", "text_th") VALUES
    (44, 44, 'Name', 'Goulash', '匈牙利燉牛肉', '匈牙利炖牛肉', 'グヤーシュ', '굴라시', 'Goulasch', 'กูลาช'),
    (45, 45, 'Name', 'Clam Chowder', '蛤蜊巧達濃湯', '蛤蜊周打汤', 'クラムチャウダー', '클램 차우더', 'Chaudrée de palourdes', 'ซุปหอยลาย'),
    (46, 46, 'Name', 'Ramen', '日式拉麵', '日式拉面', 'ラーメン', '라멘', 'Ramen japonais', 'ราเมน'),
    (47, 47, 'Name', 'French Onion Soup', '法式洋蔥湯', '法式洋葱汤', 'オニオングラタンスープ', '프렌치 어니언 수프', 'Soupe à l''oignon gratinée', 'ซุปหัวหอมฝรั่งเศส'),
    (48, 48, 'Name', 'Cheese Soufflé', '起司舒芙蕾', '芝士舒芙蕾', 'チーズスフレ', '치즈 수플레', 'Soufflé au fromage', 'ชีสซูเฟล่'),
    (49, 49, 'Name', 'Barbecue Ribs', '美式烤肋排', '美式烤肋排', 'バーベキューリブ', '바비큐 립', 'Travers de porc au barbecue', 'ซี่โครงหมูบาร์บีคิว'),
    (50, 50, 'Name', 'Shish Kebab', '土耳其烤肉串', '土耳其烤肉串', 'シシカバブ', '시시 케밥', 'Brochettes de viande', 'เคบับเสียบไม้'),
    (51, 51, 'Name', 'Chicken Satay', '沙嗲雞肉串', '沙爹鸡肉串', 'チキンサテ', '치킨 사테', 'Brochettes de poulet satay', 'สะเต๊ะไก่'),
    (52, 52, 'Name', 'Chicken Fajitas', '墨西哥雞肉法士達', '墨西哥鸡肉法士达', 'チキンファヒータ', '치킨 파히타', 'Fajitas au poulet', 'ฟาฮิตาไก่'),
    (53, 53, 'Name', 'Gyros', '希臘旋轉烤肉', '希腊旋转烤肉', 'ギロピタ', '기로스', 'Gyros grec', 'ไจโรส'),
    (54, 54, 'Name', 'Fried Dumplings', '煎餃', '煎饺', '焼き餃子', '군만두', 'Raviolis grillés', 'เกี๊ยวซ่าทอด'),
    (55, 55, 'Name', 'Fried Calamari', '酥炸花枝圈', '酥炸鱿鱼圈', 'イカフライ', '오징어 튀김', 'Calamars frits', 'ปลาหมึกชุบแป้งทอด'),
    (56, 56, 'Name', 'Spring Rolls', '炸春捲', '炸春卷', '春巻き', '춘권', 'Rouleaux de printemps', 'ปอเปี๊ยะทอด'),
    (57, 57, 'Name', 'Donuts', '甜甜圈', '甜甜圈', 'ドーナツ', '도넛', 'Beignets', 'โดนัท'),
    (58, 58, 'Name', 'Tonkatsu', '日式炸豬排', '日式炸猪排', 'とんかつ', '돈카츠', 'Tonkatsu', 'ทงคัตสึ'),
    (59, 59, 'Name', 'Tzatziki', '希臘優格醬', '希腊酸奶酱', 'ザジキ', '차지키', 'Tzatzíki', 'ซาซิกิ'),
    (60, 60, 'Name', 'Salmon Onigiri', '鮭魚飯糰', '三文鱼饭团', '鮭おにぎり', '연어 주먹밥', 'Onigiri au saumon', 'ข้าวปั้นแซลมอน'),
    (61, 61, 'Name', 'Panna Cotta', '義式奶酪', '意式奶冻', 'パンナコッタ', '판나코타', 'Panna cotta', 'พานาคอตต้า'),
    (62, 62, 'Name', 'Cheesecake', '起司蛋糕', '芝士蛋糕', 'チーズケーキ', '치즈케이크', 'Gâteau au fromage', 'ชีสเค้ก'),
    (63, 63, 'Name', 'Poke Bowl', '夏威夷生魚飯', '夏威夷生鱼饭', 'ポケ丼', '포케', 'Poké bowl', 'โปเกโบว์ล');
