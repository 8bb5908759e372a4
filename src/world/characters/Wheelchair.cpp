#include "world/characters/Wheelchair.h"

#include "engine/scene/ObjectCopy.h"

namespace vandoria {

ENGINE_COPYABLE(Wheelchair);

void Wheelchair::Start() { a = GetComponent<engine::Animator>(); }

void Wheelchair::Update() {
    engine::Transform* t = transform();
    // Per frame, not scaled by time.
    if (move) t->SetPosition(t->position() + t->forward() * mov_vel);
    mov = engine::Vector3::Dot(t->forward(), t->position() - last_p);
    for (const Wheel& w : wheels)
        // A wheel without a radius would turn by an infinite angle: it stays.
        if (w.o && w.rad > 0.0f) w.o->transform()->Rotate(w.axis, mov * 180.0f / w.rad, engine::Transform::Space::Self);
    last_p = t->position();
    if (!a) return;
    if (mov == 0.0f) {
        a->SetBool("moving", false);
        a->SetBool("worried", false);
    } else if (mov > 0.0f) {
        a->SetBool("moving", true);
        a->SetBool("worried", false);
    } else {
        a->SetBool("worried", true);
    }
}

}  // namespace vandoria
