/*
 * Adds sound to the player's animations and turns outfit ids into skin names for Dress.
 */
#include "core/animation/PlayerAnimator.h"

#include "core/services/SceneService.h"
#include "core/SoundManager.h"

void PlayerAnimator::PlayAnimation(const std::string& animation, bool loop, std::function<void()> completeCallback,
                                   std::function<void()> startCallback) {
    // Passes 0 where NpcAnimator passes the character's id.
    if (auto* sound = Tavlek::FindSceneService(_SoundManager)) sound->PlayAnimationSound(animation, 0);
    BaseAnimator::PlayAnimation(animation, loop, std::move(completeCallback), std::move(startCallback));
}

void PlayerAnimator::UpdatePlayerSkin(int playerHeadId, int playerBodyId, int playerHatId) {
    std::vector<std::string> skins;
    if (playerHeadId > 0) skins.push_back("PlayerHead:" + std::to_string(playerHeadId));
    if (playerBodyId > 0) skins.push_back("PlayerBody:" + std::to_string(playerBodyId));
    // Has no check for 0, so hat 0 asks for the skin "PlayerHat:0" and the list is never empty.
    skins.push_back("PlayerHat:" + std::to_string(playerHatId));
    Dress(playerSkin, "PlayerSkin", skins);
}
