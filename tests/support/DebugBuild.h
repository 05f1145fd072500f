#pragma once
#include <gtest/gtest.h>

#include "platform/BuildType.h"

// For a test of what the developer switch turns on (the cheats, the local store's purchases), which a
// release build leaves off whatever the settings say.
#define ZUV_SKIP_WITHOUT_CHEATS() \
    if (!Engine::IsDebugBuild()) GTEST_SKIP() << "the developer switch is on in debug builds only"
