/*
 * Loads content tables and player rows on first use and keeps them in members for later calls. A
 * missing user data or stats row is replaced by a new one, while a missing starter pack stays
 * empty. Preloading calls the same getters one by one, a frame apart, so that later reads find the
 * data already in memory.
 */
#include "rules/UserService.h"

#include <algorithm>
#include <utility>

#include "core/services/SC.h"
#include "data/ProjectSQLiteDatabaseService.h"
#include "data/SQLiteConnection.h"
#include "data/models/UITextDao.h"
#include "data/models/UserDataDao.h"
#include "data/models/UserStarterPackDao.h"
#include "data/models/UserStatsDao.h"
#include "platform/Log.h"
#include "rules/TrackEventService.h"
#include "rules/UserServiceTableReads.h"

namespace ZUV::Services {

using TableReads::Cached;
using TableReads::ReadList;

UserService::UserService() = default;

// When two rows share a text name the first one stays, and the later one only causes a warning.
const ContentDictionary<std::string, Business::UIText>& UserService::UITextDict() {
    return Cached(_UITextDict, [] {
        return ContentDictionary<std::string, Business::UIText>::FromRowsKeepingFirst(
            ReadList<Models::UITextDao>(), &Business::UIText::UITextName,
            [](const std::string& name) { Engine::Log::Warning("Duplicated UIText - " + name); });
    });
}

const std::shared_ptr<Business::UserData>& UserService::UserData() {
    if (_UserData) return _UserData;
    const auto rows = ReadList<Models::UserDataDao>();
    _UserData = rows.empty() ? NewUserData() : rows.front();
    // The member is already set at this point, so a call to UserData() during the derivation gets
    // this row instead of loading again.
    DeriveUserDataMembers(*_UserData);
    return _UserData;
}

const std::shared_ptr<Business::UserStats>& UserService::UserStats() {
    if (_UserStats) return _UserStats;
    const auto rows = ReadList<Models::UserStatsDao>();
    if (!rows.empty()) return _UserStats = rows.front();
    _UserStats = std::make_shared<Business::UserStats>();
    // The new row is written to the table at once, so that the next start finds it there.
    Models::UserStatsDao::Create(*_UserStats);
    return _UserStats;
}

const std::shared_ptr<Business::UserStarterPack>& UserService::UserStarterPack() {
    return Cached(_UserStarterPack, [] {
        const auto rows = ReadList<Models::UserStarterPackDao>();
        // No row is created here, so callers must expect an empty pointer.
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
    // The connection is resolved once and then kept for later calls.
    if (!connection_) connection_ = Tavlek::SC::Resolve<Tavlek::Data::ProjectSQLiteDatabaseService>()->Connection();
    return connection_;
}

const std::vector<std::function<void()>>& UserService::PreloadPropertyList() {
    return Cached(_PreloadPropertyList, [this] {
        std::vector<std::pair<std::string_view, std::function<void()>>> named;
// Each macro turns an entity into a name and a getter call: Tool in a list macro gives "ToolList"
// and a call of ToolList(). An entity added to the configuration or player macros is therefore
// preloaded without a change here.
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
        // Sorting by name makes the preload order independent of the order in the macros. The
        // names are only needed for this and are then dropped.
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
        // The fraction uses the index of the getter just run: four getters report 0, 0.25, 0.5 and
        // 0.75, and 1 follows after the loop. An empty list skips the loop, so there is no
        // division by zero.
        if (progress) progress(static_cast<float>(i) / static_cast<float>(total));
        // Waiting a frame after each getter spreads the loading out and lets the progress be
        // drawn.
        co_await Engine::NextFrame();
    }
    if (progress) progress(1.0f);
    co_await Engine::NextFrame();
}

}  // namespace ZUV::Services
