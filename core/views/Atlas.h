#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/world/SpriteRef.h"

// A sprite atlas of the interface: every sprite of its textures under "Atlases/", by name.
class Atlas : public Engine::Component {
public:
    std::vector<std::string> AtlasTextureList;
    std::map<std::string, Engine::SpriteRef> SpriteDictionary;

    // Nothing when the atlas has no sprite of that name.
    std::optional<Engine::SpriteRef> GetSprite(const std::string& spriteName) const;

    void Awake() override;
};
