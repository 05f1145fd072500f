-- Texts of the achievement list, in seven languages: EN, zhTW, zhCN, JP, KR, FR, TH.

INSERT INTO "ui_text" ("ui_text_id", "ui_text_name", "text_en", "text_zhtw", "text_zhcn", "text_jp", "text_kr",
    "text_fr", "text_th") VALUES
    (4100, 'AchievementTitleText', 'Achievements', '成就', '成就', '実績', '업적', 'Succès', 'ความสำเร็จ'),
    (4101, 'AchievementCollectText', 'Collect', '領取', '领取', '受け取る', '받기', 'Récupérer', 'รับรางวัล'),
    (4102, 'AchievementLevelMaxText', 'Completed!', '已完成！', '已完成！', '達成！', '완료!', 'Terminé !', 'สำเร็จแล้ว!');
