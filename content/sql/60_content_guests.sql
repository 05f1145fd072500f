-- Two more guest visits, so that the outcome kinds the shipped events lack have a row: the
-- shopkeeper's free delivery talk (a sooner delivery or a tip, a later one when turned down) and the
-- master chef's paid tasting (cash, or slower cook spots while the player helps out).

INSERT INTO "trigger_event" ("trigger_event_id", "start_diner_level", "end_diner_level", "trigger_event_type",
    "npc_id", "input_type", "input_amount", "reward_trigger_count") VALUES
    (900, 2, 10, 'Npc', 3, '', 0, 0),
    (901, 2, 10, 'Npc', 1, 'Coin', 50, 0);

INSERT INTO "trigger_event_option" ("trigger_event_option_id", "trigger_event_id", "weight", "option_type",
    "output_type", "output_reference_id", "output_rating", "output_amount", "icon") VALUES
    (900, 900, 0.5, 'Yes1', 'DecreaseShopRefreshTime', 0, 0, 600.0, 'icon_time'),
    (901, 900, 0.0, 'Yes2', 'EarnCoin', 0, 0, 30.0, 'icon_coin'),
    (902, 900, 0.0, 'No', 'IncreaseShopRefreshTime', 0, 0, 300.0, ''),
    (903, 901, 0.6, 'Yes1', 'EarnCash', 0, 0, 1.0, 'icon_cash'),
    (904, 901, 0.0, 'Yes2', 'IncreaseCookPeriod', 0, 0, 60.0, 'icon_time'),
    (905, 901, 0.0, 'No', 'None', 0, 0, 0.0, '');

INSERT INTO "trigger_event_scene" ("trigger_event_scene_id", "trigger_event_id", "scene_type", "map_type",
    "scene_item") VALUES
    (900, 900, 'Intro', 'Restaurant', ''),
    (901, 900, 'ResultYes1', 'Restaurant', ''),
    (902, 900, 'ResultYes2', 'Restaurant', ''),
    (903, 900, 'ResultNo', 'Restaurant', ''),
    (904, 901, 'Intro', 'Restaurant', 'UnlockedRecipe'),
    (905, 901, 'TransitionYes', 'Kitchen', ''),
    (906, 901, 'ResultYes1', 'Kitchen', ''),
    (907, 901, 'ResultYes2', 'Kitchen', ''),
    (908, 901, 'ResultNo', 'Restaurant', '');

INSERT INTO "trigger_event_character" ("trigger_event_character_id", "trigger_event_id", "scene_type",
    "chracter_type", "npc_id", "animation_name", "spot", "facing", "move_in") VALUES
    (900, 900, 'Intro', 'Npc', 3, 'Talk', 'LeftSpot', 'Right', 1),
    (901, 900, 'Intro', 'Player', 0, 'Idle', 'RightSpot', '', 0),
    (902, 900, 'ResultYes1', 'Npc', 3, 'Happy', 'LeftSpot', 'Right', 0),
    (903, 900, 'ResultYes1', 'Player', 0, 'Happy', 'RightSpot', '', 0),
    (904, 900, 'ResultYes2', 'Npc', 3, 'Happy', 'LeftSpot', 'Right', 0),
    (905, 900, 'ResultYes2', 'Player', 0, 'Happy', 'RightSpot', '', 0),
    (906, 900, 'ResultNo', 'Npc', 3, 'Sad', 'MiddleSpot', '', 0),
    (907, 901, 'Intro', 'Npc', 1, 'Talk', 'LeftSpot', 'Right', 1),
    (908, 901, 'Intro', 'Player', 0, 'Idle', 'RightSpot', '', 0),
    (909, 901, 'TransitionYes', 'Player', 0, 'CheckTool', 'CookSpot', '', 0),
    (910, 901, 'ResultYes1', 'Npc', 1, 'Happy', 'LeftSpot', 'Right', 0),
    (911, 901, 'ResultYes1', 'Player', 0, 'Happy', 'RightSpot', '', 0),
    (912, 901, 'ResultYes2', 'Npc', 1, 'Sad', 'LeftSpot', 'Right', 0),
    (913, 901, 'ResultYes2', 'Player', 0, 'Fail', 'RightSpot', '', 0),
    (914, 901, 'ResultNo', 'Npc', 1, 'Idle', 'MiddleSpot', '', 0);

INSERT INTO "trigger_event_text" ("trigger_event_text_id", "trigger_event_id", "trigger_event_text_type", "text_en",
    "text_zhtw", "text_zhcn", "text_jp", "text_kr", "text_fr", "text_th") VALUES
    (900, 900, 'TitleText', 'Delivery Day', '送貨日', '送货日', '配達の日', '배달하는 날', 'Jour de livraison', 'วันส่งของ'),
    (901, 900, 'IntroBubbleText', 'Shall we talk about deliveries?', '要聊聊送貨的事嗎？', '要聊聊送货的事吗？', '配達の相談をしない？', '배달 얘기 좀 할까요?', 'On parle des livraisons ?', 'คุยเรื่องส่งของกันไหม?'),
    (902, 900, 'IntroDescriptionText', 'The shopkeeper may bring new stock [AMOUNT] seconds sooner.', '店主也許能提早 [AMOUNT] 秒送來新貨。', '店主也许能提早 [AMOUNT] 秒送来新货。', '店主が新しい品物を[AMOUNT]秒早く届けてくれるかも。', '상점 주인이 새 물건을 [AMOUNT]초 일찍 가져올지도 몰라요.', 'Le marchand pourrait livrer [AMOUNT] secondes plus tôt.', 'เจ้าของร้านอาจเอาของใหม่มาเร็วขึ้น [AMOUNT] วินาที'),
    (903, 900, 'IntroYesText', 'Chat', '聊聊', '聊聊', '話す', '이야기하기', 'Discuter', 'คุยกัน'),
    (904, 900, 'IntroNoText', 'Busy', '在忙', '在忙', '忙しい', '바빠요', 'Occupé', 'ไม่ว่าง'),
    (905, 900, 'ResultYes1BubbleText', 'I''ll bring new stock early.', '我會提早送新貨來。', '我会提早送新货来。', '新しい品物を早めに届けるね。', '새 물건을 일찍 가져올게요.', 'J''apporte le stock plus tôt.', 'จะเอาของใหม่มาให้เร็วขึ้นนะ'),
    (906, 900, 'ResultYes1DescriptionText', 'The shop refreshes [AMOUNT] seconds sooner.', '商店提早 [AMOUNT] 秒更新。', '商店提早 [AMOUNT] 秒更新。', 'お店の入れ替えが[AMOUNT]秒早まりました。', '상점이 [AMOUNT]초 일찍 새로 고쳐져요.', 'La boutique se renouvelle [AMOUNT] secondes plus tôt.', 'ร้านจะรีเฟรชเร็วขึ้น [AMOUNT] วินาที'),
    (907, 900, 'ResultYes2BubbleText', 'A little something for you!', '一點小意思！', '一点小意思！', 'ちょっとしたお礼だよ！', '작은 선물이에요!', 'Un petit quelque chose !', 'ของเล็กๆ น้อยๆ นะ!'),
    (908, 900, 'ResultYes2DescriptionText', 'He tips you [AMOUNT] coins.', '他給你 [AMOUNT] 枚金幣小費。', '他给你 [AMOUNT] 枚金币小费。', 'チップに[AMOUNT]コインくれました。', '팁으로 [AMOUNT] 코인을 줬어요.', 'Il vous laisse [AMOUNT] pièces.', 'เขาให้ทิป [AMOUNT] เหรียญ'),
    (909, 900, 'ResultNoBubbleText', 'Suit yourself!', '隨你吧！', '随你吧！', 'ご勝手に！', '마음대로 하세요!', 'Comme vous voulez !', 'ตามใจนะ!'),
    (910, 900, 'ResultNoDescriptionText', 'The next delivery comes [AMOUNT] seconds later.', '下次送貨晚 [AMOUNT] 秒。', '下次送货晚 [AMOUNT] 秒。', '次の配達が[AMOUNT]秒遅れます。', '다음 배달이 [AMOUNT]초 늦어져요.', 'La prochaine livraison arrive [AMOUNT] secondes plus tard.', 'การส่งของครั้งหน้าช้าลง [AMOUNT] วินาที'),
    (911, 901, 'TitleText', 'The Tasting', '試吃會', '试吃会', '試食会', '시식회', 'La dégustation', 'ชิมอาหาร'),
    (912, 901, 'IntroBubbleText', 'Let me taste your best dish.', '讓我嚐嚐你的拿手菜。', '让我尝尝你的拿手菜。', '君の自慢の料理を味見させて。', '당신의 최고 요리를 맛보게 해 줘요.', 'Faites-moi goûter votre meilleur plat.', 'ขอชิมเมนูเด็ดหน่อย'),
    (913, 901, 'IntroDescriptionText', 'A tasting costs 50 coins and may earn [AMOUNT] cash.', '試吃要 50 金幣，可能賺到 [AMOUNT] 現金。', '试吃要 50 金币，可能赚到 [AMOUNT] 现金。', '試食は50コイン、[AMOUNT]キャッシュがもらえるかも。', '시식은 50코인, [AMOUNT] 캐시를 받을 수도 있어요.', 'Une dégustation coûte 50 pièces et peut rapporter [AMOUNT] cash.', 'ชิมครั้งละ 50 เหรียญ อาจได้ [AMOUNT] แคช'),
    (914, 901, 'IntroYesText', 'Serve', '上菜', '上菜', '出す', '내놓기', 'Servir', 'เสิร์ฟ'),
    (915, 901, 'IntroNoText', 'Not today', '今天不要', '今天不要', '今日はやめる', '오늘은 안 돼요', 'Pas aujourd''hui', 'วันนี้ไม่ล่ะ'),
    (916, 901, 'TransitionYesBubbleText', 'Coming right up!', '馬上就好！', '马上就好！', 'すぐにできるよ！', '금방 나와요!', 'Ça arrive !', 'กำลังมาเลย!'),
    (917, 901, 'TransitionYesDescriptionText', 'You cook with care.', '你用心烹調。', '你用心烹调。', '心をこめて料理します。', '정성껏 요리해요.', 'Vous cuisinez avec soin.', 'คุณทำอาหารอย่างตั้งใจ'),
    (918, 901, 'ResultYes1BubbleText', 'Magnificent!', '太棒了！', '太棒了！', '素晴らしい！', '훌륭해요!', 'Magnifique !', 'ยอดเยี่ยม!'),
    (919, 901, 'ResultYes1DescriptionText', 'The master chef pays you [AMOUNT] cash.', '大廚付給你 [AMOUNT] 現金。', '大厨付给你 [AMOUNT] 现金。', '料理長が[AMOUNT]キャッシュをくれました。', '셰프가 [AMOUNT] 캐시를 줬어요.', 'Le chef vous paie [AMOUNT] cash.', 'เชฟให้ [AMOUNT] แคช'),
    (920, 901, 'ResultYes2BubbleText', 'Hmm, needs more time.', '嗯，還需要多點時間。', '嗯，还需要多点时间。', 'うーん、もう少し時間が必要だね。', '음, 시간이 더 필요하네요.', 'Hmm, il faut plus de temps.', 'อืม ต้องใช้เวลาอีกหน่อย'),
    (921, 901, 'ResultYes2DescriptionText', 'Your cook spots slow down by [AMOUNT] seconds.', '你的料理台慢了 [AMOUNT] 秒。', '你的料理台慢了 [AMOUNT] 秒。', '調理台が[AMOUNT]秒遅くなりました。', '조리대가 [AMOUNT]초 느려졌어요.', 'Vos postes ralentissent de [AMOUNT] secondes.', 'จุดทำอาหารช้าลง [AMOUNT] วินาที'),
    (922, 901, 'ResultNoBubbleText', 'Another day, then.', '那改天吧。', '那改天吧。', 'じゃあ、また別の日に。', '그럼 다음에요.', 'Un autre jour, alors.', 'งั้นวันหลังนะ'),
    (923, 901, 'ResultNoDescriptionText', 'The master chef heads out.', '大廚離開了。', '大厨离开了。', '料理長は帰っていきました。', '셰프가 떠났어요.', 'Le chef s''en va.', 'เชฟเดินจากไป');
