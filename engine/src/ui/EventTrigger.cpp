#include "engine/ui/EventTrigger.h"

#include "engine/scene/ObjectCopy.h"

namespace engine {

// A copy's entries call what the original's call; listeners on objects inside the copied
// tree call the copies.
ENGINE_COPYABLE(EventTrigger);

EventTrigger::~EventTrigger() = default;

}  // namespace engine
