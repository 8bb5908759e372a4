/*
 * Holds the out-of-line definitions of PostEffect, including its defaulted destructor.
 */
#include "engine/render/PostEffect.h"

#include "engine/scene/ObjectCopy.h"

namespace engine {

ENGINE_COPYABLE(PostEffect);

PostEffect::~PostEffect() = default;

}  // namespace engine
