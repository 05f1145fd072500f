#pragma once
#include <functional>
#include <memory>

#include "platform/Application.h"

namespace Engine {

// Work for a later frame, dropped when its owner is gone by then: the local stand-ins for platform
// libraries answer a frame after the call, as the real ones answer asynchronously.
class LaterFrames {
public:
    LaterFrames() = default;
    LaterFrames(const LaterFrames&) = delete;
    LaterFrames& operator=(const LaterFrames&) = delete;

    void Post(std::function<void()> work) const {
        Application::Post([alive = std::weak_ptr<bool>(alive_), work = std::move(work)] {
            if (alive.lock()) work();
        });
    }

private:
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Engine
