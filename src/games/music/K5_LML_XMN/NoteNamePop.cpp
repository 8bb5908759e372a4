/*
 * Grows the letters' holder on a touch, has the game play the note at the peak and shrinks the
 * holder back. The ppo flag spans the whole routine, so pops cannot overlap and take a grown scale
 * for the resting one.
 */
#include "games/music/K5_LML_XMN/NoteNamePop.h"

#include <algorithm>

#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"

#include "games/music/K5_LML_XMN/K5_LML_XMN.h"

namespace vandoria {

ENGINE_COPYABLE(NoteNamePop);

namespace Wait = engine::Wait;

void NoteNamePop::OnMouseDown() {
    if (ppo) return;
    StartCoroutine(Pop());
}

engine::Routine NoteNamePop::Pop() {
    ppo = true;
    engine::Transform* t = transform();
    const engine::Vector3 s0 = t->localScale;
    const float grow = parent ? parent->growAmount : 0.2f;
    float k = 0.0f;
    while (k < 1.0f) {
        // Clamping k to 1 and later to 0 makes the last frame land exactly on s0; with a growth of
        // 0.2 the peak is 1.2 times s0.
        k = std::min(1.0f, k + engine::Time::deltaTime() / SECONDS);
        t->localScale = s0 * (1.0f + k * grow);
        co_await Wait::Frame();
    }
    if (parent) parent->StartCoroutine(parent->PlayNote(false));
    while (k > 0.0f) {
        k = std::max(0.0f, k - engine::Time::deltaTime() / SECONDS);
        t->localScale = s0 * (1.0f + k * grow);
        co_await Wait::Frame();
    }
    ppo = false;
}

}  // namespace vandoria
