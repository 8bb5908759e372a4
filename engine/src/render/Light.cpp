#include "engine/render/Light.h"

#include "engine/core/StaticReset.h"

namespace engine {

RenderSettings::State& RenderSettings::state() { return StaticReset::Of<State>(); }

}  // namespace engine
