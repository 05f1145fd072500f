/*
 * Holds the analytics event names as compile-time text, plus an array that lists them for code
 * that needs to walk them all. The constants are views of string literals, so they own no memory
 * and stay valid for the whole run. Some are complete names, and others are templates whose slots
 * must be filled before the text is a finished event name. The array is kept by hand, so a new
 * constant has to be added there too.
 */
#pragma once
#include <array>
#include <string_view>

namespace ZUV::Services {

// The analytics event names; "{0}" and "{1}" are filled by TrackStats.
class StatsType {
public:
    // The step numbers are padded to three digits, so these four names sort as text in step order.
    static constexpr std::string_view CreatePlayer1 = "create_001_choosegender";
    static constexpr std::string_view CreatePlayer2 = "create_002_next";
    static constexpr std::string_view CreatePlayer3 = "create_003_confirmname";
    static constexpr std::string_view CreatePlayer4 = "create_004_go";
    // Two slots: the values 3 and 1 give "tutorial_3_1".
    static constexpr std::string_view Tutorial = "tutorial_{0}_{1}";
    // This one has no slot, yet it starts like the filled tutorial names, so a search for the
    // prefix "tutorial_" finds it as well.
    static constexpr std::string_view TutorialShopGachaStepCount = "tutorial_shopgachastepcount";
    static constexpr std::string_view UpgradeStorageTap = "upgradestorage_tap";
    static constexpr std::string_view UpgradeStorageClose = "upgradestorage_close";
    static constexpr std::string_view UpgradeStorageUpgrade = "upgradestorage_upgrade";
    // The three starter-pack names take one value each. The value 2 gives "starterpack_open_2",
    // "starterpack_close_2" and "starterpack_purchasesuccess_2", so the ending ties them together.
    static constexpr std::string_view StarterPackOpen = "starterpack_open_{0}";
    static constexpr std::string_view StarterPackClose = "starterpack_close_{0}";
    static constexpr std::string_view StarterPackPurchaseSuccess = "starterpack_purchasesuccess_{0}";
    // The value becomes part of the name itself: 12 gives "level_dishcount_12", and each different
    // value makes a different event name. The next two work the same way.
    static constexpr std::string_view LevelDishCount = "level_dishcount_{0}";
    static constexpr std::string_view LevelPlayTime = "level_playtime_{0}";
    static constexpr std::string_view LevelCoinAmount = "level_coinamount_{0}";
    // This complete name is also the beginning of the two below, so compare it whole and not as a
    // prefix.
    static constexpr std::string_view Cook = "cook";
    static constexpr std::string_view CookRush = "cook_rush_{0}";
    static constexpr std::string_view CookResult = "cook_result";
    static constexpr std::string_view FoodQuizStart = "foodquiz_start";
    static constexpr std::string_view FoodQuizCorrect = "foodquiz_correct";
    static constexpr std::string_view FoodQuizWrong = "foodquiz_wrong";
    // One slot: the value 8 gives "triggerevent_8".
    static constexpr std::string_view TriggerEvent = "triggerevent_{0}";
    static constexpr std::string_view BuyTool = "buy_tool_{0}";
    // The only buy name with two slots. Their order matters: 5 and 2 give "buy_playerskill_5_2",
    // while 2 and 5 give "buy_playerskill_2_5", another event.
    static constexpr std::string_view BuyPlayerSkill = "buy_playerskill_{0}_{1}";
    static constexpr std::string_view BuyBooster = "buy_booster_{0}";
    static constexpr std::string_view BuyCustomization = "buy_customization_{0}";
    static constexpr std::string_view ShopBuyVideo = "shopbuy_video";
    static constexpr std::string_view ShopGachaAddStepVideo = "shopgacha_addstep_video";
    // The value 7 gives "shopgacha_7", while the gem and video forms put a word before it, as in
    // "shopgacha_gem_7". A search for the prefix "shopgacha_" therefore finds all three, and
    // "shopgacha_addstep_video" too.
    static constexpr std::string_view ShopGacha = "shopgacha_{0}";
    static constexpr std::string_view ShopGachaGem = "shopgacha_gem_{0}";
    static constexpr std::string_view ShopGachaVideo = "shopgacha_video_{0}";
    static constexpr std::string_view RateUsOpen = "rateus_open";
    static constexpr std::string_view RateUsRating = "rateus_rating";
    // Start and finish need the same two values in the same order to correspond: 3 and 1 give
    // "event_level_start_3_1" and "event_level_finish_3_1".
    static constexpr std::string_view EventLevelStart = "event_level_start_{0}_{1}";
    static constexpr std::string_view EventLevelFinish = "event_level_finish_{0}_{1}";
    static constexpr std::string_view FBInviteSubmit = "fbinvite_sumbit_{0}";
    static constexpr std::string_view FBInviteAccept = "fbinvite_accept_{0}";
    static constexpr std::string_view FBInviteClaim = "fbinvite_claim_{0}";
    // From here to the last constant no name has a slot, so each is complete as it stands.
    static constexpr std::string_view FirstOpenStore = "firstopen_store";
    static constexpr std::string_view FirstOpenAchievemnt = "firstopen_achievement";
    static constexpr std::string_view FirstOpenIngredient = "firstopen_ingredient";
    static constexpr std::string_view FirstOpenEdit = "firstopen_edit";
    // These longer names extend "firstopen_edit", so a prefix match on the short name would count
    // them too.
    static constexpr std::string_view FirstOpenEditKitchenBackground = "firstopen_edit_kitchenbackground";
    static constexpr std::string_view FirstOpenEditKitchenWindow = "firstopen_edit_kitchenwindow";
    // The decoration number is fixed in the text and not a slot, so each number needs its own
    // constant and its own entry in All.
    static constexpr std::string_view FirstOpenEditKitchenDecoration1 = "firstopen_edit_kitchendecoration1";
    static constexpr std::string_view FirstOpenEditKitchenDecoration2 = "firstopen_edit_kitchendecoration2";
    static constexpr std::string_view FirstOpenEditKitchenDecoration3 = "firstopen_edit_kitchendecoration3";
    static constexpr std::string_view FirstOpenEditKitchenDecoration4 = "firstopen_edit_kitchendecoration4";
    static constexpr std::string_view FirstOpenEditKitchenTable = "firstopen_edit_kitchentable";
    static constexpr std::string_view FirstOpenEditKitchenPet = "firstopen_edit_kitchenpet";
    static constexpr std::string_view FirstOpenEditPlayer = "firstopen_edit_player";
    // The option names stay distinct from shorter ones with the same ending:
    // "firstopen_option_store" and "firstopen_store" are two events, and the same holds for
    // recipe, ingredient and tool.
    static constexpr std::string_view FirstOpenOption = "firstopen_option";
    static constexpr std::string_view FirstOpenOptionStore = "firstopen_option_store";
    static constexpr std::string_view FirstOpenOptionRecipe = "firstopen_option_recipe";
    static constexpr std::string_view FirstOpenOptionProfile = "firstopen_option_profile";
    static constexpr std::string_view FirstOpenOptionIngredient = "firstopen_option_ingredient";
    static constexpr std::string_view FirstOpenOptionTool = "firstopen_option_tool";
    static constexpr std::string_view FirstOpenOptionMailbox = "firstopen_option_mailbox";
    static constexpr std::string_view FirstOpenOptionSetting = "firstopen_option_setting";
    static constexpr std::string_view FirstOpenOptionWhatsNew = "firstopen_option_whatsnew";
    static constexpr std::string_view FirstOpenTool = "firstopen_tool";
    static constexpr std::string_view FirstOpenPlayerSkill = "firstopen_playerskill";
    static constexpr std::string_view FirstOpenBooster = "firstopen_booster";
    static constexpr std::string_view FirstOpenShop = "firstopen_shop";
    static constexpr std::string_view FirstOpenShopGacha = "firstopen_shopgacha";
    static constexpr std::string_view FirstOpenRecipe = "firstopen_recipe";
    static constexpr std::string_view FirstOpenFoodQuiz = "firstopen_foodquiz";
    // A constant added below also needs an entry in All and a larger array size than 68. Too many
    // entries for the size fail to compile, but a size larger than the entries compiles and leaves
    // empty names at the end.
    static constexpr std::string_view FirstOpenFBInvite = "firstopen_fbinvite";

    // Every name, in declaration order.
    static constexpr std::array<std::string_view, 68> All = {
        CreatePlayer1,
        CreatePlayer2,
        CreatePlayer3,
        CreatePlayer4,
        Tutorial,
        TutorialShopGachaStepCount,
        UpgradeStorageTap,
        UpgradeStorageClose,
        UpgradeStorageUpgrade,
        StarterPackOpen,
        StarterPackClose,
        StarterPackPurchaseSuccess,
        LevelDishCount,
        LevelPlayTime,
        LevelCoinAmount,
        Cook,
        CookRush,
        CookResult,
        FoodQuizStart,
        FoodQuizCorrect,
        FoodQuizWrong,
        TriggerEvent,
        BuyTool,
        BuyPlayerSkill,
        BuyBooster,
        BuyCustomization,
        ShopBuyVideo,
        ShopGachaAddStepVideo,
        ShopGacha,
        ShopGachaGem,
        ShopGachaVideo,
        RateUsOpen,
        RateUsRating,
        EventLevelStart,
        EventLevelFinish,
        FBInviteSubmit,
        FBInviteAccept,
        FBInviteClaim,
        FirstOpenStore,
        FirstOpenAchievemnt,
        FirstOpenIngredient,
        FirstOpenEdit,
        FirstOpenEditKitchenBackground,
        FirstOpenEditKitchenWindow,
        FirstOpenEditKitchenDecoration1,
        FirstOpenEditKitchenDecoration2,
        FirstOpenEditKitchenDecoration3,
        FirstOpenEditKitchenDecoration4,
        FirstOpenEditKitchenTable,
        FirstOpenEditKitchenPet,
        FirstOpenEditPlayer,
        FirstOpenOption,
        FirstOpenOptionStore,
        FirstOpenOptionRecipe,
        FirstOpenOptionProfile,
        FirstOpenOptionIngredient,
        FirstOpenOptionTool,
        FirstOpenOptionMailbox,
        FirstOpenOptionSetting,
        FirstOpenOptionWhatsNew,
        FirstOpenTool,
        FirstOpenPlayerSkill,
        FirstOpenBooster,
        FirstOpenShop,
        FirstOpenShopGacha,
        FirstOpenRecipe,
        FirstOpenFoodQuiz,
        FirstOpenFBInvite};
};

}  // namespace ZUV::Services
