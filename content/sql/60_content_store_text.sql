-- The store's and the offer packs' texts, in seven languages: EN, zhTW, zhCN, JP, KR, FR, TH, and the
-- pass's products: for each number from 14 to 31 the tiers 55, 56 and 57 (ids 1601 to 1654). Their
-- names and descriptions do not fit the hundred text ids 1600 to 1699, so they take 16001 to 16054 and
-- 16101 to 16154.

INSERT INTO "ui_text" ("ui_text_id", "ui_text_name", "text_en", "text_zhtw", "text_zhcn", "text_jp", "text_kr",
    "text_fr", "text_th") VALUES
    (1600, 'StoreUnavailableText', 'Purchases are not available right now.', '目前無法購買。', '目前无法购买。',
     '現在は購入できません。', '지금은 구매할 수 없어요.', 'Les achats ne sont pas disponibles pour le moment.',
     'ขณะนี้ไม่สามารถซื้อได้'),
    (1601, 'StoreShowAllText', 'Show all', '顯示全部', '显示全部', 'すべて表示', '모두 보기', 'Tout afficher', 'แสดงทั้งหมด'),
    (1602, 'PackPurchasedText', 'Purchased', '已購買', '已购买', '購入済み', '구매 완료', 'Acheté', 'ซื้อแล้ว'),
    (1603, 'WeekendPackTitleText', 'Weekend Packs', '週末禮包', '周末礼包', '週末パック', '주말 팩', 'Packs du week-end',
     'แพ็กสุดสัปดาห์'),
    (1604, 'PassIAPTitleText', 'Event Pass', '活動通行證', '活动通行证', 'イベントパス', '이벤트 패스', 'Pass d''événement',
     'พาสกิจกรรม');

WITH RECURSIVE "pass_day"("h") AS (SELECT 14 UNION ALL SELECT "h" + 1 FROM "pass_day" WHERE "h" < 31),
    "pass_tier"("tier", "rank", "cost", "reward_group") AS (VALUES (55, 0, 0.99, 55), (56, 1, 4.99, 54), (57, 2, 9.99, 47))
INSERT INTO "store_product" ("store_product_id", "icon", "store_type", "is_consumable", "ipad_show", "iphone_show",
    "order", "reward_group", "purchase_type", "purchase_cost", "sku", "bundle_duration", "bundle_value_sku",
    "discount_text")
SELECT 1601 + ("h" - 14) * 3 + "rank", 'pack_pass', 'EventPack', 1, 1, 1, 0, "reward_group", 'IAP', "cost",
    'zuv_event_pack_' || "h" || "tier", 0, '', ''
FROM "pass_day", "pass_tier" ORDER BY "h", "rank";

INSERT INTO "other_text" ("other_text_id", "other_text_type", "reference_id", "text_en", "text_zhtw", "text_zhcn",
    "text_jp", "text_kr", "text_fr", "text_th")
SELECT 14400 + "store_product_id", 'StoreProductName', "store_product_id", 'Pass Pack ' || "suffix", '通行證禮包 ' || "suffix",
    '通行证礼包 ' || "suffix", 'パスパック ' || "suffix", '패스 팩 ' || "suffix", 'Pack pass ' || "suffix",
    'แพ็กพาส ' || "suffix"
FROM (SELECT "store_product_id", substr("sku", 16, 2) || '-' || substr("sku", 18, 2) AS "suffix"
      FROM "store_product" WHERE "sku" LIKE 'zuv_event_pack_%' ORDER BY "store_product_id");

INSERT INTO "other_text" ("other_text_id", "other_text_type", "reference_id", "text_en", "text_zhtw", "text_zhcn",
    "text_jp", "text_kr", "text_fr", "text_th")
SELECT 14500 + "store_product_id", 'StoreProductDescription', "store_product_id", 'Rewards of the event pass.',
    '活動通行證的獎勵。', '活动通行证的奖励。', 'イベントパスの報酬。', '이벤트 패스 보상.', 'Récompenses du pass d''événement.',
    'รางวัลของพาสกิจกรรม'
FROM "store_product" WHERE "sku" LIKE 'zuv_event_pack_%' ORDER BY "store_product_id";
