-- Texts of the mailbox, in seven languages: EN, zhTW, zhCN, JP, KR, FR, TH.

INSERT INTO "ui_text" ("ui_text_id", "ui_text_name", "text_en", "text_zhtw", "text_zhcn", "text_jp", "text_kr",
    "text_fr", "text_th") VALUES
    (8440, 'ServerMailTitleText', 'Mailbox', '信箱', '信箱', 'メールボックス', '우편함', 'Boîte aux lettres', 'กล่องจดหมาย'),
    (8441, 'NoMailText', 'No mail for now.', '目前沒有郵件。', '目前没有邮件。', '今はメールがありません。', '지금은 우편이 없어요.', 'Aucun courrier pour le moment.', 'ยังไม่มีจดหมายในตอนนี้'),
    (8442, 'MailCollectText', 'Collect', '領取', '领取', '受け取る', '받기', 'Récupérer', 'รับ');
