#pragma once
#include <cstdint>
#include <memory>

namespace Engine {

// Monotonic time source of the frame loop, in whole microseconds.
class IClock {
public:
    virtual ~IClock() = default;
    virtual std::int64_t NowMicros() const = 0;
};

class RealClock final : public IClock {
public:
    std::int64_t NowMicros() const override;
};

// Headless and tests: time moves only when told.
class VirtualClock final : public IClock {
public:
    std::int64_t NowMicros() const override { return now_; }
    void Advance(double seconds);
    void AdvanceMicros(std::int64_t micros) { now_ += micros; }

private:
    std::int64_t now_ = 0;
};

std::int64_t SecondsToMicros(double seconds);

}  // namespace Engine
