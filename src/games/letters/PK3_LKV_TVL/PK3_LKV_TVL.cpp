/*
 * Sets the vowel tracing base to lower case and gives it this activity's code and card prefix.
 */
#include "games/letters/PK3_LKV_TVL/PK3_LKV_TVL.h"

#include "engine/scene/ObjectCopy.h"

namespace vandoria {

ENGINE_COPYABLE(PK3_LKV_TVL);

PK3_LKV_TVL::PK3_LKV_TVL() : VowelTracingGame(false) {
    activityCode = CODE;
    cardPrefix = "UAC_HTLL";
}

}  // namespace vandoria
