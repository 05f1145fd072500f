#pragma once
#include "platform/Device.h"

namespace ZuvTest {

// Keeps the device recording the addresses it is asked to open, from an empty record, and hands the
// device back as it was found.
class RecordOnlyDevice {
public:
    RecordOnlyDevice() : was_(Engine::Device::RecordOnly()) {
        Engine::Device::SetRecordOnly(true);
        Engine::Device::ClearRecordedURLs();
    }
    ~RecordOnlyDevice() {
        Engine::Device::ClearRecordedURLs();
        Engine::Device::SetRecordOnly(was_);
    }
    RecordOnlyDevice(const RecordOnlyDevice&) = delete;
    RecordOnlyDevice& operator=(const RecordOnlyDevice&) = delete;

private:
    bool was_;
};

}  // namespace ZuvTest
