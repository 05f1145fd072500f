#pragma once
#include <functional>
#include <memory>

#include "online/IiCloudService.h"

namespace Engine {
class ICloudStore;
}

namespace Tavlek::iCloudService {

// The client of the platform's cloud key-value store, which keeps one container under
// `CloudKey`. Without a store on the platform every answer comes at once: not available,
// nothing stored, nothing read. With one, availability is answered at once (a start-up upload
// then packs the database before it opens) and reads and writes in a later frame.
class iCloudService : public IiCloudService, public std::enable_shared_from_this<iCloudService> {
public:
    static constexpr const char* CloudKey = "tavlek_cloud_data";

    // cb(whether the store can be used), at once.
    void Init(std::function<void(bool)> cb);
    // cb(whether the container was stored).
    void AddDataToCloud(const iCloudStoreData& data, std::function<void(bool)> cb) override;
    // cb(the stored container, or none).
    void GetFileFromCloud(std::function<void(std::shared_ptr<iCloudStoreData>)> cb);

private:
    // Runs `answer` in a later frame; this client lives until then.
    void Later(std::function<void()> answer);

    std::shared_ptr<Engine::ICloudStore> _store;
};

}  // namespace Tavlek::iCloudService
