#include "core/ViewPrefabs.h"

#include "core/AnimatedBackgroundView.h"
#include "core/LoadingScreenView.h"
#include "core/LoadingTextView.h"
#include "platform/resources/Resources.h"

namespace ZUV {

void RegisterViewPrefabs() {
    using Engine::Resources;
    Resources::RegisterPrefab(Views::LoadingScreenView::kResourcePath, Views::LoadingScreenView::Build);
    Resources::RegisterPrefab(Views::LoadingTextView::kResourcePath, Views::LoadingTextView::Build);
    Resources::RegisterPrefab(Views::AnimatedBackgroundView::kResourcePath, Views::AnimatedBackgroundView::Build);
}

}  // namespace ZUV
