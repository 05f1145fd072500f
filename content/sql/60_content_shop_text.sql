-- Texts of the shop's rewarded videos, in seven languages: EN, zhTW, zhCN, JP, KR, FR, TH.

INSERT INTO "ui_text" ("ui_text_name", "text_en", "text_zhtw", "text_zhcn", "text_jp", "text_kr", "text_fr",
    "text_th") VALUES
    ('NoAdsTitleText', 'No video', '沒有影片', '没有视频', '動画がありません', '동영상 없음', 'Pas de vidéo', 'ไม่มีวิดีโอ'),
    ('NoAdsDescriptionText', 'There is no video to watch right now. Please try again later.',
     '目前沒有可觀看的影片，請稍後再試。', '目前没有可观看的视频，请稍后再试。', '今は見られる動画がありません。しばらくしてからもう一度お試しください。',
     '지금은 볼 수 있는 동영상이 없어요. 잠시 후 다시 시도해 주세요.',
     'Aucune vidéo à regarder pour le moment. Réessayez plus tard.', 'ตอนนี้ยังไม่มีวิดีโอให้ดู โปรดลองอีกครั้งภายหลัง');
