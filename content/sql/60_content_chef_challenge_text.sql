-- Texts of the chef challenge's board, bubble and cutscene, in seven languages: EN, zhTW, zhCN, JP, KR, FR, TH.

INSERT INTO "ui_text" ("ui_text_id", "ui_text_name", "text_en", "text_zhtw", "text_zhcn", "text_jp", "text_kr",
    "text_fr", "text_th") VALUES
    (1200, 'ChefChallengeBubbleButtonText', 'Challenge', '挑戰', '挑战', 'チャレンジ', '도전', 'Défi', 'ภารกิจ'),
    (1201, 'ChefChallengeRewardButtonText', 'Rewards', '獎勵', '奖励', '報酬', '보상', 'Récompenses', 'รางวัล'),
    (1202, 'ChefChallengeRewardTitleText', 'Level rewards', '等級獎勵', '等级奖励', 'レベル報酬', '레벨 보상',
     'Récompenses du niveau', 'รางวัลเลเวล'),
    (1203, 'ChefChallengeCompleteBannerText', 'Challenge complete!', '挑戰完成！', '挑战完成！', 'チャレンジ達成！',
     '도전 완료!', 'Défi réussi !', 'ภารกิจสำเร็จ!'),
    (1204, 'ChefChallengeCompleteButtonText', 'Level up', '升級', '升级', 'レベルアップ', '레벨 업', 'Monter',
     'เลื่อนเลเวล'),
    (1205, 'ChefChallengeSkipText', 'Skip', '略過', '跳过', 'スキップ', '건너뛰기', 'Passer', 'ข้าม'),
    (1206, 'ChallengeNewDishAnyText', 'Find any new dish', '發現任何新料理', '发现任何新料理', '新しい料理を見つける',
     '새 요리 아무거나 발견하기', 'Trouver un nouveau plat', 'ค้นพบเมนูใหม่อะไรก็ได้'),
    (1207, 'ChallengeDishAnyText', 'Cook any dish rated {0} or more', '烹調任何{0}星以上的料理',
     '烹饪任何{0}星以上的料理', '{0}つ星以上の料理を作る', '{0}성 이상의 요리 아무거나 만들기',
     'Cuisiner un plat noté {0} ou plus', 'ทำอาหารอะไรก็ได้ระดับ {0} ดาวขึ้นไป');
