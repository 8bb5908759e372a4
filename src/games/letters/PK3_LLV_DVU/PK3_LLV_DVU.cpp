/*
 * Sets only the code and card prefix; play is inherited from VowelPeelingGame.
 */
#include "games/letters/PK3_LLV_DVU/PK3_LLV_DVU.h"

#include "engine/scene/ObjectCopy.h"

namespace vandoria {

ENGINE_COPYABLE(PK3_LLV_DVU);

PK3_LLV_DVU::PK3_LLV_DVU() {
    activityCode = CODE;
    cardPrefix = "UAC_HRLU";
}

}  // namespace vandoria
