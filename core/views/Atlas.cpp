/*
 * Fills a by-name sprite table from the listed textures on Awake and answers lookups from it.
 */
#include "core/views/Atlas.h"

#include "platform/resources/SpriteTable.h"

std::optional<Engine::SpriteRef> Atlas::GetSprite(const std::string& spriteName) const {
    const auto found = SpriteDictionary.find(spriteName);
    if (found == SpriteDictionary.end()) return std::nullopt;
    return found->second;
}

void Atlas::Awake() {
    // emplace keeps the first sprite of a name, so a texture earlier in the list wins over a later
    // one.
    for (const std::string& texture : AtlasTextureList)
        for (const Engine::SpriteRef& sprite : Engine::SpriteTable::AllAtPath("Atlases/" + texture))
            SpriteDictionary.emplace(sprite.name, sprite);
}
