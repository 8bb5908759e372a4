/*
 * Holds the out-of-line definitions of PostProcessLayer, including its defaulted destructor.
 */
#include "engine/render/PostProcessLayer.h"

#include "engine/scene/ObjectCopy.h"

namespace engine {

ENGINE_COPYABLE(PostProcessLayer);

PostProcessLayer::~PostProcessLayer() = default;

}  // namespace engine
