/*
 * Writes and reads one save container as text in the platform's cloud store. Init has to come
 * first, since it fetches the store that the other calls test for.
 */
#include "online/iCloudService.h"

#include "online/iCloudStoreData.h"
#include "platform/Application.h"
#include "platform/Log.h"
#include "platform/services/CloudStore.h"

namespace Tavlek::iCloudService {

void iCloudService::Init(std::function<void(bool)> cb) {
    _store = Engine::ICloudStore::Current();
    if (cb) cb(_store && _store->IsAvailable());
}

void iCloudService::AddDataToCloud(const iCloudStoreData& data, std::function<void(bool)> cb) {
    // Nothing can be kept without a store: the upload failed.
    if (!_store) {
        if (cb) cb(false);
        return;
    }
    // The text is made now and only the write waits, so later changes to `data` do not reach it.
    // An empty container has no text and is answered with false.
    Later([this, text = data.GetiCloudData(), cb = std::move(cb)] {
        const bool stored = text && _store->Write(CloudKey, *text);
        if (!stored) Engine::Log::Warning("the cloud store did not keep the save");
        if (cb) cb(stored);
    });
}

void iCloudService::GetFileFromCloud(std::function<void(std::shared_ptr<iCloudStoreData>)> cb) {
    if (!_store) {
        if (cb) cb(nullptr);
        return;
    }
    Later([this, cb = std::move(cb)] {
        std::shared_ptr<iCloudStoreData> data;
        if (const auto text = _store->Read(CloudKey)) {
            data = std::make_shared<iCloudStoreData>();
            // Text that cannot be read is answered like a missing save.
            if (!data->EncodeFromiCloudString(*text)) data.reset();
        }
        if (cb) cb(std::move(data));
    });
}

void iCloudService::Later(std::function<void()> answer) {
    // Holding `self` keeps the raw `this` inside the answers valid until they have run.
    Engine::Application::Post([self = shared_from_this(), answer = std::move(answer)] { answer(); });
}

}  // namespace Tavlek::iCloudService
