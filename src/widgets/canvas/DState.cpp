/*
 * Counts each state down and ends it through its parent, which must be set before Update runs.
 */
#include "widgets/canvas/DState.h"

#include "engine/scene/Time.h"

#include "widgets/canvas/DDrawer.h"

namespace vandoria {

void ActionState::Enter() {
    if (o) o->SetActive(true);
    t = 1.5f;
}

void ActionState::Update() {
    t -= engine::Time::deltaTime();
    if (t >= 0.0f) return;
    if (o) o->SetActive(false);
    // Popping first lets the callback push a new state without this pop removing it.
    auto cb = c;
    parent->PopState();
    if (cb) cb();
}

void WaitState::Update() {
    t -= engine::Time::deltaTime();
    if (t >= 0.0f) return;
    auto cb = c;
    parent->PopState();
    if (cb) cb();
}

void WaitFramesState::Update() {
    t -= 1;
    if (t > 0) return;
    auto cb = c;
    parent->PopState();
    if (cb) cb();
}

}  // namespace vandoria
