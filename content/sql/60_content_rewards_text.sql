-- The reward popups' texts, in seven languages: EN, zhTW, zhCN, JP, KR, FR, TH (ids 3900 to 3999).

INSERT INTO "ui_text" ("ui_text_id", "ui_text_name", "text_en", "text_zhtw", "text_zhcn", "text_jp", "text_kr",
    "text_fr", "text_th") VALUES
    (3900, 'EarnPanelTitleText', 'You received', '你獲得了', '你获得了', '獲得しました', '획득했어요', 'Vous avez reçu',
     'คุณได้รับ');
