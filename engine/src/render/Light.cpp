/*
 * Defines Light's destructor and copy support, and fetches the shared render settings state from
 * StaticReset.
 */
#include "engine/render/Light.h"

#include "engine/core/StaticReset.h"
#include "engine/scene/ObjectCopy.h"
namespace engine {

ENGINE_COPYABLE(Light);

Light::~Light() = default;

RenderSettings::State& RenderSettings::state() { return StaticReset::Of<State>(); }

}  // namespace engine
