#pragma once
#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

namespace Tavlek::iCloudService {
class iCloudStoreData;
}

namespace ZUV::Services {

// A save kept on the backend: the figures the save panels show and the whole-save container.
class FBSaveDataInfo {
public:
    static constexpr const char* CoinKey = "coin";
    static constexpr const char* GemKey = "gem";
    static constexpr const char* DinerLevelKey = "diner_level";
    static constexpr const char* VersionKey = "version";
    static constexpr const char* DataKey = "data";

    std::int32_t Coin = 0;
    std::int32_t Gem = 0;
    std::int32_t DinerLevel = 0;
    std::optional<std::string> Version;
    std::shared_ptr<Tavlek::iCloudService::iCloudStoreData> Data;
    std::int64_t LastServerUpdatedTime = 0;

    std::string GetDataString() const;
    // Members of another type than the payload's are left at their defaults, with a warning.
    void ImportData(const nlohmann::json& param);
};

}  // namespace ZUV::Services
