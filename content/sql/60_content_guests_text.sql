-- Answers of the pet's introduction, in seven languages: EN, zhTW, zhCN, JP, KR, FR, TH.

INSERT INTO "ui_text" ("ui_text_id", "ui_text_name", "text_en", "text_zhtw", "text_zhcn", "text_jp", "text_kr",
    "text_fr", "text_th") VALUES
    (1400, 'PetFeedButtonText', 'Feed it', '餵牠', '喂它', 'ごはんをあげる', '밥 주기', 'Le nourrir', 'ให้อาหาร'),
    (1401, 'PetRejectButtonText', 'Not now', '等一下', '等一下', 'あとで', '나중에', 'Pas maintenant', 'ไว้ทีหลัง'),
    (1402, 'PetMustFeedButtonText', 'Fine, here you go', '好吧，給你', '好吧，给你', 'しかたないな、どうぞ', '알았어, 여기', 'Bon, tiens', 'ก็ได้ เอาไป'),
    (1403, 'PetMustPetButtonText', 'Pet it', '摸摸牠', '摸摸它', 'なでる', '쓰다듬기', 'Le caresser', 'ลูบหัว');
