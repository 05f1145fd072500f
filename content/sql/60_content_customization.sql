-- The customization panels: the spice rack, a counter decoration a new diner can afford, its texts, and the
-- labels of the outfit, decoration and purchase panels, in seven languages: EN, zhTW, zhCN, JP, KR, FR, TH.

INSERT INTO "customization" ("customization_id", "order", "customization_type", "theme", "icon", "default",
    "location", "unlock_diner_level", "unlock_type", "unlock_currency_amount", "unlock_event_id", "bonus_type",
    "bonus_reference_id", "bonus_amount", "pet_wait_time", "update_achievement") VALUES
    (803, 20, 'KitchenDecoration3', 'Italy', 'decoration3_spice_rack', 0, '', 1, 'Coin', 500, 0,
        'BonusIngredientStorage', 0, 20.0, 0, 1);

INSERT INTO "other_text" ("other_text_id", "other_text_type", "reference_id", "text_en", "text_zhtw", "text_zhcn",
    "text_jp", "text_kr", "text_fr", "text_th") VALUES
    (4300, 'CustomizationName', 803, 'Spice Rack', '香料架', '香料架', 'スパイスラック', '향신료 선반', 'Étagère à épices',
        'ชั้นวางเครื่องเทศ'),
    (4301, 'CustomizationDescription', 803, '+[AMOUNT] ingredient storage.', '食材儲藏空間 +[AMOUNT]。',
        '食材储藏空间 +[AMOUNT]。', '食材の保管数+[AMOUNT]。', '재료 보관함 +[AMOUNT].', '+[AMOUNT] places de stockage.',
        'ที่เก็บวัตถุดิบ +[AMOUNT]');

INSERT INTO "ui_text" ("ui_text_id", "ui_text_name", "text_en", "text_zhtw", "text_zhcn", "text_jp", "text_kr",
    "text_fr", "text_th") VALUES
    (4300, 'PlayerHeadText', 'Hair', '髮型', '发型', '髪型', '헤어', 'Coiffure', 'ทรงผม'),
    (4301, 'PlayerBodyText', 'Outfit', '服裝', '服装', '服', '옷', 'Tenue', 'ชุด'),
    (4302, 'CustomizationWornText', 'Wearing', '穿戴中', '穿戴中', '着用中', '착용 중', 'Porté', 'กำลังสวมใส่'),
    (4303, 'BuyCustomizationTitleText', 'Get this item?', '要取得這件物品嗎？', '要获得这件物品吗？',
        'このアイテムを手に入れる？', '이 아이템을 얻을까요?', 'Obtenir cet objet ?', 'รับไอเทมนี้ไหม?');

-- The information panel of both panels tells what owning an item does.
UPDATE "ui_text" SET "text_en" = 'Items you own give their bonus to your diner, worn or not. Tap an item to use it or to get it.',
    "text_zhtw" = '擁有的物品無論是否使用，都會為餐館帶來加成。點選物品即可使用或取得。',
    "text_zhcn" = '拥有的物品无论是否使用，都会为餐馆带来加成。点选物品即可使用或获得。',
    "text_jp" = '所持しているアイテムは、使っていなくてもダイナーに効果をもたらします。タップして使うか、手に入れましょう。',
    "text_kr" = '보유한 아이템은 사용하지 않아도 식당에 보너스를 줘요. 아이템을 눌러 사용하거나 얻으세요.',
    "text_fr" = 'Vos objets donnent leur bonus au restaurant, utilisés ou non. Touchez un objet pour l''utiliser ou l''obtenir.',
    "text_th" = 'ไอเทมที่มีจะให้โบนัสแก่ร้าน แม้ไม่ได้ใช้งาน แตะไอเทมเพื่อใช้หรือรับไอเทม'
WHERE "ui_text_name" = 'CustomizationInfoText';
