/*
 * Spells out the fixed values that code and stored rows must agree on, one struct for each
 * column's vocabulary. A string member holds its own name, so renaming it changes the value that
 * is compared with stored rows; an integer member keeps its number whatever its name or position.
 * Each struct also carries a Members array in declaration order, so reordering a list changes what
 * any loop over it sees. The structs are separate, but their members are plain std::string or
 * int32 values, so the compiler does not stop a member of one being compared with a column of
 * another.
 */
#pragma once
// The named constants shared by the two databases, the rules and the screens.
#include "data/business/Vocabulary.h"

namespace ZUV::Business {

// Kitchen
ZUV_STRING_VOCABULARY(CookSpotActionType, Idle, Cook, Complete);
// The same tool names recur as prefixes in PlayerSkillId, but in another order: here Grill comes
// before Fryer and Fridge, there it comes last.
ZUV_STRING_VOCABULARY(ToolType, Pan, Pot, Oven, Grill, Fryer, Fridge);
// A single member still yields a one-element Members array, so callers can loop over it like the
// longer lists.
ZUV_STRING_VOCABULARY(ToolSkillType, BonusDishCount);
// The first seven names also appear in TagId as 201 to 207; Poultry has no counterpart there.
ZUV_STRING_VOCABULARY(IngredientType, Meat, Seafood, Vege, Fruit, DairyEgg, SpiceSauce, FlourGrain, Poultry);
// Values start at 1, so a zero matches no member.
ZUV_INTEGER_VOCABULARY(Rarity, (Common, 1), (Rare, 2), (Epic, 3));
// ShinyDish is also a member of ChallengeType and AchievementType, and all three hold the equal
// string "ShinyDish".
ZUV_STRING_VOCABULARY(MagicPowderEffectType, FVBuff, ShinyDish, RefundIngredient);
ZUV_STRING_VOCABULARY(TagType, Region, Ingredient);
// Numbers fall into two blocks: 101 to 113 for places and 201 to 207 for ingredient kinds. The
// ingredient names match IngredientType, but here they are numbers and there strings, so moving
// between them needs a lookup by name.
ZUV_INTEGER_VOCABULARY(TagId, (America, 101), (Chinese, 102), (France, 103), (Germany, 104), (Global, 105), (Greece, 106),
                       (Italy, 107), (Japan, 108), (Korea, 109), (Mexico, 110), (SEA, 111), (Spain, 112), (UK, 113),
                       (Meat, 201), (Seafood, 202), (Vege, 203), (Fruit, 204), (DairyEgg, 205), (SpiceSauce, 206),
                       (FlourGrain, 207));
// Value 2 is not used, so a member's position in Members is not its id. The time skills run from 4
// to 9 and the FV skills from 10 to 15 in the same tool order, so the two ids for one tool differ
// by 6: OvenReduceTime is 6 and OvenFVBuff is 12. Offsets from ToolType do not work: Grill is at
// index 3 there, yet 4 + 3 = 7 is FryerReduceTime.
ZUV_INTEGER_VOCABULARY(PlayerSkillId, (BonusShopGachaStep, 1), (ShopBuyRefreshTimeBuff, 3), (PanReduceTime, 4),
                       (PotReduceTime, 5), (OvenReduceTime, 6), (FryerReduceTime, 7), (FridgeReduceTime, 8),
                       (GrillReduceTime, 9), (PanFVBuff, 10), (PotFVBuff, 11), (OvenFVBuff, 12), (FryerFVBuff, 13),
                       (FridgeFVBuff, 14), (GrillFVBuff, 15), (NormalGachaBonusEnergy, 16), (EventFVBuff, 17));
// AutoMagicPowder is the number 1 here but the string "AutoMagicPowder" in TriggerEventOutputType.
ZUV_INTEGER_VOCABULARY(BuffId, (AutoMagicPowder, 1), (ShopDoubleGachaIngredient, 2), (HalfCookTime, 3));

// Currencies, rewards and unlocking
ZUV_STRING_VOCABULARY(CurrencyType, Coin, Gem, Cash, MagicPowder, EventPoint);
// Takes the CurrencyType spellings except EventPoint, which is therefore a currency but not a
// reward type.
ZUV_STRING_VOCABULARY(RewardType, Coin, Gem, Cash, MagicPowder, Ingredient, Customization, Tool, Buff);
// Mixes currencies with conditions such as Video or FBInvite, so a value here cannot be assumed to
// be a CurrencyType.
ZUV_STRING_VOCABULARY(UnlockType, Coin, Gem, Cash, Video, TriggerEvent, Event, FBInvite);
// Both names are spelled as in RewardType, so the strings compare equal across the two.
ZUV_STRING_VOCABULARY(RefundType, Customization, Tool);

// Customizations
ZUV_STRING_VOCABULARY(CustomizationType, PlayerHead, PlayerBody, PlayerHat, KitchenBackground, KitchenWindow,
                      KitchenDecoration1, KitchenDecoration2, KitchenDecoration3, KitchenDecoration4, KitchenTable,
                      KitchenPet);
// Each theme has an achievement named Decoration plus the theme, such as DecorationHoliday, so the
// two lists need to grow together.
ZUV_STRING_VOCABULARY(Theme, Holiday, France, Italy, America, Chinese, Japan, UK);
// Bonuses come in plain and Tag variants, FVBuff beside TagFVBuff and ServeCoin beside
// TagServeCoin, and each is a distinct string.
ZUV_STRING_VOCABULARY(BonusType, FVBuff, TagFVBuff, ServeCoin, TagServeCoin, EventServeCoin, ReduceEnergyRecoverTime,
                      BonusEnergy, DoubleShopGachaBonus, DoubleVideoEventReward, PassiveGem, BonusEventPoint,
                      BonusIngredientStorage);

// Shop and offers
ZUV_STRING_VOCABULARY(GameMode, Pattern, Match);
// Ingredients are numbered 1 to 4 here, so none of them equals RewardType's plain Ingredient.
ZUV_STRING_VOCABULARY(MatchRewardType, Gem, Cash, MagicPowder, Ingredient1, Ingredient2, Ingredient3, Ingredient4);
ZUV_STRING_VOCABULARY(StoreType, Booster, StoreBundle, Store, StarterPack, EventPack, WeekendPack);
ZUV_STRING_VOCABULARY(PurchaseType, Gem);
// Has the same two strings as EventSeatActionType, so mixing the two up compiles and even compares
// equal.
ZUV_STRING_VOCABULARY(StarterPackActionType, Active, Cooldown);

// Events and challenges
ZUV_INTEGER_VOCABULARY(EventId, (Pastry, 1), (Spooky, 2), (Autumn, 3), (Frosty, 4), (Fortune, 5), (Cupid, 6),
                       (Magical, 7), (Bunny, 8), (Jewel, 9), (QnDiner, 10), (Summer, 11));
ZUV_STRING_VOCABULARY(EventSeatActionType, Active, Cooldown);
// MagicPowderDish and ShinyDish are separate challenges, as are the five members that begin with
// Event.
ZUV_STRING_VOCABULARY(ChallengeType, NewDish, SpecificDish, RandomOwnedDish, Dish, MagicPowderDish, ShinyDish, EventDish,
                      EventPoolDish, EventRegionDish, EventIngredientDish);

// Trigger events and guests
ZUV_INTEGER_VOCABULARY(NpcId, (MasterChef, 1), (Reporter, 2), (ShopKeeper, 3), (CharityGirl, 4));
ZUV_STRING_VOCABULARY(TriggerEventType, Npc, Pet);
// Adds Player to the two names in TriggerEventType.
ZUV_STRING_VOCABULARY(CharacterType, Npc, Player, Pet);
ZUV_STRING_VOCABULARY(TriggerEventInputType, Video, Coin, Gem, Cash, Ingredient);
// Result plus one of these names gives a TriggerEventSceneType member: YesReward becomes
// ResultYesReward.
ZUV_STRING_VOCABULARY(TriggerEventOptionType, Yes1, Yes2, YesReward, No);
// None is the four-letter string "None", not an empty string.
ZUV_STRING_VOCABULARY(TriggerEventOutputType, None, EarnCoin, EarnGem, EarnCash, EarnMagicPowder, EarnIngredient, EarnFV,
                      UnlockCustomization, IncreaseCookPeriod, DecreaseCookPeriod, AutoMagicPowder, IncreaseShopPrice,
                      DecreaseShopPrice, IncreaseShopRefreshTime, DecreaseShopRefreshTime);
// There are four results but two transitions, so Yes1, Yes2 and YesReward have no transition of
// their own.
ZUV_STRING_VOCABULARY(TriggerEventSceneType, Intro, TransitionYes, TransitionNo, ResultYes1, ResultYes2, ResultYesReward,
                      ResultNo);

// Texts and language
ZUV_STRING_VOCABULARY(Language, EN, zhTW, zhCN, JP, KR, FR, TH);
// Inside this struct, Rarity names the string member and hides the Rarity vocabulary above.
ZUV_STRING_VOCABULARY(OtherTextType, ChefTitle, ChefChallengeTitle, ChefChallengeIntroBubble, ChefChallengeDescriptionText,
                      ChefChallengeFinishText, ChefChallengeBubbleText1, ChefChallengeBubbleText2, IngredientName, Rarity,
                      TagName, PlayerSkillName, PlayerSkillDescription, ToolName, ToolDescription, CustomizationName,
                      CustomizationDescription, AchievementDescription, StoreProductName, StoreProductDescription,
                      BoosterName, BoosterDescription, NpcName, BuffName, BuffDescription, FoodQuizQuestion,
                      FoodQuizCorrectNone, FoodQuizCorrectSome, FoodQuizCorrectAll, EventName, EventPackTitle,
                      EventTitleText);
ZUV_STRING_VOCABULARY(RecipeTextType, Name);
// Apart from TitleText, each name starts with a scene name: ResultNo plus BubbleText gives
// ResultNoBubbleText. Intro alone also has YesText and NoText.
ZUV_STRING_VOCABULARY(TriggerEventTextType, TitleText, IntroBubbleText, IntroDescriptionText, IntroYesText, IntroNoText,
                      TransitionYesBubbleText, TransitionYesDescriptionText, TransitionNoBubbleText,
                      TransitionNoDescriptionText, ResultYes1BubbleText, ResultYes1DescriptionText, ResultYes2BubbleText,
                      ResultYes2DescriptionText, ResultYesRewardBubbleText, ResultYesRewardDescriptionText,
                      ResultNoBubbleText, ResultNoDescriptionText);
ZUV_STRING_VOCABULARY(ScheduleNotificationType, NoPetRandom, Random, ShopRefresh, EmptyCookSpot, CookSpotFinish,
                      EventPackOneDayLeft, EventOneDayLeft, DailyBonusReady);

// Progress and player
ZUV_STRING_VOCABULARY(AchievementType, SpendMagicPowder, CookDish, ShinyDish, NewPanDish, NewPotDish, NewOvenDish,
                      NewGrillDish, NewFryerDish, NewFridgeDish, GachaBothIngredient, DecorationHoliday, DecorationFrance,
                      DecorationItaly, DecorationAmerica, DecorationChinese, DecorationJapan, DecorationUK,
                      PlayerCustomization, CharityEvent, PetEvent, WatchVideo, PerfectFoodQuiz, CookEventDish,
                      EventDishPastry, EventDishShinyPastry, EventDishSpooky, EventDishShinySpooky, EventDishAutumn,
                      EventDishShinyAutumn, EventDishFrosty, EventDishShinyFrosty, EventDishFortune,
                      EventDishShinyFortune, EventDishCupid, EventDishShinyCupid, EventDishMagical, EventDishShinyMagical,
                      EventDishBunny, EventDishShinyBunny, EventDishJewel, EventDishShinyJewel, EventDishQnDiner,
                      EventDishShinyQnDiner, EventDishSummer, EventDishShinySummer);
// None is a string here, unlike FBInviteState, where it is the number 0.
ZUV_STRING_VOCABULARY(TutorialActionType, None, Started, Finished);
// Declaration order is the order of the step chain.
ZUV_STRING_VOCABULARY(Tutorial, IntroDialog, IntroDialog2, BubbleCookArrow, SelectIngredient1Arrow, SelectIngredient2Arrow,
                      StartCookArrow, RushCookDialog, BubbleRushArrow, BubbleCollectArrow, PreShopDialog, ShopButtonArrow,
                      ShopKeeperDialog, NormalGachaArrow, PatternHintDialog, PatternHintArrow, AddStepDialog,
                      FinishShopDialog, PreChallengeDialog, ChallengeButtonArrow, FinishDialog, MagicPowderDialog,
                      AddMagicPowderArrow, ToolIntroDialog, ToolUpgradeButtonArrow, ToolTypeButtonArrow, ToolElementArrow,
                      ToolConfirmBuyArrow, ToolFinishDialog, GachaRecipeInfoDialog, GachaRecipeInfoButtonArrow,
                      EventGuidePanel);
// Zero is a real state here, so it also matches a zero-initialised integer.
ZUV_INTEGER_VOCABULARY(FBInviteState, (None, 0), (CanClaim, 1), (Claimed, 2));
ZUV_STRING_VOCABULARY(GenderType, Male, Female);

// Configuration
ZUV_STRING_VOCABULARY(GeneralConfigKey, InitialCoin, InitialGem, InitialCash, InitialMagicPowder, InitUniqueRecipeCount,
                      NextShinyRecipeMin, NextShinyRecipeMax, ShinyCoinMultiplier, ShopBuyRefreshTime,
                      NpcAppearRefreshTime, NpcFoodQuizChance, VideoEventRecoverTime, VideoRetryRecoverTime, ShowHintGem,
                      FacebookShareGem, EventSeatRefreshTime, EventUnlockDinerLevel, PassiveGemRefreshTime,
                      DailyBonusRefreshTime);

}  // namespace ZUV::Business
