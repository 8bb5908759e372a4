/*
 * Shows or hides the guide arrow through one animator boolean, doing nothing when no animator is
 * set.
 */
#include "games/letters/K_LLV_SPC/SpaceGuide.h"

#include "engine/scene/ObjectCopy.h"

namespace vandoria {

ENGINE_COPYABLE(SpaceGuide);

void SpaceGuide::show() {
    if (anim) anim->SetBool("show", true);
}

void SpaceGuide::hide() {
    if (anim) anim->SetBool("show", false);
}

}  // namespace vandoria
