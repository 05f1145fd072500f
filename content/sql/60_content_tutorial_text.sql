-- Texts of the player creation, in seven languages: EN, zhTW, zhCN, JP, KR, FR, TH.

INSERT INTO "ui_text" ("ui_text_id", "ui_text_name", "text_en", "text_zhtw", "text_zhcn", "text_jp", "text_kr",
    "text_fr", "text_th") VALUES
    (1500, 'SelectCharacterPanelText1', 'Choose your chef', '選擇你的主廚', '选择你的主厨', 'シェフを選ぼう',
     '셰프를 고르세요', 'Choisissez votre chef', 'เลือกเชฟของคุณ'),
    (1501, 'SelectCharacterPanelText2', 'Hi! What is my name?', '嗨！我叫什麼名字？', '嗨！我叫什么名字？',
     'こんにちは！ぼくの名前は？', '안녕하세요! 제 이름은 뭐죠?', 'Salut ! Comment je m''appelle ?', 'สวัสดี! ฉันชื่ออะไรนะ?'),
    (1502, 'SelectCharacterPanelText3', 'Enter a name', '輸入名字', '输入名字', '名前を入力', '이름을 입력하세요',
     'Saisissez un nom', 'ใส่ชื่อ'),
    (1503, 'SelectCharacterMaleText', 'Male', '男', '男', '男性', '남성', 'Homme', 'ชาย'),
    (1504, 'SelectCharacterFemaleText', 'Female', '女', '女', '女性', '여성', 'Femme', 'หญิง'),
    (1505, 'SelectCharacterNextText', 'Next', '下一步', '下一步', '次へ', '다음', 'Suivant', 'ถัดไป'),
    (1506, 'SelectCharacterConfirmText', 'OK', '確定', '确定', 'OK', '확인', 'OK', 'ตกลง'),
    (1507, 'SelectCharacterGoText', 'Let''s cook!', '開始烹調！', '开始烹饪！', '料理しよう！', '요리해요!',
     'En cuisine !', 'มาทำอาหารกัน!'),
    (1508, 'SelectCharacterSkipInitText', 'Skip intro', '跳過開場', '跳过开场', '導入を飛ばす', '도입 건너뛰기',
     'Passer l''intro', 'ข้ามบทนำ'),
    (1509, 'SelectCharacterSkipAllText', 'Skip all', '全部跳過', '全部跳过', 'すべて飛ばす', '모두 건너뛰기',
     'Tout passer', 'ข้ามทั้งหมด');

-- The steps that point at a cook spot's popover speak through the chef, in a bubble of their own.
UPDATE "tutorial_text" SET "npc_id" = 1
    WHERE "tutorial_name" IN ('BubbleCookArrow', 'BubbleRushArrow', 'BubbleCollectArrow');
