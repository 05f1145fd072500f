#include "rules/UserService.h"

#include <algorithm>
#include <utility>

#include "core/SC.h"
#include "data/ProjectSQLiteDatabaseService.h"
#include "data/SQLiteConnection.h"
#include "data/models/AchievementDao.h"
#include "data/models/BoosterDao.h"
#include "data/models/BuffDao.h"
#include "data/models/ChefChallengeRecipeDao.h"
#include "data/models/CookSpotDao.h"
#include "data/models/CustomizationDao.h"
#include "data/models/DailyBonusDao.h"
#include "data/models/DinerLevelDao.h"
#include "data/models/EventChallengeRecipeDao.h"
#include "data/models/EventPackConfigDao.h"
#include "data/models/EventQuestDao.h"
#include "data/models/EventRecipePoolDao.h"
#include "data/models/EventRewardDao.h"
#include "data/models/EventSeatDao.h"
#include "data/models/EventSequenceDao.h"
#include "data/models/EventTagPoolDao.h"
#include "data/models/FBInviteRewardDao.h"
#include "data/models/FoodQuizConfigDao.h"
#include "data/models/GeneralConfigDao.h"
#include "data/models/IngredientDao.h"
#include "data/models/IngredientGroupConfigDao.h"
#include "data/models/InventoryLevelDao.h"
#include "data/models/MagicPowderEffectDao.h"
#include "data/models/NpcDao.h"
#include "data/models/OtherTextDao.h"
#include "data/models/PlayerSkillDao.h"
#include "data/models/PlayerSkillLevelDao.h"
#include "data/models/RecipeDao.h"
#include "data/models/RecipeRatingDao.h"
#include "data/models/RecipeTextDao.h"
#include "data/models/RewardDao.h"
#include "data/models/RushGemConfigDao.h"
#include "data/models/ScheduleNotificationTextDao.h"
#include "data/models/ServerEventDao.h"
#include "data/models/ShopBuyConfigDao.h"
#include "data/models/ShopGachaBonusDao.h"
#include "data/models/ShopGachaConfigDao.h"
#include "data/models/ShopGachaDao.h"
#include "data/models/ShopMatchDao.h"
#include "data/models/ShopMatchRewardDao.h"
#include "data/models/ShopSlotDao.h"
#include "data/models/StarterPackConfigDao.h"
#include "data/models/StoreProductDao.h"
#include "data/models/TagDao.h"
#include "data/models/TagGroupConfigDao.h"
#include "data/models/ToolConfigDao.h"
#include "data/models/ToolDao.h"
#include "data/models/TriggerEventCharacterDao.h"
#include "data/models/TriggerEventDao.h"
#include "data/models/TriggerEventOptionDao.h"
#include "data/models/TriggerEventSceneDao.h"
#include "data/models/TriggerEventTextDao.h"
#include "data/models/TutorialTextDao.h"
#include "data/models/UITextDao.h"
#include "data/models/UserAchievementDao.h"
#include "data/models/UserBuffDao.h"
#include "data/models/UserChefChallengeRecipeDao.h"
#include "data/models/UserCookSpotDao.h"
#include "data/models/UserCustomizationDao.h"
#include "data/models/UserCustomizationSpotDao.h"
#include "data/models/UserDataDao.h"
#include "data/models/UserEventChallengeRecipeDao.h"
#include "data/models/UserEventRecordDao.h"
#include "data/models/UserEventSeatDao.h"
#include "data/models/UserFBInviteRewardDao.h"
#include "data/models/UserFirstOpenDao.h"
#include "data/models/UserIngredientDao.h"
#include "data/models/UserPlayerSkillDao.h"
#include "data/models/UserRecipeDao.h"
#include "data/models/UserRefundDao.h"
#include "data/models/UserShopGachaDao.h"
#include "data/models/UserShopSlotDao.h"
#include "data/models/UserStarterPackDao.h"
#include "data/models/UserStatsDao.h"
#include "data/models/UserStoreProductDao.h"
#include "data/models/UserTagDao.h"
#include "data/models/UserToolDao.h"
#include "data/models/UserToolSpotDao.h"
#include "data/models/UserTriggerEventDao.h"
#include "data/models/UserTutorialDao.h"
#include "platform/Log.h"
#include "rules/TrackEventService.h"

namespace ZUV::Services {

namespace {

template <class Dao>
ContentList<typename Dao::EntityType> ReadList() {
    ContentList<typename Dao::EntityType> rows;
    for (auto&& row : Dao::GetAll()) rows.push_back(row);
    return rows;
}

template <class Value, class Fill>
const Value& Cached(std::optional<Value>& cache, Fill fill) {
    if (!cache) cache = fill();
    return *cache;
}

}  // namespace

UserService::UserService() = default;

#define ZUV_DEFINE_LIST(Entity)                                                              \
    const ContentList<Business::Entity>& UserService::Entity##List() {                       \
        return Cached(_##Entity##List, [this] { return Loaded(ReadList<Models::Entity##Dao>()); }); \
    }
#define ZUV_DEFINE_DICT(Entity, Key, Column)                                                 \
    const ContentDictionary<Key, Business::Entity>& UserService::Entity##Dict() {            \
        return Cached(_##Entity##Dict, [this] {                                              \
            return ContentDictionary<Key, Business::Entity>::FromRows(Loaded(ReadList<Models::Entity##Dao>()), \
                                                                      &Business::Entity::Column); \
        });                                                                                  \
    }
ZUV_CONFIGURATION_LISTS(ZUV_DEFINE_LIST)
ZUV_CONFIGURATION_DICTIONARIES(ZUV_DEFINE_DICT)
ZUV_PLAYER_LISTS(ZUV_DEFINE_LIST)
ZUV_PLAYER_DICTIONARIES(ZUV_DEFINE_DICT)
#undef ZUV_DEFINE_LIST
#undef ZUV_DEFINE_DICT

const ContentDictionary<std::string, Business::UIText>& UserService::UITextDict() {
    return Cached(_UITextDict, [] {
        ContentDictionary<std::string, Business::UIText> texts;
        for (const auto& row : ReadList<Models::UITextDao>()) {
            const std::string name(row->UITextName());
            if (texts.Find(name)) Engine::Log::Warning("Duplicated UIText - " + name);
            else texts.Add(name, row);
        }
        return texts;
    });
}

const std::shared_ptr<Business::UserData>& UserService::UserData() {
    if (_UserData) return _UserData;
    const auto rows = ReadList<Models::UserDataDao>();
    _UserData = rows.empty() ? NewUserData() : rows.front();
    DeriveUserDataMembers(*_UserData);
    return _UserData;
}

const std::shared_ptr<Business::UserStats>& UserService::UserStats() {
    if (_UserStats) return _UserStats;
    const auto rows = ReadList<Models::UserStatsDao>();
    if (!rows.empty()) return _UserStats = rows.front();
    _UserStats = std::make_shared<Business::UserStats>();
    Models::UserStatsDao::Create(*_UserStats);
    return _UserStats;
}

const std::shared_ptr<Business::UserStarterPack>& UserService::UserStarterPack() {
    return Cached(_UserStarterPack, [] {
        const auto rows = ReadList<Models::UserStarterPackDao>();
        return rows.empty() ? nullptr : rows.front();
    });
}

std::shared_ptr<TrackEventService> UserService::TrackEventService() {
    return Tavlek::SC::TryResolveKept(trackEventService_);
}

std::shared_ptr<Tavlek::Data::IUnitOfWork> UserService::UnitOfWork() {
    return Tavlek::SC::TryResolveKept(unitOfWork_);
}

std::shared_ptr<Tavlek::Data::SQLiteConnection> UserService::Connection() {
    if (!connection_) connection_ = Tavlek::SC::Resolve<Tavlek::Data::ProjectSQLiteDatabaseService>()->Connection();
    return connection_;
}

const std::vector<std::function<void()>>& UserService::PreloadPropertyList() {
    return Cached(_PreloadPropertyList, [this] {
        std::vector<std::pair<std::string_view, std::function<void()>>> named;
#define ZUV_PRELOAD_LIST(Entity) named.emplace_back(#Entity "List", [this] { Entity##List(); });
#define ZUV_PRELOAD_DICT(Entity, Key, Column) named.emplace_back(#Entity "Dict", [this] { Entity##Dict(); });
#define ZUV_PRELOAD_ROW(Entity) named.emplace_back(#Entity, [this] { Entity(); });
        ZUV_CONFIGURATION_LISTS(ZUV_PRELOAD_LIST)
        ZUV_CONFIGURATION_DICTIONARIES(ZUV_PRELOAD_DICT)
        ZUV_PLAYER_LISTS(ZUV_PRELOAD_LIST)
        ZUV_PLAYER_DICTIONARIES(ZUV_PRELOAD_DICT)
        ZUV_PLAYER_ROWS(ZUV_PRELOAD_ROW)
#undef ZUV_PRELOAD_LIST
#undef ZUV_PRELOAD_DICT
#undef ZUV_PRELOAD_ROW
        named.emplace_back("UITextDict", [this] { UITextDict(); });
        std::ranges::sort(named, {}, &decltype(named)::value_type::first);
        std::vector<std::function<void()>> getters;
        for (auto& entry : named) getters.push_back(std::move(entry.second));
        return getters;
    });
}

Engine::Routine UserService::PreloadAsync(PreloadProgress progress) {
    const auto& getters = PreloadPropertyList();
    const std::size_t total = getters.size();
    for (std::size_t i = 0; i < total; ++i) {
        getters[i]();
        if (progress) progress(static_cast<float>(i) / static_cast<float>(total));
        co_await Engine::NextFrame();
    }
    if (progress) progress(1.0f);
    co_await Engine::NextFrame();
}

}  // namespace ZUV::Services
