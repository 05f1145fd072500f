#pragma once

namespace Engine {

// A debug build is one compiled without NDEBUG.
constexpr bool IsDebugBuild() {
#ifdef NDEBUG
    return false;
#else
    return true;
#endif
}

}  // namespace Engine
