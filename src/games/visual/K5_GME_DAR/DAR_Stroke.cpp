/*
 * Moves the marker on every enable, and does nothing while either reference is empty.
 */
#include "games/visual/K5_GME_DAR/DAR_Stroke.h"

#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Transform.h"

namespace vandoria {

ENGINE_COPYABLE(DAR_Stroke);

void DAR_Stroke::OnEnable() {
    if (col && line) col->transform()->SetPosition(line->GetPosition(0));
}

}  // namespace vandoria
