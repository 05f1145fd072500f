#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// A cloud key-value store for backups, on a platform that offers one.
class ICloudStore {
public:
    virtual ~ICloudStore() = default;

    virtual bool IsAvailable() const = 0;
    // False when the record could not be stored; the earlier one stays then.
    virtual bool Write(std::string_view key, std::string_view value) = 0;
    // Nothing when the record is absent or cannot be read.
    virtual std::optional<std::string> Read(std::string_view key) const = 0;

    // The platform's store, or none where the platform has no cloud store (the default).
    static std::shared_ptr<ICloudStore> Current();
    static void Use(std::shared_ptr<ICloudStore> store);
};

}  // namespace Engine
