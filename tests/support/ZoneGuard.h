#pragma once
#include <cstdlib>
#include <ctime>
#include <string>

#include "platform/WallClock.h"

namespace ZUV::Testing {

// Sets TZ for one test and restores it, and the system's clock, after.
class ZoneGuard {
public:
    explicit ZoneGuard(const char* zone) {
        if (const char* old = std::getenv("TZ")) saved_ = old;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~ZoneGuard() {
        if (saved_.empty()) unsetenv("TZ");
        else setenv("TZ", saved_.c_str(), 1);
        tzset();
        Engine::WallClock::UseSystemTime();
    }
    ZoneGuard(const ZoneGuard&) = delete;
    ZoneGuard& operator=(const ZoneGuard&) = delete;

private:
    std::string saved_;
};

}  // namespace ZUV::Testing
