#include "companion/expressions/CompanionLoginExpressions.h"

namespace vandoria {

void CompanionLoginExpressions::Awake() { animator = GetComponent<engine::Animator>(); }

}  // namespace vandoria
