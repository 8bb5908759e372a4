/*
 * Applies the copy macro to LayoutElement and defines its defaulted destructor.
 */
#include "engine/ui/layout/LayoutElement.h"

#include "engine/scene/ObjectCopy.h"

namespace engine {

ENGINE_COPYABLE(LayoutElement);

LayoutElement::~LayoutElement() = default;

}  // namespace engine
