/*
 * Forwards a press on the object to a callback, skipped when unset.
 */
#include "widgets/scene/ActionOnMouseEvents3D.h"

#include "engine/scene/ObjectCopy.h"

namespace vandoria {

ENGINE_COPYABLE(ActionOnMouseEvents3D);

void ActionOnMouseEvents3D::OnMouseDown() {
    if (actionOnMouseDown) actionOnMouseDown();
}

}  // namespace vandoria
