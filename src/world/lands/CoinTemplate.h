#pragma once
// The coin object the lands put on their tiles: a gold disc standing up (glowing at night,
// with a light of its own), its trigger, a body for the trigger to meet others, and its
// TileCoin.
#include <string>

#include "engine/scene/GameObject.h"

namespace vandoria::CoinTemplate {

inline constexpr float TRIGGER_RADIUS = 0.3f;

engine::GameObject* Make(const std::string& name);

}  // namespace vandoria::CoinTemplate
