#pragma once
#include "platform/anim/SkeletonComponent.h"

namespace Engine {

// A skeleton drawn in the world.
class SkeletonAnimation final : public SkeletonComponent {};

}  // namespace Engine
