#pragma once
#include <optional>
#include <string>
#include <vector>

#include "core/animation/BaseAnimator.h"
#include "platform/anim/Skin.h"

// An animator whose skeleton wears a skin composed from skins of its data.
class SkinnedAnimator : public BaseAnimator {
protected:
    // Copies each named skin of the loaded data into `composed` (created on first use, never
    // emptied), a later attachment of a slot replacing the earlier one, and shows the result.
    void Dress(std::optional<Engine::Skin>& composed, const char* composedName, const std::vector<std::string>& skins);
};
