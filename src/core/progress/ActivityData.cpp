/*
 * Sets an activity's progress from its general card's percentage, clearing the old value first so
 * that a missing card leaves 0.
 */
#include "core/progress/ActivityData.h"

#include "engine/core/Debug.h"

namespace vandoria {

void ActivityData::SetProgressActivityByCards(std::optional<float> generalCardPercentage) {
    progressActivity = 0.0f;
    if (!generalCardPercentage) {
        engine::Debug::LogError("<intelligence><ac> = No General Card assigned, review controller.");
        return;
    }
    progressActivity = *generalCardPercentage;
}

}  // namespace vandoria
