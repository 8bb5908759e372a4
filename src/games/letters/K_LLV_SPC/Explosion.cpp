/*
 * Counts the frame time down and removes its own object, so whoever adds it need not keep track of
 * it.
 */
#include "games/letters/K_LLV_SPC/Explosion.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"

namespace vandoria {

ENGINE_COPYABLE(Explosion);

void Explosion::Update() {
    remtime -= engine::Time::deltaTime();
    if (remtime <= 0.0f) engine::Destroy(gameObject());
}

}  // namespace vandoria
