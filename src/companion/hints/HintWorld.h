#pragma once
// One hint target of the world: what it is, its picture, where it is.
#include <string>

#include "engine/core/Object.h"
#include "engine/render/Texture.h"
#include "engine/scene/Transform.h"

namespace vandoria {

struct HintWorld {
    enum class CATEGORY : int { game_or_challenge = 0, world_element = 1, world_specific = 2 };

    HintWorld(CATEGORY c, engine::TexturePtr t, engine::Transform* where, std::string name)
        : category(c), instanceName(std::move(name)), texture(std::move(t)), target(where) {}

    CATEGORY category = CATEGORY::game_or_challenge;
    // Picks the arrow height and the companion's lines ("portal_played", an effector name...).
    std::string instanceName;
    engine::TexturePtr texture;
    engine::Ref<engine::Transform> target;
    bool used = false;  // the child accepted it once
};

}  // namespace vandoria
