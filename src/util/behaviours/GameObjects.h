#pragma once
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/GameObject.h"

namespace vandoria {

// A list of scene objects a component carries.
struct GameObjects {
    std::vector<engine::Ref<engine::GameObject>> gameObjects;
};

}  // namespace vandoria
