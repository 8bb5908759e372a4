/*
 * Counts sounds and puts a ring on screen for each one. Add and Wrong act at once on the rings,
 * while the number's text follows in Update.
 */
#include "widgets/audio/DynamicAudioInputCounter.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"

namespace vandoria {

ENGINE_COPYABLE(DynamicAudioInputCounter);

// The count is left out, so copying the settings does not carry the tally along.
DynamicAudioInputCounter& DynamicAudioInputCounter::operator=(const DynamicAudioInputCounter& o) {
    Behaviour::operator=(o);
    maxRings = o.maxRings;
    ringsParent = o.ringsParent;
    ring = o.ring;
    redRing = o.redRing;
    number = o.number;
    return *this;
}

void DynamicAudioInputCounter::Show(engine::GameObject* templ) {
    if (!templ || !ringsParent) return;
    engine::GameObject* copy = engine::Object::Instantiate(templ, ringsParent->transform());
    // A copy of an inactive template starts inactive, so it is switched on here.
    if (copy) copy->SetActive(true);
}

void DynamicAudioInputCounter::Add() {
    ++count;
    Show(ring.get());
}

void DynamicAudioInputCounter::Wrong() {
    // The animator is optional; the red ring appears without it.
    if (auto* animator = gameObject()->GetComponent<engine::Animator>()) animator->SetTrigger("wrong");
    Show(redRing.get());
}

void DynamicAudioInputCounter::Update() {
    if (number) number->text = std::to_string(count);
}

}  // namespace vandoria
