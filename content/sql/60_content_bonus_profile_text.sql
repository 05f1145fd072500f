-- Texts of the daily bonus calendar and of the profile, in seven languages: EN, zhTW, zhCN, JP, KR, FR, TH.

INSERT INTO "ui_text" ("ui_text_id", "ui_text_name", "text_en", "text_zhtw", "text_zhcn", "text_jp", "text_kr",
    "text_fr", "text_th") VALUES
    (42000, 'DailyBonusPanelTitleText', 'Daily Bonus', '每日獎勵', '每日奖励', 'デイリーボーナス', '일일 보너스', 'Bonus du jour', 'โบนัสประจำวัน'),
    (42001, 'ProfilePanelTitleText', 'Profile', '個人資料', '个人资料', 'プロフィール', '프로필', 'Profil', 'โปรไฟล์'),
    (42002, 'ProfileEditTitleText', 'Your chef''s name', '廚師的名字', '厨师的名字', 'シェフの名前', '셰프 이름', 'Nom de votre chef', 'ชื่อเชฟของคุณ'),
    (42003, 'ProfileConfirmText', 'OK', '確定', '确定', 'OK', '확인', 'OK', 'ตกลง'),
    (42004, 'ProfileDinerLevelText', 'Diner level', '餐館等級', '餐馆等级', '食堂レベル', '식당 레벨', 'Niveau', 'เลเวลร้าน'),
    (42005, 'ProfileCustomizationText', 'Outfits and decor', '服裝與裝飾', '服装与装饰', '衣装と飾り', '의상과 장식', 'Tenues et décor', 'ชุดและของตกแต่ง'),
    (42006, 'ProfileRecipeText', 'Five-star recipes', '五星食譜', '五星食谱', '星5のレシピ', '5성 레시피', 'Recettes 5 étoiles', 'สูตรห้าดาว'),
    (42007, 'ProfileStatsTitleText', 'Statistics', '統計', '统计', '記録', '통계', 'Statistiques', 'สถิติ'),
    (42008, 'ProfileWinFoodQuizText', 'Food quizzes won', '美食問答勝場', '美食问答胜场', 'クイズの勝利数', '퀴즈 승리', 'Quiz gagnés', 'ชนะควิซอาหาร'),
    (42009, 'ProfileUseMagicPowderText', 'Magic powder used', '魔法粉使用次數', '魔法粉使用次数', '魔法の粉の使用数', '마법 가루 사용', 'Poudre utilisée', 'ใช้ผงวิเศษ'),
    (42010, 'ProfileShinyRecipeText', 'Shiny dishes cooked', '閃亮料理數', '闪亮料理数', 'キラキラ料理の数', '반짝 요리 수', 'Plats brillants', 'จานเปล่งประกาย'),
    (42011, 'ProfileRecipeGachaText', 'Dishes cooked', '烹調料理數', '烹饪料理数', '作った料理の数', '만든 요리 수', 'Plats cuisinés', 'จานที่ทำแล้ว');
