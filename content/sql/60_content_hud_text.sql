-- Texts of the main screen's buttons and menus, in seven languages: EN, zhTW, zhCN, JP, KR, FR, TH.

INSERT INTO "ui_text" ("ui_text_id", "ui_text_name", "text_en", "text_zhtw", "text_zhcn", "text_jp", "text_kr",
    "text_fr", "text_th") VALUES
    (1000, 'HUDRecipeButtonText', 'Recipes', '食譜', '食谱', 'レシピ', '레시피', 'Recettes', 'สูตรอาหาร'),
    (1001, 'HUDUpgradeButtonText', 'Upgrade', '升級', '升级', '強化', '강화', 'Améliorer', 'อัปเกรด'),
    (1002, 'HUDShopButtonText', 'Market', '市場', '市场', 'マーケット', '시장', 'Marché', 'ตลาด'),
    (1003, 'HUDEditButtonText', 'Decorate', '裝潢', '装潢', '模様替え', '꾸미기', 'Décorer', 'ตกแต่ง'),
    (1004, 'HUDIngredientButtonText', 'Pantry', '食材庫', '食材库', '食材庫', '식재료', 'Garde-manger', 'คลังวัตถุดิบ'),
    (1005, 'HUDShopRefreshedText', 'New stock!', '新貨到！', '新货到！', '新入荷！', '신상품!', 'Nouveautés !', 'ของใหม่!'),
    (1006, 'HUDEditDoneText', 'Done', '完成', '完成', '完了', '완료', 'Terminé', 'เสร็จสิ้น'),
    (1007, 'HUDPlayerSkillTabText', 'Skills', '技能', '技能', 'スキル', '스킬', 'Talents', 'ทักษะ'),
    (1008, 'HUDToolTabText', 'Tools', '廚具', '厨具', '調理器具', '조리도구', 'Ustensiles', 'เครื่องครัว'),
    (1009, 'HUDBoosterTabText', 'Boosters', '加成道具', '加成道具', 'ブースター', '부스터', 'Bonus', 'บูสเตอร์');
