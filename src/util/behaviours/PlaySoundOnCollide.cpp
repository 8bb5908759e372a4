/*
 * Plays the object's audio source on matching collisions, with a countdown that Update lowers and
 * each sound resets.
 */
#include "util/behaviours/PlaySoundOnCollide.h"

#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collision.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"

namespace vandoria {

ENGINE_COPYABLE(PlaySoundOnCollide);

void PlaySoundOnCollide::Start() {
    if (auto* source = GetComponent<engine::AudioSource>()) source->clip = engine::LoadAudioClip(soundPath);
}

void PlaySoundOnCollide::Update() { delay -= engine::Time::deltaTime(); }

void PlaySoundOnCollide::OnCollisionEnter(const engine::Collision& collision) {
    // A collision without an object passes only when the tag is Untagged.
    if (collideWithTag != Tags::Untagged &&
        (!collision.gameObject || collision.gameObject->tag != TagName(collideWithTag)))
        return;
    // Zero still blocks, so even with no repeat delay a second collision before the next Update is
    // silent.
    if (delay >= 0) return;
    delay = delayToRepeat;
    if (auto* source = GetComponent<engine::AudioSource>()) source->Play();
}

}  // namespace vandoria
