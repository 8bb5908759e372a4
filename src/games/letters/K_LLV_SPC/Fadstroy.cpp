/*
 * Stays idle until Kill sets a time, then lowers the material's alpha frame by frame and destroys
 * the object. Update takes the renderer itself, so Kill also works before Start.
 */
#include "games/letters/K_LLV_SPC/Fadstroy.h"

#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"

namespace vandoria {

ENGINE_COPYABLE(Fadstroy);

void Fadstroy::Take() {
    if (ren) return;
    ren = GetComponent<engine::Renderer>();
    if (!ren) ren = GetComponentInChildren<engine::Renderer>();
    if (ren && ren->material()) c = ren->material()->color();
}

void Fadstroy::Start() { Take(); }

void Fadstroy::Kill(float t) {
    atime = t;
    ttime = t;
}

void Fadstroy::Update() {
    if (atime <= 0.0f) return;
    Take();
    atime -= engine::Time::deltaTime();
    // The colour is the one taken at first; after Kill(1), alpha is 0.75 when 0.25 s have passed.
    if (ren && ren->material())
        ren->material()->SetColor(engine::Color(c.r, c.g, c.b, ttime > 0.0f ? std::max(atime, 0.0f) / ttime : 0.0f));
    if (atime <= 0.0f) engine::Destroy(gameObject());
}

}  // namespace vandoria
