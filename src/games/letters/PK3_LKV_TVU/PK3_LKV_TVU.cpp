/*
 * Sets the vowel tracing base to upper case and gives it this activity's code and card prefix.
 */
#include "games/letters/PK3_LKV_TVU/PK3_LKV_TVU.h"

#include "engine/scene/ObjectCopy.h"

namespace vandoria {

ENGINE_COPYABLE(PK3_LKV_TVU);

PK3_LKV_TVU::PK3_LKV_TVU() : VowelTracingGame(true) {
    activityCode = CODE;
    cardPrefix = "UAC_HTLU";
}

}  // namespace vandoria
