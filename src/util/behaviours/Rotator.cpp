/*
 * Scales the turn by frame time, so the spin rate doesn't depend on the frame rate.
 */
#include "util/behaviours/Rotator.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"

namespace vandoria {

ENGINE_COPYABLE(Rotator);

void Rotator::Update() { transform()->Rotate(axis, speed * engine::Time::deltaTime()); }

}  // namespace vandoria
