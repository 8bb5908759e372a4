/*
 * Drives the scale of a grid box and its count on touch. Start hides the box, Update grows it back
 * once a child appears and then plays the pulse that OnMouseDown asks for. The running count lives
 * in the game's shared countChildren, so numbers follow the order of touch, not the position of
 * the box.
 */
#include "games/logic/PK3_MLN_SN10/MatrixObjectCount.h"

#include "engine/assets/ObjectTemplates.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"

#include "games/logic/PK3_MLN_SN10/PK3_MLN_SN10.h"

namespace vandoria {

ENGINE_COPYABLE(MatrixObjectCount);

using engine::Vector3;

void MatrixObjectCount::Start() {
    oScale = transform()->localScale.x;
    transform()->localScale = Vector3::zero();
    lifetime = nlifetime;
}

void MatrixObjectCount::Update() {
    engine::Transform* t = transform();
    // boxFilled stays set, since a check mark adds a further child.
    if (t->childCount() == 1) boxFilled = true;
    if (boxFilled && !showed) {
        t->localScale = t->localScale + Vector3::one() * (oScale * 0.1f);
        if (t->localScale.x > oScale) showed = true;
    }
    if (!clicked || !showed) return;
    // Steps per frame, not per second: lifetime goes 1.0, 0.7, 0.4, 0.1, -0.2, so the box swells
    // for three frames and then shrinks until it is back at oScale.
    lifetime -= 0.3f;
    if (lifetime >= 0.0f) {
        t->localScale = t->localScale + Vector3::one() * (oScale * 0.05f);
    } else {
        t->localScale = t->localScale - Vector3::one() * (oScale * 0.05f);
        if (t->localScale.x <= oScale) {
            clicked = false;
            lifetime = nlifetime;
        }
    }
}

void MatrixObjectCount::OnMouseDown() {
    engine::Debug::Log("- Touch obj");
    auto* source = GetComponent<engine::AudioSource>();
    if (!checkAdded && mainScript) {
        if (mainScript->circularCheck) engine::ObjectTemplates::Instantiate(*mainScript->circularCheck, transform());
        numberSaid = PK3_MLN_SN10::countChildren + 1;
        if (source) source->clip = mainScript->NumberClip(numberSaid);
        ++PK3_MLN_SN10::countChildren;
        checkAdded = true;
    }
    if (source && source->clip) source->Play();
    clicked = true;
    lifetime = nlifetime;
}

}  // namespace vandoria
