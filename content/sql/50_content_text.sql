-- The first texts, each in the seven languages: EN, zhTW, zhCN, JP, KR, FR, TH.

INSERT INTO "ui_text" ("ui_text_id", "ui_text_name", "text_en", "text_zhtw", "text_zhcn", "text_jp", "text_kr",
    "text_fr", "text_th") VALUES
    (1, 'LevelText2', 'Level {0}', '等級 {0}', '等级 {0}', 'レベル {0}', '레벨 {0}', 'Niveau {0}', 'เลเวล {0}'),
    (2, 'ShopGachaLockedText', 'Unlock the {0} to play', '解鎖{0}後即可遊玩', '解锁{0}后即可游玩',
        '{0}を解放するとプレイできます', '{0}을(를) 해제하면 플레이할 수 있어요', 'Débloquez {0} pour jouer',
        'ปลดล็อก{0}เพื่อเล่น'),
    (3, 'OvenText', 'Oven', '烤箱', '烤箱', 'オーブン', '오븐', 'Four', 'เตาอบ'),
    (4, 'USDText', '${0}', '${0}', '${0}', '${0}', '${0}', '{0} $', '${0}');

INSERT INTO "recipe_text" ("recipe_text_id", "recipe_id", "recipe_text_type", "text_en", "text_zhtw", "text_zhcn",
    "text_jp", "text_kr", "text_fr", "text_th") VALUES
    (1, 1, 'Name', 'Burger', '漢堡', '汉堡', 'ハンバーガー', '햄버거', 'Burger', 'เบอร์เกอร์'),
    (2, 2, 'Name', 'Beef Stew', '燉牛肉', '炖牛肉', 'ビーフシチュー', '소고기 스튜', 'Bœuf mijoté', 'สตูเนื้อ'),
    (3, 3, 'Name', 'Fish Salad', '鮮魚沙拉', '鲜鱼沙拉', 'シーフードサラダ', '생선 샐러드', 'Salade de poisson',
        'สลัดปลา'),
    (4, 4, 'Name', 'Roast with Apples', '蘋果烤肉', '苹果烤肉', 'リンゴのロースト', '사과 로스트', 'Rôti aux pommes',
        'เนื้ออบแอปเปิล'),
    (5, 5, 'Name', 'Fruit Tart', '水果塔', '水果挞', 'フルーツタルト', '과일 타르트', 'Tarte aux fruits',
        'ทาร์ตผลไม้');

INSERT INTO "other_text" ("other_text_id", "other_text_type", "reference_id", "text_en", "text_zhtw", "text_zhcn",
    "text_jp", "text_kr", "text_fr", "text_th") VALUES
    (1, 'IngredientName', 101, 'Beef', '牛肉', '牛肉', '牛肉', '소고기', 'Bœuf', 'เนื้อวัว'),
    (2, 'IngredientName', 201, 'Lettuce', '生菜', '生菜', 'レタス', '양상추', 'Laitue', 'ผักกาดหอม'),
    (3, 'ToolName', 1, 'Frying Pan', '平底鍋', '平底锅', 'フライパン', '프라이팬', 'Poêle', 'กระทะ'),
    (4, 'EventName', 1, 'Pastry Festival', '糕點節', '糕点节', 'スイーツ祭り', '페이스트리 축제', 'Fête de la pâtisserie',
        'เทศกาลขนมอบ'),
    (5, 'ChefTitle', 1, 'Kitchen Helper', '廚房助手', '厨房助手', 'キッチン見習い', '주방 보조', 'Commis de cuisine',
        'ผู้ช่วยในครัว');

INSERT INTO "tutorial_text" ("tutorial_text_id", "tutorial_name", "npc_id", "text_en", "text_zhtw", "text_zhcn",
    "text_jp", "text_kr", "text_fr", "text_th") VALUES
    (1, 'IntroDialog', 1, 'Welcome to your diner!', '歡迎來到你的餐館！', '欢迎来到你的餐馆！',
        'あなたのダイナーへようこそ！', '당신의 식당에 오신 것을 환영해요!', 'Bienvenue dans votre restaurant !',
        'ยินดีต้อนรับสู่ร้านอาหารของคุณ!');

INSERT INTO "trigger_event_text" ("trigger_event_text_id", "trigger_event_id", "trigger_event_text_type", "text_en",
    "text_zhtw", "text_zhcn", "text_jp", "text_kr", "text_fr", "text_th") VALUES
    (1, 1, 'TitleText', 'A Kind Request', '善意的請求', '善意的请求', 'やさしいお願い', '따뜻한 부탁',
        'Une gentille demande', 'คำขอที่แสนดี'),
    (2, 1, 'TitleText', 'For a Good Cause', '為了善事', '为了善事', '良いことのために', '좋은 일을 위해',
        'Pour une bonne cause', 'เพื่อสิ่งดีๆ'),
    (3, 1, 'IntroDescriptionText', 'Could you spare [AMOUNT] coins?', '可以捐出 [AMOUNT] 枚金幣嗎？',
        '可以捐出 [AMOUNT] 枚金币吗？', '[AMOUNT]コインを寄付してくれる？', '[AMOUNT] 코인을 기부해 줄래요?',
        'Pourriez-vous donner [AMOUNT] pièces ?', 'ช่วยบริจาค [AMOUNT] เหรียญได้ไหม?');

INSERT INTO "schedule_notification_text" ("schedule_notification_text_id", "schedule_notification_type",
    "end_diner_level", "text_en", "text_zhtw", "text_zhcn", "text_jp", "text_kr", "text_fr", "text_th") VALUES
    (1, 'ShopRefresh', 99, 'Fresh ingredients are in the shop!', '商店進了新鮮食材！', '商店进了新鲜食材！',
        'ショップに新鮮な食材が入荷しました！', '상점에 신선한 재료가 들어왔어요!',
        'Des ingrédients frais sont arrivés !', 'วัตถุดิบสดใหม่มาถึงร้านแล้ว!'),
    (2, 'CookSpotFinish', 99, 'Your dishes are ready!', '你的料理完成了！', '你的料理完成了！', '料理ができあがりました！',
        '요리가 완성되었어요!', 'Vos plats sont prêts !', 'อาหารของคุณพร้อมแล้ว!');
