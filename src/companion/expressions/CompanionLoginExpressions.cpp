#include "companion/expressions/CompanionLoginExpressions.h"

#include "engine/scene/GameObject.h"  // defines GetComponent

namespace vandoria {

void CompanionLoginExpressions::Awake() { animator = GetComponent<engine::Animator>(); }

}  // namespace vandoria
