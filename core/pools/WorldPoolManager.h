#pragma once
#include "core/pools/PoolManager.h"

namespace ZUV::Managers {

// The pool of the map's figures.
class WorldPoolManager : public PoolManager {
public:
    static constexpr const char* kPoolName = "SpawnPool (World)";

    void Init() { TakePool(kPoolName); }
};

}  // namespace ZUV::Managers
