#pragma once

namespace ZUV {

// Registers the builder of every screen under the screen's resource path.
void RegisterViewPrefabs();

}  // namespace ZUV
