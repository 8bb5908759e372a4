/*
 * Eases the image's colour and the object's scale each frame toward the look of the animator's
 * current state on layer 0. A state with no look leaves both as they are.
 */
#include "games/letters/K_LLV_SPC/SpaceUiLook.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"

namespace vandoria {

ENGINE_COPYABLE(SpaceUiLook);

void SpaceUiLook::LateUpdate() {
    if (!animator || !image) return;
    const engine::AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
    for (const Look& look : looks) {
        if (!info.IsName(look.state)) continue;
        // With follow at 12 and 60 frames per second, k is 0.2; the clamp makes a long frame stop
        // at the target.
        const float k = engine::Mathf::Clamp01(engine::Time::deltaTime() * follow);
        image->color = engine::Color::Lerp(image->color, look.color, k);
        const float s = engine::Mathf::Lerp(static_cast<engine::Vector3>(transform()->localScale).x, look.scale, k);
        transform()->localScale = engine::Vector3(s, s, 1.0f);
        return;
    }
}

}  // namespace vandoria
