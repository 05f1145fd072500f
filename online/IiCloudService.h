#pragma once
#include <functional>

namespace Tavlek::iCloudService {

class iCloudStoreData;

// Where a whole save is handed to be kept.
class IiCloudService {
public:
    virtual ~IiCloudService() = default;
    virtual void AddDataToCloud(const iCloudStoreData& data, std::function<void(bool)> cb) = 0;
};

}  // namespace Tavlek::iCloudService
