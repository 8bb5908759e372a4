#pragma once
// The Easter egg the lands hide on their tiles: an upright oval with a pastel default colour
// (the season gives it one of its egg materials), its trigger, a body for the trigger to meet
// others, and its TileEgg.
#include <string>

#include "engine/scene/GameObject.h"

namespace vandoria::EggTemplate {

inline constexpr float TRIGGER_RADIUS = 0.3f;

engine::GameObject* Make(const std::string& name);

}  // namespace vandoria::EggTemplate
