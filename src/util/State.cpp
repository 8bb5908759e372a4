/*
 * Defines the state base's destructor out of line, with default behaviour.
 */
#include "util/State.h"

namespace vandoria {

StateMachine::State::~State() = default;

}  // namespace vandoria
