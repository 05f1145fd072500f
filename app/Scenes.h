#pragma once

namespace ZUV {

// Registers the splash scene and the main scene with the engine.
void RegisterScenes();

}  // namespace ZUV
