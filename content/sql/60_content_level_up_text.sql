-- Texts of the diner level-up board, the top-level notice, the rate-us prompt and the more-games panel,
-- in seven languages: EN, zhTW, zhCN, JP, KR, FR, TH.

INSERT INTO "ui_text" ("ui_text_name", "text_en", "text_zhtw", "text_zhcn", "text_jp", "text_kr", "text_fr",
    "text_th") VALUES
    ('DinerLevelUpPanelText1', 'Level up!', '升級了！', '升级了！', 'レベルアップ！', '레벨 업!', 'Niveau supérieur !', 'เลเวลอัป!'),
    ('DinerLevelUpPanelText2', 'Great!', '太棒了！', '太棒了！', 'やった！', '좋아요!', 'Super !', 'เยี่ยม!'),
    ('DinerLevelUpPanelText3', 'Rewards and new content', '獎勵與新內容', '奖励与新内容', '報酬と新しい要素', '보상과 새 콘텐츠',
        'Récompenses et nouveautés', 'รางวัลและของใหม่'),
    ('DinerLevelMaxTitleText', 'Top level!', '最高等級！', '最高等级！', '最高レベル！', '최고 레벨!', 'Niveau maximum !',
        'เลเวลสูงสุด!'),
    ('DinerLevelMaxDescriptionText', 'Your diner has reached its highest level. Keep cooking to fill your recipe book!',
        '你的餐館已達最高等級。繼續烹飪，填滿你的食譜吧！', '你的餐馆已达最高等级。继续烹饪，填满你的食谱吧！',
        'お店は最高レベルに達しました。料理を続けてレシピ帳を埋めよう！', '식당이 최고 레벨에 도달했어요. 계속 요리해서 레시피북을 채워 보세요!',
        'Votre restaurant a atteint son plus haut niveau. Continuez à cuisiner pour remplir votre livre de recettes !',
        'ร้านของคุณถึงเลเวลสูงสุดแล้ว ทำอาหารต่อเพื่อเติมสมุดสูตรอาหารให้เต็ม!'),
    ('DinerLevelMaxConfirmText', 'OK', '好', '好', 'OK', '확인', 'OK', 'ตกลง'),
    ('RateUsTitleText', 'Enjoying the diner?', '喜歡這間餐館嗎？', '喜欢这间餐馆吗？', 'お店を楽しんでる？', '식당이 마음에 드세요?',
        'Le restaurant vous plaît ?', 'ชอบร้านนี้ไหม?'),
    ('RateUsDescriptionText', 'Tell us how we are doing!', '告訴我們你的感想吧！', '告诉我们你的感想吧！', '感想を聞かせてね！',
        '어떤지 알려 주세요!', 'Dites-nous ce que vous en pensez !', 'บอกเราหน่อยว่าเป็นอย่างไรบ้าง!'),
    ('RateUsHighRatingText', 'Love it!', '超喜歡！', '超喜欢！', '大好き！', '최고예요!', 'J''adore !', 'ชอบมาก!'),
    ('RateUsLowRatingText', 'Not really', '還好', '还好', 'いまいち', '별로예요', 'Pas vraiment', 'ไม่ค่อย'),
    ('RateUsMailText', 'Sorry to hear that! Tell us what we can do better.', '很抱歉！告訴我們哪裡可以做得更好。',
        '很抱歉！告诉我们哪里可以做得更好。', 'ごめんなさい！改善点を教えてください。', '죄송해요! 더 나아질 점을 알려 주세요.',
        'Désolés ! Dites-nous ce que nous pouvons améliorer.', 'ขอโทษด้วยนะ! บอกเราหน่อยว่าควรปรับปรุงตรงไหน'),
    ('RateUsMailButtonText', 'Write to us', '寫信給我們', '写信给我们', 'メールする', '메일 보내기', 'Nous écrire', 'เขียนถึงเรา'),
    ('RateUsConfirmText', 'Close', '關閉', '关闭', '閉じる', '닫기', 'Fermer', 'ปิด'),
    ('MoreGameTitleText', 'More games', '更多遊戲', '更多游戏', 'ほかのゲーム', '다른 게임', 'Plus de jeux', 'เกมอื่น ๆ'),
    ('MoreGamePlayText', 'Play', '開始玩', '开始玩', 'プレイ', '플레이', 'Jouer', 'เล่น'),
    ('MoreGameOrlunText', 'Orlun', '奧倫', '奥伦', 'オルン', '오룬', 'Orlun', 'ออรุน'),
    ('MoreGameKesmitText', 'Kesmit', '凱斯米', '凯斯米', 'ケスミット', '케스밋', 'Kesmit', 'เคสมิต'),
    ('MoreGamePelvarText', 'Pelvar', '佩爾瓦', '佩尔瓦', 'ペルヴァー', '펠바', 'Pelvar', 'เพลวาร์'),
    ('MoreGameWostryText', 'Wostry', '沃斯特里', '沃斯特里', 'ウォストリー', '워스트리', 'Wostry', 'วอสตรี'),
    ('MoreGameFenlagText', 'Fenlag', '芬拉格', '芬拉格', 'フェンラグ', '펜라그', 'Fenlag', 'เฟนแลก');

-- The new-recipes cell fills in how many recipes the level brings.
UPDATE "ui_text" SET "text_en" = '{0} new recipes', "text_zhtw" = '{0} 道新食譜', "text_zhcn" = '{0} 道新食谱',
    "text_jp" = '新レシピ {0} 品', "text_kr" = '새 레시피 {0}개', "text_fr" = '{0} nouvelles recettes',
    "text_th" = 'สูตรใหม่ {0} เมนู'
    WHERE "ui_text_name" = 'DinerLevelUpPanelText4';
