/*
 * Fills FollowObject's step hook, so "celebrate" is requested in each frame that reaches the move,
 * even when the figure has already arrived.
 */
#include "world/props/IntrapersonalPhantom.h"

#include "engine/scene/ObjectCopy.h"

#include "companion/world/CompanionWorldAnimation.h"
#include "companion/world/CompanionWorldCore.h"

namespace vandoria {

ENGINE_COPYABLE(IntrapersonalPhantom);

void IntrapersonalPhantom::BeforeFollowStep() {
    if (CompanionWorldCore::instance && CompanionWorldCore::instance->m_companionWorldAnimation)
        CompanionWorldCore::instance->m_companionWorldAnimation->AnimateHandler("celebrate");
}

}  // namespace vandoria
