/*
 * Gives the clip to an audio source, the object's own when none was set, and plays it as a
 * one-shot on contact.
 */
#include "games/logic/K6_MLV_CNB/playOnCollision.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"

namespace vandoria {

ENGINE_COPYABLE(playOnCollision);

void playOnCollision::Start() {
    if (!source) source = GetComponent<engine::AudioSource>();
    if (source) source->clip = soundClip;
}

void playOnCollision::Play() {
    if (source && soundClip) source->PlayOneShot(soundClip);
}

}  // namespace vandoria
