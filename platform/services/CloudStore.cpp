#include "platform/services/CloudStore.h"

namespace Engine {

namespace {

std::shared_ptr<ICloudStore>& CurrentStore() {
    static std::shared_ptr<ICloudStore> store;
    return store;
}

}  // namespace

std::shared_ptr<ICloudStore> ICloudStore::Current() { return CurrentStore(); }

void ICloudStore::Use(std::shared_ptr<ICloudStore> store) { CurrentStore() = std::move(store); }

}  // namespace Engine
