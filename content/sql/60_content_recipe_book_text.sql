-- Texts of the recipe book: the index, the pages, the recipe detail, the collection progress and the tag picker,
-- in seven languages: EN, zhTW, zhCN, JP, KR, FR, TH.

INSERT INTO "ui_text" ("ui_text_id", "ui_text_name", "text_en", "text_zhtw", "text_zhcn", "text_jp", "text_kr",
    "text_fr", "text_th") VALUES
    (3700, 'RecipeIndexTitleText', 'Recipe Book', '食譜大全', '食谱大全', 'レシピブック', '레시피 북', 'Livre de recettes', 'สมุดสูตรอาหาร'),
    (3701, 'RecipeIndexCurrentEventText', 'Event recipes now', '活動限定食譜', '活动限定食谱', '開催中のイベントレシピ', '진행 중인 이벤트 레시피', 'Recettes de l''événement', 'สูตรอาหารกิจกรรมตอนนี้'),
    (3702, 'RecipeIndexEventButtonText', 'Events', '活動', '活动', 'イベント', '이벤트', 'Événements', 'กิจกรรม'),
    (3703, 'RecipeDetailIngredientText', 'Ingredients and tool', '食材與廚具', '食材与厨具', '材料と調理器具', '재료와 조리 도구', 'Ingrédients et ustensile', 'วัตถุดิบและอุปกรณ์'),
    (3704, 'RecipeDetailLockedText', 'Cook it to discover this recipe', '烹飪即可發現這道食譜', '烹饪即可发现这道食谱', '料理するとレシピがわかります', '요리하면 레시피를 알 수 있어요', 'Cuisinez-le pour découvrir la recette', 'ทำอาหารเพื่อค้นพบสูตรนี้'),
    (3705, 'RecipeDetailHintText', 'Hint revealed in', '提示揭曉倒數', '提示揭晓倒数', 'ヒント公開まで', '힌트 공개까지', 'Indice révélé dans', 'คำใบ้จะเปิดเผยใน'),
    (3706, 'RecipeDetailFVText', 'Flavour to the next star', '距離下一顆星的風味', '距离下一颗星的风味', '次の星までの風味', '다음 별까지의 풍미', 'Saveur avant l''étoile suivante', 'รสชาติสู่ดาวดวงถัดไป'),
    (3707, 'RecipeDetailGemStepText', 'Steps to the next gem', '距離下一顆寶石', '距离下一颗宝石', '次のジェムまで', '다음 보석까지', 'Étapes avant la gemme', 'ขั้นสู่อัญมณีถัดไป'),
    (3710, 'RecipeProgressRecipeText', 'Collected', '已收集', '已收集', '収集済み', '수집함', 'Collectionnées', 'สะสมแล้ว'),
    (3711, 'RecipeProgressShinyText', 'Shiny dishes', '閃亮料理', '闪亮料理', 'キラキラ料理', '반짝이는 요리', 'Plats scintillants', 'อาหารเปล่งประกาย'),
    (3712, 'RecipeProgressRatingText', 'Stars', '星星', '星星', 'スター', '별', 'Étoiles', 'ดาว'),
    (3713, 'SearchPanelTitleText', 'Choose up to two tags', '最多選擇兩個標籤', '最多选择两个标签', 'タグを2つまで選択', '태그를 두 개까지 선택', 'Choisissez jusqu''à deux étiquettes', 'เลือกได้สูงสุดสองแท็ก'),
    (3714, 'SearchButtonText', 'Search', '搜尋', '搜索', '検索', '검색', 'Rechercher', 'ค้นหา');
