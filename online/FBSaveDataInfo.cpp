/*
 * Turns a backend save into its JSON text and back. GetDataString writes the figures, the version
 * and the container string; ImportData reads the same keys and tolerates missing or mistyped
 * members. LastServerUpdatedTime is not part of the payload in either direction.
 */
#include "online/FBSaveDataInfo.h"

#include <nlohmann/json.hpp>

#include "online/iCloudStoreData.h"
#include "platform/Log.h"

namespace ZUV::Services {

namespace {

void WrongType(const char* key) { Engine::Log::Warning(std::string("backend save: \"") + key + "\" is of another type"); }

// The low 32 bits of a 64-bit integer member.
void ReadInteger(const nlohmann::json& param, const char* key, std::int32_t& into) {
    const auto found = param.find(key);
    // A missing key keeps the value the field already has, so importing into a used object can mix
    // old and new figures.
    if (found == param.end()) return;
    if (!found->is_number_integer()) return WrongType(key);
    // Larger values wrap and are not clamped: 4294967297 becomes 1 and 3000000000 becomes
    // -1294967296, while -1 stays -1.
    into = static_cast<std::int32_t>(static_cast<std::uint32_t>(found->get<std::int64_t>()));
}

}  // namespace

std::string FBSaveDataInfo::GetDataString() const {
    // The ordered type writes the members in the order they are assigned here.
    nlohmann::ordered_json payload;
    payload[CoinKey] = Coin;
    payload[GemKey] = Gem;
    payload[DinerLevelKey] = DinerLevel;
    payload[VersionKey] = Version.value_or("");
    const std::optional<std::string> container = Data ? Data->GetiCloudData() : std::nullopt;
    // A save without a container still gets the key, with JSON null as its value.
    payload[DataKey] = container ? nlohmann::ordered_json(*container) : nlohmann::ordered_json(nullptr);
    return payload.dump();
}

void FBSaveDataInfo::ImportData(const nlohmann::json& param) {
    if (!param.is_object()) return;
    ReadInteger(param, CoinKey, Coin);
    ReadInteger(param, GemKey, Gem);
    ReadInteger(param, DinerLevelKey, DinerLevel);
    if (const auto version = param.find(VersionKey); version != param.end()) {
        if (version->is_string()) Version = version->get<std::string>();
        else if (!version->is_null()) WrongType(VersionKey);
    }
    const auto data = param.find(DataKey);
    if (data == param.end()) return;
    // Once the key is present the old container is replaced, even if the value is null or of
    // another type; the new one then stays as constructed. Without the key, Data is not touched.
    Data = std::make_shared<Tavlek::iCloudService::iCloudStoreData>();
    if (data->is_string()) Data->EncodeFromiCloudString(data->get<std::string>());
    else if (!data->is_null()) WrongType(DataKey);
}

}  // namespace ZUV::Services
