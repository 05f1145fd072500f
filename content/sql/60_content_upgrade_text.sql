-- Texts of the upgrade menu's tabs and of the ingredient storage, in seven languages: EN, zhTW, zhCN, JP, KR, FR, TH.

INSERT INTO "ui_text" ("ui_text_id", "ui_text_name", "text_en", "text_zhtw", "text_zhcn", "text_jp", "text_kr",
    "text_fr", "text_th") VALUES
    (3800, 'PlayerSkillUpgradeTitleText', 'Upgrade skill', '升級技能', '升级技能', 'スキル強化', '스킬 강화', 'Améliorer la compétence', 'อัปเกรดทักษะ'),
    (3801, 'IngredientPanelTitleText', 'Storage', '儲藏室', '储藏室', '保管庫', '보관함', 'Réserve', 'ห้องเก็บของ'),
    (3802, 'IngredientOpenUpgradeText', 'Expand', '擴充', '扩充', '拡張', '확장', 'Agrandir', 'ขยาย'),
    (3803, 'IngredientUpgradeTitleText', 'Expand storage', '擴充儲藏室', '扩充储藏室', '保管庫を拡張', '보관함 확장', 'Agrandir la réserve', 'ขยายห้องเก็บของ'),
    (3804, 'IngredientRemoveTitleText', 'Throw away', '丟棄', '丢弃', '処分する', '버리기', 'Jeter', 'ทิ้ง'),
    (3805, 'IngredientRemoveConfirmText', 'Throw away all', '全部丟棄', '全部丢弃', 'すべて処分', '모두 버리기', 'Tout jeter', 'ทิ้งทั้งหมด'),
    (3806, 'IngredientFullTitleText', 'Storage full', '儲藏室已滿', '储藏室已满', '保管庫がいっぱい', '보관함 가득 참', 'Réserve pleine', 'ห้องเก็บของเต็ม'),
    (3807, 'IngredientFullDescriptionText', 'Your storage is full. Expand it or use some ingredients first.',
        '儲藏室已滿，請先擴充或用掉一些食材。', '储藏室已满，请先扩充或用掉一些食材。',
        '保管庫がいっぱいです。拡張するか、先に食材を使いましょう。', '보관함이 가득 찼어요. 확장하거나 먼저 재료를 사용하세요.',
        'Votre réserve est pleine. Agrandissez-la ou utilisez d''abord des ingrédients.',
        'ห้องเก็บของเต็มแล้ว ขยายหรือใช้วัตถุดิบก่อน'),
    (3808, 'IngredientFullConfirmText', 'Go to storage', '前往儲藏室', '前往储藏室', '保管庫へ', '보관함으로', 'Voir la réserve', 'ไปที่ห้องเก็บของ');

-- The removal container asks before the whole stock of an event ingredient goes.
UPDATE "ui_text" SET "text_en" = 'Throw away all your {0}?', "text_zhtw" = '要丟棄所有{0}嗎？',
    "text_zhcn" = '要丢弃所有{0}吗？', "text_jp" = '{0}をすべて処分しますか？', "text_kr" = '{0}을(를) 모두 버릴까요?',
    "text_fr" = 'Jeter tout votre stock de {0} ?', "text_th" = 'ทิ้ง{0}ทั้งหมดไหม?'
    WHERE "ui_text_name" = 'IngredientPanelText6';
