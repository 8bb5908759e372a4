/*
 * A press laughs at once and starts tracking the pointer; until release, each physics step
 * compares the pointer with the previous step's and laughs again on a large enough move. Laugh is
 * the common gate, which drops requests while a clip plays.
 */
#include "util/motion/FunnyBehaviour.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/platform/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"

namespace vandoria {

ENGINE_COPYABLE(FunnyBehaviour);

void FunnyBehaviour::Start() { audioSource = gameObject()->GetComponent<engine::AudioSource>(); }

void FunnyBehaviour::OnMouseDown() {
    Laugh();
    clicked = true;
    lmp = engine::Input::mousePosition();
}

void FunnyBehaviour::OnMouseUp() { clicked = false; }

void FunnyBehaviour::FixedUpdate() {
    if (!clicked) return;
    const engine::Vector3 pointer = engine::Input::mousePosition();
    const float side = static_cast<float>(std::min(engine::Screen::width(), engine::Screen::height()));
    // Speed counts, not total travel: with a smaller side of 1000 and minDsp 0.1, the pointer must
    // move over 100 pixels between two steps.
    if (engine::Vector3::Distance(pointer, lmp) > minDsp * side) Laugh();
    lmp = pointer;
}

void FunnyBehaviour::Laugh() {
    engine::AudioSource* source = audioSource.get();
    if (!source || clips.empty() || source->isPlaying()) return;
    const int count = static_cast<int>(clips.size());
    // Brings any cid into range, negative ones included: -1 with 5 clips gives 4.
    cid = ((cid % count) + count) % count;
    source->clip = clips[static_cast<std::size_t>(cid)];
    // A step of 1 to count - 2, so the same clip never comes twice running (1 for few clips).
    const int step = count - 2 >= 1 ? engine::Random::Range(1, count - 1) : 1;
    cid = (cid + step) % count;
    source->pitch = engine::Random::Range(1.1f, 1.4f);
    source->Play();
}

}  // namespace vandoria
