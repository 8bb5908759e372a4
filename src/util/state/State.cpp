/*
 * Supplies the defaulted destructor of the polymorphic state base class.
 */
#include "util/state/State.h"

namespace vandoria {

StateMachine::State::~State() = default;

}  // namespace vandoria
