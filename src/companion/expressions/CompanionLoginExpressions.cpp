/*
 * Takes the animator when the object is created, so that expressions can be fired before its first
 * frame.
 */
#include "companion/expressions/CompanionLoginExpressions.h"

#include "engine/scene/GameObject.h"  // defines GetComponent
#include "engine/scene/ObjectCopy.h"

namespace vandoria {

ENGINE_COPYABLE(CompanionLoginExpressions);

void CompanionLoginExpressions::Awake() { animator = GetComponent<engine::Animator>(); }

}  // namespace vandoria
